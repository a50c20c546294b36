/*
 * Tests for Currency, a fixed-point amount held as a count of units, ten thousand units to one
 * whole: Currency(5) is 50000 units. They cover building amounts from whole numbers, doubles, and
 * Brazilian and C text, then formatting back to text and to double. Sums are exact, and products
 * and quotients round to four places, half away from zero. Overflow, NaN and division by zero
 * throw instead of wrapping or returning a value.
 */
#include "platform/text/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using text::Currency;

namespace {

// As units, this is the largest amount, 922337203685477.5807.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Builds an amount straight from a unit count, with no scaling.
Currency units(qint64 u)
{
    return Currency::fromUnits(u);
}

TEST(Currency, FromWholeNumbers)
{
    EXPECT_EQ(Currency().units(), 0);
    EXPECT_EQ(Currency(5).units(), 50000);
    EXPECT_EQ(Currency(-3).units(), -30000);
    // 922337203685477 wholes times 10000 fit in qint64; one more whole goes past
    // 9223372036854775807 and throws.
    EXPECT_EQ(Currency(qint64(922337203685477)).units(), 9223372036854770000);
    EXPECT_THROW(Currency(qint64(922337203685478)), std::overflow_error);
    EXPECT_THROW(Currency(qint64(-922337203685478)), std::overflow_error);
}

TEST(Currency, FromDoubleRoundsToFourPlacesHalfAwayFromZero)
{
    const struct {
        double value;
        qint64 units;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.0, 10000},
        {0.1 + 0.2, 3000},  // the double 0.30000000000000004
        {1.15 * 3, 34500},  // the double 3.4499999999999997
        {2.675, 26750},
        {1.00005, 10001},   // a half, away from zero (the double itself is slightly below)
        {-1.00005, -10001},
        {1.000049, 10000},
        {0.00005, 1},
        {-0.00005, -1},
        {0.00004999, 0},
        {1234.56789, 12345679},
        {-1234.56781, -12345678},
        {1.2e-6, 0},
        {922337203685477.0, 9223372036854770000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Currency(c.value).units(), c.units);
    }
}

