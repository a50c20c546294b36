/*
 * Exercises db::Table against each engine the fixture offers, through a parameterized fixture that
 * builds the schema and seeds ITENS rows with ties and NULLs in Grupo. Tests open a Table on a
 * connection, may set an index order, range, filter, master link or lookup before or after open(),
 * then move, search, edit and post. They check both the Table's current row and the stored rows,
 * read back with scalar(). Locking is checked between two sessions in one process and between two
 * processes, where this same binary reruns itself filtered to a helper test that holds an edit.
 */
#include "platform/db/Table.h"
#include "platform/db/CodeColumns.h"

#include "EngineFixture.h"
#include "platform/db/SqliteSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using db::DataSetState;
using db::ErrorKind;
using db::LocateOption;
using dbtest::Engine;
using dbtest::EngineTest;

namespace {

// Every test of this fixture runs once per engine listed in INSTANTIATE_TEST_SUITE_P below, each
// on a schema built by createSchema() in SetUp.
class TableTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // If the base SetUp failed fatally or skipped because the engine is not reachable,
        // createSchema() is not attempted, and gtest then does not run the test body.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        createSchema();
    }

    // Codes of the rows in the order the table walks them, forward.
    static QStringList walkForward(db::Table& table)
    {
        QStringList codes;
        // Leaves the table with eof() set, so callers that need a row again must call first(),
        // last() or findKey() before reading fields.
        for (table.first(); !table.eof(); table.next()) {
            codes.append(table.fieldByName(u"Codigo do Item"_s).asString());
        }
        return codes;
    }

    static QStringList walkBackward(db::Table& table)
    {
        QStringList codes;
        // Prepending turns the backward walk into forward order, so its result compares directly
        // with walkForward() in EXPECT_EQ.
        for (table.last(); !table.bof(); table.prior()) {
            codes.prepend(table.fieldByName(u"Codigo do Item"_s).asString());
        }
        return codes;
    }

    void addItems(int count)
    {
        // One transaction wraps all the inserts. Codes are zero-padded to four digits so text
        // order equals numeric order: i = 7 gives "A0007" with Grupo NULL, and i = 12 gives
        // "A0012" with Grupo 2.
        connection().beginTransaction();
        for (int i = 1; i <= count; ++i) {
            // Groups repeat and every seventh is NULL, so the order has ties and NULLs.
            addItem(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i),
                    i % 7 == 0 ? QVariant() : QVariant(i % 5), i * 1.5);
        }
        connection().commit();
    }

    // The name the fixture's table() gives for ITENS on the current engine; every test that opens
    // ITENS passes this name to the Table.
    QString itens() const { return table(u"ITENS"_s); }
};

TEST_P(TableTest, EmptyTableIsBofAndEof)
{
    db::Table table(connection(), itens());
    table.open();
    EXPECT_TRUE(table.isActive());
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.bof());
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.recordCount(), 0);
    // On an empty table findKey returns false rather than raising an error.
    EXPECT_FALSE(table.findKey({u"X"_s}));
}

TEST_P(TableTest, FieldsAreTheDeclaredColumns)
{
    db::Table table(connection(), itens());
    table.open();
    ASSERT_EQ(table.fieldCount(), 5);
    EXPECT_EQ(table.field(0).fieldName(), u"Codigo do Item"_s);
    EXPECT_EQ(table.field(0).dataType(), db::FieldType::String);
    EXPECT_EQ(table.field(0).size(), 10);
    // Field names match without regard to case: "DESCRICAO" and "grupo" find the columns used
    // elsewhere as Descricao and Grupo.
    EXPECT_EQ(table.fieldByName(u"DESCRICAO"_s).size(), 20);
    EXPECT_EQ(table.fieldByName(u"grupo"_s).dataType(), db::FieldType::Integer);
    // fieldByName raises UnknownField for a missing name while findField returns nullptr, so code
    // probing for an optional column should use findField.
    EXPECT_DB_ERROR(table.fieldByName(u"Nao Existe"_s), ErrorKind::UnknownField);
    EXPECT_EQ(table.findField(u"Nao Existe"_s), nullptr);
}

TEST_P(TableTest, NavigationContract)
{
    addItems(5);
    db::Table table(connection(), itens());
    table.open();
    // open() lands on the first row with bof() already true, and recNo() counts from 1.
    EXPECT_TRUE(table.bof());
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0001"_s);
    EXPECT_EQ(table.recNo(), 1);

    table.next();
    EXPECT_FALSE(table.bof());
    EXPECT_EQ(table.recNo(), 2);
    // last() sets eof() as well as moving to the final row. A next() from there stays on A0005,
    // and prior() clears eof() and steps back to A0004.
    table.last();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0005"_s);
    table.next();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0005"_s);
    table.prior();
    EXPECT_FALSE(table.eof());
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0004"_s);
    EXPECT_EQ(table.recNo(), 4);
    // moveBy returns the rows actually moved. From recNo 4, a request of -10 stops on row 1 after
    // 3 steps, so it returns -3 and sets bof().
    EXPECT_EQ(table.moveBy(-10), -3);
    EXPECT_TRUE(table.bof());
    EXPECT_EQ(table.recordCount(), 5);
}

