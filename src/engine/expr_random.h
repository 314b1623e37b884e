#pragma once
// The one uniform random generator of the engine, shared by the expression evaluator's rnd() and
// the RND block. A 24-bit linear congruential generator: cheap, reproducible from a seed, and good
// enough for a learner's dice.
#include <cstdint>

namespace qv {

class SharedRandom
{
public:
    static SharedRandom &instance();

    // The next value in [0, 1).
    float next();
    // The most recent value again.
    float last() const { return float(m_state) / float(kModulus); }
    // Seeds from a number: the same number always leads to the same next value.
    void seedFrom(float seed);
    // Seeds from the time of day (the RND block reseeds before each draw).
    void seedFromClock(double secondsSinceMidnight);

    uint32_t state() const { return m_state; }

private:
    static constexpr uint32_t kModulus = 1u << 24;
    uint32_t m_state = 0x50000;
};

} // namespace qv
