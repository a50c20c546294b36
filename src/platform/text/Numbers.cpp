#include "platform/text/Numbers.h"

#include "platform/text/DecimalText.h"

#include <cmath>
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
    DecimalText d = DecimalText::fromUnits(value.units(), 4);
    step(d, places);
    // Cutting or rounding to fewer places never leaves the range, except rounding the extreme
    // amounts up, which toUnits reports.
    const std::optional<qint64> units = d.toUnits(4);
    if (!units) {
        throw std::overflow_error("Currency: amount out of range");
    }
    return Currency::fromUnits(*units);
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

} // namespace text
