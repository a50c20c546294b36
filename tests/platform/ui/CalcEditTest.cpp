#include "platform/db/MemTable.h"
#include "platform/ui/CalcPopup.h"
#include "platform/ui/Calculadora.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/NumericKind.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(Calculadora, KeySequencesShowPtBrResults)
{
    struct Caso
    {
        double start;
        const char* keys;
        const char* display;
    };
    const Caso casos[] = {
        {0, "12,5+7,25=", "19,75"},
        {0, "2+3*4=", "20"},              // left to right, as a pocket calculator
        {0, "0,1+0,2=", "0,3"},           // no binary noise on the display
        {1500.5, "+100=", "1600,5"},      // starts from the editor's value
        {1500.5, "9", "9"},               // a digit replaces the value shown
        {0, "10/4=", "2,5"},
        {0, "200+10%=", "220"},
        {0, "50*10%=", "5"},
        {0, "5+-3=", "2"},                // a second operator replaces the first
        {0, "5+=", "10"},
        {0, "12n", "-12"},
        {0, "1234bb", "12"},
        {0, "1,,5", "1,5"},
        {0, "1.5", "1,5"},                // "." is the decimal separator too
        {0, "7+8e2=", "9"},               // CE clears the entry only
        {0, "7+8c2=", "2"},               // C clears everything
        {0, "1234567890123456789", "123456789012345"},
        {0, "9/0=", "Erro"},
        {0, "9/0=5", "Erro"},             // only C or CE leave the error
        {0, "9/0e5", "5"},
        {-0.5, "", "-0,5"},
        {1e6, "", "1000000"},
    };
    for (const Caso& caso : casos) {
        ui::Calculadora calc;
        calc.setValue(caso.start);
        for (const char* k = caso.keys; *k != 0; ++k) {
            calc.press(QLatin1Char(*k));
        }
        EXPECT_EQ(calc.display(), QString::fromUtf8(caso.display)) << caso.start << " " << caso.keys;
    }
    ui::Calculadora calc;
    EXPECT_FALSE(calc.press(u'x'));
    calc.press(u'6');
    calc.press(u'*');
    calc.press(u'7');
    EXPECT_DOUBLE_EQ(calc.finish(), 42.0) << "Enter runs the pending operation";
}

class CalcEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clientes.addField("NOME", db::FieldType::String, 10);
        clientes.addField("LIMITE", db::FieldType::Currency);
        clientes.createDataSet();
        clientes.appendRecord({"ANA", 1500.5});
        clientes.first();
        clientes.fieldByName("LIMITE").addChangeHandler([this](db::Field& f) { changed << f.asFloat(); });
        auto* layout = new QVBoxLayout(&form);
        limite = new ui::DBCalcEdit(&form);
        layout->addWidget(limite);
        limite->setDataField(&clientes, "LIMITE");
        form.show();
        QApplication::setActiveWindow(&form);
        limite->setFocus();
    }

    void typeInCalculator(const char* keys)
    {
        for (const char* k = keys; *k != 0; ++k) {
            QTest::keyClick(limite->calculadora(), *k);
        }
    }

    db::MemTable clientes{"CLIENTES"};
    QWidget form;
    ui::DBCalcEdit* limite;
    QList<double> changed;
};

TEST_F(CalcEdit, DropDownResultIsWrittenToTheFieldAtOnce)
{
    EXPECT_EQ(limite->text(), QStringLiteral("1.500,50"));
    clientes.edit();
    QTest::keyClick(limite, Qt::Key_F4);
    ASSERT_TRUE(limite->calculadora()->isVisible());
    EXPECT_EQ(limite->calculadora()->display(), QStringLiteral("1500,5"));
    typeInCalculator("+99,5*2");
    EXPECT_EQ(limite->calculadora()->display(), QStringLiteral("2"));
    QTest::keyClick(limite->calculadora(), Qt::Key_Return);
    EXPECT_FALSE(limite->calculadora()->isVisible());
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 3200.0);
    EXPECT_EQ(changed, QList<double>{3200.0});
    EXPECT_EQ(limite->text(), QStringLiteral("3.200,00"));
    clientes.post();
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 3200.0);
}

