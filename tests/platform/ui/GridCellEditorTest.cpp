/*
 * Tests the editable DBGrid cell editors over the in-memory table LINHAS. Hidden status columns S1
 * and S2 decide per row which cells are read-only. Enter stores a value and moves to the next
 * editable cell, and the row is posted once it is left. Other tests cover the integer editor's
 * lower bound, ticks that post at once, money parsing and its refusal messages, the F4 calculator
 * and per-row lookup lists. The last test runs the same editors on a plain QTableWidget through
 * CellNavigator.
 */
#include "platform/db/MemTable.h"
#include "platform/ui/CalcPopup.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/NumericKind.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString, keeping the test text short.
QString u(const char* t) { return QString::fromUtf8(t); }

// Several passes, so events posted while handling earlier events also run before the checks.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// A grid of colours: two sizes (Q1, Q2) whose cells take a value where the row's status is "A",
// a tick (ATIVO "S"/"N", editable where the status of Q1 is "A"), a price and a condition.
class GridCellEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        linhas.addField("COR", db::FieldType::String, 10);
        linhas.addField("Q1", db::FieldType::Integer);
        linhas.addField("Q2", db::FieldType::Integer);
        linhas.addField("ATIVO", db::FieldType::String, 1);
        linhas.addField("PRECO", db::FieldType::Float);
        linhas.addField("CONDICAO", db::FieldType::String, 2);
        linhas.addField("S1", db::FieldType::String, 1);
        linhas.addField("S2", db::FieldType::String, 1);
        linhas.createDataSet();
        // S1 and S2 of each record decide editability. AZUL (A, E) allows Q1 and the tick but not
        // Q2. PRETO (I, A) allows only Q2. BRANCO (A, A) allows both.
        linhas.appendRecord({"AZUL", 1, QVariant(), "N", 10.0, QVariant(), "A", "E"});
        linhas.appendRecord({"PRETO", QVariant(), 2, "S", 20.0, QVariant(), "I", "A"});
        linhas.appendRecord({"BRANCO", QVariant(), QVariant(), "N", 30.0, QVariant(), "A", "A"});
        linhas.first();
        grid.resize(700, 300);
        grid.setDataSet(&linhas);
        grid.setEditable(true);
        for (const char* f : {"COR", "S1", "S2"}) {
            grid.setColumnReadOnly(u(f), true);
        }
        grid.setColumnHidden(u("S1"), true);
        grid.setColumnHidden(u("S2"), true);
        // IntegerCellEditor(0) sets a minimum of 0. Q2's editor is built without an argument, and
        // the test below shows its minimum is negative.
        grid.setColumnEditor(u("Q1"), new ui::IntegerCellEditor(0));
        grid.setColumnEditor(u("Q2"), new ui::IntegerCellEditor());
        for (const char* f : {"Q1", "Q2"}) {
            const QString status = u(f) == u("Q1") ? u("S1") : u("S2");
            // The rule returns true, meaning read-only, whenever the row's status is anything
            // other than "A".
            grid.setColumnReadOnlyRule(u(f), [status](const ui::DBGrid::RowValue& row) { return row(status).toString() != u("A"); });
        }
        grid.setColumnEditor(u("ATIVO"), new ui::CheckCellEditor(u("S"), u("N")));
        grid.setColumnReadOnlyRule(u("ATIVO"), [](const ui::DBGrid::RowValue& row) { return row(u("S1")).toString() != u("A"); });
        grid.setColumnEditor(u("PRECO"), new ui::CalcCellEditor(2));
        // Each row offers its own conditions: the row's colour decides.
        grid.setColumnEditor(u("CONDICAO"), new ui::LookupCellEditor([this](const QModelIndex& index) {
            // The colour is read from the model at the editor's row, not from the table's current
            // record.
            const QString cor = view()->model()->index(index.row(), grid.columnOf(u("COR"))).data().toString();
            QList<ui::LookupCellEditor::Option> opcoes{{u("A VISTA"), u("01")}};
            if (cor != u("AZUL")) {
                opcoes.append({u("30/60 DIAS"), u("02")});
            }
            return opcoes;
        }));
        grid.show();
    }

    QTableView* view() { return grid.view(); }
    QModelIndex cell(int row, const char* field) { return view()->model()->index(row, grid.columnOf(u(field))); }
    // Makes the cell current, then asks the view to edit it. Returns the editor widget, or nullptr
    // when no editor opened.
    QWidget* open(int row, const char* field)
    {
        view()->setCurrentIndex(cell(row, field));
        view()->edit(cell(row, field));
        return view()->indexWidget(cell(row, field));
    }
    void enter(QWidget* w)
    {
        QTest::keyClick(w, Qt::Key_Return);
        settle();
    }
    // Field with the focus plus the current record's colour, e.g. "ATIVO/AZUL".
    QString here() { return grid.focusedFieldName() + u("/") + linhas.fieldByName(u("COR")).asString(); }

    db::MemTable linhas{"LINHAS"};
    ui::DBGrid grid;
};