// Windows are read as the walk goes on; the order with NULLs and ties must come out whole and
// the same both ways.
TEST_P(TableTest, WalksAcrossWindowsInTheIndexOrderBothWays)
{
    // 150 rows span several windows. Grupo is i % 5 except on every seventh row, which gives
    // groups 0 to 4 with many ties plus 21 NULLs.
    addItems(150);
    db::Table table(connection(), itens());
    table.setIndexFieldNames(u"Grupo"_s);
    table.open();

    const QStringList forward = walkForward(table);
    const QStringList backward = walkBackward(table);
    ASSERT_EQ(forward.size(), 150);
    EXPECT_EQ(forward, backward);
    // A set of the same size as the list proves no row was read twice across a window boundary.
    EXPECT_EQ(QSet<QString>(forward.begin(), forward.end()).size(), 150);

    QList<QVariant> groups;
    for (table.first(); !table.eof(); table.next()) {
        groups.append(table.fieldByName(u"Grupo"_s).value());
    }
    // NULL first, then ascending, ties in key order.
    for (qsizetype i = 1; i < groups.size(); ++i) {
        const QVariant& a = groups[i - 1];
        const QVariant& b = groups[i];
        // Fails at the first pair where a non-NULL group comes before a NULL one, or a higher
        // group comes before a lower one.
        ASSERT_TRUE(a.isNull() || (!b.isNull() && a.toInt() <= b.toInt())) << "at " << i;
        // Within a tie the code must rise. For example, Grupo 2 walks A0002, A0012, A0017, A0022,
        // because A0007 is NULL.
        if (a == b || (a.isNull() && b.isNull())) {
            EXPECT_LT(forward[i - 1], forward[i]);
        }
    }
}

// The Sarvel session rewrites "col IS NULL" in the programs' texts to also match ''. The table's
// keyset conditions must not get that rewriting, or a window boundary among blank rows skips or
// repeats rows.
TEST_P(TableTest, NullAndEmptyTextInAnOrderColumnWalkInOneOrderBothWays)
{
    connection().beginTransaction();
    QStringList expected;
    QStringList empties;
    QStringList others;
    // Rows 1 to 25 get '' as Descricao, rows 26 to 50 get NULL and rows 51 to 60 get "Z", all in
    // Grupo 1.
    for (int i = 1; i <= 60; ++i) {
        const QString code = QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'));
        // Empty texts get the lower codes, so that a NULL row's key is greater than theirs.
        if (i <= 25) {
            addItem(code, QStringLiteral(""), 1, i);
            empties.append(code);
        } else if (i <= 50) {
            addItem(code, QVariant(), 1, i);
            expected.append(code);
        } else {
            addItem(code, QStringLiteral("Z"), 1, i);
            others.append(code);
        }
    }
    connection().commit();
    // Expected order: B0026 to B0050 (NULL), then B0001 to B0025 (''), then B0051 to B0060 ("Z").
    expected += empties + others;

    db::Table table(connection(), itens());
    table.setIndexFieldNames(u"Descricao"_s);
    table.open();
    const QStringList forward = walkForward(table);
    const QStringList backward = walkBackward(table);
    EXPECT_EQ(QSet<QString>(forward.begin(), forward.end()).size(), 60) << "every row once";
    EXPECT_EQ(forward, expected) << "NULL first, then the empty texts, each in key order";
    EXPECT_EQ(backward, expected);
}

TEST_P(TableTest, ChangingTheOrderKeepsTheCurrentRow)
{
    addItems(40);
    db::Table table(connection(), itens());
    table.open();
    ASSERT_TRUE(table.findKey({u"A0020"_s}));
    // Changing the order keeps the same row current instead of returning to the first row.
    table.setIndexFieldNames(u"Grupo;Descricao"_s);
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0020"_s);
    // In Grupo;Descricao order, group 0 holds A0005, A0010, A0015, A0020, A0025, A0030 and A0040,
    // since A0035 is NULL. As text "Item 25" follows "Item 20", so next() stays in group 0 on a
    // larger description.
    table.next();
    EXPECT_EQ(table.fieldByName(u"Grupo"_s).asInteger(), 0);
    EXPECT_GT(table.fieldByName(u"Descricao"_s).asString(), u"Item 20"_s);
}

TEST_P(TableTest, FindKeyAndFindNearest)
{
    addItems(30);
    db::Table table(connection(), itens());
    table.open();
    EXPECT_TRUE(table.findKey({u"A0017"_s}));
    EXPECT_EQ(table.fieldByName(u"Descricao"_s).asString(), u"Item 17"_s);
    // A key with no match returns false and leaves the row where it was, so the relative moves
    // below start from A0017.
    EXPECT_FALSE(table.findKey({u"A0017x"_s}));
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0017"_s) << "a failed FindKey stays";
    table.next();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0018"_s);
    table.prior();
    table.prior();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0016"_s);

    // "A00175" sorts between "A0017" and "A0018", so findNearest settles on A0018, the first row
    // after the value.
    table.findNearest({u"A00175"_s});
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0018"_s);

    table.setIndexFieldNames(u"Grupo;Descricao"_s);
    // With a two-column order, a one-value key matches on Grupo alone. Group 3 holds A0003, A0008,
    // A0013, A0018 and A0023 (A0028 is NULL), and as text "Item 13" sorts first, so A0013 is
    // found.
    EXPECT_TRUE(table.findKey({3}));
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0013"_s) << "a prefix key";
    EXPECT_TRUE(table.findKey({3, u"Item 8"_s}));
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0008"_s);
}