TEST(Currency, FromDoubleRefusesWhatItCannotHold)
{
    // 1e15 wholes is beyond the limit of about 9.22e14.
    EXPECT_THROW(Currency(1e15), std::overflow_error);
    EXPECT_THROW(Currency(-1e300), std::overflow_error);
    EXPECT_THROW(Currency(std::numeric_limits<double>::infinity()), std::overflow_error);
    // NaN is not a number at all, so it throws invalid_argument rather than overflow_error.
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

// An empty units value means the text must be refused.
struct TextCase {
    const char* text;
    std::optional<qint64> units;
};

TEST(Currency, FromPtBrText)
{
    // In Brazilian text a dot groups thousands in threes and a comma marks decimals, and a sign
    // and surrounding spaces are allowed. A fifth decimal rounds half away from zero: "0,00005"
    // gives 1 unit. "1.23" is refused because its group is not three digits, and one unit past
    // kMax is refused as well.
    const TextCase cases[] = {
        {"1.234,56", 12345600},
        {"-12,5", -125000},
        {"12", 120000},
        {"+3,25", 32500},
        {"  7,5 ", 75000},
        {",5", 5000},
        {"0,00005", 1},
        {"-0,00005", -1},
        {"1,23454", 12345},
        {"922.337.203.685.477,5807", kMax},
        {"-922.337.203.685.477,5808", kMin},
        {"922.337.203.685.477,5808", std::nullopt},
        {"99.999.999.999.999.999", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12,3,4", std::nullopt},
        {"1.23", std::nullopt},
        {"1,234.56", std::nullopt},
        {"R$ 5,00", std::nullopt},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Currency> got = Currency::fromPtBr(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.units.has_value());
        if (got) {
            EXPECT_EQ(got->units(), *c.units);
        }
    }
}

TEST(Currency, FromCText)
{
    // In C text a dot marks decimals, with no grouping and no exponent; "0.00015" rounds half away
    // from zero to 2 units.
    const TextCase cases[] = {
        {"1234.56", 12345600},
        {"-0.5", -5000},
        {"10", 100000},
        {"0.00015", 2},
        {"1234.5600", 12345600},
        {"1,5", std::nullopt},
        {"1.234.5", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Currency> got = Currency::fromC(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.units.has_value());
        if (got) {
            EXPECT_EQ(got->units(), *c.units);
        }
    }
}

TEST(Currency, ToTextAndDouble)
{
    const struct {
        qint64 units;
        const char* text;
    } cases[] = {
        {12345600, "1234.5600"},
        {-5000, "-0.5000"},
        {0, "0.0000"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {10000, "1.0000"},
        {kMax, "922337203685477.5807"},
        {kMin, "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(units(c.units).toString(), QString::fromLatin1(c.text));
        // toString always prints four decimals, and fromC reads that text back to the same units
        // at both extremes.
        EXPECT_EQ(Currency::fromC(QString::fromLatin1(c.text))->units(), c.units);
    }
    EXPECT_EQ(units(12345600).toDouble(), 1234.56);
    EXPECT_EQ(units(-1).toDouble(), -0.0001);
}

TEST(Currency, AdditionAndSubtractionAreExact)
{
    // fromC gives exact unit counts, so 0.1 + 0.2 equals 0.3 here, unlike with doubles.
    const Currency tenth = *Currency::fromC("0.1");
    const Currency twoTenths = *Currency::fromC("0.2");
    EXPECT_EQ(tenth + twoTenths, *Currency::fromC("0.3"));
    EXPECT_EQ(tenth - twoTenths, *Currency::fromC("-0.1"));
    Currency sum;
    // 1000 times 100 units makes 100000 units, which is Currency(10) exactly.
    for (int i = 0; i < 1000; ++i) {
        sum += *Currency::fromC("0.01");
    }
    EXPECT_EQ(sum, Currency(10));
    sum -= Currency(10);
    EXPECT_TRUE(sum.isZero());
    EXPECT_EQ(-units(12345), units(-12345));
}

TEST(Currency, ProductsAndQuotientsRoundToFourPlaces)
{
    // Worked examples: 1.2345 x 1.5 = 1.85175, an exact half, rounds away from zero to 18518
    // units. 20 / 3 = 6.66666... gives 66667, and 0.0001 / 2 = 0.00005 rounds up to 1 unit.
    const struct {
        const char* name;
        Currency got;
        qint64 units;
    } cases[] = {
        {"1.2345 x 1.5 (exact half)", units(12345) * units(15000), 18518},
        {"-1.2345 x 1.5", units(-12345) * units(15000), -18518},
        {"0.0001 x 0.5", units(1) * units(5000), 1},
        {"0.0001 x 0.4999", units(1) * units(4999), 0},
        {"19.99 x 3 (int)", units(199900) * 3, 599700},
        {"3 x 19.99 (int)", 3 * units(199900), 599700},
        {"1.15 x 3.0 (double)", units(11500) * 3.0, 34500},
        {"0.99 x 0.015 (double)", units(9900) * 0.015, 149},
        {"0.5 x 2.5 (double, left)", 2.5 * units(5000), 12500},
        {"10 / 3", Currency(10) / Currency(3), 33333},
        {"20 / 3", Currency(20) / Currency(3), 66667},
        {"-20 / 3 (int)", Currency(-20) / 3, -66667},
        {"1 / 8", Currency(1) / Currency(8), 1250},
        {"0.0001 / 2 (int)", units(1) / 2, 1},
        {"0.0001 / -2 (int)", units(1) / -2, -1},
        {"100 / 3.0 (double)", Currency(100) / 3.0, 333333},
        {"1 / 0.0001", Currency(1) / units(1), 100000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.units(), c.units);
    }
}

TEST(Currency, DivisionByZeroThrows)
{
    // A zero divisor throws domain_error whether it is a Currency, an int or a double.
    EXPECT_THROW(Currency(1) / Currency(), std::domain_error);
    EXPECT_THROW(Currency(1) / 0, std::domain_error);
    EXPECT_THROW(Currency(1) / 0.0, std::domain_error);
}

TEST(Currency, OverflowThrowsInsteadOfWrapping)
{
    const Currency max = units(kMax);
    const Currency min = units(kMin);
    EXPECT_THROW(max + units(1), std::overflow_error);
    EXPECT_THROW(min - units(1), std::overflow_error);
    // Negating kMin has no qint64 result, so it throws.
    EXPECT_THROW(-min, std::overflow_error);
    EXPECT_THROW(max * 2, std::overflow_error);
    EXPECT_THROW(max * Currency(2), std::overflow_error);
    EXPECT_THROW(max * 2.0, std::overflow_error);
    // Dividing by 0.5 doubles the amount, so it overflows like max * 2.
    EXPECT_THROW(max / *Currency::fromC("0.5"), std::overflow_error);
    // kMin / -1 would be -kMin, which also does not fit.
    EXPECT_THROW(min / -1, std::overflow_error);
    Currency c = max;
    EXPECT_THROW(c += units(1), std::overflow_error);
    EXPECT_EQ(c, max);  // unchanged after the failed operation
    EXPECT_EQ((max - units(1)) + units(1), max);
    EXPECT_EQ(-max, units(-kMax));
}

TEST(Currency, Comparisons)
{
    // One negative unit is below zero, and 1.0001 is above 1 by a single unit.
    EXPECT_LT(units(-1), Currency());
    EXPECT_LT(Currency(1), *Currency::fromC("1.0001"));
    EXPECT_GT(Currency(2), Currency(1));
    EXPECT_EQ(Currency(1), units(10000));
    EXPECT_NE(Currency(1), units(10001));
    EXPECT_LE(Currency(1), Currency(1));
    EXPECT_TRUE(Currency().isZero());
    EXPECT_FALSE(units(1).isZero());
}

} // namespace
