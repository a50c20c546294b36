#include "platform/text/Format.h"

#include "platform/text/Locale.h"
#include "platform/text/Parse.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

namespace {

struct FloatCase {
    const char* pattern;
    double value;
    const char* expected;
};

void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << '"' << c.pattern << "\" " << c.value;
}

class FormatFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloat, PrintsThePatternInPtBr)
{
    const FloatCase& c = GetParam();
    EXPECT_EQ(text::formatFloat(QString::fromUtf8(c.pattern), c.value).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Grouped, FormatFloat, testing::Values(
    FloatCase{",0.00;-,0.00", 1234.5, "1.234,50"},
    FloatCase{",0.00;-,0.00", -1234.5, "-1.234,50"},
    FloatCase{",0.00;-,0.00", 0.0, "0,00"},
    FloatCase{",0.00;-,0.00", 0.005, "0,01"},
    FloatCase{",0.00;-,0.00", -0.005, "-0,01"},
    FloatCase{",0.00;-,0.00", -0.004, "0,00"},
    FloatCase{",0.00;-,0.00", 999.995, "1.000,00"},
    FloatCase{",0.00;-,0.00", 1234567.891, "1.234.567,89"},
    FloatCase{",0.00", 12.0, "12,00"},
    FloatCase{"###,##0.000", -3.5, "-3,500"},
    FloatCase{"###,##0.000", 1234.5678, "1.234,568"},
    FloatCase{"###,##0.000", 0.0, "0,000"},
    FloatCase{"###,##0.000", 0.0004, "0,000"},
    FloatCase{"###,##0.000", 1234567.5, "1.234.567,500"},
    FloatCase{"###,###,##0", 0.0, "0"},
    FloatCase{"###,###,##0", 999.0, "999"},
    FloatCase{"###,###,##0", 1234567.0, "1.234.567"},
    FloatCase{"###,###,##0", 1234567.5, "1.234.568"},
    FloatCase{"###,###,##0", -1000.0, "-1.000"},
    FloatCase{"###,###,##0", 1000000000.0, "1.000.000.000"},
    FloatCase{"###,###,##0", 1e20, "100.000.000.000.000.000.000"},
    FloatCase{"###,###,##0.00", 1234.5, "1.234,50"},
    FloatCase{"###,###,##0.00", 0.5, "0,50"},
    FloatCase{"###,###,##0.00", -987654.321, "-987.654,32"}));

INSTANTIATE_TEST_SUITE_P(Plain, FormatFloat, testing::Values(
    FloatCase{"0.00", 2.675, "2,68"},
    FloatCase{"0.00", 1.005, "1,01"},
    FloatCase{"0.00", -1.005, "-1,01"},
    FloatCase{"0.00", 1234.5, "1234,50"},
    FloatCase{"0.00", 0.001, "0,00"},
    FloatCase{"0.00", 1.15 * 3, "3,45"},
    FloatCase{"#####0.00", 29.97, "29,97"},
    FloatCase{"#####0.00", -5.0, "-5,00"},
    FloatCase{"#####0.00", 123456789.123, "123456789,12"},
    FloatCase{"0.00000", 0.01485, "0,01485"},
    FloatCase{"0.00000", 1.2e-6, "0,00000"},
    FloatCase{"0.00000", 5e-6, "0,00001"},
    FloatCase{"0.00000", -7.0, "-7,00000"},
    FloatCase{"#.##", 1.5, "1,5"},
    FloatCase{"#.##", 1.0, "1"},
    FloatCase{"0.0#", 2.0, "2,0"},
    FloatCase{"0.0#", 2.25, "2,25"},
    FloatCase{"00000", 42.0, "00042"},
    FloatCase{"", 1234.5, "1234,5"},
    FloatCase{"", -0.5, "-0,5"},
    FloatCase{"", 10.0, "10"}));

// "," anywhere in the integer part only switches grouping on; the digits are all integer ones.
INSTANTIATE_TEST_SUITE_P(CommaWithoutPoint, FormatFloat, testing::Values(
    FloatCase{"0,00", 5.0, "005"},
    FloatCase{"0,00", 0.0, "000"},
    FloatCase{"0,00", 1234.56, "1.235"},
    FloatCase{"0,00", 123456.0, "123.456"},
    FloatCase{"0,00", -12.0, "-012"}));

INSTANTIATE_TEST_SUITE_P(SectionsAndLiterals, FormatFloat, testing::Values(
    FloatCase{"0.00;(0.00);zero", 5.0, "5,00"},
    FloatCase{"0.00;(0.00);zero", -5.0, "(5,00)"},
    FloatCase{"0.00;(0.00);zero", 0.0, "zero"},
    FloatCase{"0.00;(0.00);zero", 0.004, "zero"},
    FloatCase{"0.00;;\"nada\"", -5.0, "-5,00"},
    FloatCase{"0.00;;\"nada\"", 0.0, "nada"},
    FloatCase{"0.00;-0.0", -1.25, "-1,3"},
    FloatCase{"\"R$ \"#,##0.00", 1234.5, "R$ 1.234,50"},
    FloatCase{"\"R$ \"#,##0.00", -5.0, "-R$ 5,00"},
    FloatCase{"'Total: '0.00' kg'", 3.5, "Total: 3,50 kg"},
    FloatCase{"0.00 %", 12.5, "12,50 %"},
    FloatCase{"\"0;#.,\"0", 7.0, "0;#.,7"}));

INSTANTIATE_TEST_SUITE_P(NotANumber, FormatFloat, testing::Values(
    FloatCase{"0.00", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    FloatCase{"0.00", std::numeric_limits<double>::infinity(), "INF"},
    FloatCase{"0.00", -std::numeric_limits<double>::infinity(), "-INF"}));

TEST(FormatCurrency, UsesTheExactAmount)
{
    using text::Currency;
    const struct {
        Currency value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {Currency::fromUnits(12345678), "###,###,##0.00", "1.234,57"},
        {Currency::fromUnits(12345000), "###,###,##0.00", "1.234,50"},
        {Currency::fromUnits(-12345), ",0.00;-,0.00", "-1,23"},
        {Currency::fromUnits(-12345), "0.00", "-1,23"},
        {Currency::fromUnits(5), "0.000", "0,001"},
        {Currency::fromUnits(4), "0.000", "0,000"},
        {Currency::fromUnits(10050), "0.00", "1,01"},
        {Currency::fromUnits(std::numeric_limits<qint64>::max()), ",0.0000", "922.337.203.685.477,5807"},
        {Currency::fromUnits(std::numeric_limits<qint64>::min()), ",0.00", "-922.337.203.685.477,58"},
        {Currency(), ",0.00;-,0.00", "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(text::formatCurrency(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected);
    }
}

struct DateCase {
    const char* pattern;
    const char* expected;
};

TEST(FormatDateTime, Patterns)
{
    // Tuesday, 5 March 2024, 08:07:09.045
    const QDateTime when(QDate(2024, 3, 5), QTime(8, 7, 9, 45));
    const DateCase cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd.mm.yyyy", "05.03.2024"},
        {"hh:mm", "08:07"},
        {"hh:mm:ss", "08:07:09"},
        {"yyyy", "2024"},
        {"mm", "03"},
        {"dd/mm/yy", "05/03/24"},
        {"mmyy", "0324"},
        {"ddmmyy.hhmmss", "050324.080709"},
        {"dd/mm/yyyy - hh:mm", "05/03/2024 - 08:07"},
        {"mm:ss", "07:09"},
        {"hh'h'mm", "08h07"},
        {"HH:MM", "08:07"},
        {"DD/MM/YYYY", "05/03/2024"},
        {"d/m/yyyy h:n:s", "5/3/2024 8:7:9"},
        {"hh:nn", "08:07"},
        {"ddd dddd", "ter terça-feira"},
        {"mmm mmmm", "mar março"},
        {"zzz z", "045 45"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"t", "08:07"},
        {"tt", "08:07:09"},
        {"c", "05/03/2024 08:07:09"},
        {"\"Data: \"dd/mm/yyyy", "Data: 05/03/2024"},
        {"'mm' mm", "mm 03"},
        {"yyyymmdd", "20240305"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(text::formatDateTime(QString::fromUtf8(c.pattern), when).toStdString(), c.expected);
    }
}

TEST(FormatDateTime, DateOnlyTimeOnlyAndInvalid)
{
    EXPECT_EQ(text::formatDateTime("dd/mm/yyyy hh:mm", QDate(2023, 12, 31)), "31/12/2023 00:00");
    EXPECT_EQ(text::formatDateTime("c", QDate(2023, 12, 31)), "31/12/2023");
    EXPECT_EQ(text::formatDateTime("hh:mm:ss", QTime(23, 59, 58)), "23:59:58");
    EXPECT_EQ(text::formatDateTime("dd/mm/yyyy", QTime(1, 2)), "30/12/1899");
    EXPECT_EQ(text::formatDateTime("dd/mm/yyyy", QDate()), "");
    EXPECT_EQ(text::formatDateTime("dd/mm/yyyy", QDateTime()), "");
    EXPECT_EQ(text::formatDateTime("hh:mm", QTime()), "");
    EXPECT_EQ(text::formatDateTime("ddd", QDate(2024, 3, 10)), "dom");
    EXPECT_EQ(text::formatDateTime("dddd", QDate(2024, 3, 9)), "sábado");
    EXPECT_EQ(text::formatDateTime("mmmm", QDate(2024, 12, 1)), "dezembro");
}

TEST(FormatDateTime, FormattedDatesReadBack)
{
    for (const QDate d : {QDate(2024, 2, 29), QDate(1999, 12, 31), QDate(2000, 1, 1), QDate(2049, 7, 4)}) {
        for (const char* pattern : {"dd/mm/yyyy", "dd.mm.yyyy", "dd/mm/yy", "ddmmyyyy"}) {
            SCOPED_TRACE(testing::Message() << pattern << " " << d.toString(Qt::ISODate).toStdString());
            const QString p = QString::fromLatin1(pattern);
            EXPECT_EQ(text::parseDate(text::formatDateTime(p, d), p), d);
        }
    }
}

// Restores the default locale the test main chose.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST(Locale, ResultsDoNotDependOnTheDefaultLocale)
{
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        const DefaultLocale guard(locale);
        SCOPED_TRACE(QLocale().name().toStdString());
        EXPECT_EQ(text::formatFloat(",0.00;-,0.00", -1234567.891), "-1.234.567,89");
        EXPECT_EQ(text::formatCurrency(text::Currency::fromUnits(12345678), "#,##0.00"), "1.234,57");
        EXPECT_EQ(text::formatDateTime("dddd, dd/mm/yyyy mmmm", QDate(2024, 3, 5)), "terça-feira, 05/03/2024 março");
        EXPECT_EQ(text::parseNumber("1.234,56"), 1234.56);
        EXPECT_EQ(text::parseDate("05/03/2024", "dd/mm/yyyy"), QDate(2024, 3, 5));
        EXPECT_EQ(text::ptBR().toString(1234.5, 'f', 2), "1.234,50");
    }
}

TEST(Locale, PtBR)
{
    const QLocale l = text::ptBR();
    EXPECT_EQ(l.language(), QLocale::Portuguese);
    EXPECT_EQ(l.territory(), QLocale::Brazil);
    EXPECT_EQ(l.decimalPoint(), ",");
    EXPECT_EQ(l.groupSeparator(), ".");
}

} // namespace
