/*
 * Tests TValida's presence checks, its per-widget indicators and error summary, and when it moves
 * the focus. Also tests how TComboBoxTolm fills its items and values, and its month and year lists
 * built from a fixed test clock. It also checks the size of the DevExpress translation table and
 * the texts it puts into the PackTexts catalogue. Each test builds its own table, widgets or
 * catalogue state.
 */
#include "kit/TComboBoxTolm.h"
#include "kit/TValida.h"
#include "kit/uResorceStringsPortugues.h"
#include "platform/db/MemTable.h"
#include "platform/os/TestClock.h"
#include "platform/ui/PackTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(TValidaTest, PresenceByFieldTypeIndicatorSummaryAndFocus)
{
    db::MemTable t("T");
    t.addField("NOME", db::FieldType::String, 10);
    t.addField("QTD", db::FieldType::Integer);
    t.addField("DATA", db::FieldType::Date);
    t.addField("PRECO", db::FieldType::Float);
    t.createDataSet();
    // The record holds an empty NOME and -1 in QTD, which both fail. The date and the float 0.0
    // both pass.
    t.appendRecord({"", -1, QDate(2024, 1, 2), 0.0});
    t.first();
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* nome = new QLineEdit(&form);
    auto* qtd = new QLineEdit(&form);
    layout->addWidget(nome);
    layout->addWidget(qtd);
    form.show();
    // The focus is put on qtd first, so the test can show that ValidaErros leaves it there.
    QApplication::setActiveWindow(&form);
    qtd->setFocus();

    kit::TValida valida;
    EXPECT_FALSE(kit::TValida::ValidaErros(valida, nome, "Informe o nome", t.fieldByName("NOME")));
    EXPECT_FALSE(kit::TValida::ValidaErros(valida, qtd, "Informe a quantidade", t.fieldByName("QTD")));
    // A field that passes needs no widget and no message.
    EXPECT_TRUE(kit::TValida::ValidaErros(valida, nullptr, "", t.fieldByName("DATA")));
    EXPECT_TRUE(kit::TValida::ValidaErros(valida, nullptr, "", t.fieldByName("PRECO"))) << "a float 0 has text";
    // The summary lists messages in the order of the failing calls. Only the failing widget gets
    // an indicator, and its tooltip is the message.
    EXPECT_EQ(valida.resumo(), (QStringList{"Informe o nome", "Informe a quantidade"}));
    ASSERT_NE(valida.indicador(nome), nullptr);
    EXPECT_EQ(valida.indicador(nome)->toolTip(), QStringLiteral("Informe o nome"));
    EXPECT_EQ(QApplication::focusWidget(), qtd) << "ValidaErros does not move the focus";

    kit::TValida::ValidaParametos(valida, nome, "Nome obrigatório");
    EXPECT_EQ(QApplication::focusWidget(), nome);
    // The widget's old entry is dropped and the new message goes to the end, while the focus moves
    // to that widget.
    EXPECT_EQ(valida.resumo(), (QStringList{"Informe a quantidade", "Nome obrigatório"}));

    t.edit();
    t.fieldByName("QTD").setAsInteger(3);
    // Once QTD holds 3, the check passes and removes qtd's indicator. cancel then discards the
    // edit.
    EXPECT_TRUE(kit::TValida::ValidaErros(valida, qtd, "Informe a quantidade", t.fieldByName("QTD")));
    EXPECT_EQ(valida.indicador(qtd), nullptr);
    t.cancel();
}

TEST(TComboBoxTolmTest, FillingTheItemsChoosesNothingUntilAChoice)
{
    QComboBox combo;
    kit::TComboBoxTolm empresas(&combo);
    int mudancas = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&mudancas](int indice) {
        // A reset to index -1 does not count, so only real choices are counted.
        if (indice >= 0) {
            ++mudancas;
        }
    });
    empresas.setItems({QStringLiteral("0001 - MATRIZ"), QStringLiteral("0002 - FILIAL")});
    empresas.setValues({QStringLiteral("0001"), QStringLiteral("0002")});
    // Filling chooses nothing: the index is -1 and the value is empty.
    EXPECT_EQ(empresas.IndexItem(), -1);
    EXPECT_EQ(empresas.Value(), QString());
    EXPECT_EQ(mudancas, 0) << "no company was chosen by the filling";
    empresas.setIndexItem(1);
    EXPECT_EQ(empresas.Value(), QStringLiteral("0002"));
    // Filled again: the choice is gone with the old items.
    empresas.setItems({QStringLiteral("0003 - LOJA")});
    empresas.setValues({QStringLiteral("0003")});
    EXPECT_EQ(empresas.Value(), QString());
}

