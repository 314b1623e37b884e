#pragma once
// Parameter rules of the ready-made function blocks dialog that do not need its widgets: the
// OUTBIT pairs, the RGB rows and the one-letter test that tells a variable from a number.
#include <QString>
#include <array>
#include <optional>

namespace qv {

// True when the text, upper-cased, is exactly one letter from A to Z.
bool isOneLetterName(const QString &text);

// OUTBIT rows k = 1..5 (pins 6 to 10): p(2k-1) = "o1S" + k when the row is ticked, else "";
// p(2k) = "1" when the row is ticked and ON, else "0".
struct OutbitRows
{
    std::array<bool, 5> ticked{};
    std::array<bool, 5> on{};
};
std::array<QString, 10> outbitParams(const OutbitRows &rows);
// The edit fill: a row is ticked when its p(2k-1) is exactly "o1S" + k; ON when p(2k) is "1".
OutbitRows outbitRows(const std::array<QString, 10> &params);

// The RGB edit fill of one row: the text its box shows ("0" for an empty parameter; the block
// itself is left as it is) and the bar value, when the parameter is a number that rounds into
// 0..255 (a one-letter variable name, another name or an out-of-range number leave the bar).
struct RgbRowFill
{
    QString boxText;
    std::optional<int> bar;
};
RgbRowFill rgbRowFill(const QString &param);

} // namespace qv