TEST_P(TableTest, LocateWithOptions)
{
    addItems(30);
    addItem(u"B0001"_s, u"Parafuso Sextavado"_s, 9, 1.0);
    addItem(u"B0002"_s, u"parafuso fenda"_s, 9, 1.0);
    addItem(u"B0003"_s, u"Porca 50%_x"_s, 9, 1.0);
    db::Table table(connection(), itens());
    table.open();

    const struct
    {
        QString fields;
        QVariantList values;
        // Bit flags are combined with |. A value of 0 asks for an exact, case-sensitive match on
        // every listed field.
        db::LocateOptions options;
        QString expected; // empty: not found
    } cases[] = {
        {u"Descricao"_s, {u"Parafuso Sextavado"_s}, 0, u"B0001"_s},
        {u"Descricao"_s, {u"parafuso sextavado"_s}, 0, {}},
        {u"Descricao"_s, {u"parafuso sextavado"_s}, int(LocateOption::CaseInsensitive), u"B0001"_s},
        {u"Descricao"_s, {u"parafuso"_s}, int(LocateOption::PartialKey), u"B0002"_s},
        {u"Descricao"_s, {u"PARAFUSO F"_s}, int(LocateOption::PartialKey) | int(LocateOption::CaseInsensitive),
         u"B0002"_s},
        {u"Descricao"_s, {u"Porca 50%_"_s}, int(LocateOption::PartialKey), u"B0003"_s},
        {u"Descricao"_s, {u"porca 50%_"_s}, int(LocateOption::PartialKey) | int(LocateOption::CaseInsensitive),
         u"B0003"_s},
        {u"Descricao"_s, {u"Porca 5_"_s}, int(LocateOption::PartialKey) | int(LocateOption::CaseInsensitive), {}},
        {u"Grupo;Descricao"_s, {9, u"parafuso fenda"_s}, 0, u"B0002"_s},
        {u"Grupo"_s, {QVariant()}, 0, u"A0007"_s},
        {u"Grupo"_s, {4}, 0, u"A0004"_s},
    };
    // Each case starts from first(), so a miss shows as still being on A0001. "Porca 5_" misses
    // although "Porca 50%_" finds B0003, which shows that % and _ in a partial key match only
    // themselves. A NULL value finds A0007, the first row whose Grupo is NULL.
    for (const auto& c : cases) {
        table.first();
        const bool found = table.locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, !c.expected.isEmpty()) << c.values.last().toString().toStdString();
        const QString at = table.fieldByName(u"Codigo do Item"_s).asString();
        EXPECT_EQ(at, c.expected.isEmpty() ? u"A0001"_s : c.expected) << c.values.last().toString().toStdString();
    }
    // The single-value form of locate also raises UnknownField for a column the table lacks.
    EXPECT_DB_ERROR(table.locate(u"Nao Existe"_s, 1), ErrorKind::UnknownField);
}

TEST_P(TableTest, RangeOnIndexFields)
{
    addItems(40);
    db::Table table(connection(), itens());
    table.setIndexFieldNames(u"Grupo"_s);
    table.open();
    // The range keeps Grupo 2 through 3 inclusive. Of A0001 to A0040, 16 codes have n % 5 equal to
    // 2 or 3; A0007 and A0028 drop out as NULL, leaving 14.
    table.setRange({2}, {3});
    QStringList codes = walkForward(table);
    EXPECT_EQ(table.recordCount(), codes.size());
    for (const QString& code : codes) {
        const int n = code.mid(1).toInt();
        EXPECT_TRUE(n % 7 != 0 && (n % 5 == 2 || n % 5 == 3)) << code.toStdString();
    }
    EXPECT_EQ(codes.size(), 14);
    EXPECT_EQ(walkBackward(table), codes);
    // findKey sees only rows inside the range, so group 4 is not found even though such rows
    // exist.
    EXPECT_FALSE(table.findKey({4}));
    // cancelRange brings back all 40 rows without reopening the table.
    table.cancelRange();
    EXPECT_EQ(table.recordCount(), 40);
}

