#include "engine/expr_random.h"

#include <cstring>

namespace qv {

SharedRandom &SharedRandom::instance()
{
    static SharedRandom rng;
    return rng;
}

float SharedRandom::next()
{
    m_state = (m_state * 1140671485u + 12820163u) & (kModulus - 1);
    return last();
}

void SharedRandom::seedFrom(float seed)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    m_state = ((bits & 0xFFFFFFu) + (bits >> 24)) & (kModulus - 1);
}

void SharedRandom::seedFromClock(double secondsSinceMidnight)
{
    // Mix the clock into the current state so two reseeds within the same clock tick still differ.
    const float t = float(secondsSinceMidnight);
    uint32_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    m_state = ((bits ^ (bits >> 8) ^ (m_state << 8)) + (m_state >> 16)) & (kModulus - 1);
}

} // namespace qv
