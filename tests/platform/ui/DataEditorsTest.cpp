/*
 * Exercises data-aware editors, edit masks and the grid over in-memory tables. The fixture builds
 * a clients table and a cities table, binds one editor per client field plus a lookup combo keyed
 * on city codes, and shows the form. The editor tests check three behaviours: editors follow the
 * current row, refuse input unless the table is in edit state, and write typed values to their
 * field when focus leaves them. The mask tests check stored, shown and complete text case by case.
 * The grid tests cover lazy row loading, footer summaries kept per row change, the filter row, and
 * row and cell styling.
 */
#include "platform/db/MemTable.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EditMask.h"

#include <QFont>
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/HabilitaEdicao.h"
#include "platform/db/DataSetModel.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a fresh form and fresh tables, so edits and focus changes made by one test never
// reach another.
class Editors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clientes.addField("CODIGO", db::FieldType::String, 4);
        // The size of 10 is what cuts typed names, as in "carla maria x" becoming "CARLA MARI".
        clientes.addField("NOME", db::FieldType::String, 10);
        clientes.addField("FONE", db::FieldType::String, 13);
        clientes.addField("ATIVO", db::FieldType::String, 1);
        clientes.addField("LIMITE", db::FieldType::Currency);
        clientes.addField("NASC", db::FieldType::Date);
        clientes.addField("CIDADE", db::FieldType::String, 5);
        clientes.createDataSet();
        clientes.appendRecord({"0001", "ANA", "1133334444", "S", 1500.5, QDate(1980, 5, 1), "SP"});
        // The second client has null FONE and NASC, so scrolling to it shows how empty values are
        // displayed.
        clientes.appendRecord({"0002", "BETO", QVariant(), "N", 0.0, QVariant(), "RJ"});
        // The cursor starts on ANA, the row the first assertions read.
        clientes.first();
        cidades.addField("COD", db::FieldType::String, 5);
        cidades.addField("NOME", db::FieldType::String, 20);
        cidades.addField("UF", db::FieldType::String, 2);
        cidades.createDataSet();
        cidades.appendRecord({"SP", "São Paulo", "SP"});
        cidades.appendRecord({"RJ", "Rio de Janeiro", "RJ"});
        cidades.appendRecord({"CWB", "Curitiba", "PR"});
        // Installs a handler that collects reported messages into errors; the handler it replaces
        // is kept for TearDown.
        previous = ui::defineMostraErro([this](const QString& t) { errors << t; });

        form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form.get());
        nome = new ui::DBTextEdit(form.get());
        fone = new ui::DBMaskEdit(form.get());
        ativo = new ui::DBCheckBox("Ativo", form.get());
        limite = new ui::DBCalcEdit(form.get());
        nasc = new ui::DBDateEdit(form.get());
        cidade = new ui::DBLookupComboBox(form.get());
        other = new QPushButton("&Gravar", form.get());
        for (QWidget* w : std::initializer_list<QWidget*>{nome, fone, ativo, limite, nasc, cidade, other}) {
            layout->addWidget(w);
        }
        nome->setDataField(&clientes, "NOME");
        nome->setUpperCase(true);
        // With ";0" only the digits typed are stored, not the brackets or dash, as the later check
        // of "4133221100" shows.
        fone->setEditMask("(99)9999-9999;0;_");
        fone->setDataField(&clientes, "FONE");
        ativo->setDataField(&clientes, "ATIVO");
        limite->setDataField(&clientes, "LIMITE");
        nasc->setDataField(&clientes, "NASC");
        // Cities are matched by COD, and the combo shows the NOME column as its text.
        cidade->setListSource(&cidades, "COD", "NOME;UF");
        cidade->setDataField(&clientes, "CIDADE");
        form->show();
        // The window must be active for the tests' setFocus calls to move focus and trigger the
        // focus-out writes.
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override
    {
        // The widgets go before the error handler is restored, and before the tables, which are
        // declared earlier and so destroyed later.
        form.reset();
        ui::defineMostraErro(previous);
    }

    db::MemTable clientes{"CLIENTES"};
    db::MemTable cidades{"CIDADES"};
    std::unique_ptr<QWidget> form;
    ui::DBTextEdit* nome;
    ui::DBMaskEdit* fone;
    ui::DBCheckBox* ativo;
    ui::DBCalcEdit* limite;
    ui::DBDateEdit* nasc;
    ui::DBLookupComboBox* cidade;
    QPushButton* other;
    QStringList errors;
    std::function<void(const QString&)> previous;
};

