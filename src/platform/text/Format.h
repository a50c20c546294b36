#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace text {

// Numbers and dates as the user reads them: always pt-BR ("1.234,56", "31/12/2024"), whatever
// the process's default locale is.
//
// Number patterns (formatFloat, formatCurrency):
//   0       a digit that is always printed (leading and trailing zeros are kept)
//   #       a digit printed only when significant
//   .       the position of the decimal point (the first one counts); printed as "," and only
//           when decimals follow it
//   ,       anywhere in the section: group the integer digits in threes with "." (where the ","
//           stands does not matter; "0,00" means "at least three integer digits, grouped, no
//           decimals": 5 → "005", 1234.56 → "1.235")
//   ;       separates the sections positive;negative;zero. A negative value uses the negative
//           section, printed without a minus of its own (the section writes one if it wants);
//           without a negative section (or an empty one) the positive section is used with a
//           leading "-". Zero uses the zero section when there is a non-empty one.
//   "x" 'x' literal text; any other character is printed as it stands
// The value is rounded half away from zero to the number of digit placeholders after the
// point, deciding on its decimal digits (1.005 with "0.00" → "1,01"); whether it is zero or
// negative is judged after that rounding, so -0.001 with "0.00" prints "0,00". Integer digits
// beyond the placeholders are all printed. An empty pattern prints every digit with "," as the
// point and no grouping; NaN and infinities print "NAN", "INF", "-INF".
// Notes: the exponent specifiers E+/E- are not supported (an "E" is a literal).
QString formatFloat(const QString& pattern, double value);
QString formatCurrency(Currency value, const QString& pattern);

// Date patterns (formatDateTime); letters are case-insensitive:
//   d dd ddd dddd   day 1..31, two-digit day, "seg", "segunda-feira"
//   ddddd dddddd    the short date "dd/mm/yyyy", the long date "segunda-feira, 1 de janeiro de 2024"
//   m mm mmm mmmm   month 1..12, two-digit month, "jan", "janeiro"; but m or mm means minutes
//                   when the letter before it is an h or the letter after it an s (characters
//                   that are not letters do not count: "hh:mm", "mm:ss", "hhmmss")
//   yy yyyy         two-digit and four-digit year (y and yy give two digits, three or more four)
//   h hh  n nn      hour (24-hour clock), minutes
//   s ss  z zzz     seconds, milliseconds
//   t tt            the short time "hh:mm", the long time "hh:mm:ss"
//   c               the short date, then " " and the long time unless the time is midnight
//   / :             the pt-BR date and time separators ("/" and ":")
//   "x" 'x'         literal text; any other character is printed as it stands
// An invalid date or date-time gives "". The QDate form formats at midnight; the QTime form on
// the day 30/12/1899 (day zero of the original programs).
QString formatDateTime(const QString& pattern, const QDateTime& value);
QString formatDateTime(const QString& pattern, QDate date);
QString formatDateTime(const QString& pattern, QTime time);

} // namespace text
