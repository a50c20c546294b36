/*
 * Reads numbers, amounts, dates and times typed in pt-BR notation. Numbers and amounts are handed
 * to DecimalText and Currency. Dates and times go through a small pattern matcher: elements()
 * turns the pattern into fields and literal characters, and match() walks the trimmed text through
 * them, filling a Fields. parseDate and parseTime then require their fields and check that the
 * values form a real date or time. A field may appear twice in a pattern, but the text must give
 * it the same value both times.
 */
#include "platform/text/Parse.h"

#include "platform/text/DecimalText.h"

#include <stdexcept>
#include <vector>

namespace text {

namespace {

struct Element {
    QChar field;     // 'd', 'm', 'y', 'h', 'n', 's'; null for a literal character
    int width = 0;   // digits a field takes at most (years: exactly)
    QChar literal;
};

std::vector<Element> elements(const QString& pattern, bool timePattern)
{
    std::vector<Element> out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        QChar field;
        if (c == u'd' || c == u'y' || c == u'h' || c == u'n' || c == u's') {
            field = c;
        } else if (c == u'm') {
            // In a time pattern 'm' means minutes and is stored as 'n', so "hh:mm" fills hour and
            // minute.
            field = timePattern ? QChar(u'n') : QChar(u'm');
        }
        if (field.isNull()) {
            out.push_back({QChar(), 0, pattern[i]});
            ++i;
            continue;
        }
        // A run of one letter is a single field: a run of three or more 'y' has width 4, and every
        // other run has width 2, even "ddd".
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern[i + count].toLower() == c) {
            ++count;
        }
        out.push_back({field, (field == u'y' && count > 2) ? 4 : 2, QChar()});
        i += count;
    }
    return out;
}

// The fields a text held, by letter; a field given twice must hold the same value both times.
struct Fields {
    std::optional<int> day, month, year, hour, minute, second;
    bool twoDigitYear = false;

    std::optional<int>* slot(QChar field)
    {
        switch (field.unicode()) {
        case u'd': return &day;
        case u'm': return &month;
        case u'y': return &year;
        case u'h': return &hour;
        case u'n': return &minute;
        case u's': return &second;
        default: return nullptr;
        }
    }
};

// Reads `text` through the pattern; nullopt when the text does not follow it.
std::optional<Fields> match(const QString& text, const std::vector<Element>& pattern)
{
    const QString s = text.trimmed();
    Fields fields;
    qsizetype pos = 0;
    for (size_t e = 0; e < pattern.size(); ++e) {
        const Element& el = pattern[e];
        if (el.field.isNull()) {
            if (pos >= s.size() || s[pos] != el.literal) {
                return std::nullopt;
            }
            ++pos;
            continue;
        }
        // A field directly followed by another has no separator to stop at, so it must fill its
        // width, and years always must: "0102" with "ddmm" is day 1, month 2, while "1/2" with
        // "dd/mm" is accepted too.
        const bool packed = e + 1 < pattern.size() && !pattern[e + 1].field.isNull();
        const bool exact = packed || el.field == u'y';
        int digits = 0;
        int value = 0;
        while (digits < el.width && pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9') {
            value = value * 10 + (s[pos].unicode() - u'0');
            ++digits;
            ++pos;
        }
        if (digits == 0 || (exact && digits != el.width)) {
            return std::nullopt;
        }
        std::optional<int>* slot = fields.slot(el.field);
        // The same field met twice with different values refuses the text.
        if (*slot && **slot != value) {
            return std::nullopt;
        }
        *slot = value;
        if (el.field == u'y') {
            // When a pattern holds more than one year field, the last one read decides whether the
            // century rule applies.
            fields.twoDigitYear = el.width == 2;
        }
    }
    // Characters left after the pattern refuse the whole text, as "1/2/2024x" would be.
    if (pos != s.size()) {
        return std::nullopt;
    }
    return fields;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    const std::optional<DecimalText> d = DecimalText::fromPtBrText(text);
    if (!d) {
        return std::nullopt;
    }
    try {
        return d->toDouble();
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

std::optional<Currency> parseCurrency(const QString& text)
{
    return Currency::fromPtBr(text);
}

std::optional<QDate> parseDate(const QString& text, const QString& pattern)
{
    const std::optional<Fields> f = match(text, elements(pattern, false));
    if (!f || !f->day || !f->month || !f->year) {
        return std::nullopt;
    }
    int year = *f->year;
    if (f->twoDigitYear) {
        // Two-digit years: 49 becomes 2049 and 50 becomes 1950.
        year += year < 50 ? 2000 : 1900;
    }
    // A four-digit year of 0000 is refused before QDate is asked.
    if (year < 1 || !QDate::isValid(year, *f->month, *f->day)) {
        return std::nullopt;
    }
    return QDate(year, *f->month, *f->day);
}

std::optional<QTime> parseTime(const QString& text, const QString& pattern)
{
    const std::optional<Fields> f = match(text, elements(pattern, true));
    if (!f || !f->hour || !f->minute) {
        return std::nullopt;
    }
    // A pattern without seconds gives second 0.
    const int second = f->second.value_or(0);
    if (!QTime::isValid(*f->hour, *f->minute, second)) {
        return std::nullopt;
    }
    return QTime(*f->hour, *f->minute, second);
}

} // namespace text