TEST_P(TableTest, FiltersOfTheFirmsStyle)
{
    addItems(20);
    exec(u"UPDATE ITENS SET Ativo = 'N' WHERE Grupo = 1"_s);
    db::Table table(connection(), itens());
    // Filter texts may name columns in brackets and carry trailing spaces. This filter is set
    // before open() and applies from the first read.
    table.setFilter(u"[Ativo]='S' "_s);
    table.setFiltered(true);
    table.open();
    // Group 1 among 20 rows is A0001, A0006, A0011 and A0016, all set to 'N' above, so 16 rows
    // remain.
    EXPECT_EQ(table.recordCount(), 20 - 4);
    for (table.first(); !table.eof(); table.next()) {
        EXPECT_EQ(table.fieldByName(u"Ativo"_s).asString(), u"S"_s);
    }

    // A new filter on an open table takes effect at once. Group 2 is A0002, A0012 and A0017 (A0007
    // is NULL); the second condition removes A0002.
    table.setFilter(u"Grupo = 2 and [Codigo do Item]<>'A0002'"_s);
    EXPECT_EQ(walkForward(table), (QStringList{u"A0012"_s, u"A0017"_s}));
    // locate does not reach rows that the filter hides.
    EXPECT_FALSE(table.locate(u"Codigo do Item"_s, u"A0002"_s));

    // A filter that cannot be parsed raises BadFilter, and the previous filter text and row set
    // stay in force.
    EXPECT_DB_ERROR(table.setFilter(u"Grupo = = 2 and ("_s), ErrorKind::BadFilter);
    EXPECT_EQ(table.filter(), u"Grupo = 2 and [Codigo do Item]<>'A0002'"_s);
    EXPECT_EQ(table.recordCount(), 2);

    // Turning filtering off shows all 20 rows again.
    table.setFiltered(false);
    EXPECT_EQ(table.recordCount(), 20);
}

TEST_P(TableTest, FilterValueWithQuoteIsBound)
{
    addItem(u"Q1"_s, u"D'Agua"_s, 1, 1);
    addItem(u"Q2"_s, u"Outro"_s, 1, 1);
    db::Table table(connection(), itens());
    // The doubled quote inside the literal stands for one quote, so only Q1's "D'Agua" matches.
    table.setFilter(u"Descricao = 'D''Agua'"_s);
    table.setFiltered(true);
    table.open();
    EXPECT_EQ(walkForward(table), QStringList{u"Q1"_s});
}

TEST_P(TableTest, DetailFollowsMasterAndAppendFillsLink)
{
    exec(u"INSERT INTO PEDIDOC (Numero, Cliente) VALUES (1, 'Ana')"_s);
    exec(u"INSERT INTO PEDIDOC (Numero, Cliente) VALUES (2, 'Bia')"_s);
    exec(u"INSERT INTO PEDIDOC (Numero, Cliente) VALUES (3, 'Caio')"_s);
    for (int item = 1; item <= 3; ++item) {
        exec(u"INSERT INTO PEDIDOI (Numero, Item, Qtd) VALUES (1, :i, :q)"_s,
             {{u"i"_s, item}, {u"q"_s, item * 10}});
    }
    exec(u"INSERT INTO PEDIDOI (Numero, Item, Qtd) VALUES (2, 1, 5)"_s);

    db::Table master(connection(), table(u"PEDIDOC"_s));
    db::Table detail(connection(), table(u"PEDIDOI"_s));
    master.setIndexFieldNames(u"Numero"_s);
    detail.setIndexFieldNames(u"Numero;Item"_s);
    // The detail shows only rows whose Numero equals the master's current Numero, in Numero;Item
    // order.
    detail.setMasterSource(&master, u"Numero"_s, u"Numero"_s);
    master.open();
    detail.open();
    EXPECT_EQ(detail.recordCount(), 3);
    // Moving the master re-reads the detail. Order 2 has one line with Qtd 5, and order 3 has
    // none.
    master.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.fieldByName(u"Qtd"_s).asInteger(), 5);
    master.next();
    EXPECT_TRUE(detail.isEmpty());

    // append() on the detail copies the master's current Numero into the link field, so only Item
    // and Qtd are set by hand.
    detail.append();
    EXPECT_EQ(detail.fieldByName(u"Numero"_s).asInteger(), 3);
    detail.fieldByName(u"Item"_s).setAsInteger(1);
    detail.fieldByName(u"Qtd"_s).setAsInteger(7);
    ASSERT_NO_DB_ERROR(detail.post());
    // After post the detail still follows order 3 and now shows the posted row.
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(scalar(u"SELECT Qtd FROM PEDIDOI WHERE Numero = 3"_s).toInt(), 7);
    master.first();
    // Going back to order 1 shows its three lines again, which proves the detail follows every
    // master move.
    EXPECT_EQ(detail.recordCount(), 3);
}

