#include "platform/text/Parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParseNumber, AcceptsPtBrNotation)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.234,56", 1234.56},
        {"-12,5", -12.5},
        {"12", 12.0},
        {"+3", 3.0},
        {",5", 0.5},
        {"5,", 5.0},
        {" 7,25 ", 7.25},
        {"0,1", 0.1},
        {"1.234.567,8", 1234567.8},
        {"123.456", 123456.0},
        {"-0", 0.0},
        {"0001,50", 1.5},
        {"0,000001", 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> got = text::parseNumber(QString::fromUtf8(c.text));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.value);
    }
}

TEST(ParseNumber, RefusesAnythingElse)
{
    const char* const cases[] = {
        "", "   ", "abc", "12,3,4", "1.23", "1.2345", "1234.567", ".5", "1.", "1,234.56", "1e5",
        "--1", "- 1", "1 234", "12a", "R$ 1,00", "1,5-", "+", ",", "\xd9\xa1\xd9\xa2",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_EQ(text::parseNumber(QString::fromUtf8(c)), std::nullopt);
    }
    EXPECT_EQ(text::parseNumber(QStringLiteral("1") + QString(400, u'0')), std::nullopt);
    EXPECT_EQ(text::parseNumber(QStringLiteral("0,") + QString(400, u'0') + u'1'), 0.0);
}

TEST(ParseCurrency, ExactAmounts)
{
    const struct {
        const char* text;
        std::optional<qint64> units;
    } cases[] = {
        {"1.234,5678", 12345678},
        {"0,00005", 1},
        {"-0,1", -1000},
        {"19,99", 199900},
        {"99.999.999.999.999.999,00", std::nullopt},
        {"1,2,3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<text::Currency> got = text::parseCurrency(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.units.has_value());
        if (got) {
            EXPECT_EQ(got->units(), *c.units);
        }
    }
}

struct DateCase {
    const char* text;
    const char* pattern;
    QDate expected;  // invalid: refused
};

TEST(ParseDate, ByPattern)
{
    const DateCase cases[] = {
        {"31/12/2024", "dd/mm/yyyy", QDate(2024, 12, 31)},
        {"1/2/2024", "dd/mm/yyyy", QDate(2024, 2, 1)},
        {" 05/03/2024 ", "dd/mm/yyyy", QDate(2024, 3, 5)},
        {"29/02/2024", "dd/mm/yyyy", QDate(2024, 2, 29)},
        {"31.12.2024", "dd.mm.yyyy", QDate(2024, 12, 31)},
        {"31/12/24", "dd/mm/yy", QDate(2024, 12, 31)},
        {"01/01/49", "dd/mm/yy", QDate(2049, 1, 1)},
        {"01/01/75", "dd/mm/yy", QDate(1975, 1, 1)},
        {"050324", "ddmmyy", QDate(2024, 3, 5)},
        {"2024-03-05", "yyyy-mm-dd", QDate(2024, 3, 5)},
        {"31/02/2024", "dd/mm/yyyy", QDate()},
        {"29/02/2023", "dd/mm/yyyy", QDate()},
        {"00/01/2024", "dd/mm/yyyy", QDate()},
        {"01/13/2024", "dd/mm/yyyy", QDate()},
        {"01/00/2024", "dd/mm/yyyy", QDate()},
        {"31/12/2024", "dd.mm.yyyy", QDate()},
        {"31/12/24", "dd/mm/yyyy", QDate()},
        {"31/12/20245", "dd/mm/yyyy", QDate()},
        {"123/01/2024", "dd/mm/yyyy", QDate()},
        {"01/01/2024x", "dd/mm/yyyy", QDate()},
        {"01/01/0000", "dd/mm/yyyy", QDate()},
        {"5324", "ddmmyy", QDate()},
        {"", "dd/mm/yyyy", QDate()},
        {"aa/bb/cccc", "dd/mm/yyyy", QDate()},
        {"01/01", "dd/mm", QDate()},  // no year in the pattern
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " with " << c.pattern);
        const std::optional<QDate> got = text::parseDate(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern));
        if (c.expected.isValid()) {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, c.expected);
        } else {
            EXPECT_FALSE(got.has_value()) << got->toString(Qt::ISODate).toStdString();
        }
    }
}

struct TimeCase {
    const char* text;
    const char* pattern;
    QTime expected;  // invalid: refused
};

TEST(ParseTime, ByPattern)
{
    const TimeCase cases[] = {
        {"08:30", "hh:mm", QTime(8, 30)},
        {"8:05", "hh:mm", QTime(8, 5)},
        {"00:00", "hh:mm", QTime(0, 0)},
        {"23:59:59", "hh:mm:ss", QTime(23, 59, 59)},
        {"0:0", "h:n", QTime(0, 0)},
        {"0830", "hhmm", QTime(8, 30)},
        {"24:00", "hh:mm", QTime()},
        {"12:60", "hh:mm", QTime()},
        {"12:30:60", "hh:mm:ss", QTime()},
        {"12:30", "hh:mm:ss", QTime()},
        {"12:30:00", "hh:mm", QTime()},
        {"ab:cd", "hh:mm", QTime()},
        {"830", "hhmm", QTime()},
        {"", "hh:mm", QTime()},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " with " << c.pattern);
        const std::optional<QTime> got = text::parseTime(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern));
        if (c.expected.isValid()) {
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, c.expected);
        } else {
            EXPECT_FALSE(got.has_value()) << got->toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace
