#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace text {

// An exact decimal amount with four places: money, prices and the other "currency" columns.
// Held as a 64-bit count of ten-thousandths (units), so sums and differences are exact.
//
// Rounding: every operation whose exact result has more than four decimals rounds it to four,
// a half going away from zero (Currency(0.00005) is 0.0001, Currency(-0.00005) is -0.0001).
// Products and quotients by a double are computed in double precision and then rounded as by
// Currency(double); by a Currency or an int they are exact before that rounding.
//
// Errors: a result beyond ±922337203685477.5807 throws std::overflow_error (never wraps);
// dividing by zero throws std::domain_error; Currency(double) throws std::invalid_argument for NaN
// and std::overflow_error for infinities. The text readers return nullopt for bad text.
//
// Notes:
// - Currency(double) reads the double through its 15 significant digits (as the programs always
//   printed doubles), so Currency(0.1 + 0.2) is exactly 0.3 and Currency(1.00005) is 1.0001.
// - toDouble() is exact for amounts below 2^53 units (about 900 billion).
class Currency
{
public:
    static constexpr qint64 kScale = 10000;

    constexpr Currency() = default;
    explicit Currency(int whole);
    explicit Currency(qint64 whole);
    explicit Currency(double value);

    // The raw count of ten-thousandths, for storage.
    static constexpr Currency fromUnits(qint64 units)
    {
        Currency c;
        c.m_units = units;
        return c;
    }
    constexpr qint64 units() const { return m_units; }

    // pt-BR text: "1.234,56", "-12,5", "12" (see parseNumber in Parse.h for the notation).
    // C text: "1234.56", "-12.5". Decimals beyond the fourth are rounded; nullopt for bad text or
    // an amount out of range.
    static std::optional<Currency> fromPtBr(const QString& text);
    static std::optional<Currency> fromC(const QString& text);

    double toDouble() const;
    // C notation with exactly four decimals: "1234.5600", "-0.5000".
    QString toString() const;

    constexpr bool isZero() const { return m_units == 0; }

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator*(Currency a, int b);
    friend Currency operator*(int a, Currency b) { return b * a; }
    friend Currency operator*(Currency a, double b);
    friend Currency operator*(double a, Currency b) { return b * a; }
    friend Currency operator/(Currency a, Currency b);
    friend Currency operator/(Currency a, int b);
    friend Currency operator/(Currency a, double b);

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    qint64 m_units = 0;
};

} // namespace text
