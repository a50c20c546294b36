#include "platform/text/Lines.h"

#include <gtest/gtest.h>

namespace {

TEST(Lines, CrLfCrOuLfTerminamUmaLinha)
{
    const struct
    {
        const char* texto;
        QStringList linhas;
    } casos[] = {
        {"", {}},
        {"A", {QStringLiteral("A")}},
        {"A\r\nB\r\n", {QStringLiteral("A"), QStringLiteral("B")}},
        {"A\nB\n", {QStringLiteral("A"), QStringLiteral("B")}},
        // CR alone ends a line too (files saved with the old Macintosh line ends).
        {"A;1\rB;2\rC;3", {QStringLiteral("A;1"), QStringLiteral("B;2"), QStringLiteral("C;3")}},
        // Mixed ends, an empty line kept in its place.
        {"A\r\rB\n\r\nC", {QStringLiteral("A"), QString(), QStringLiteral("B"), QString(), QStringLiteral("C")}},
        // LF CR is two ends.
        {"A\n\rB", {QStringLiteral("A"), QString(), QStringLiteral("B")}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(text::textLines(QString::fromLatin1(c.texto)), c.linhas) << c.texto;
    }
}

TEST(Lines, LinhaEColunaDoCaractereSeguinte)
{
    const struct
    {
        const char* antes;
        int linha;
        int coluna;
    } casos[] = {
        {"", 1, 1},
        {"AB", 1, 3},
        {"AB\r\nC", 2, 2},
        {"AB\rC\rDE", 3, 3},
        {"A\n\nB", 3, 2},
        {"A\r\n", 2, 1},
    };
    for (const auto& c : casos) {
        int linha = 0;
        int coluna = 0;
        text::lineAndColumn(QString::fromLatin1(c.antes), linha, coluna);
        EXPECT_EQ(linha, c.linha) << c.antes;
        EXPECT_EQ(coluna, c.coluna) << c.antes;
    }
}

} // namespace