TEST_F(Editors, ShowTheCurrentRowAndFollowScrolling)
{
    EXPECT_EQ(nome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(fone->displayText(), QStringLiteral("(11)3333-4444"));
    EXPECT_TRUE(ativo->isChecked());
    // The currency value is shown with a dot for thousands and a comma for decimals.
    EXPECT_EQ(limite->text(), QStringLiteral("1.500,50"));
    EXPECT_EQ(nasc->lineEdit()->text(), QStringLiteral("01/05/1980"));
    EXPECT_EQ(cidade->currentText(), QStringLiteral("São Paulo"));
    clientes.next();
    EXPECT_EQ(nome->text(), QStringLiteral("BETO"));
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(cidade->currentText(), QStringLiteral("Rio de Janeiro"));
    // An empty date may still show blank placeholders, so slashes and spaces are dropped before
    // comparing.
    EXPECT_EQ(nasc->lineEdit()->text().remove('/').trimmed(), QString());
}

TEST_F(Editors, ReadOnlyOutsideEditStateAndHabilitaEdicao)
{
    EXPECT_TRUE(nome->isReadOnly());
    // Outside edit state neither typing nor a click changes the row: the name stays ANA and ATIVO
    // stays "S".
    QTest::keyClicks(nome, "x");
    EXPECT_EQ(nome->text(), QStringLiteral("ANA"));
    ativo->click();
    EXPECT_EQ(clientes.fieldValue("ATIVO").toString(), QStringLiteral("S"));

    clientes.edit();
    EXPECT_FALSE(nome->isReadOnly());
    // With false, the editors are read-only and other widgets are disabled even while the table is
    // in edit state; true undoes both.
    ui::HabilitaEdicao(form.get(), false);
    EXPECT_TRUE(nome->isReadOnly());
    EXPECT_FALSE(other->isEnabled());
    ui::HabilitaEdicao(form.get(), true);
    EXPECT_FALSE(nome->isReadOnly());
    EXPECT_TRUE(other->isEnabled());
    // Leaves edit state so nothing written by this test is kept.
    clientes.cancel();
}

TEST_F(Editors, TypedValuesRoundTripThroughTheFieldAndItsChangeHandler)
{
    QStringList changed;
    // Records each write to NOME, so the test can tell how often the editor writes.
    clientes.fieldByName("NOME").addChangeHandler([&](db::Field& f) { changed << f.asString(); });
    clientes.edit();

    nome->setFocus();
    nome->selectAll();
    // Typed text is upper-cased and limited to the field's 10 characters.
    QTest::keyClicks(nome, "carla maria x");
    EXPECT_EQ(nome->text(), QStringLiteral("CARLA MARI")) << "upper case, cut to the field's size";
    EXPECT_TRUE(changed.isEmpty()) << "written on leaving, not per key";
    // Moving focus away is what writes the name and fires the handler exactly once.
    fone->setFocus();
    EXPECT_EQ(changed, QStringList{"CARLA MARI"});

    fone->selectAll();
    // The cursor goes to the start so the typed digits fill the mask from its first position.
    fone->setCursorPosition(0);
    QTest::keyClicks(fone, "4133221100");
    limite->setFocus();
    EXPECT_EQ(clientes.fieldValue("FONE").toString(), QStringLiteral("4133221100")) << "literals not stored";

    limite->selectAll();
    // "2.345,6" is read with a dot for thousands and a comma for decimals, giving 2345.6.
    QTest::keyClicks(limite, "2.345,6");
    nasc->setFocus();
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 2345.6);

    nasc->lineEdit()->selectAll();
    nasc->lineEdit()->setCursorPosition(0);
    // 31/02/2020 is not a date: leaving the editor reports "Invalid Date" and the field keeps
    // 1980-05-01.
    QTest::keyClicks(nasc->lineEdit(), "31022020");
    other->setFocus();
    EXPECT_EQ(errors, QStringList{"Invalid Date"});
    EXPECT_EQ(clientes.fieldByName("NASC").asDate(), QDate(1980, 5, 1));
    nasc->setFocus();
    nasc->lineEdit()->selectAll();
    nasc->lineEdit()->setCursorPosition(0);
    // 2020 is a leap year, so 29/02/2020 is accepted and written.
    QTest::keyClicks(nasc->lineEdit(), "29022020");
    other->setFocus();
    EXPECT_EQ(clientes.fieldByName("NASC").asDate(), QDate(2020, 2, 29));

    // Clicking in edit state toggles the flag from "S" to "N".
    ativo->click();
    EXPECT_EQ(clientes.fieldValue("ATIVO").toString(), QStringLiteral("N"));

    cidade->setFocus();
    // Typing "C" jumps to the first city shown starting with C, and the field stores its code CWB
    // rather than the name.
    QTest::keyClicks(cidade, "C");
    EXPECT_EQ(cidade->currentText(), QStringLiteral("Curitiba")) << "incremental search";
    EXPECT_EQ(clientes.fieldValue("CIDADE").toString(), QStringLiteral("CWB"));

    clientes.post();
    // After post and a move, both the field and the editor show the written name.
    clientes.first();
    EXPECT_EQ(clientes.fieldValue("NOME").toString(), QStringLiteral("CARLA MARI"));
    EXPECT_EQ(nome->text(), QStringLiteral("CARLA MARI"));
}

