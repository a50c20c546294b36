#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

namespace text {

// A finite number held as its decimal digits: the working form behind truncation, rounding,
// Currency's conversions, parsing and the pt-BR formatter, so that no routine ever cuts or rounds
// printed text (and never text in exponent form).
//
// value = sign × 0.d1d2d3... × 10^pointPos. Digits carry no leading and no trailing zeros; zero
// is the empty digit string and is never negative. A default-constructed DecimalText is zero.
//
// Errors: fromDouble throws std::domain_error for NaN and infinities; toDouble throws
// std::overflow_error when the value is beyond the range of double. The text readers return
// nullopt for anything that is not a number in their notation.
//
// Notes:
// - fromDouble keeps kDoubleDigits (15) significant digits, the precision the original programs
//   printed doubles with. It absorbs the noise of binary arithmetic: 1.15 × 3 is the double
//   3.4499999999999997, whose 15 digits read 3.45, so that cutting it to cents gives 3.45 and not
//   3.44. Values typed or stored with up to 15 significant digits come back exactly as written.
// - This is a building block of the text library; callers outside it use Currency, Numbers.h,
//   Format.h and Parse.h.
class DecimalText
{
public:
    static constexpr int kDoubleDigits = 15;

    DecimalText() = default;

    static DecimalText fromDouble(double value);
    // units × 10^-scale (scale ≥ 0), exact.
    static DecimalText fromUnits(qint64 units, int scale);
    // pt-BR notation: optional blanks around, optional sign, digits with optional "." grouping in
    // threes ("1.234.567"), optional "," and decimals ("1.234,56", "-12,5", "12", ",5").
    static std::optional<DecimalText> fromPtBrText(const QString& text);
    // C notation: optional blanks around, optional sign, digits, optional "." and decimals.
    static std::optional<DecimalText> fromCText(const QString& text);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    DecimalText abs() const;

    // Each keeps `places` (≥ 0) decimals; a result of zero loses its sign.
    void truncate(int places);
    void roundHalfEven(int places);
    void roundHalfAwayFromZero(int places);

    // Digits before the point without leading zeros ("" when |value| < 1).
    std::string integerDigits() const;
    // Digits after the point without trailing zeros ("" for a whole number).
    std::string fractionDigits() const;

    double toDouble() const;
    // The value × 10^scale as an integer; nullopt when it has more than `scale` decimals or does
    // not fit in 64 bits.
    std::optional<qint64> toUnits(int scale) const;

private:
    enum class Rounding { Truncate, HalfEven, HalfAwayFromZero };

    static DecimalText fromParts(bool negative, const std::string& integerDigits,
                                 const std::string& fractionDigits);
    void cut(int places, Rounding rounding);
    void normalize();

    bool m_negative = false;
    std::string m_digits;
    int m_pointPos = 0;
};

} // namespace text
