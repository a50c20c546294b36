/*
 * Tests the paradox helpers in three areas. Layout codes are turned into field definitions and
 * back. The memo file is named beside a table. Tables are written with TableWriter and read back
 * with readFields and readRecords. Writing goes through create and one append per record, ending
 * with close or with the writer leaving scope, and memos land in a separate memo file. Bad codes,
 * overlong names, values that do not fit, missing files, non-table files and missing folders each
 * raise ParadoxError.
 */
#include "platform/paradox/Paradox.h"

#include "support/TempDir.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using paradox::FieldDef;
using paradox::FieldKind;

namespace {

// Seven fields, one per kind the codes cover, in the order the records below supply their values.
QList<FieldDef> layoutDeTeste()
{
    return {
        paradox::fieldFromCode(u"Numero da OF"_s, u"A6"_s),
        paradox::fieldFromCode(u"Item da OF"_s, u"S"_s),
        paradox::fieldFromCode(u"Quantidade"_s, u"N"_s),
        paradox::fieldFromCode(u"Preco Total"_s, u"$"_s),
        paradox::fieldFromCode(u"Data de Emissao"_s, u"D"_s),
        paradox::fieldFromCode(u"Observacao na Nota Fiscal"_s, u"M"_s),
        paradox::fieldFromCode(u"Descricao do Item"_s, u"A100"_s),
    };
}

} // namespace

TEST(Paradox, CodigosDeLayout)
{
    struct Caso { const char* codigo; FieldKind tipo; int tamanho; const char* volta; };
    // Kinds other than alpha and memo carry size 0. A bare M reads as memo size 1, and layoutCode
    // gives it back as M1.
    const Caso casos[] = {
        {"A20", FieldKind::Alpha, 20, "A20"}, {"S", FieldKind::Short, 0, "S"},
        {"N", FieldKind::Number, 0, "N"},     {"$", FieldKind::Currency, 0, "$"},
        {"D", FieldKind::Date, 0, "D"},       {"M", FieldKind::Memo, 1, "M1"},
        {"M40", FieldKind::Memo, 40, "M40"},
    };
    for (const Caso& c : casos) {
        const FieldDef f = paradox::fieldFromCode(u"X"_s, QString::fromLatin1(c.codigo));
        EXPECT_EQ(f.kind, c.tipo) << c.codigo;
        EXPECT_EQ(f.size, c.tamanho) << c.codigo;
        EXPECT_EQ(paradox::layoutCode(f), QString::fromLatin1(c.volta));
    }
    // Refused: alpha sizes 0 and 256, an unknown letter, an A with no size, M300 and an empty
    // code.
    for (const char* ruim : {"A0", "A256", "X", "A", "M300", ""}) {
        EXPECT_THROW(paradox::fieldFromCode(u"X"_s, QString::fromLatin1(ruim)), paradox::ParadoxError) << ruim;
    }
    // This 29-character name is over the limit, while the 25-character name in the test layout is
    // accepted.
    EXPECT_THROW(paradox::fieldFromCode(u"Um nome de campo longo demais"_s, u"A1"_s), paradox::ParadoxError);
}

TEST(Paradox, MemoComONomeDaTabela)
{
    // Only the final extension is swapped, and its case is kept: DB gives MB, db gives mb. A dot
    // in a folder name is left alone.
    EXPECT_EQ(paradox::memoPathFor(u"/a/OF_0001C.DB"_s), u"/a/OF_0001C.MB"_s);
    EXPECT_EQ(paradox::memoPathFor(u"/a/b.c/x.db"_s), u"/a/b.c/x.mb"_s);
}