TEST_F(CalcEdit, EscapeAndErrorsLeaveTheFieldAlone)
{
    clientes.edit();
    QTest::keyClick(limite, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(limite->calculadora()->isVisible());
    typeInCalculator("9/0");
    QTest::keyClick(limite->calculadora(), Qt::Key_Return);
    EXPECT_TRUE(limite->calculadora()->isVisible()) << "an error does not close the calculator";
    EXPECT_EQ(limite->calculadora()->display(), QStringLiteral("Erro"));
    QTest::keyClick(limite->calculadora(), Qt::Key_Escape);
    EXPECT_FALSE(limite->calculadora()->isVisible());
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 1500.5);
    EXPECT_TRUE(changed.isEmpty());
    clientes.cancel();
}

TEST_F(CalcEdit, NoDropDownOutsideEditState)
{
    EXPECT_FALSE(limite->abreCalculadora());
    QTest::keyClick(limite, Qt::Key_F4);
    EXPECT_FALSE(limite->calculadora()->isVisible());
    clientes.edit();
    limite->setEditorReadOnly(true);
    EXPECT_FALSE(limite->abreCalculadora());
    limite->setEditorReadOnly(false);
    EXPECT_TRUE(limite->abreCalculadora());
    limite->calculadora()->pressKey(u'5');
    limite->calculadora()->pressKey(u'k');
    EXPECT_FALSE(limite->calculadora()->isVisible());
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 5.0) << "OK writes the value shown";
    clientes.cancel();
}

} // namespace

namespace {

// What each kind takes as it is typed and what it refuses on leaving.
TEST(NumericKind, PlacesSignAndRefusals)
{
    struct Caso
    {
        ui::NumericKind tipo;
        int casas;
        const char* texto;
        bool recusado;
    } casos[] = {
        {ui::NumericKind::money(), 2, "100,00", false},
        {ui::NumericKind::money(), 2, "100,005", true},      // a third place
        {ui::NumericKind::money(), 2, "100,0050", true},
        {ui::NumericKind::money(), 2, "100,000", false},     // trailing zeros say nothing more
        {ui::NumericKind::money(), 2, "-1", true},
        {ui::NumericKind::money().withNegative(), 2, "-1", false},
        {ui::NumericKind::quantity(), 3, "1,234", false},
        {ui::NumericKind::quantity(), 3, "1,2345", true},
        {ui::NumericKind::price(), 4, "13,2501", false},
        {ui::NumericKind::rate(), 4, "7,12345", true},
        {ui::NumericKind::whole(), 0, "38", false},
        {ui::NumericKind::whole(), 0, "3,5", true},
        {ui::NumericKind::money(), 2, "", false},            // empty and non-numbers are the reader's
        {ui::NumericKind::money(), 2, "abc", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.tipo.places(), c.casas);
        EXPECT_EQ(!c.tipo.refusal(QString::fromUtf8(c.texto)).isEmpty(), c.recusado);
    }
    EXPECT_EQ(ui::NumericKind::money().refusal(-0.01), ui::negativeRefusedText());
    EXPECT_TRUE(ui::NumericKind::money().refusal(0.0).isEmpty());
}

// A declared calculator edit: a third decimal of money is not taken; "-1" is refused with the
// message, not written, and the field's value shown again; the window may name the refusal.
TEST_F(CalcEdit, DeclaredMoneyRefusesANegativeAndAThirdPlace)
{
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    limite->setKind(ui::NumericKind::money());
    clientes.edit();
    limite->selectAll();
    QTest::keyClicks(limite, QStringLiteral("100,005"));
    EXPECT_EQ(limite->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(limite->updateRecord());
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 100.0);
    limite->selectAll();
    QTest::keyClicks(limite, QStringLiteral("-1"));
    EXPECT_FALSE(limite->updateRecord());
    EXPECT_EQ(mensagens, QStringList{ui::negativeRefusedText()});
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 100.0);
    EXPECT_EQ(limite->text(), QStringLiteral("100,00"));
    // Written by a form's OK (every editor of the form): refused the same way.
    limite->setKind(ui::NumericKind::money(), QStringLiteral("Limite negativo não é permitido!"));
    limite->selectAll();
    QTest::keyClicks(limite, QStringLiteral("-5"));
    EXPECT_FALSE(ui::updateRecord(&form));
    EXPECT_EQ(mensagens.last(), QStringLiteral("Limite negativo não é permitido!"));
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 100.0);
    // The calculator's result too.
    QTest::keyClick(limite, Qt::Key_F4);
    typeInCalculator("0-3");
    QTest::keyClick(limite->calculadora(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), 100.0);
    EXPECT_EQ(mensagens.size(), 3);
    clientes.cancel();
    ui::defineMostraErro(anterior);
}

