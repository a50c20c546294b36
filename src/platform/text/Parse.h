#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace text {

// Reading what a user typed, in pt-BR notation, whatever the process's default locale is.
// Every reader returns nullopt for text it does not accept and never guesses: the caller shows
// its own message and keeps the previous value.

// Numbers: blanks around are ignored; an optional "-" or "+"; integer digits, either plain
// ("1234") or grouped in threes with "." ("1.234.567"); then optionally "," and decimals.
// Accepted: "1.234,56", "-12,5", "12", ",5", "5,". Refused: "", "abc", "12,3,4", "1.23" (a "."
// that does not group thousands), "1e5", numbers beyond the range of double.
std::optional<double> parseNumber(const QString& text);
// The same notation as an exact amount (decimals beyond the fourth rounded half away from
// zero); nullopt as well for an amount out of Currency's range.
std::optional<Currency> parseCurrency(const QString& text);

// Dates and times by pattern. Fields: d/dd day, m/mm month, yyyy four-digit year, yy two-digit
// year (00–49 → 2000–2049, 50–99 → 1950–1999); in parseTime h/hh hour, m/mm or n/nn minutes,
// s/ss seconds. Any other pattern character must appear as it stands. A field followed by a
// separator (or at the end) takes one or two digits ("1/2/2024" with "dd/mm/yyyy"); a field
// followed directly by another takes exactly two digits. Blanks around the text are ignored.
// Dates and times that do not exist are refused (31/02/2024, 24:00).
std::optional<QDate> parseDate(const QString& text, const QString& pattern);
std::optional<QTime> parseTime(const QString& text, const QString& pattern);

} // namespace text