TEST_P(TableTest, LookupAndCalculatedFields)
{
    addItems(5);
    exec(u"INSERT INTO PEDIDOI (Numero, Item, Codigo, Qtd) VALUES (1, 1, 'A0003', 2)"_s);
    exec(u"INSERT INTO PEDIDOI (Numero, Item, Codigo, Qtd) VALUES (1, 2, 'ZZZ', 1)"_s);

    db::Table lookupTable(connection(), itens());
    db::Table lines(connection(), table(u"PEDIDOI"_s));
    // For each line, the lookup field takes the Descricao of the ITENS row whose "Codigo do Item"
    // equals the line's Codigo, read through lookupTable.
    lines.addLookupField(u"Descricao"_s, db::FieldType::String, 20,
                         db::LookupDef{&lookupTable, u"Codigo"_s, u"Codigo do Item"_s, u"Descricao"_s});
    lines.addCalculatedField(u"Dobro"_s, db::FieldType::Integer);
    // The handler runs for each row read and fills Dobro from Qtd: Qtd 2 gives 4 and Qtd 1 gives
    // 2.
    lines.onCalcFields += [](db::DataSet& d) {
        d.fieldByName(u"Dobro"_s).setAsInteger(d.fieldByName(u"Qtd"_s).asInteger() * 2);
    };
    lookupTable.open();
    lines.open();
    EXPECT_EQ(lines.fieldByName(u"Descricao"_s).asString(), u"Item 3"_s);
    EXPECT_EQ(lines.fieldByName(u"Dobro"_s).asInteger(), 4);
    lines.next();
    // 'ZZZ' has no ITENS row, so the lookup field reads as NULL rather than raising an error.
    EXPECT_TRUE(lines.fieldByName(u"Descricao"_s).isNull());
    EXPECT_EQ(lines.fieldByName(u"Dobro"_s).asInteger(), 2);

    EXPECT_EQ(lookupTable.lookupValue(u"Codigo do Item"_s, {u"A0004"_s}, u"Descricao"_s).toString(), u"Item 4"_s);
    // lookupValue returns an invalid QVariant when no row matches the key.
    EXPECT_FALSE(lookupTable.lookupValue(u"Codigo do Item"_s, {u"nope"_s}, u"Descricao"_s).isValid());
}

TEST_P(TableTest, EditPostCancelDelete)
{
    addItems(5);
    db::Table table(connection(), itens());
    table.open();
    ASSERT_TRUE(table.findKey({u"A0003"_s}));

    table.edit();
    EXPECT_EQ(table.state(), DataSetState::Edit);
    table.fieldByName(u"Descricao"_s).setAsString(u"Trocada"_s);
    // cancel() returns to Browse with the values read before edit(), so the change is never
    // written.
    table.cancel();
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_EQ(table.fieldByName(u"Descricao"_s).asString(), u"Item 3"_s);

    table.edit();
    table.fieldByName(u"Descricao"_s).setAsString(u"Trocada"_s);
    // clear() stores NULL, as the check on the stored Grupo shows.
    table.fieldByName(u"Grupo"_s).clear();
    ASSERT_NO_DB_ERROR(table.post());
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0003"_s);
    EXPECT_EQ(scalar(u"SELECT Descricao FROM ITENS WHERE \"Codigo do Item\" = 'A0003'"_s).toString(),
              u"Trocada"_s);
    EXPECT_TRUE(scalar(u"SELECT Grupo FROM ITENS WHERE \"Codigo do Item\" = 'A0003'"_s).isNull());

    table.remove();
    // After remove() the row that followed becomes current. Removing the last row (A0005) moves to
    // the one before it, which is A0004 again.
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0004"_s);
    EXPECT_EQ(table.recordCount(), 4);
    table.last();
    table.remove();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0004"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ITENS"_s).toInt(), 3);
}

TEST_P(TableTest, PostedRowIsCurrentWithDefaults)
{
    addItems(3);
    db::Table table(connection(), itens());
    table.open();
    table.append();
    EXPECT_EQ(table.state(), DataSetState::Insert);
    table.fieldByName(u"Codigo do Item"_s).setAsString(u"A0002x"_s);
    table.fieldByName(u"Descricao"_s).setAsString(u"Nova"_s);
    ASSERT_NO_DB_ERROR(table.post());
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0002x"_s);
    // post() re-reads the inserted row, so the column default 'S' for Ativo shows although the
    // program never set it.
    EXPECT_EQ(table.fieldByName(u"Ativo"_s).asString(), u"S"_s) << "the column default shows after post";
    // "A0002x" sorts between A0002 and A0003; the table stays on it, positioned in key order.
    table.next();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0003"_s);
}

TEST_P(TableTest, KeyViolationLeavesTheRowInInsert)
{
    addItems(3);
    db::Table table(connection(), itens());
    table.open();
    table.append();
    table.fieldByName(u"Codigo do Item"_s).setAsString(u"A0002"_s);
    table.fieldByName(u"Descricao"_s).setAsString(u"Duplicada"_s);
    // A duplicate key raises KeyViolation and keeps Insert state with the typed values, so the key
    // can be corrected and posted again.
    EXPECT_DB_ERROR(table.post(), ErrorKind::KeyViolation);
    EXPECT_EQ(table.state(), DataSetState::Insert);
    EXPECT_EQ(table.fieldByName(u"Descricao"_s).asString(), u"Duplicada"_s);
    table.fieldByName(u"Codigo do Item"_s).setAsString(u"A0009"_s);
    ASSERT_NO_DB_ERROR(table.post());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ITENS"_s).toInt(), 4);
}