// Regression: money typed with a point ("159.45") was no pt-BR number; the editor showed the
// field's value again with no word, and the window's OK stored an empty amount. A point that can
// be nothing but the decimal separator is read as the comma; "1.234" is still a thousands group;
// anything else is refused with the message and the field keeps its value.
TEST_F(CalcEdit, MoneyTypedWithAPointIsReadOrRefusedNeverDropped)
{
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    limite->setKind(ui::NumericKind::money());
    struct Caso
    {
        const char* digitado;
        bool aceito;
        double guardado;      // the field afterwards (1.500,50 when refused)
        const char* mostra;
        QString mensagem;
    } casos[] = {
        {"159.45", true, 159.45, "159,45", {}},
        {"0.5", true, 0.5, "0,50", {}},
        {".75", true, 0.75, "0,75", {}},
        {"1234.5", true, 1234.5, "1.234,50", {}},
        {"-159.45", false, 1500.5, "1.500,50", ui::negativeRefusedText()},
        // One to three digits, a point and three: a thousands group, as pt-BR writes it.
        {"1.234", true, 1234.0, "1.234,00", {}},
        {"1.234,5", true, 1234.5, "1.234,50", {}},
        // A point read as the comma keeps the kind's places.
        {"1.2345", false, 1500.5, "1.500,50", ui::placesRefusedText(2)},
        {"1.2.3", false, 1500.5, "1.500,50", QStringLiteral("Valor digitado inválido! Informe um número neste campo.")},
        {"1.23,4", false, 1500.5, "1.500,50", QStringLiteral("Valor digitado inválido! Informe um número neste campo.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        clientes.edit();
        clientes.fieldByName("LIMITE").setAsFloat(1500.5);
        limite->selectAll();
        QTest::keyClicks(limite, QString::fromLatin1(c.digitado));
        EXPECT_EQ(limite->text(), QString::fromLatin1(c.digitado));
        EXPECT_EQ(ui::updateRecord(&form), c.aceito);
        EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), c.guardado);
        EXPECT_EQ(limite->text(), QString::fromLatin1(c.mostra));
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        clientes.post();
    }
    ui::defineMostraErro(anterior);
}

// A rate holds four places and never runs into the thousands: there a lone point is the decimal
// separator ("1.125" was read as one thousand one hundred twenty-five). Money keeps reading
// "1.125" as a thousands group. The same table through the data-aware editor and through a plain
// entry read by the window's OK.
struct TaxaDigitada
{
    const char* digitado;
    bool aceito;
    double lido;            // the rate read (the field keeps 2,5 when refused)
    QString mensagem;
};

const TaxaDigitada kTaxasDigitadas[] = {
    {"1.125", true, 1.125, {}},
    {"3.5", true, 3.5, {}},
    {".5", true, 0.5, {}},
    {"12.3456", true, 12.3456, {}},
    {"0.0001", true, 0.0001, {}},
    {"1.000", true, 1.0, {}},
    {"100.", true, 100.0, {}},
    {"1,125", true, 1.125, {}},
    {"7", true, 7.0, {}},
    {"1.12345", false, 2.5, ui::placesRefusedText(4)},
    {"-1.5", false, 2.5, ui::negativeRefusedText()},
    {"1.2.3", false, 2.5, QStringLiteral("Valor digitado inválido! Informe um número neste campo.")},
    {".", false, 2.5, QStringLiteral("Valor digitado inválido! Informe um número neste campo.")},
};