TEST_F(GridCellEditorTest, ReadOnlyCellsFollowTheirRow)
{
    struct Caso
    {
        int row;
        const char* field;
        bool editable;
    } casos[] = {
        {0, "Q1", true}, {0, "Q2", false}, {0, "ATIVO", true},  {1, "Q1", false}, {1, "Q2", true},
        {1, "ATIVO", false}, {2, "Q1", true}, {2, "COR", false}, {2, "PRECO", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(bool(cell(c.row, c.field).flags() & Qt::ItemIsEditable), c.editable) << c.row << " " << c.field;
    }
    // RecNo counts from 1: record 2 is PRETO, where S1 is "I" and S2 is "A".
    linhas.setRecNo(2);
    EXPECT_FALSE(grid.isCellEditable(u("Q1")));
    EXPECT_TRUE(grid.isCellEditable(u("Q2")));
    // A read-only cell opens no editor.
    EXPECT_EQ(open(1, "Q1"), nullptr);
}

TEST_F(GridCellEditorTest, EnterStoresAndMovesToTheNextEditableCell)
{
    QWidget* editor = open(0, "Q1");
    ASSERT_NE(editor, nullptr);
    auto* spin = qobject_cast<QSpinBox*>(editor);
    ASSERT_NE(spin, nullptr);
    // The text goes into the spin box's inner line edit, so the value comes from the text when the
    // editor commits.
    spin->findChild<QLineEdit*>()->setText(u("7"));
    enter(editor);
    EXPECT_EQ(linhas.fieldByName(u("Q1")).asInteger(), 7);
    EXPECT_TRUE(linhas.isEditing());   // stored in the row, posted when the row is left
    // Q2 of AZUL is sold out: the tick is next.
    EXPECT_EQ(here(), u("ATIVO/AZUL"));
    QStringList visitados;
    // From ATIVO/AZUL: PRECO, then CONDICAO, then row PRETO. There Q1 is read-only (S1 "I"), so Q2
    // comes next; ATIVO is read-only too, so PRECO follows.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(view(), Qt::Key_Return);
        settle();
        visitados << here();
    }
    EXPECT_EQ(visitados.join(u(" ")).toStdString(), "PRECO/AZUL CONDICAO/AZUL Q2/PRETO PRECO/PRETO");
    // Moving to another row posted AZUL, so the table is back in Browse.
    EXPECT_EQ(linhas.state(), db::DataSetState::Browse);
    linhas.first();
    EXPECT_EQ(linhas.fieldByName(u("Q1")).asInteger(), 7);
}

TEST_F(GridCellEditorTest, LowerBoundOfTheIntegerEditor)
{
    struct Caso
    {
        const char* field;
        int row;
        const char* typed;
        int stored;
    } casos[] = {{"Q1", 0, "-3", 0}, {"Q1", 0, "12", 12}, {"Q2", 1, "-3", -3}};
    for (const Caso& c : casos) {
        auto* spin = qobject_cast<QSpinBox*>(open(c.row, c.field));
        ASSERT_NE(spin, nullptr) << c.field;
        EXPECT_EQ(spin->minimum() < 0, QString::fromLatin1(c.field) == u("Q2"));
        spin->findChild<QLineEdit*>()->setText(u(c.typed));
        enter(spin);
        EXPECT_EQ(linhas.fieldByName(u(c.field)).asInteger(), c.stored) << c.field << " " << c.typed;
    }
}