TEST_P(TableTest, TextIsCutToTheColumnWidth)
{
    db::Table table(connection(), itens());
    table.open();
    table.append();
    table.fieldByName(u"Codigo do Item"_s).setAsString(u"C1"_s);
    table.fieldByName(u"Descricao"_s).setAsString(u"12345678901234567890XYZ"_s);
    // Ativo is cut to its width too: "Sim" is stored as "S".
    table.fieldByName(u"Ativo"_s).setAsString(u"Sim"_s);
    ASSERT_NO_DB_ERROR(table.post());
    // Descricao holds 20 characters, so the three extra are dropped without error.
    EXPECT_EQ(scalar(u"SELECT Descricao FROM ITENS"_s).toString(), u"12345678901234567890"_s);
    EXPECT_EQ(scalar(u"SELECT Ativo FROM ITENS"_s).toString(), u"S"_s);
}

// A code is never cut: "A0001" cut to a column of 4 would be "A000", another item (or the same as
// another row's). A column the table declares as a code, or that the program's rule names, refuses
// a longer value with an error naming the table and the column, and keeps what it held; a
// description next to it is still cut.
TEST_P(TableTest, CodeLongerThanItsColumnIsRefusedNotCut)
{
    const struct
    {
        const char* how;
        bool declaredByTable;
    } cases[] = {{"declared by the table", true}, {"named by the program's rule", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from an empty ITENS so the final SELECT sees only the row this case
        // posts.
        exec(u"DELETE FROM ITENS"_s);
        db::Table table(connection(), itens());
        db::CodeColumnRule before;
        if (c.declaredByTable) {
            // The name given in lower case still selects the column "Codigo do Item".
            table.setCodeFields({u"codigo do item"_s});
        } else {
            // setCodeColumnRule returns the rule it replaces. That rule is kept in before and
            // restored at the end of the case. The new rule accepts any table name ending in
            // ITENS, in any case.
            before = db::setCodeColumnRule([](const QString& t, const QString& column) {
                return t.endsWith(u"ITENS"_s, Qt::CaseInsensitive) && column == u"Codigo do Item"_s;
            });
        }
        table.open();
        table.append();
        // Ten characters fill the column exactly and are accepted.
        table.fieldByName(u"Codigo do Item"_s).setAsString(u"1234567890"_s);
        try {
            table.fieldByName(u"Codigo do Item"_s).setAsString(u"12345678901"_s);
            ADD_FAILURE() << "an 11-character code went into a column of 10";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().contains(u"Codigo do Item"_s)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u"ITENS"_s)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u"12345678901"_s)) << e.message().toStdString();
        }
        // The refused value leaves the earlier ten-character code in the field.
        EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"1234567890"_s);
        table.fieldByName(u"Descricao"_s).setAsString(u"12345678901234567890XYZ"_s);
        // post() succeeds with the description cut to 20 characters while the code stays whole.
        ASSERT_NO_DB_ERROR(table.post());
        EXPECT_EQ(scalar(u"SELECT \"Codigo do Item\" || '/' || Descricao FROM ITENS"_s).toString(),
                  u"1234567890/12345678901234567890"_s);
        if (!c.declaredByTable) {
            db::setCodeColumnRule(before);
        }
    }
}

TEST_P(TableTest, ReadOnlyTableRefusesWrites)
{
    addItems(2);
    db::Table table(connection(), itens());
    table.setReadOnly(true);
    table.open();
    // Each write method raises BadState on a read-only table, and the checks after show no state
    // change and no stored change.
    EXPECT_DB_ERROR(table.edit(), ErrorKind::BadState);
    EXPECT_DB_ERROR(table.append(), ErrorKind::BadState);
    EXPECT_DB_ERROR(table.remove(), ErrorKind::BadState);
    EXPECT_EQ(table.state(), DataSetState::Browse);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ITENS"_s).toInt(), 2);
}

TEST_P(TableTest, RefreshShowsChangesOfOtherSessions)
{
    addItems(3);
    db::Table table(connection(), itens());
    table.open();
    ASSERT_TRUE(table.findKey({u"A0002"_s}));
    std::unique_ptr<db::Connection> other = openSession();
    // The second connection changes a row and inserts another, and the first Table has not yet
    // read either change.
    other->execute(u"UPDATE ITENS SET Descricao = 'Outra' WHERE \"Codigo do Item\" = 'A0002'"_s);
    other->execute(u"INSERT INTO ITENS (\"Codigo do Item\") VALUES ('A0002a')"_s);
    // refresh() re-reads the current row and its neighbours. A0002a sorts right after A0002, so
    // next() reaches it.
    table.refresh();
    EXPECT_EQ(table.fieldByName(u"Descricao"_s).asString(), u"Outra"_s);
    table.next();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"A0002a"_s);
}