TEST_F(CalcEdit, RateTypedWithALonePointReadsItAsTheDecimalSeparator)
{
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    limite->setKind(ui::NumericKind::rate());
    limite->setDecimals(4);
    for (const TaxaDigitada& c : kTaxasDigitadas) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        clientes.edit();
        clientes.fieldByName("LIMITE").setAsFloat(2.5);
        limite->selectAll();
        QTest::keyClicks(limite, QString::fromLatin1(c.digitado));
        EXPECT_EQ(ui::updateRecord(&form), c.aceito);
        EXPECT_DOUBLE_EQ(clientes.fieldByName("LIMITE").asFloat(), c.lido);
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        clientes.post();
    }
    ui::defineMostraErro(anterior);
}

TEST(NumericKind, PlainRateEntryReadsALonePointAsTheDecimalSeparator)
{
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    for (const TaxaDigitada& c : kTaxasDigitadas) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        QLineEdit taxa;
        ui::declareNumeric(&taxa, ui::NumericKind::rate());
        taxa.setText(QStringLiteral("2,5"));
        taxa.selectAll();
        QTest::keyClicks(&taxa, QString::fromLatin1(c.digitado));
        const auto lido = ui::readNumeric(&taxa);
        EXPECT_EQ(lido.has_value(), c.aceito);
        EXPECT_DOUBLE_EQ(lido ? lido->value_or(-1) : 2.5, c.lido);
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        if (!c.aceito) {
            EXPECT_EQ(taxa.text(), QStringLiteral("2,5"));
        }
    }
    // Money and a kind-less reading keep "1.125" as a thousands group.
    EXPECT_DOUBLE_EQ(ui::parseTyped(QStringLiteral("1.125"), ui::NumericKind::money()).value_or(-1), 1125.0);
    EXPECT_DOUBLE_EQ(ui::parseTyped(QStringLiteral("1.125")).value_or(-1), 1125.0);
    EXPECT_DOUBLE_EQ(ui::parseTyped(QStringLiteral("1.125"), ui::NumericKind::rate()).value_or(-1), 1.125);
    ui::defineMostraErro(anterior);
}

// The reading itself: what a point means where it stands.
TEST(NumericKind, PointReadAsTheCommaWhereItCanBeNothingElse)
{
    const struct
    {
        const char* digitado;
        const char* lido;
    } casos[] = {
        {"159.45", "159,45"}, {"0.500", "0,500"}, {"-2.5", "-2,5"}, {"5.", "5,"},
        {"1.234", "1.234"},   {"12.345", "12.345"}, {"1.234.567", "1.234.567"}, {"1,5", "1,5"},
        {" 3.25 ", "3,25"},   {"abc", "abc"},        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(ui::typedAsPtBr(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.lido));
    }
    EXPECT_DOUBLE_EQ(ui::parseTyped(QStringLiteral("159.45")).value_or(-1), 159.45);
    EXPECT_FALSE(ui::parseTyped(QStringLiteral("1.2.3")).has_value());
}

// A declared plain line edit (a dialog's own entry): the same at the field and when OK reads it.
TEST(NumericKind, PlainEntryRefusesOnLeavingAndWhenRead)
{
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    QLineEdit valor;
    ui::declareNumeric(&valor, ui::NumericKind::money());
    valor.setText(QStringLiteral("30,00"));
    valor.selectAll();
    QTest::keyClicks(&valor, QStringLiteral("10,005"));
    EXPECT_EQ(valor.text(), QStringLiteral("10,00"));
    emit valor.editingFinished();
    EXPECT_TRUE(mensagens.isEmpty());
    valor.selectAll();
    QTest::keyClicks(&valor, QStringLiteral("-10"));
    emit valor.editingFinished();
    EXPECT_EQ(mensagens, QStringList{ui::negativeRefusedText()});
    EXPECT_EQ(valor.text(), QStringLiteral("10,00"));
    // OK reading a refused text: nullopt, said, put back.
    valor.selectAll();
    QTest::keyClicks(&valor, QStringLiteral("-3"));
    EXPECT_FALSE(ui::readNumeric(&valor).has_value());
    EXPECT_EQ(valor.text(), QStringLiteral("10,00"));
    EXPECT_EQ(mensagens.size(), 2);
    const auto lido = ui::readNumeric(&valor);
    ASSERT_TRUE(lido.has_value());
    EXPECT_DOUBLE_EQ(lido->value_or(-1), 10.0);
    ui::defineMostraErro(anterior);
}

} // namespace
