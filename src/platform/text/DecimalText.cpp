#include "platform/text/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace text {

namespace {

// Only ASCII 0-9 count: a digit of another script ends the run and so makes the text invalid.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a run of ASCII digits starting at `pos`; returns how many there were.
qsizetype readDigits(const QString& s, qsizetype pos, std::string& out)
{
    qsizetype n = 0;
    while (pos + n < s.size() && isAsciiDigit(s[pos + n])) {
        out.push_back(char(s[pos + n].unicode()));
        ++n;
    }
    return n;
}

} // namespace

DecimalText DecimalText::fromDouble(double value)
{
    if (!std::isfinite(value)) {
        throw std::domain_error("DecimalText::fromDouble: not a finite number");
    }
    // Scientific form with a fixed digit count is the one form whose layout is always the same:
    // "-d.dddddddddddddde+XX".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                   kDoubleDigits - 1);
    const std::string_view s(buf, size_t(res.ptr - buf));
    DecimalText d;
    size_t i = 0;
    if (s[i] == '-') {
        d.m_negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] != '.') {
            d.m_digits.push_back(s[i]);
        }
    }
    int exponent = 0;
    // from_chars does not take a leading '+', so it is stepped over. For -1.5 the digits are 1, 5
    // and zeros and the exponent is 0, so the point sits after one digit.
    std::from_chars(s.data() + i + 1 + (s[i + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
    d.m_pointPos = exponent + 1;
    d.normalize();
    return d;
}

DecimalText DecimalText::fromUnits(qint64 units, int scale)
{
    const bool negative = units < 0;
    // Magnitude through unsigned arithmetic so that the most negative value has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    std::string digits = std::to_string(magnitude);
    if (scale <= 0) {
        // A negative scale multiplies: 12 at scale -2 is 1200.
        return fromParts(negative, digits + std::string(size_t(-scale), '0'), {});
    }
    // Leaves at least one integer digit. For example, 5 at scale 4 becomes 00005, split into 0 and
    // 0005, which is 0.0005.
    if (digits.size() <= size_t(scale)) {
        digits.insert(0, size_t(scale) - digits.size() + 1, '0');
    }
    const size_t split = digits.size() - size_t(scale);
    return fromParts(negative, digits.substr(0, split), digits.substr(split));
}

// Takes an optional sign, plain or dot-grouped whole digits, and an optional comma with decimals.
// Either side may be empty but not both, so "1.234,56", ",5" and "5," are read while "12.34" and
// "," are not.
std::optional<DecimalText> DecimalText::fromPtBrText(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == u'-' || s[pos] == u'+')) {
        negative = s[pos] == u'-';
        ++pos;
    }
    std::string integer;
    std::string fraction;
    const qsizetype firstGroup = readDigits(s, pos, integer);
    pos += firstGroup;
    if (pos < s.size() && s[pos] == u'.') {
        // Grouped form: 1 to 3 leading digits, then groups of exactly three.
        if (firstGroup < 1 || firstGroup > 3) {
            return std::nullopt;
        }
        while (pos < s.size() && s[pos] == u'.') {
            const qsizetype n = readDigits(s, pos + 1, integer);
            if (n != 3) {
                return std::nullopt;
            }
            pos += 1 + n;
        }
    }
    if (pos < s.size() && s[pos] == u',') {
        pos += 1 + readDigits(s, pos + 1, fraction);
    }
    if (pos != s.size() || (integer.empty() && fraction.empty())) {
        return std::nullopt;
    }
    return fromParts(negative, integer, fraction);
}

// No grouping here: "1234.5", ".5" and "5." are read, but "1,5" is not.
std::optional<DecimalText> DecimalText::fromCText(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == u'-' || s[pos] == u'+')) {
        negative = s[pos] == u'-';
        ++pos;
    }
    std::string integer;
    std::string fraction;
    pos += readDigits(s, pos, integer);
    if (pos < s.size() && s[pos] == u'.') {
        pos += 1 + readDigits(s, pos + 1, fraction);
    }
    if (pos != s.size() || (integer.empty() && fraction.empty())) {
        return std::nullopt;
    }
    return fromParts(negative, integer, fraction);
}

// For example, 007 and 50 give digits 00750 with the point after three; normalize makes that 75
// with the point after one, which is 7.5.
DecimalText DecimalText::fromParts(bool negative, const std::string& integerDigits,
                                   const std::string& fractionDigits)
{
    DecimalText d;
    d.m_negative = negative;
    d.m_digits = integerDigits + fractionDigits;
    d.m_pointPos = int(integerDigits.size());
    d.normalize();
    return d;
}

DecimalText DecimalText::abs() const
{
    DecimalText d = *this;
    d.m_negative = false;
    return d;
}

void DecimalText::truncate(int places)
{
    cut(places, Rounding::Truncate);
}

void DecimalText::roundHalfEven(int places)
{
    cut(places, Rounding::HalfEven);
}