TEST(TComboBoxTolmTest, MonthsAndYearsFromTheClock)
{
    // The clock is fixed at 10 March 2021, so "current" means month 03 and year 2021.
    os::TestClock clock(QDateTime(QDate(2021, 3, 10), QTime(9, 0)));
    QComboBox combo;
    kit::TComboBoxTolm valores(&combo);
    EXPECT_EQ(valores.Value(), QString()) << "no selection";
    // With true, a leading "%" entry is added to the twelve months (13 items), and "Atual" selects
    // the current month, Março, value "03".
    valores.CarregaMes("Atual", "", true);
    EXPECT_EQ(valores.Items().size(), 13);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Março"));
    EXPECT_EQ(valores.Value(), QStringLiteral("03"));
    valores.setIndexItem(0);
    EXPECT_EQ(valores.Value(), QStringLiteral("%"));
    // With an empty first argument and false, there are 12 items and the first one, "01", is
    // selected.
    valores.CarregaMes("", "", false);
    EXPECT_EQ(valores.Items().size(), 12);
    EXPECT_EQ(valores.Value(), QStringLiteral("01"));

    // Thirty-one years run from 2021 down to 1991, and "Atual" selects 2021.
    valores.CarregaAno("Atual", "", false);
    EXPECT_EQ(valores.Items().size(), 31);
    EXPECT_EQ(valores.Items().first(), QStringLiteral("2021"));
    EXPECT_EQ(valores.Items().last(), QStringLiteral("1991"));
    EXPECT_EQ(valores.Value(), QStringLiteral("2021"));
    // The extra "%" entry comes first, so choosing the first item gives "%".
    valores.CarregaAno("", "", true);
    EXPECT_EQ(valores.Value(), QStringLiteral("%"));
    valores.Clear();
    EXPECT_TRUE(valores.Values().isEmpty());
}

TEST(TraduzDevExpressTest, SetsTheCatalogueKeepingTheLastTodayAndTheFirmsSpellings)
{
    // Starts from an empty catalogue, so only these two calls fill it.
    ui::PackTexts::reset();
    kit::TraduzDevExpress();
    kit::TraduzDevExpress();
    const auto tabela = kit::tabelaTraduzDevExpress();
    EXPECT_EQ(tabela.size(), 148);
    QSet<QString> chaves;
    for (const auto& linha : tabela) {
        chaves.insert(linha.first);
    }
    // There are 148 rows but only 147 distinct keys, so one key appears twice.
    EXPECT_EQ(chaves.size(), 147);
    EXPECT_EQ(ui::PackTexts::text(ui::packkey::DateToday), QStringLiteral("hoje"));
    EXPECT_EQ(ui::PackTexts::text(ui::packkey::GroupByBox), QStringLiteral("Arraste o cabeçalho da coluna aqui para agrupar por ela"));
    // Texts are checked exactly as they are spelled in the table.
    EXPECT_EQ(ui::PackTexts::text("grid:Delete all selected records?"), QStringLiteral("Detele todos os registros selecionados?"));
    EXPECT_EQ(ui::PackTexts::text(ui::packkey::InvalidDate), QStringLiteral("Data Invalida"));
    // A key with no text in the table returns the part after the prefix: "filter:is past" gives
    // "is past".
    EXPECT_EQ(ui::PackTexts::text("filter:is past"), QStringLiteral("is past"));
    // Empties the catalogue again so later tests do not see these texts.
    ui::PackTexts::reset();
}

} // namespace