TEST_F(GridCellEditorTest, CheckBoxTogglesAndPostsAtOnce)
{
    view()->setFocus();
    view()->setCurrentIndex(cell(0, "ATIVO"));
    // Space turns "N" into "S" and posts straight away, so the state is already Browse.
    QTest::keyClick(view(), Qt::Key_Space);
    settle();
    EXPECT_EQ(linhas.state(), db::DataSetState::Browse);
    EXPECT_EQ(linhas.fieldByName(u("ATIVO")).asString(), u("S"));
    QTest::keyClick(view(), Qt::Key_Space);
    EXPECT_EQ(linhas.fieldByName(u("ATIVO")).asString(), u("N"));
    // PRETO's tick is read-only: Space changes nothing.
    view()->setCurrentIndex(cell(1, "ATIVO"));
    QTest::keyClick(view(), Qt::Key_Space);
    EXPECT_EQ(linhas.fieldByName(u("COR")).asString(), u("PRETO"));
    EXPECT_EQ(linhas.fieldByName(u("ATIVO")).asString(), u("S"));
    EXPECT_EQ(linhas.state(), db::DataSetState::Browse);
}

TEST_F(GridCellEditorTest, MoneyIsCutToItsDecimalsAndBadTextKeepsTheCell)
{
    struct Caso
    {
        const char* typed;
        QVariant stored;
    } casos[] = {{"1.234,567", 1234.56}, {"abc", 1234.56}, {"0,1", 0.1}, {"", QVariant()}};
    for (const Caso& c : casos) {
        auto* edit = qobject_cast<QLineEdit*>(open(0, "PRECO"));
        ASSERT_NE(edit, nullptr);
        edit->setText(u(c.typed));
        enter(edit);
        const db::Field& preco = linhas.fieldByName(u("PRECO"));
        if (c.stored.isNull()) {
            EXPECT_TRUE(preco.isNull()) << c.typed;
        } else {
            EXPECT_DOUBLE_EQ(preco.asFloat(), c.stored.toDouble()) << c.typed;
        }
    }
}

