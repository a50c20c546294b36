/*
 * Renders numbers and dates as pt-BR text by reading pattern strings one character at a time. For
 * numbers, the pattern is split at unquoted ';' into sections, and one section is measured into a
 * Layout. The value is rounded through DecimalText to that layout's decimals, then a second walk
 * over the same section emits digits placeholder by placeholder. For dates, formatParts reads runs
 * of one letter, decides between month and minutes, and recurses into fixed sub-patterns for the
 * composite tokens. The public functions reject or special-case invalid and non-finite input, then
 * convert it (Currency as ten-thousandths) before delegating.
 */
#include "platform/text/Format.h"

#include "platform/text/DecimalText.h"

#include <array>
#include <cmath>
#include <vector>

namespace text {

namespace {

// ---- numbers ----

bool isQuote(QChar c)
{
    // Either quote opens a literal that only the same kind of quote closes, so "it's" inside
    // double quotes stays text.
    return c == u'"' || c == u'\'';
}

// Index just past the literal that opens at `i` (an unterminated literal runs to the end).
qsizetype skipLiteral(QStringView s, qsizetype i)
{
    const QChar quote = s[i];
    qsizetype j = i + 1;
    while (j < s.size() && s[j] != quote) {
        ++j;
    }
    // Steps past the closing quote when one exists. An unterminated literal stops at the end of
    // the string.
    return j < s.size() ? j + 1 : j;
}

// A ';' inside quotes does not split. The function always returns at least one section, so
// sections[0] exists even for a pattern without ';'. A trailing ';' yields an empty section, which
// callers treat as absent.
std::vector<QStringView> splitSections(QStringView pattern)
{
    std::vector<QStringView> sections;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (isQuote(pattern[i])) {
            i = skipLiteral(pattern, i);
            continue;
        }
        if (pattern[i] == u';') {
            sections.push_back(pattern.mid(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    sections.push_back(pattern.mid(start));
    return sections;
}

struct Layout {
    int placeholders = 0;  // '0' and '#'
    // This counts placeholders, not characters. Without a '.', it equals the placeholder count, so
    // no decimals are kept.
    int pointIndex = -1;   // placeholders before the decimal point
    int minInteger = 0;    // integer digits always printed
    int minDecimals = 0;   // decimals always printed
    int decimals = 0;      // decimals the value is rounded to
    bool grouping = false;
};

// For example, "#,##0.00" gives 6 placeholders, pointIndex 4, first zero 3, last zero 6. That
// means minInteger 1, minDecimals 2, decimals 2, with grouping on.
Layout scanSection(QStringView section)
{
    Layout l;
    int firstZero = -1;
    int lastZero = 0;
    qsizetype i = 0;
    while (i < section.size()) {
        const QChar c = section[i];
        if (isQuote(c)) {
            i = skipLiteral(section, i);
            continue;
        }
        if (c == u'0') {
            if (firstZero < 0) {
                firstZero = l.placeholders;
            }
            ++l.placeholders;
            lastZero = l.placeholders;
        } else if (c == u'#') {
            ++l.placeholders;
        } else if (c == u'.') {
            if (l.pointIndex < 0) {
                l.pointIndex = l.placeholders;
            }
        } else if (c == u',') {
            l.grouping = true;
        }
        ++i;
    }
    if (l.pointIndex < 0) {
        l.pointIndex = l.placeholders;
    }
    l.decimals = l.placeholders - l.pointIndex;
    // Every placeholder from the first '0' up to the point is a forced integer digit. When the
    // first '0' lies after the point ("#.00"), max makes this 0, so 0.5 prints ",50".
    l.minInteger = firstZero < 0 ? 0 : std::max(0, l.pointIndex - firstZero);
    // A '#' after the last '0' is optional: "0.0#" pads 1.5 to "1,5" but never to "1,50".
    l.minDecimals = std::max(0, lastZero - l.pointIndex);
    return l;
}

// Writes `magnitude` (already rounded to the section's decimals) through one section.
QString writeSection(QStringView section, const Layout& l, const DecimalText& magnitude, bool minus)
{
    // integerDigits is empty below 1, so a leading "0" appears only when the section forces it.
    std::string integer = magnitude.integerDigits();
    if (int(integer.size()) < l.minInteger) {
        integer.insert(0, size_t(l.minInteger) - integer.size(), '0');
    }
    std::string fraction = magnitude.fractionDigits();
    if (int(fraction.size()) < l.minDecimals) {
        fraction.append(size_t(l.minDecimals) - fraction.size(), '0');
    }
    const int intLen = int(integer.size());
    const int fracLen = int(fraction.size());

    QString out;
    if (minus) {
        out += u'-';
    }
    // Digit at position k counted from the units (0 = units), with the group mark after it.
    const auto putInteger = [&](int k) {
        out += QLatin1Char(integer[size_t(intLen - 1 - k)]);
        // Digits are printed from the most significant end, so the mark goes after the digit at
        // each multiple of three. For 1234, the digit at k=3 ("1") is followed by ".", giving
        // "1.234".
        if (l.grouping && k > 0 && k % 3 == 0) {
            out += u'.';
        }
    };
    int placeholder = 0;
    bool pointSeen = false;
    qsizetype i = 0;
    while (i < section.size()) {
        const QChar c = section[i];
        if (isQuote(c)) {
            const qsizetype end = skipLiteral(section, i);
            const qsizetype closing = (end > i + 1 && section[end - 1] == c) ? end - 1 : end;
            out += section.mid(i + 1, closing - i - 1);
            i = end;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (placeholder < l.pointIndex) {
                // k is the integer position this placeholder stands for. For "0" with 123,
                // pointIndex is 1 and k is 0. The first placeholder prints positions 2 and 1
                // ("12") through the extra loop, then "3".
                const int k = l.pointIndex - 1 - placeholder;
                if (placeholder == 0) {
                    for (int extra = intLen - 1; extra > k; --extra) {
                        putInteger(extra);
                    }
                }
                // Positions past the padded integer belong to '#' placeholders with no digit to
                // show, so they print nothing.
                if (k < intLen) {
                    putInteger(k);
                }
            } else {
                const int j = placeholder - l.pointIndex;
                // The fraction was rounded to the section's decimals, so it never has more digits
                // than there are placeholders. The check only skips trailing '#' placeholders.
                if (j < fracLen) {
                    out += QLatin1Char(fraction[size_t(j)]);
                }
            }
            ++placeholder;
        } else if (c == u'.') {
            if (!pointSeen) {
                pointSeen = true;
                // With no integer placeholders (".00"), the point is the only place where the
                // integer digits can go.
                if (l.pointIndex == 0) {
                    for (int k = intLen - 1; k >= 0; --k) {
                        putInteger(k);
                    }
                }
                // "#.##" prints 5 as "5" with no comma, because nothing follows the point.
                if (fracLen > 0) {
                    out += u',';
                }
            }
        } else if (c != u',') {
            out += c;
        }
        ++i;
    }
    return out;
}

QString formatDecimal(const QString& pattern, const DecimalText& value)
{
    if (pattern.isEmpty()) {
        const std::string integer = value.integerDigits();
        const std::string fraction = value.fractionDigits();
        // With no pattern there is no rounding, so every digit DecimalText holds is printed.
        QString out = QString::fromLatin1((value.isNegative() ? "-" : "") + (integer.empty() ? "0" : integer));
        if (!fraction.empty()) {
            out += u',' + QString::fromLatin1(fraction);
        }
        return out;
    }
    const std::vector<QStringView> sections = splitSections(pattern);
    const Layout positive = scanSection(sections[0]);
    DecimalText magnitude = value.abs();
    // Rounding comes before the zero test, so -0.001 with "0.00" counts as zero and takes the zero
    // path.
    magnitude.roundHalfAwayFromZero(positive.decimals);
    if (magnitude.isZero()) {
        if (sections.size() >= 3 && !sections[2].isEmpty()) {
            const Layout zero = scanSection(sections[2]);
            return writeSection(sections[2], zero, DecimalText(), false);
        }
        return writeSection(sections[0], positive, magnitude, false);
    }
    if (value.isNegative() && sections.size() >= 2 && !sections[1].isEmpty()) {
        const Layout negative = scanSection(sections[1]);
        // The negative section may keep a different number of decimals, so the value is rounded
        // again by its own layout. The minus is left to the section's own literal text.
        DecimalText own = value.abs();
        own.roundHalfAwayFromZero(negative.decimals);
        return writeSection(sections[1], negative, own, false);
    }
    return writeSection(sections[0], positive, magnitude, value.isNegative());
}

// ---- dates ----

constexpr std::array<const char16_t*, 12> kShortMonths = {
    u"jan", u"fev", u"mar", u"abr", u"mai", u"jun", u"jul", u"ago", u"set", u"out", u"nov", u"dez",
};
constexpr std::array<const char16_t*, 12> kLongMonths = {
    u"janeiro", u"fevereiro", u"março", u"abril", u"maio", u"junho",
    u"julho", u"agosto", u"setembro", u"outubro", u"novembro", u"dezembro",
};
// Indexed by QDate::dayOfWeek() - 1 (Monday first).
constexpr std::array<const char16_t*, 7> kShortDays = {
    u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb", u"dom",
};
constexpr std::array<const char16_t*, 7> kLongDays = {
    u"segunda-feira", u"terça-feira", u"quarta-feira", u"quinta-feira",
    u"sexta-feira", u"sábado", u"domingo",
};

// These fixed sub-patterns serve ddddd, dddddd, t, tt and c, and are fed back through formatParts.
const QString kShortDate = QStringLiteral("dd/mm/yyyy");
const QString kLongDate = QStringLiteral("dddd, d 'de' mmmm 'de' yyyy");
const QString kShortTime = QStringLiteral("hh:mm");
const QString kLongTime = QStringLiteral("hh:mm:ss");

QChar lowerAscii(QChar c)
{
    // Only ASCII letters are folded, so accented letters fall through as characters printed as
    // they stand.
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

bool isAsciiLetter(QChar c)
{
    const QChar l = lowerAscii(c);
    return l >= u'a' && l <= u'z';
}

QString number(int value, int width)
{
    // rightJustified pads but never truncates: width 1 with 12 gives "12", and year 12345 at width
    // 4 stays five digits.
    return QString::number(value).rightJustified(width, u'0');
}

// Whether the next letter outside literals, from `i` on, is an "s".
bool secondsFollow(QStringView pattern, qsizetype i)
{
    while (i < pattern.size()) {
        if (isQuote(pattern[i])) {
            i = skipLiteral(pattern, i);
            continue;
        }
        if (isAsciiLetter(pattern[i])) {
            return lowerAscii(pattern[i]) == u's';
        }
        ++i;
    }
    return false;
}

QString formatParts(QStringView pattern, QDate date, QTime time)
{
    QString out;
    // This holds the previous letter token after the m-to-n rewrite. Non-letters do not reset it,
    // so in "hh:mm" the m sees the h.
    QChar lastToken;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (isQuote(c)) {
            const qsizetype end = skipLiteral(pattern, i);
            const qsizetype closing = (end > i + 1 && pattern[end - 1] == c) ? end - 1 : end;
            out += pattern.mid(i + 1, closing - i - 1);
            i = end;
            continue;
        }
        if (!isAsciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        QChar token = lowerAscii(c);
        qsizetype count = 1;
        // Letters match case-insensitively, so "Dd" is one two-letter day token.
        while (i + count < pattern.size() && lowerAscii(pattern[i + count]) == token) {
            ++count;
        }
        // Only the token itself is rewritten. A later m after "mm" (now n) is not preceded by h,
        // so "hh:mm mm" prints minutes and then month.
        if (token == u'm' && (lastToken == u'h' || secondsFollow(pattern, i + count))) {
            token = u'n';
        }
        lastToken = token;
        switch (token.unicode()) {
        case u'y':
            // One or two letters give the year modulo 100, padded to two digits; three or more
            // give the full year.
            out += count <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
            break;
        case u'm':
            if (count <= 2) {
                out += number(date.month(), int(count));
            } else {
                // Three letters give the short name; four or more give the long one.
                out += QString::fromUtf16((count == 3 ? kShortMonths : kLongMonths)[size_t(date.month() - 1)]);
            }
            break;
        case u'd':
            if (count <= 2) {
                out += number(date.day(), int(count));
            } else if (count <= 4) {
                out += QString::fromUtf16((count == 3 ? kShortDays : kLongDays)[size_t(date.dayOfWeek() - 1)]);
            } else {
                // Five letters give the short date; six or more give the long date, through the
                // fixed patterns.
                out += formatParts(count == 5 ? kShortDate : kLongDate, date, time);
            }
            break;
        case u'h':
            out += number(time.hour(), count == 1 ? 1 : 2);
            break;
        case u'n':
            out += number(time.minute(), count == 1 ? 1 : 2);
            break;
        case u's':
            out += number(time.second(), count == 1 ? 1 : 2);
            break;
        case u'z':
            out += number(time.msec(), count == 1 ? 1 : 3);
            break;
        case u't':
            out += formatParts(count == 1 ? kShortTime : kLongTime, date, time);
            break;
        case u'c':
            out += formatParts(kShortDate, date, time);
            // For the QDate overload the time is always midnight, so "c" prints only the date.
            if (time != QTime(0, 0)) {
                out += u' ' + formatParts(kLongTime, date, time);
            }
            break;
        default:
            // An unknown letter run, such as the "E" of an exponent or "a", is copied verbatim.
            out += pattern.mid(i, count);
            break;
        }
        i += count;
    }
    return out;
}

} // namespace

QString formatFloat(const QString& pattern, double value)
{
    // This is checked here because DecimalText::fromDouble throws for NaN and infinities.
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    }
    return formatDecimal(pattern, DecimalText::fromDouble(value));
}

QString formatCurrency(Currency value, const QString& pattern)
{
    // Units are read as ten-thousandths: 12345 units become 1.2345 before the pattern rounds them.
    return formatDecimal(pattern, DecimalText::fromUnits(value.units(), 4));
}

QString formatDateTime(const QString& pattern, const QDateTime& value)
{
    if (!value.isValid()) {
        return {};
    }
    return formatParts(pattern, value.date(), value.time());
}

QString formatDateTime(const QString& pattern, QDate date)
{
    if (!date.isValid()) {
        return {};
    }
    return formatParts(pattern, date, QTime(0, 0));
}

QString formatDateTime(const QString& pattern, QTime time)
{
    if (!time.isValid()) {
        return {};
    }
    // Date tokens in a time-only pattern print this fixed day, 30/12/1899.
    return formatParts(pattern, QDate(1899, 12, 30), time);
}

} // namespace text