// The line edit's mask takes any Unicode digit ("٣", "３", "²") in a digit position, and such
// digits reached the field. They are refused as they are typed or pasted.
TEST_F(Editors, NonAsciiDigitsAreRefusedInDigitPositions)
{
    clientes.edit();
    fone->setFocus();
    fone->selectAll();
    fone->setCursorPosition(0);
    // "41" overwrites the area code; the rest still holds 3333-4444.
    QTest::keyClicks(fone, QStringLiteral("41"));
    // QTest types ASCII only: the key events of another script's digits are sent as a keyboard would.
    for (const QChar c : QStringLiteral("\u0663\u06F4\uFF13\u00B2\u0966")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(fone, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(fone, &release);
    }
    EXPECT_EQ(fone->displayText(), QStringLiteral("(41)3333-4444"));
    QTest::keyClicks(fone, QStringLiteral("22110099"));
    EXPECT_EQ(fone->displayText(), QStringLiteral("(41)2211-0099"));
    fone->selectAll();
    // A pasted text holding full-width digits is refused as a whole, leaving the display
    // unchanged.
    fone->insert(QStringLiteral("(\uFF11\uFF11)2345-6789"));
    EXPECT_EQ(fone->displayText(), QStringLiteral("(41)2211-0099"));
    limite->setFocus();
    // Only the ASCII digits reach the field, and the mask's literals are left out.
    EXPECT_EQ(clientes.fieldValue("FONE").toString(), QStringLiteral("4122110099"));
    clientes.cancel();
}

TEST(EditMaskTest, DigitPositionsTakeAsciiDigitsOnly)
{
    const ui::EditMask semLiterais("(99)9999-9999;0;_");
    const ui::EditMask comLiterais("(99)9999-9999;1;_");
    const QString arabicDigits = QStringLiteral("(\u0661\u0661)2345-6789");
    // Non-ASCII digits are dropped when stored. With ";0" only 23456789 remains; with ";1" the
    // literals stay and the refused positions become spaces.
    EXPECT_EQ(semLiterais.stored(arabicDigits), QStringLiteral("23456789"));
    EXPECT_EQ(comLiterais.stored(arabicDigits), QStringLiteral("(  )2345-6789"));
    EXPECT_FALSE(semLiterais.acceptsText(arabicDigits));
    EXPECT_TRUE(semLiterais.acceptsText(QStringLiteral("(11)2345-6789")));
    // Text made only of blank placeholders is accepted.
    EXPECT_TRUE(semLiterais.acceptsText(QStringLiteral("(__)____-____")));
    // The full-width third digit does not fill its position, so the text counts as incomplete.
    EXPECT_FALSE(ui::EditMask("000;0;_").isComplete(QStringLiteral("12\uFF13")));
    const ui::EditMask alfanumerico("AAA;1;_");
    // An "A" position takes letters, including "Ç", and ASCII digits, but refuses a superscript
    // two.
    EXPECT_TRUE(alfanumerico.acceptsText(QStringLiteral("aÇ1")));
    EXPECT_FALSE(alfanumerico.acceptsText(QStringLiteral("a\u00B21")));
    EXPECT_FALSE(ui::EditMask("###;1;_").acceptsText(QStringLiteral("+\u0661-")));
}

TEST(EditMaskTest, OriginalMaskSemantics)
{
    // Each case gives a mask, its shown text, the expected stored text and whether the text counts
    // as complete.
    struct Caso { const char* mask; const char* shown; const char* stored; bool complete; };
    const Caso casos[] = {
        {"(99)9999-9999;1;_", "(11)2345-6789", "(11)2345-6789", true},
        {"(99)9999-9999;0;_", "(11)2345-6789", "1123456789", true},
        {"(99)9999-9999;0;_", "(__)____-____", "", true},
        {"99.999-999;0;_", "01.310-100", "01310100", true},
        {"000.000.000-00;0;_", "123.456.789-0_", "1234567890", false},
        {"00.000.000/0000-00;0;_", "12.345.678/0001-95", "12345678000195", true},
        {"00.000.000/0000-00;1;_", "12.345.678/0001-95", "12.345.678/0001-95", true},
    };
    // A row whose stored text is empty, such as the all-blank phone, skips the display round trip
    // because nothing is stored.
    for (const Caso& caso : casos) {
        ui::EditMask mask{QString::fromLatin1(caso.mask)};
        EXPECT_EQ(mask.stored(QString::fromLatin1(caso.shown)), QString::fromLatin1(caso.stored)) << caso.mask;
        EXPECT_EQ(mask.isComplete(QString::fromLatin1(caso.shown)), caso.complete) << caso.mask << caso.shown;
        if (caso.stored[0] != 0) {
            EXPECT_EQ(mask.display(QString::fromLatin1(caso.stored)), QString::fromLatin1(caso.shown)) << caso.mask;
        }
    }
    // Expected translations of these masks into Qt's mask syntax, blank character kept after the
    // semicolon.
    EXPECT_EQ(ui::EditMask("(99)9999-9999;0;_").toQtMask(), QStringLiteral("(00)0000-0000;_"));
    EXPECT_EQ(ui::EditMask(">LL-000;1;*").toQtMask(), QStringLiteral(">AA-999;*"));
}

TEST(Grid, FollowsAndSetsTheCurrentRowOverABigTableWithoutLoadingItWhole)
{
    db::MemTable itens("ITENS");
    itens.addField("CODIGO", db::FieldType::Integer);
    itens.addField("VALOR", db::FieldType::Currency);
    itens.createDataSet();
    // 100000 rows, with every seventh VALOR set to 10.0 and the rest to 0.5.
    for (int i = 1; i <= 100000; ++i) {
        itens.appendRecord({i, i % 7 == 0 ? 10.0 : 0.5});
    }
    itens.first();
    ui::DBGrid grid;
    grid.resize(400, 300);
    grid.setDataSet(&itens);
    grid.setColumnCaption("VALOR", "Valor (R$)");
    grid.show();
    // Fewer model rows than table rows shows that the grid loads in batches.
    EXPECT_LT(grid.model()->rowCount(), 100000);
    EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor (R$)"));

    ASSERT_TRUE(itens.locate("CODIGO", 5000));
    // The view row is zero-based, so CODIGO 5000 sits at row 4999; the later check shows reaching
    // it did not load every row.
    EXPECT_EQ(grid.view()->currentIndex().row(), 4999);
    EXPECT_LT(grid.model()->rowCount(), 100000);
    grid.view()->setCurrentIndex(grid.view()->model()->index(10, 0));
    // Choosing view row 10 moves the table to CODIGO 11.
    EXPECT_EQ(itens.fieldValue("CODIGO").toInt(), 11);
}

// The footer sums follow each change of one row without reading the rows again, and match
// what a full read gives after every step.
// A table of fruit names and values with the given rows, shown in the grid with the count of
// names and the sum of values in its footer.
void gradeComRodape(db::MemTable& itens, ui::DBGrid& grid, const QList<QVariantList>& linhas)
{
    itens.addField("NOME", db::FieldType::String, 20);
    itens.addField("VALOR", db::FieldType::Currency);
    itens.createDataSet();
    for (const QVariantList& linha : linhas) {
        itens.appendRecord(linha);
    }
    itens.first();
    grid.setDataSet(&itens);
    // The NOME footer counts rows and the VALOR footer sums values; these two footers are the ones
    // the tests read.
    grid.setFooterSummary("NOME", ui::DBGrid::Summary::Count);
    grid.setFooterSummary("VALOR", ui::DBGrid::Summary::Sum);
}

TEST(Grid, FooterSumsFollowEachRowChange)
{
    db::MemTable itens("ITENS");
    ui::DBGrid grid;
    // The starting sum is 1.25 + 2.5 = 3.75.
    gradeComRodape(itens, grid, {{"ABACATE", 1.25}, {"ABACAXI", 2.5}});
    struct Passo
    {
        const char* nome;
        std::function<void()> faz;
        const char* contagem;
        const char* soma;
    };
    // While an insert is in progress both footers are empty. Then, in order: adding BANANA at 10
    // gives 3 and 13,75; ABACATE going from 1.25 to 3 gives 15,50; a cancelled insert changes
    // nothing; removing BANANA gives 2 and 5,50; adding 0.25 and 100 gives 4 and 105,75.
    const Passo passos[] = {
        {"insercao em curso", [&] { itens.append(); }, "", ""},
        {"insercao gravada", [&] { itens.fieldByName("NOME").setAsString("BANANA"); itens.fieldByName("VALOR").setAsFloat(10); itens.post(); },
         "3", "13,75"},
        {"alteracao gravada", [&] { itens.first(); itens.edit(); itens.fieldByName("VALOR").setAsFloat(3); itens.post(); },
         "3", "15,50"},
        {"insercao cancelada", [&] { itens.append(); itens.cancel(); }, "3", "15,50"},
        {"exclusao", [&] { itens.last(); itens.remove(); }, "2", "5,50"},
        {"duas insercoes com a grade parada", [&] {
             // Both rows are appended while controls are disabled, so the grid learns of them only
             // when controls are enabled again.
             itens.disableControls();
             itens.appendRecord({"CAJU", 0.25});
             itens.appendRecord({"DAMASCO", 100.0});
             itens.enableControls();
         }, "4", "105,75"},
    };
    for (const Passo& passo : passos) {
        // Names the step in any failure reported inside this loop.
        SCOPED_TRACE(passo.nome);
        passo.faz();
        EXPECT_EQ(grid.footerText("NOME"), QString::fromLatin1(passo.contagem));
        EXPECT_EQ(grid.footerText("VALOR"), QString::fromLatin1(passo.soma));
    }
    // A full recount must give the same sum as the steps kept one change at a time.
    grid.refreshFooter();
    EXPECT_EQ(grid.footerText("VALOR"), QStringLiteral("105,75"));
}

TEST(Grid, FooterFilterRowEmptyTextAndRowColours)
{
    db::MemTable itens("ITENS");
    ui::DBGrid grid;
    gradeComRodape(itens, grid, {{"ABACATE", 1.25}, {"ABACAXI", 2.5}, {"BANANA", 1000.0}});
    EXPECT_EQ(grid.footerText("NOME"), QStringLiteral("3"));
    // The sum is 1.25 + 2.5 + 1000 = 1003.75.
    EXPECT_EQ(grid.footerText("VALOR"), QStringLiteral("1.003,75"));

    grid.setFilterRowVisible(true);
    // The filter row filters the table itself: only the two names starting with ABA remain,
    // summing to 3,75.
    grid.setFilterText("NOME", "ABA");
    EXPECT_EQ(itens.recordCount(), 2);
    EXPECT_EQ(grid.footerText("VALOR"), QStringLiteral("3,75"));
    // A filter text holding a quote matches no row, and the empty grid shows its placeholder text.
    grid.setFilterText("NOME", "x'z");
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.emptyText(), QStringLiteral("<Sem registros>"));
    // Empty filter text brings back all three rows.
    grid.setFilterText("NOME", "");
    EXPECT_EQ(itens.recordCount(), 3);

    // Only the BANANA row, at 1000, is over 100, so only row 2 gets the red background.
    grid.setRowColour([](const ui::DBGrid::RowValue& row) {
        return row("VALOR").toDouble() > 100 ? QColor(Qt::red) : QColor();
    });
    const QAbstractItemModel* model = grid.view()->model();
    EXPECT_EQ(model->data(model->index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>() == QColor(Qt::red));

    // A column drawn by its value: bold above 2, red text at 1000.
    grid.setColumnStyle("VALOR", [](const QVariant& valor) {
        ui::DBGrid::CellLook look;
        // Row 1 (2.5) is bold and row 0 (1.25) is not; only 1000 changes the text colour.
        look.bold = valor.toDouble() > 2;
        if (valor.toDouble() == 1000.0) {
            look.colour = QColor(255, 89, 89);
        }
        return look;
    });
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(model->data(model->index(1, 1), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::ForegroundRole).value<QColor>().isValid());
    EXPECT_EQ(model->data(model->index(2, 1), Qt::ForegroundRole).value<QColor>(), QColor(255, 89, 89));
    // The style is set only for VALOR, so the NOME cell of the same row stays plain.
    EXPECT_FALSE(model->data(model->index(2, 0), Qt::FontRole).value<QFont>().bold());
}

} // namespace