// A money cell declared as such keeps what was typed or refuses it with a word: a point read as
// the comma ("1.2345") is never cut to the two places money keeps.
TEST_F(GridCellEditorTest, DeclaredMoneyCellRefusesWhatItCannotKeepAsTyped)
{
    // Replaces the column's CalcCellEditor for this test only.
    grid.setColumnEditor(u("PRECO"), new ui::CurrencyCellEditor(ui::NumericKind::money()));
    QStringList mensagens;
    // defineMostraErro returns the previous handler, which is put back at the end so later tests
    // get it.
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    struct Caso
    {
        const char* typed;
        double stored;       // the cell afterwards (10,00 in the fixture when refused)
        QString mensagem;
    } casos[] = {
        {"159.45", 159.45, {}},
        {"1.234", 1234.0, {}},
        {"1.2345", 10.0, ui::placesRefusedText(2)},
        {"2.345,6", 2345.6, {}},
        {"1.2.3", 10.0, ui::notANumberText()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.typed);
        mensagens.clear();
        // Resets PRECO to 10 and posts it, so every refused case can be checked against 10.
        linhas.first();
        linhas.edit();
        linhas.fieldByName(u("PRECO")).setAsFloat(10.0);
        linhas.post();
        auto* edit = qobject_cast<QLineEdit*>(open(0, "PRECO"));
        ASSERT_NE(edit, nullptr);
        edit->setText(u(c.typed));
        enter(edit);
        // A refused value leaves the editor open; Escape closes it without storing the text.
        if (auto* aberto = view()->indexWidget(cell(0, "PRECO"))) {
            QTest::keyClick(aberto, Qt::Key_Escape);
            settle();
        }
        EXPECT_DOUBLE_EQ(linhas.fieldByName(u("PRECO")).asFloat(), c.stored);
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
    ui::defineMostraErro(anterior);
}

TEST_F(GridCellEditorTest, CalculatorResultIsStoredWithTheCell)
{
    auto* edit = qobject_cast<QLineEdit*>(open(1, "PRECO"));
    ASSERT_NE(edit, nullptr);
    // The stored 20.0 is shown with a comma and two places.
    EXPECT_EQ(edit->text(), u("20,00"));
    QTest::keyClick(edit, Qt::Key_F4);
    auto* calc = edit->findChild<ui::CalcPopup*>();
    ASSERT_NE(calc, nullptr);
    // "*3=" multiplies the shown 20 by 3, and the edit then holds 60,00.
    for (QChar k : u("*3=k")) {
        calc->pressKey(k);
    }
    EXPECT_EQ(edit->text(), u("60,00"));
    enter(edit);
    EXPECT_DOUBLE_EQ(linhas.fieldByName(u("PRECO")).asFloat(), 60.0);
}

TEST_F(GridCellEditorTest, LookupListIsRefilledPerRow)
{
    auto* combo = qobject_cast<QComboBox*>(open(0, "CONDICAO"));
    ASSERT_NE(combo, nullptr);
    // AZUL gets only "A VISTA"; any other colour also gets "30/60 DIAS".
    EXPECT_EQ(combo->count(), 1);
    combo->setCurrentIndex(0);
    enter(combo);
    // Enter moved on to PRETO, so the test returns to AZUL to read what was stored. The field
    // holds the key "01", not the shown text.
    linhas.first();
    EXPECT_EQ(linhas.fieldByName(u("CONDICAO")).asString(), u("01"));

    combo = qobject_cast<QComboBox*>(open(2, "CONDICAO"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 2);
    // A freshly filled list has nothing picked, so the test picks an option itself.
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->setCurrentIndex(1);
    enter(combo);
    // After Enter on BRANCO's CONDICAO the current record is still BRANCO.
    EXPECT_EQ(linhas.fieldByName(u("COR")).asString(), u("BRANCO"));
    EXPECT_EQ(linhas.fieldByName(u("CONDICAO")).asString(), u("02"));
}

// The same editors on a plain table of texts (key and shown text apart, ticks as booleans).
TEST(GridCellEditorPlainTable, TextCellsKeysAndTicks)
{
    QTableWidget tabela(2, 3);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            // Only cell (1, 0) is not editable; the final test relies on it.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (r == 1 && c == 0 ? Qt::NoItemFlags : Qt::ItemIsEditable));
            // Column 0 holds booleans for the tick; the others start as empty strings.
            item->setData(Qt::EditRole, c == 0 ? QVariant(false) : QVariant(QString()));
            tabela.setItem(r, c, item);
        }
    }
    ui::CellNavigator nav(&tabela);
    auto* tick = new ui::CheckCellEditor();
    nav.setEditor(0, tick);
    // Storage::Text stores the formatted text, so "2400" comes back as "2.400,00".
    nav.setEditor(1, new ui::CurrencyCellEditor(2, ui::CurrencyCellEditor::Storage::Text));
    nav.setEditor(2, new ui::LookupCellEditor(
                         [](const QModelIndex& index) {
                             // Each row gets one option, keyed row + 10, e.g. row 0 gives "LINHA
                             // 0" with key 10.
                             return QList<ui::LookupCellEditor::Option>{{QStringLiteral("LINHA %1").arg(index.row()), index.row() + 10}};
                         },
                         Qt::UserRole));
    int postados = 0;
    QObject::connect(&nav, &ui::CellNavigator::postRequested, [&postados] { ++postados; });
    tabela.show();

    // toggle returns true for the editable cell and false for the read-only (1, 0). Only the first
    // emits postRequested, giving a count of 1.
    EXPECT_TRUE(tick->toggle(tabela.model(), tabela.model()->index(0, 0)));
    EXPECT_TRUE(tabela.item(0, 0)->data(Qt::EditRole).toBool());
    EXPECT_FALSE(tick->toggle(tabela.model(), tabela.model()->index(1, 0)));
    EXPECT_EQ(postados, 1);

    tabela.setCurrentCell(0, 1);
    tabela.edit(tabela.model()->index(0, 1));
    auto* edit = qobject_cast<QLineEdit*>(tabela.indexWidget(tabela.model()->index(0, 1)));
    ASSERT_NE(edit, nullptr);
    edit->setText(u("2400"));
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(tabela.item(0, 1)->text(), u("2.400,00"));
    // Enter on column 1 moves to column 2, the next editable cell in the row.
    EXPECT_EQ(tabela.currentColumn(), 2);

    tabela.edit(tabela.model()->index(0, 2));
    auto* combo = qobject_cast<QComboBox*>(tabela.indexWidget(tabela.model()->index(0, 2)));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Return);
    settle();
    EXPECT_EQ(tabela.item(0, 2)->data(Qt::UserRole).toInt(), 10);
    EXPECT_EQ(tabela.item(0, 2)->text(), u("LINHA 0"));
    // The next editable cell: row 1's tick is read-only, its money cell is next.
    EXPECT_EQ(tabela.currentRow(), 1);
    EXPECT_EQ(tabela.currentColumn(), 1);
}

} // namespace