TEST(Paradox, GravaELeDeVolta)
{
    testsupport::TempDir dir;
    const QString db = dir.file(u"TESTE.DB"_s);
    const QString curto = u"Entrega à tarde, não dobrar"_s;
    const QString longo = QString(u"ação "_s).repeated(700);   // past 2048 bytes: a block of its own
    {
        paradox::TableWriter w;
        w.create(db, layoutDeTeste());
        w.append({u"000123"_s, 1, 2.5, 1234.5, QDate(2026, 12, 13), curto, u"Camisa São João | azul"_s});
        w.append({u"000123"_s, 2, -0.125, 0.0, QVariant(), longo, u"Calça"_s});
        // A shorter list leaves the remaining fields null, which the loop at the end checks.
        w.append({u"000123"_s, 3});
        EXPECT_EQ(w.recordCount(), 3);
        w.close();
    }
    ASSERT_TRUE(QFile::exists(dir.file(u"TESTE.MB"_s)));

    EXPECT_EQ(paradox::readFields(db), layoutDeTeste());
    const QList<QVariantList> linhas = paradox::readRecords(db);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0][0].toString(), u"000123"_s);
    EXPECT_EQ(linhas[0][1].toInt(), 1);
    EXPECT_DOUBLE_EQ(linhas[0][2].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(linhas[0][3].toDouble(), 1234.5);
    EXPECT_EQ(linhas[0][4].toDate(), QDate(2026, 12, 13));
    EXPECT_EQ(linhas[0][5].toString(), curto);
    EXPECT_EQ(linhas[0][6].toString(), u"Camisa São João | azul"_s);
    EXPECT_DOUBLE_EQ(linhas[1][2].toDouble(), -0.125);
    EXPECT_TRUE(linhas[1][3].isValid()) << "zero is a value, not a null";
    EXPECT_DOUBLE_EQ(linhas[1][3].toDouble(), 0.0);
    EXPECT_FALSE(linhas[1][4].isValid());
    EXPECT_EQ(linhas[1][5].toString(), longo);
    for (int i = 2; i < 7; ++i) {
        EXPECT_FALSE(linhas[2][i].isValid()) << i;
    }
}

TEST(Paradox, MuitosMemosEmVariosBlocos)
{
    testsupport::TempDir dir;
    const QString db = dir.file(u"MEMOS.DB"_s);
    {
        paradox::TableWriter w;
        w.create(db, {paradox::fieldFromCode(u"N"_s, u"S"_s), paradox::fieldFromCode(u"Texto"_s, u"M"_s)});
        // Memo lengths vary from one to seven repetitions through i % 7, so memos of many sizes
        // share the memo file.
        for (int i = 0; i < 200; ++i) {
            w.append({i, u"Informação adicional do item %1"_s.arg(i).repeated(1 + i % 7)});
        }
    }
    const QList<QVariantList> linhas = paradox::readRecords(db);
    ASSERT_EQ(linhas.size(), 200);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(linhas[i][1].toString(), u"Informação adicional do item %1"_s.arg(i).repeated(1 + i % 7)) << i;
    }
}

TEST(Paradox, ValorQueNaoCabeEhErro)
{
    testsupport::TempDir dir;
    paradox::TableWriter w;
    w.create(dir.file(u"T.DB"_s), layoutDeTeste());
    // Each append breaks one rule: seven characters in the A6 field, text and then 40000 in the
    // short field, text in the number field, an impossible date in the date field, and eight
    // values for seven fields.
    EXPECT_THROW(w.append({u"1234567"_s}), paradox::ParadoxError);
    EXPECT_THROW(w.append({u"1"_s, u"x"_s}), paradox::ParadoxError);
    EXPECT_THROW(w.append({u"1"_s, 40000}), paradox::ParadoxError);
    EXPECT_THROW(w.append({u"1"_s, 1, u"abc"_s}), paradox::ParadoxError);
    EXPECT_THROW(w.append({u"1"_s, 1, 1, 1, u"31/02/2026"_s}), paradox::ParadoxError);
    EXPECT_THROW(w.append(QVariantList(8, 1)), paradox::ParadoxError);
}

TEST(Paradox, ArquivoQueNaoEhTabela)
{
    testsupport::TempDir dir;
    // A missing file and a file of 100 arbitrary bytes both fail as not being a table.
    EXPECT_THROW(paradox::readFields(dir.file(u"NADA.DB"_s)), paradox::ParadoxError);
    QFile f(dir.file(u"LIXO.DB"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    f.close();
    EXPECT_THROW(paradox::readFields(dir.file(u"LIXO.DB"_s)), paradox::ParadoxError);
}

TEST(Paradox, PastaInexistenteEhErro)
{
    paradox::TableWriter w;
    EXPECT_THROW(w.create(u"/nao/existe/T.DB"_s, layoutDeTeste()), paradox::ParadoxError);
}
