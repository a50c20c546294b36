#include "platform/db/MemTable.h"
#include "platform/ui/CalcPopup.h"
#include "platform/ui/Calculadora.h"
#include "platform/ui/DBCalcEdit.h"

#include <QApplication>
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
