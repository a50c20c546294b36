/*
 * Cuts and rounds doubles and Currency amounts to decimal places, and computes exact truncated
 * percentages, quotients and percentage comparisons. The six cut and round functions share one
 * path: the value becomes a DecimalText, built from its printed digits or from its units at four
 * places. A lambda then cuts or rounds those digits, and the result is converted back. The
 * percentage, quotient and comparison functions work instead on 128-bit products of unit counts,
 * so only the final cut rounds anything.
 */
#include "platform/text/Numbers.h"

#include "platform/text/DecimalText.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace text {

namespace {

void checkPlaces(int places)
{
    if (places < 0) {
        throw std::invalid_argument("text: negative number of decimal places");
    }
}

template <typename Step>
double onDigits(double value, int places, Step step)
{
    checkPlaces(places);
    // NaN and infinities have no decimal digits to cut, so they come back as they are.
    if (!std::isfinite(value)) {
        return value;
    }
    DecimalText d = DecimalText::fromDouble(value);
    step(d, places);
    return d.toDouble();
}

template <typename Step>
Currency onUnits(Currency value, int places, Step step)
{
    checkPlaces(places);
    // Four places because a Currency unit is one ten-thousandth; the digits are exact, with no
    // double in between.
    DecimalText d = DecimalText::fromUnits(value.units(), 4);
    step(d, places);
    // Cutting or rounding to fewer places never leaves the range, except rounding the extreme
    // amounts up, which toUnits reports.
    const std::optional<qint64> units = d.toUnits(4);
    if (!units) {
        throw std::overflow_error("Valor fora do limite que o sistema guarda.");
    }
    return Currency::fromUnits(*units);
}

// 10^(4 - places): the count of units that one step at `places` holds.
qint64 unitsPerStep(int places)
{
    checkPlaces(places);
    qint64 step = 1;
    // The loop runs once for each place short of four: places 2 gives 100, and places 4 or more
    // gives 1, which leaves the units unchanged when cut.
    for (int p = places; p < 4; ++p) {
        step *= 10;
    }
    return step;
}

Currency fromWide(__int128 units)
{
    // The 128-bit products can hold more than a Currency, so the result is checked before
    // narrowing.
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) {
        throw std::overflow_error("Valor fora do limite que o sistema guarda.");
    }
    return Currency::fromUnits(qint64(units));
}

} // namespace

double truncate(double value, int places)
{
    return onDigits(value, places, [](DecimalText& d, int p) { d.truncate(p); });
}

double roundHalfEven(double value, int places)
{
    return onDigits(value, places, [](DecimalText& d, int p) { d.roundHalfEven(p); });
}

double roundHalfAwayFromZero(double value, int places)
{
    return onDigits(value, places, [](DecimalText& d, int p) { d.roundHalfAwayFromZero(p); });
}

Currency truncate(Currency value, int places)
{
    return onUnits(value, places, [](DecimalText& d, int p) { d.truncate(p); });
}

Currency roundHalfEven(Currency value, int places)
{
    return onUnits(value, places, [](DecimalText& d, int p) { d.roundHalfEven(p); });
}

Currency roundHalfAwayFromZero(Currency value, int places)
{
    return onUnits(value, places, [](DecimalText& d, int p) { d.roundHalfAwayFromZero(p); });
}

Currency truncatePercentage(Currency value, double rate, int places)
{
    const qint64 step = unitsPerStep(places);
    const Currency rateFour(rate);
    // units × rate units is the product in 10^-8; / 100 for the percentage; / 10^4 back to units.
    const __int128 divisor = __int128(100) * Currency::kScale * step;
    // Integer division truncates toward zero. Example: 30,03 × 3,33 % at 2 places is 300300 ×
    // 33300 = 9999990000, divided by 100000000 gives 99 steps, and 99 × 100 = 9900 units, which is
    // 0,99.
    const __int128 steps = __int128(value.units()) * rateFour.units() / divisor;   // toward zero
    return fromWide(steps * step);
}

Currency truncateQuotient(Currency value, qint64 divisor, int places)
{
    const qint64 step = unitsPerStep(places);
    if (divisor == 0) {
        throw std::domain_error("Currency: division by zero");
    }
    // Example: 10,00 / 3 at 2 places is 100000 / 300 = 333 steps, so 33300 units, which is 3,33.
    const __int128 steps = __int128(value.units()) / (__int128(divisor) * step);   // toward zero
    return fromWide(steps * step);
}

int comparePercentage(Currency part, Currency whole, double rate)
{
    if (whole.units() <= 0) {
        throw std::domain_error("comparePercentage: whole not above 0");
    }
    // part / whole × 100 ⋚ rate  ⇔  part × 100 × 10⁴ ⋚ rate × 10⁴ × whole (units of 10⁻⁴ each)
    const __int128 left = __int128(part.units()) * 100 * Currency::kScale;
    // Example: 3,50 of 50,00 at rate 7 gives 35000 × 100 × 10000 = 35000000000 against 70000 ×
    // 500000 = 35000000000, so the result is 0.
    const __int128 right = __int128(Currency(rate).units()) * whole.units();
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace text
