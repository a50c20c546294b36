#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

struct DoubleCase {
    double value;
    int places;
    double expected;
};

void expectCases(const char* what, double (*fn)(double, int), std::initializer_list<DoubleCase> cases)
{
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << what << "(" << c.value << ", " << c.places << ")");
        const double got = fn(c.value, c.places);
        EXPECT_EQ(got, c.expected);
        if (c.expected == 0.0) {
            EXPECT_FALSE(std::signbit(got)) << "a zero result must be +0";
        }
    }
}

TEST(Numbers, TruncateCutsTheDecimalDigits)
{
    expectCases("truncate", text::truncate, {
        {2.999, 2, 2.99},
        {-2.999, 2, -2.99},
        {-1.555, 2, -1.55},
        {10.0, 2, 10.0},
        {0.0, 2, 0.0},
        {1.999, 2, 1.99},
        {0.01485, 2, 0.01},
        {0.2997, 2, 0.29},
        {123.456789, 5, 123.45678},
        {1.5, 0, 1.0},
        {-1.5, 0, -1.0},
        {0.0099999, 2, 0.0},
        {-0.0099999, 2, 0.0},
        {1e20, 2, 1e20},
        {1.2e-6, 6, 1e-6},
        {1.2e-6, 7, 1.2e-6},
        {1.23456e-6, 7, 1.2e-6},
    });
}

TEST(Numbers, TruncateNeverReadsExponentText)
{
    // Printed in exponent form these would be cut to -1.77 and 1.2.
    expectCases("truncate", text::truncate, {
        {-1.7763568394002505e-15, 2, 0.0},
        {1.2e-6, 2, 0.0},
        {-3.5e-10, 5, 0.0},
        {7.1e-5, 4, 0.0},
        {7.1e-5, 5, 7e-5},
    });
}

TEST(Numbers, TruncateIgnoresBinaryNoise)
{
    // Products that should be whole cents but land just below them in binary.
    expectCases("truncate", text::truncate, {
        {1.15 * 3, 2, 3.45},
        {0.29 * 100, 2, 29.0},
        {(19.99 - 1.99) * 3, 2, 54.0},
        {0.1 + 0.2, 2, 0.3},
        {19.99 * 10 / 100, 2, 1.99},
        {0.99 * 1.5 / 100, 2, 0.01},
    });
}

TEST(Numbers, RoundHalfEvenDecidesOnTheDecimalDigits)
{
    expectCases("roundHalfEven", text::roundHalfEven, {
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {0.145, 2, 0.14},
        {0.155, 2, 0.16},
        {0.1251, 2, 0.13},
        {-0.125, 2, -0.12},
        {-0.135, 2, -0.14},
        {0.005, 2, 0.0},
        {0.015, 2, 0.02},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {0.5, 0, 0.0},
        {9.995, 2, 10.0},
        {1.0049999, 2, 1.0},
        {2.675, 2, 2.68},
        {1.000005, 5, 1.0},
        {1.000015, 5, 1.00002},
        {12.0, 2, 12.0},
    });
}

TEST(Numbers, RoundHalfAwayFromZeroDecidesOnTheDecimalDigits)
{
    expectCases("roundHalfAwayFromZero", text::roundHalfAwayFromZero, {
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {0.0049, 2, 0.0},
        {-0.0049, 2, 0.0},
        {9.995, 2, 10.0},
        {0.49999, 0, 0.0},
        {99.5, 0, 100.0},
        {1.2e-6, 5, 0.0},
        {5e-6, 5, 1e-5},
    });
}

TEST(Numbers, BadPlacesAndNonFiniteValues)
{
    EXPECT_THROW(text::truncate(1.0, -1), std::invalid_argument);
    EXPECT_THROW(text::roundHalfEven(1.0, -1), std::invalid_argument);
    EXPECT_THROW(text::roundHalfAwayFromZero(text::Currency(1), -2), std::invalid_argument);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(text::truncate(inf, 2), inf);
    EXPECT_EQ(text::roundHalfEven(-inf, 2), -inf);
    EXPECT_TRUE(std::isnan(text::roundHalfAwayFromZero(std::nan(""), 2)));
}

