#pragma once

#include "platform/text/Currency.h"

namespace text {

// Cutting and rounding to a number of decimal places (places ≥ 0).
//
// The double versions decide on the value's decimal digits as the programs print them
// (15 significant digits, see DecimalText), never on binary noise and never on text in exponent
// form: truncate(-1.7763568394002505e-15, 2) is 0, truncate(1.15 * 3, 2) is 3.45 although the
// product is the double 3.4499999999999997, and 1.005 rounds half away from zero to 1.01.
// The result is the double nearest to the cut or rounded decimal; a zero result is +0.0.
//
// truncate:              drops the digits beyond `places` (toward zero): 2.999 → 2.99, -2.999 → -2.99.
// roundHalfEven:         nearest, an exact half to the even last digit: 0.125 → 0.12, 0.135 → 0.14.
// roundHalfAwayFromZero: nearest, an exact half away from zero: 0.125 → 0.13, -0.125 → -0.13.
//
// Errors: places < 0 throws std::invalid_argument. NaN and infinities come back unchanged.
// Notes: the Currency versions are exact; places of 4 or more leave a Currency unchanged.
double truncate(double value, int places);
double roundHalfEven(double value, int places);
double roundHalfAwayFromZero(double value, int places);

Currency truncate(Currency value, int places);
Currency roundHalfEven(Currency value, int places);
Currency roundHalfAwayFromZero(Currency value, int places);

// A money product or quotient cut once, computed exactly (no intermediate rounding to four
// places): truncatePercentage(30,03, 3,33, 2) is 0,99 (the product is 0,999999), where cutting
// Currency arithmetic (30,03 × 3,33 → 100,0000 after its own rounding) would give 1,00.
// truncatePercentage: value × rate / 100, the rate read to four places as rates are kept.
// truncateQuotient:   value / divisor.
// Both cut toward zero to `places` (0 to 4; more leaves four).
// Errors: places < 0 throws std::invalid_argument; a zero divisor std::domain_error; a NaN or
// infinite rate std::invalid_argument / std::overflow_error (as Currency(double)); a result out of
// range std::overflow_error.
Currency truncatePercentage(Currency value, double rate, int places);
Currency truncateQuotient(Currency value, qint64 divisor, int places);

// part / whole × 100 compared with a rate, decided exactly (no quotient is ever formed): −1
// below, 0 equal, 1 above. 3,50 of 50,00 is exactly 7 %, where the double quotient is
// 7.000000000000001. The rate is read to four places, as rates are kept.
// Errors: whole not above 0 throws std::domain_error; a NaN or infinite rate as Currency(double).
int comparePercentage(Currency part, Currency whole, double rate);

} // namespace text
