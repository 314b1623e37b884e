#pragma once
// The number rules every subsystem shares: how a text is read as a number and how a number is
// written back as text. Always "." as the decimal point, whatever the locale.
#include <QString>
#include <optional>
#include <cstdint>

namespace qv {

// Reads the number a text begins with: blanks, tabs and line feeds anywhere are skipped; optional
// sign, digits, one "." (a second ends the number), optional exponent "E"/"D"; "&H"/"&O" prefixes
// read hexadecimal/octal whole numbers. A text that does not begin with a number reads 0.
double leadingNumber(const QString &text);
// The same, but no value when the number is too large for any type (1E999, &H1FFFFFFFF).
std::optional<double> leadingNumberInRange(const QString &text);

// At most 15 significant digits, no blank before non-negative values, "0.5" not ".5", no trailing
// zeros, exponent form ("1E+15", "3.33333333333333E-02") where the plain form needs over 15 digits.
QString numberText(double value);

// A blank before a non-negative value, "-" before a negative one, no "0" before the point of a
// value between -1 and 1 (" .5", "-.25").
QString blankNumberText(double value);

// The whole text, apart from blanks and tabs around it, must be a number with "." as the
// decimal point; otherwise there is no value.
std::optional<double> strictNumber(const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// Rounds with halves to even into the range of an int: beyond it the nearest end, not a number 0.
// For positions that must become pixels whatever a file held (a block at 3E9 is a valid single).
int clampedInt(double value);

// Whole-number conversions with halves to even; no value when out of range or not finite.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);

// Single precision: no value when beyond its range (about 3.4E+38) or not finite.
std::optional<float> toSingle(double value);

// strictNumber followed by toInt32 / toInt16.
std::optional<int32_t> strictInt32(const QString &text);
std::optional<int16_t> strictInt16(const QString &text);

} // namespace qv