TEST(Numbers, CurrencyCutAndRoundAreExact)
{
    using text::Currency;
    const struct {
        const char* name;
        Currency got;
        qint64 units;
    } cases[] = {
        {"truncate 2.9979, 2", text::truncate(Currency::fromUnits(29979), 2), 29900},
        {"truncate -2.9979, 2", text::truncate(Currency::fromUnits(-29979), 2), -29900},
        {"truncate 0.0149, 2", text::truncate(Currency::fromUnits(149), 2), 100},
        {"truncate 5.5, 0", text::truncate(Currency::fromUnits(55000), 0), 50000},
        {"truncate 1.2345, 4", text::truncate(Currency::fromUnits(12345), 4), 12345},
        {"truncate 1.2345, 9", text::truncate(Currency::fromUnits(12345), 9), 12345},
        {"half even 0.0050, 2", text::roundHalfEven(Currency::fromUnits(50), 2), 0},
        {"half even 0.0150, 2", text::roundHalfEven(Currency::fromUnits(150), 2), 200},
        {"half even 0.1250, 2", text::roundHalfEven(Currency::fromUnits(1250), 2), 1200},
        {"half even 0.1251, 2", text::roundHalfEven(Currency::fromUnits(1251), 2), 1300},
        {"half even -0.1350, 2", text::roundHalfEven(Currency::fromUnits(-1350), 2), -1400},
        {"half away 0.1250, 2", text::roundHalfAwayFromZero(Currency::fromUnits(1250), 2), 1300},
        {"half away -0.1250, 2", text::roundHalfAwayFromZero(Currency::fromUnits(-1250), 2), -1300},
        {"half away 0.1249, 2", text::roundHalfAwayFromZero(Currency::fromUnits(1249), 2), 1200},
        {"half away 9.9950, 2", text::roundHalfAwayFromZero(Currency::fromUnits(99950), 2), 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.units(), c.units);
    }
    const Currency max = Currency::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_EQ(text::truncate(max, 0).units(), 9223372036854770000);
    EXPECT_THROW(text::roundHalfAwayFromZero(max, 0), std::overflow_error);
}

// A money product or quotient cut once: the exact value decides, never one rounded to four places
// first (30,03 × 3,33 % is 0,999999: 0,99, not 1,00).
TEST(Numbers, PercentageAndQuotientCutOnceExactly)
{
    const auto r = [](const char* t) { return *Currency::fromC(QString::fromLatin1(t)); };
    const struct
    {
        const char* name;
        Currency got;
        const char* expected;
    } cases[] = {
        {"30.03 x 3.33%", text::truncatePercentage(r("30.03"), 3.33, 2), "0.99"},
        {"105.65 x 2.3%", text::truncatePercentage(r("105.65"), 2.3, 2), "2.42"},
        {"5.65 x 2.3%", text::truncatePercentage(r("5.65"), 2.3, 2), "0.12"},
        {"100 x 2.3%", text::truncatePercentage(r("100"), 2.3, 2), "2.30"},
        {"-30.03 x 3.33%", text::truncatePercentage(r("-30.03"), 3.33, 2), "-0.99"},
        {"30.03 x 3.33% at 4", text::truncatePercentage(r("30.03"), 3.33, 4), "0.9999"},
        {"rate read to four places", text::truncatePercentage(r("100"), 2.29999995231628, 2), "2.30"},
        {"2.42 / 3", text::truncateQuotient(r("2.42"), 3, 2), "0.80"},
        {"1.99 / 200", text::truncateQuotient(r("1.99"), 200, 2), "0.00"},
        {"1.99 / 199", text::truncateQuotient(r("1.99"), 199, 2), "0.01"},
        {"-1.00 / 3", text::truncateQuotient(r("-1.00"), 3, 2), "-0.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, r(c.expected));
    }
    // 1,99 / 200 is 0,00995: Currency division keeps 0,0100 and a cut of that would give 0,01.
    EXPECT_EQ(text::truncate(r("1.99") / 200, 2), r("0.01"));
    EXPECT_THROW(text::truncateQuotient(r("1"), 0, 2), std::domain_error);
    EXPECT_THROW(text::truncatePercentage(r("1"), 1, -1), std::invalid_argument);
}

} // namespace
