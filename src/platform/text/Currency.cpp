/*
 * Amounts are stored as a qint64 count of ten-thousandths. Each arithmetic step widens to
 * __int128, computes exactly and passes through checked, which throws std::overflow_error instead
 * of wrapping. Products and quotients by a Currency or an int round through divideRounded. Doubles
 * and text go through DecimalText instead, rounded there to four places and then turned into
 * units.
 */
#include "platform/text/Currency.h"

#include "platform/text/DecimalText.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace text {

namespace {

using Wide = __int128;

// Narrows a widened result to qint64; a result outside its range throws rather than being cut
// short.
qint64 checked(Wide units)
{
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) {
        throw std::overflow_error("Valor fora do limite que o sistema guarda.");
    }
    return qint64(units);
}

// num / den to the nearest integer, a half going away from zero.
Wide divideRounded(Wide num, Wide den)
{
    if (den == 0) {
        throw std::domain_error("Currency: division by zero");
    }
    Wide q = num / den;
    const Wide r = num % den;
    const Wide absR = r < 0 ? -r : r;
    const Wide absDen = den < 0 ? -den : den;
    // Truncating division leaves q nearer zero; a remainder of at least half the divisor moves it
    // one step away from zero. For example, -7 / 2 gives q -3 and r -1, and since 2*1 >= 2, q
    // becomes -4.
    if (2 * absR >= absDen) {
        q += ((num < 0) == (den < 0)) ? 1 : -1;
    }
    return q;
}

// Both text readers end here. A parse failure and a toUnits failure (the amount is beyond qint64)
// both become nullopt.
std::optional<Currency> fromDecimal(std::optional<DecimalText> d)
{
    if (!d) {
        return std::nullopt;
    }
    d->roundHalfAwayFromZero(4);
    const std::optional<qint64> units = d->toUnits(4);
    if (!units) {
        return std::nullopt;
    }
    return Currency::fromUnits(*units);
}

} // namespace

// No check is needed here: any int times 10000 fits in qint64.
Currency::Currency(int whole)
    : m_units(qint64(whole) * kScale)
{
}

Currency::Currency(qint64 whole)
    : m_units(checked(Wide(whole) * kScale))
{
}

Currency::Currency(double value)
{
    if (std::isnan(value)) {
        throw std::invalid_argument("Currency: NaN is not an amount");
    }
    if (std::isinf(value)) {
        throw std::overflow_error("Valor fora do limite que o sistema guarda.");
    }
    DecimalText d = DecimalText::fromDouble(value);
    d.roundHalfAwayFromZero(4);
    const std::optional<qint64> units = d.toUnits(4);
    if (!units) {
        throw std::overflow_error("Valor fora do limite que o sistema guarda.");
    }
    m_units = *units;
}

std::optional<Currency> Currency::fromPtBr(const QString& text)
{
    return fromDecimal(DecimalText::fromPtBrText(text));
}

std::optional<Currency> Currency::fromC(const QString& text)
{
    return fromDecimal(DecimalText::fromCText(text));
}

double Currency::toDouble() const
{
    return double(m_units) / double(kScale);
}

QString Currency::toString() const
{
    // fractionDigits keeps no trailing zeros and integerDigits is empty below one, so both are
    // filled in. For example, -5000 units give the fraction 5 and no whole digits, printed as
    // -0.5000.
    const DecimalText d = DecimalText::fromUnits(m_units, 4);
    std::string frac = d.fractionDigits();
    frac.append(4 - frac.size(), '0');
    const std::string whole = d.integerDigits();
    return QString::fromLatin1((d.isNegative() ? "-" : "") + (whole.empty() ? "0" : whole) + "." + frac);
}

Currency Currency::operator-() const
{
    return fromUnits(checked(-Wide(m_units)));
}

Currency& Currency::operator+=(Currency other)
{
    m_units = checked(Wide(m_units) + other.m_units);
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    m_units = checked(Wide(m_units) - other.m_units);
    return *this;
}

Currency operator*(Currency a, Currency b)
{
    // Both operands carry the scale, so the product holds it twice and one division by kScale
    // removes it. For example, 1.5 * 2 is 15000 * 20000 / 10000 = 30000 units.
    return Currency::fromUnits(checked(divideRounded(Wide(a.m_units) * b.m_units, Currency::kScale)));
}

Currency operator*(Currency a, int b)
{
    return Currency::fromUnits(checked(Wide(a.m_units) * b));
}

Currency operator*(Currency a, double b)
{
    return Currency(a.toDouble() * b);
}

Currency operator/(Currency a, Currency b)
{
    // The dividend is scaled up first so that the quotient keeps four decimals; a zero divisor
    // reaches divideRounded and throws.
    return Currency::fromUnits(checked(divideRounded(Wide(a.m_units) * Currency::kScale, b.m_units)));
}

Currency operator/(Currency a, int b)
{
    return Currency::fromUnits(checked(divideRounded(a.m_units, b)));
}

Currency operator/(Currency a, double b)
{
    if (b == 0.0) {
        throw std::domain_error("Currency: division by zero");
    }
    return Currency(a.toDouble() / b);
}

} // namespace text