void DecimalText::roundHalfAwayFromZero(int places)
{
    cut(places, Rounding::HalfAwayFromZero);
}

// Works on the magnitude, so truncation goes toward zero and half away from zero acts alike for
// both signs. For 2.345 at two places, keep is 3 and a lone 5 is cut: HalfEven sees the even 4 and
// gives 2.34, while HalfAwayFromZero gives 2.35.
void DecimalText::cut(int places, Rounding rounding)
{
    // `keep` digits stand before the cut; a negative count means the cut lies left of the first
    // significant digit, so everything dropped is below half a unit of the last place.
    const long long keep = (long long)m_pointPos + places;
    if (keep >= (long long)m_digits.size()) {
        return;
    }
    bool up = false;
    if (keep >= 0 && rounding != Rounding::Truncate) {
        const char first = m_digits[size_t(keep)];
        // No trailing zeros are stored, so any digit after `first` makes the rest non-zero.
        const bool restNonZero = size_t(keep) + 1 < m_digits.size();
        if (first > '5' || (first == '5' && restNonZero)) {
            up = true;
        } else if (first == '5') {
            // With keep 0 the digit before the cut is an implicit, even zero, so 0.5 rounds
            // half-even to 0.
            up = rounding == Rounding::HalfAwayFromZero
                 || (keep > 0 && (m_digits[size_t(keep) - 1] - '0') % 2 == 1);
        }
    }
    m_digits.resize(size_t(std::max(keep, 0LL)));
    if (up) {
        // The carry runs left through nines; past the first digit, a 1 is prepended and the point
        // moves. For example, 9.995 at two places keeps 999, turns it into 000, then into 1000
        // with the point after two, which is 10.
        long long i = (long long)m_digits.size() - 1;
        while (i >= 0 && m_digits[size_t(i)] == '9') {
            m_digits[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++m_digits[size_t(i)];
        } else {
            m_digits.insert(m_digits.begin(), '1');
            ++m_pointPos;
        }
    }
    // Drops the zeros a carry leaves behind and unsigns a zero result, such as -0.001 truncated to
    // two places.
    normalize();
}

void DecimalText::normalize()
{
    size_t lead = 0;
    while (lead < m_digits.size() && m_digits[lead] == '0') {
        ++lead;
    }
    m_digits.erase(0, lead);
    m_pointPos -= int(lead);
    while (!m_digits.empty() && m_digits.back() == '0') {
        m_digits.pop_back();
    }
    if (m_digits.empty()) {
        m_negative = false;
        m_pointPos = 0;
    }
}

std::string DecimalText::integerDigits() const
{
    // Empty rather than "0" below one; callers add the zero.
    if (m_pointPos <= 0) {
        return {};
    }
    std::string out = m_digits.substr(0, size_t(m_pointPos));
    out.append(size_t(m_pointPos) - out.size(), '0');
    return out;
}

std::string DecimalText::fractionDigits() const
{
    if (m_pointPos >= int(m_digits.size())) {
        return {};
    }
    if (m_pointPos >= 0) {
        return m_digits.substr(size_t(m_pointPos));
    }
    // A point left of the digits prepends zeros: digits 5 with the point at -2 give 005.
    return std::string(size_t(-m_pointPos), '0') + m_digits;
}

double DecimalText::toDouble() const
{
    if (isZero()) {
        return 0.0;
    }
    // Handing the exact decimal text to from_chars leaves the rounding to the nearest double to
    // the library.
    const std::string s = (m_negative ? "-0." : "0.") + m_digits + "e" + std::to_string(m_pointPos);
    double value = 0.0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (m_pointPos > 0) {
            throw std::overflow_error("DecimalText::toDouble: value beyond the range of double");
        }
        // Too small for a double: as close to zero as a double gets.
        return 0.0;
    }
    return value;
}

std::optional<qint64> DecimalText::toUnits(int scale) const
{
    if (isZero()) {
        return qint64(0);
    }
    // This is the digit count of the unit value. If it is less than the stored digits, there are
    // decimals beyond scale, so callers must round first; more than 19 digits is past qint64. For
    // example, 1.5 at scale 4 pads 15 to 15000.
    const long long wholeDigits = (long long)m_pointPos + scale;
    if (wholeDigits < (long long)m_digits.size() || wholeDigits > 19) {
        return std::nullopt;
    }
    std::string all = m_digits;
    all.append(size_t(wholeDigits) - all.size(), '0');
    unsigned long long magnitude = 0;
    const auto res = std::from_chars(all.data(), all.data() + all.size(), magnitude);
    if (res.ec != std::errc()) {
        return std::nullopt;
    }
    // A negative amount may go one past qint64's maximum, so the minimum itself converts.
    const unsigned long long limit
        = (unsigned long long)std::numeric_limits<qint64>::max() + (m_negative ? 1 : 0);
    if (magnitude > limit) {
        return std::nullopt;
    }
    return m_negative ? qint64(0ULL - magnitude) : qint64(magnitude);
}

} // namespace text
