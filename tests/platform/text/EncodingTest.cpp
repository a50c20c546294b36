#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

namespace {

struct CodePageCase {
    const char* bytes;
    const char16_t* text;
};

// Pairs that convert both ways without loss.
const CodePageCase kRoundTrips[] = {
    {"", u""},
    {"Texto simples 123", u"Texto simples 123"},
    {"A\xe7\xe3o", u"Ação"},
    {"\xe1\xe9\xed\xf3\xfa\xe2\xea\xf4\xe0\xfc", u"áéíóúâêôàü"},
    {"\xc1\xc9\xcd\xd3\xda\xc7\xc3\xd5", u"ÁÉÍÓÚÇÃÕ"},
    {"\x80 10,00", u"€ 10,00"},
    {"\x93\x61spas\x94 \x96 \x85", u"\u201caspas\u201d \u2013 \u2026"},
    {"\x8a\x8c\x9a\x9c\x9f", u"ŠŒšœŸ"},
    {"\xaa \xba \xb0 \xa7", u"ª º ° §"},
};

TEST(Encoding, ConvertsTheCodePageBothWays)
{
    for (const CodePageCase& c : kRoundTrips) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(text::fromWindows1252(QByteArrayView(c.bytes)), QString::fromUtf16(c.text));
        EXPECT_EQ(text::toWindows1252(QString::fromUtf16(c.text)), QByteArray(c.bytes));
    }
}

TEST(Encoding, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
    }
    const QString decoded = text::fromWindows1252(all);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(text::toWindows1252(decoded), all);
    // The five holes of the code page decode to the C1 control of the same number.
    for (int hole : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(decoded[hole].unicode(), hole);
    }
}

TEST(Encoding, UnmappableCharactersBecomeOneQuestionMarkEach)
{
    const struct {
        const char16_t* text;
        const char* bytes;
    } cases[] = {
        {u"日本", "??"},
        {u"Ω = 1", "? = 1"},
        {u"caf\u00e9 \U0001F600!", "caf\xe9 ?!"},
        {u"\u2212 5", "? 5"},  // minus sign, not a hyphen
        {u"a\u0301gua", "\xe1gua"},  // decomposed á is composed first
        {u"q\u0301", "q?"},  // a combination the code page lacks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(text::toWindows1252(QString::fromUtf16(c.text)), QByteArray(c.bytes));
    }
}

TEST(Encoding, FirstCharacterOutsideTheCodePage)
{
    const struct {
        const char16_t* text;
        qsizetype position;
    } cases[] = {
        {u"", -1},
        {u"A\u00e7\u00e3o \u20ac \u201caspas\u201d \u0160\u0178", -1},
        {u"\u0081\u008d\u008f\u0090\u009d", -1},  // the code page's holes go back to their bytes
        {u"\u0141\u00f3d\u017a", 0},
        {u"ab\u2192", 2},
        {u"caf\u00e9 \U0001F600", 5},  // a pair, at its first half
        {u"a\u0301", 1},  // not composed here: the caller composes first
        {u"\u0080", 0},  // U+0080 is not the euro sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(text::firstOutsideWindows1252(QString::fromUtf16(c.text)), c.position);
    }
}

} // namespace