TEST_P(TableTest, RecordLockedByAnotherSession)
{
    addItems(3);
    std::unique_ptr<db::Connection> other = openSession();
    db::Table mine(connection(), itens());
    db::Table theirs(*other, itens());
    mine.open();
    theirs.open();
    ASSERT_TRUE(mine.findKey({u"A0002"_s}));
    ASSERT_TRUE(theirs.findKey({u"A0002"_s}));

    // The row lock is taken by edit() itself, before any field changes or post().
    mine.edit();
    // The second session is refused with RecordLocked and stays in Browse; remove() is refused the
    // same way, and no row is lost.
    EXPECT_DB_ERROR(theirs.edit(), ErrorKind::RecordLocked);
    EXPECT_EQ(theirs.state(), DataSetState::Browse);
    EXPECT_DB_ERROR(theirs.remove(), ErrorKind::RecordLocked);
    EXPECT_EQ(theirs.recordCount(), 3);

    theirs.next();
    // The lock covers only A0002, so A0003 can be edited from the other session.
    ASSERT_NO_DB_ERROR(theirs.edit()); // another row is free
    theirs.cancel();
    theirs.prior();

    mine.fieldByName(u"Descricao"_s).setAsString(u"Minha"_s);
    // Posting ends mine's edit and frees A0002.
    mine.post();
    ASSERT_NO_DB_ERROR(theirs.edit());
    // edit() re-reads the row, so theirs sees "Minha" posted by the other session.
    EXPECT_EQ(theirs.fieldByName(u"Descricao"_s).asString(), u"Minha"_s) << "edit re-reads the row";
    EXPECT_DB_ERROR(mine.edit(), ErrorKind::RecordLocked);
    // Closing theirs ends its edit and frees the lock, so mine can edit again.
    theirs.close();
    ASSERT_NO_DB_ERROR(mine.edit());
    mine.cancel();
}

// A table far larger than a window: opening it and finding a key read a window of rows, not
// the table.
TEST_P(TableTest, LargeTableOpensAndFindsWithoutReadingIt)
{
    const int rows = 200000;
    // Each engine builds the rows in one statement: codes K0000001 to K0200000, Descricao "Item n"
    // and Grupo n % 1000.
    if (engine() == Engine::Sqlite) {
        exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :rows) "
             "INSERT INTO ITENS (\"Codigo do Item\", Descricao, Grupo) "
             "SELECT printf('K%07d', i), 'Item ' || i, i % 1000 FROM n"_s,
             {{u"rows"_s, rows}});
    } else {
        // Six digits crossed give the numbers; PSQL variables would need ":" marks.
        exec(u"INSERT INTO ITENS (\"Codigo do Item\", Descricao, Grupo) "
             "WITH RECURSIVE DIG (D) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT D + 1 FROM DIG WHERE D < 9) "
             "SELECT 'K' || LPAD(N, 7, '0'), 'Item ' || N, MOD(N, 1000) FROM ("
             "SELECT A.D + B.D * 10 + C.D * 100 + E.D * 1000 + F.D * 10000 + G.D * 100000 + 1 AS N "
             "FROM DIG A, DIG B, DIG C, DIG E, DIG F, DIG G WHERE G.D < 2) WHERE N <= :rows"_s,
             {{u"rows"_s, rows}});
    }
    // This index on Grupo and code serves the Grupo order used further down.
    createIndex(u"ITENS_GRUPO"_s, u"ITENS"_s, u"Grupo, \"Codigo do Item\""_s);

    db::Table table(connection(), itens());
    table.open();
    ASSERT_TRUE(table.findKey({u"K0150000"_s}));
    table.next();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"K0150001"_s);
    table.prior();
    table.prior();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"K0149999"_s);
    EXPECT_TRUE(table.locate(u"Descricao"_s, u"Item 199999"_s));
    table.last();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"K0200000"_s);
    // The bound on rows read covers findKey, the moves, locate and last() together; it holds only
    // if each operation reads a window rather than the whole table.
    EXPECT_LE(table.rowsFetched(), 100) << "moves read windows, never the table";

    table.setIndexFieldNames(u"Grupo"_s);
    ASSERT_TRUE(table.findKey({500}));
    // Grupo 500 holds K0000500, K0001500 and so on, and ties go by code, so K0000500 comes first
    // and next() gives K0001500.
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"K0000500"_s);
    table.next();
    EXPECT_EQ(table.fieldByName(u"Codigo do Item"_s).asString(), u"K0001500"_s);
    EXPECT_LE(table.rowsFetched(), 200);
    // recordCount() still reports all 200000 rows.
    EXPECT_EQ(table.recordCount(), rows);
}

// dbtest::engineName gives each engine's run of every TableTest test its own name.
INSTANTIATE_TEST_SUITE_P(Engines, TableTest, ::testing::Values(Engine::Sqlite, Engine::Firebird),
                         dbtest::engineName);

} // namespace

namespace {

// Environment variable through which the parent test passes the data tree root to the helper
// process.
const char* const HolderRootVariable = "TOLM_TEST_LOCK_HOLDER_ROOT";

// Not a test of its own: the body of the other station in TwoProcessesOnTheDataTree. It runs only
// when that test starts this program with the data tree in the environment; it edits the row,
// says so and then waits for stdin, which never comes (the parent kills it).
TEST(TableLockHolder, EditsRowAndWaits)
{
    const QString root = qEnvironmentVariable(HolderRootVariable);
    // In a normal run the variable is unset and the helper skips.
    if (root.isEmpty()) {
        GTEST_SKIP() << "helper of TwoProcessesOnTheDataTree";
    }
    db::SqliteSession::Options options;
    options.root = root;
    options.aliases = {u"N_TESTE"_s};
    db::SqliteSession session(options);
    db::Table table(session, u":N_TESTE:ITENS"_s);
    table.open();
    ASSERT_TRUE(table.findKey({u"A0002"_s}));
    // The row lock taken by edit() is held for as long as this process lives.
    table.edit();
    std::fputs("locked\n", stdout);
    // Flushing makes "locked" reach the parent before fgets blocks.
    std::fflush(stdout);
    char line[16];
    // Blocks reading stdin until the parent kills the process.
    std::fgets(line, sizeof line, stdin);
}

TEST(TableTwoStations, TwoProcessesOnTheDataTree)
{
    testsupport::TempDir dir;
    // Creates the directory that holds the N_TESTE alias file before the session is opened on the
    // root.
    QDir(dir.path()).mkpath(QFileInfo(db::SqliteSession::aliasFilePath(dir.path(), u"N_TESTE"_s)).path());
    db::SqliteSession::Options options;
    options.root = dir.path();
    options.aliases = {u"N_TESTE"_s};
    db::SqliteSession session(options);
    session.execute(u"CREATE TABLE N_TESTE.ITENS (\"Codigo do Item\" VARCHAR(10) NOT NULL PRIMARY KEY, "
                    "Descricao VARCHAR(20))"_s);
    // Statements after the CREATE use the bare name ITENS.
    session.execute(u"INSERT INTO ITENS VALUES ('A0001', 'Um')"_s);
    session.execute(u"INSERT INTO ITENS VALUES ('A0002', 'Dois')"_s);

    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(HolderRootVariable), dir.path());
    holder.setProcessEnvironment(environment);
    // Reruns this same binary, filtered to the helper test and given the data tree root through
    // the environment.
    holder.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=TableLockHolder.EditsRowAndWaits"_s});
    ASSERT_TRUE(holder.waitForStarted());
    QByteArray output;
    // Reads stdout until "locked" appears or the helper exits. waitForReadyRead(-1) waits with no
    // time limit.
    while (!output.contains("locked") && holder.state() == QProcess::Running) {
        holder.waitForReadyRead(-1);
        output += holder.readAllStandardOutput();
    }
    // If the helper exited first, its output is shown with the failure.
    ASSERT_TRUE(output.contains("locked")) << output.toStdString();

    db::Table table(session, u":N_TESTE:ITENS"_s);
    table.open();
    ASSERT_TRUE(table.findKey({u"A0002"_s}));
    // The lock held by the other process refuses this edit, and the table stays in Browse.
    EXPECT_DB_ERROR(table.edit(), ErrorKind::RecordLocked);
    EXPECT_EQ(table.state(), DataSetState::Browse);
    table.first();
    ASSERT_NO_DB_ERROR(table.edit()); // the other row is free
    table.cancel();

    holder.kill(); // SIGKILL: the station dies without releasing anything
    holder.waitForFinished(-1);
    // After the kill, A0002 can be edited and posted, so a lock held by a dead process does not
    // block other stations.
    ASSERT_TRUE(table.findKey({u"A0002"_s}));
    ASSERT_NO_DB_ERROR(table.edit());
    table.fieldByName(u"Descricao"_s).setAsString(u"Livre"_s);
    table.post();
    std::unique_ptr<db::ResultSet> stored =
        session.select(u"SELECT Descricao FROM ITENS WHERE \"Codigo do Item\" = 'A0002'"_s);
    ASSERT_TRUE(stored->next());
    EXPECT_EQ(stored->value(0).toString(), u"Livre"_s);
}

TEST_P(TableTest, GeneratorFillsTheEmptyKeyOnPost)
{
    if (engine() == Engine::Sqlite) {
        // Generators exist only on the Firebird run.
        GTEST_SKIP() << "SQLite has no generators";
    }
    exec(u"CREATE GENERATOR GEN_PEDIDOC_ID"_s);
    // The next value drawn is 42.
    exec(u"SET GENERATOR GEN_PEDIDOC_ID TO 41"_s);
    db::Table table(connection(), u"PEDIDOC"_s);
    // On post, an empty Numero is filled from GEN_PEDIDOC_ID.
    table.setGenerator(u"Numero"_s, u"GEN_PEDIDOC_ID"_s);
    table.open();
    table.append();
    table.fieldByName(u"Cliente"_s).setAsString(u"Ana"_s);
    ASSERT_NO_DB_ERROR(table.post());
    EXPECT_EQ(table.fieldByName(u"Numero"_s).asInteger(), 42);
    table.append();
    // A Numero set by hand is posted as given, without drawing from the generator.
    table.fieldByName(u"Numero"_s).setAsInteger(7);
    ASSERT_NO_DB_ERROR(table.post());
    EXPECT_EQ(table.fieldByName(u"Numero"_s).asInteger(), 7) << "a key given by hand stays";
    EXPECT_EQ(table.recordCount(), 2);
}

} // namespace
