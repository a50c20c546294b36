/*
 * Tests the product query (free functions, the item SQL and the TFConsulta dialog) and the sale
 * query (SqlConsultaVenda, PeriodoConsultaVenda and the TFConsultaVenda dialog) against rows each
 * fixture seeds into the test database. Dialog tests queue expected windows, keys and messages on
 * m_script and then call ui::ModalRunner::exec, so every step must be queued before exec runs it.
 * Saved choices pass through the settings file: GravaIni writes them before a dialog is built and
 * LeIni reads back what it stored. Param and Sys are set per test and reset or cleared so one
 * test's values don't reach the next.
 */
#include "sarvel/sale/TFConsultaVenda.h"

#include <QHeaderView>
#include "sarvel/sale/U_CPP003.h"

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/U_CPR001.h"
#include "kit/RotinasComuns.h"
#include "platform/os/Paths.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanelBar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Turns the UTF-8 C strings of the table-driven cases into QString, so accented texts such as
// "Descrição" decode correctly.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// PadraoPesquisa splits the typed value on spaces and commas and joins the words with "%", so the
// words must appear in order; a quoted phrase stays one word with its inner space. When the second
// argument is "7342", the value is returned as it stands, with no wildcards.
TEST(ConsultaProdutos, PadraoDasPalavras)
{
    EXPECT_EQ(PadraoPesquisa(u"CABO AZUL"_s, QString()), u"%CABO%AZUL%"_s);
    EXPECT_EQ(PadraoPesquisa(u"CABO,AZUL"_s, QString()), u"%CABO%AZUL%"_s);
    EXPECT_EQ(PadraoPesquisa(u"\"CABO AZUL\" 2"_s, QString()), u"%CABO AZUL%2%"_s);
    // With "7342" the pattern is the whole text: only a description equal to it matches, as the
    // "7342" cases of PalavrasEmOrdemTabelaEAtivos show.
    EXPECT_EQ(PadraoPesquisa(u"CABO AZUL"_s, u"7342"_s), u"CABO AZUL"_s);
    // CampoPesquisa maps a combo index to a column name: index 0 is the item's description and
    // index 9, the last of the ten options, is the group's.
    EXPECT_EQ(CampoPesquisa(0), u"Descricao do Item"_s);
    EXPECT_EQ(CampoPesquisa(9), u"Descricao do Grupo"_s);
    EXPECT_EQ(OpcoesPesquisa().size(), 10);
}

TEST(ConsultaProdutos, PrecoPelaCondicao)
{
    // 10,00 at a rate of 3,335 % gives 0,3335, added as 0,33, so the result is 10,33. A rate of 0
    // leaves the price unchanged.
    EXPECT_DOUBLE_EQ(PrecoCondicao(10.00, 3.335), 10.33);
    EXPECT_DOUBLE_EQ(PrecoCondicao(10.00, 0), 10.00);
}

// Seeds one price table, 90001, and six items, each built to test one filter of the item query:
// word order, an apostrophe with a blank "Inativo", a price in another table only, inactive, and
// another item type.
class ConsultaTest : public SarvelTest
{
protected:
    // Param is rebuilt from defaults before the company and table are set, so only the values
    // named here differ from the defaults.
    void SetUp() override
    {
        SarvelTest::SetUp();
        Param = TParametrosBalcao();
        Param.Codigo_Empresa = u"0001"_s;
        Param.Tabela_Preco = u"90001"_s;
        // TBPRCAB gets table 90001 with "Ativa" set to 'S'. The SQL below binds it as pTabela, and
        // the dialog's table combo is expected to show it.
        executa(u"INSERT INTO N_VENDAS.TBPRCAB (\"Codigo da Tabela\", \"Descricao da Tabela\", \"Usa_TLMK\", \"Ativa\") VALUES ('90001', 'TABELA TESTE', 'S', 'S')"_s);
        // 90001 and 90002 hold the same two words in opposite order. Only the first matches
        // "%CABO%AZUL%".
        item(u"0000090001"_s, u"CABO FLEX AZUL"_s, u"N"_s, u"P"_s);
        item(u"0000090002"_s, u"AZUL CABO"_s, u"N"_s, u"P"_s);
        item(u"0000090003"_s, u"CABO D'AGUA"_s, u""_s, u"P"_s);
        item(u"0000090004"_s, u"CABO SO NOUTRA TABELA"_s, u"N"_s, u"P"_s);
        item(u"0000090005"_s, u"CABO INATIVO"_s, u"S"_s, u"P"_s);
        item(u"0000090006"_s, u"CABO DE OUTRO TIPO"_s, u"N"_s, u"X"_s);
        // TBPRITE rows are positional: table, item, price, then a flag set to 'N'. 90001 is priced
        // in both tables, 90004 only in 90002, and inactive 90005 has a price in 90001, so it is
        // excluded for being inactive rather than for lacking a price.
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '0000090001', 10.00, 'N')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90002', '0000090001', 11.00, 'N')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90002', '0000090004', 12.00, 'N')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('90001', '0000090005', 12.00, 'N')"_s);
    }

    // Param is reset before the base teardown, so a parameter a test changes does not carry into
    // the next test.
    void TearDown() override
    {
        Param = TParametrosBalcao();
        SarvelTest::TearDown();
    }

    // Runs SQL with named parameters on the data module's session. The quoted column names carry
    // spaces and must stay quoted.
    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }

    // Inserts only the columns the item query reads. "Unidade Fiscal" is fixed at 'UN'.
    void item(const QString& codigo, const QString& descricao, const QString& inativo, const QString& tipo)
    {
        executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Descricao do Item\", \"Inativo\", \"Tipo do Item\", "
                u"\"Unidade Fiscal\") VALUES (:c, :d, :i, :t, 'UN')"_s,
                {{u"c"_s, codigo}, {u"d"_s, descricao}, {u"i"_s, inativo}, {u"t"_s, tipo}});
    }

    // Codes and prices found for a value on "1 - Descrição" in table 90001.
    QStringList procura(const QString& valor, const QString& instalacao = {})
    {
        // Runs the dialog's own SQL for search option 0 on the N_ESTOQUE connection. The pattern
        // is built exactly as the dialog builds it, so the SQL can be tested without a window.
        db::Query q(m_dm->conexao(TPathDirBDE::N_ESTOQUE), SqlConsultaItens(0));
        q.setParam(u"pPadrao"_s, PadraoPesquisa(valor, instalacao));
        q.setParam(u"pTabela"_s, u"90001"_s);
        q.open();
        QStringList r;
        // Rows are kept in query order and the cases compare whole lists, so the query's ordering
        // is under test too. With "CABO" the order is AZUL CABO, CABO D'AGUA, CABO FLEX AZUL,
        // which is alphabetical by description.
        for (q.first(); !q.eof(); q.next()) {
            const db::Field& preco = q.fieldByName(u"Preco Unitario"_s);
            // A null price prints as "-". QString::number prints 10.0 as "10", which is why the
            // expectations read "=10".
            r << q.fieldByName(u"Cod_Item"_s).asString() + u"="_s + (preco.isNull() ? u"-"_s : QString::number(preco.asFloat()));
        }
        return r;
    }
};

TEST_F(ConsultaTest, PalavrasEmOrdemTabelaEAtivos)
{
    struct Caso
    {
        const char* nome;
        const char* valor;
        const char* instalacao;
        QStringList esperado;
    };
    // Traces: "CABO AZUL" becomes %CABO%AZUL%, which finds only 90001. "D'AGUA" is bound as a
    // parameter, so the apostrophe needs no escaping, and 90003 is listed with a blank "Inativo"
    // and no price. Under "7342", "CABO" alone matches no description, while the full "CABO FLEX
    // AZUL" finds 90001 at 10.
    const Caso casos[] = {
        {"palavras em ordem", "CABO AZUL", "", {u"0000090001=10"_s}},
        {"com apostrofo; sem preco listado vazio", "D'AGUA", "", {u"0000090003=-"_s}},
        {"7342 sem curinga: o texto inteiro", "CABO", "7342", {}},
        {"7342 igual ao texto", "CABO FLEX AZUL", "7342", {u"0000090001=10"_s}},
        // Only priced in 90002: missing; inactive and other types never appear.
        {"tabela, inativo e tipo", "CABO", "", {u"0000090002=-"_s, u"0000090003=-"_s, u"0000090001=10"_s}},
    };
    // The case name is streamed into the failure message, so a failing row shows which rule broke.
    for (const Caso& c : casos) {
        EXPECT_EQ(procura(s(c.valor), s(c.instalacao)), c.esperado) << c.nome;
    }
}

// Seeds sale orders, purchase orders and the March 2021 ledger row of one item, then checks the
// open-order and open-purchase sums and the balances built from them.
TEST_F(ConsultaTest, SomasDePedidosECompras)
{
    const QString item = u"0000090001"_s;
    // Only 990001 is both open ('ABERTO') and a sale ('VENDA'). 990002 has another status and
    // 990003 another destination, so their 50 and 70 must not count.
    executa(u"INSERT INTO N_VENDAS.PEDIDOC (\"Numero do Pedido\", \"Situacao do Pedido\", \"Descricao da Destinacao\") "
            u"VALUES ('990001', 'ABERTO', 'VENDA'), ('990002', 'FATURADO', 'VENDA'), ('990003', 'ABERTO', 'TRANSFERENCIA')"_s);
    executa(u"INSERT INTO N_VENDAS.PEDIDOI (\"Numero do Pedido\", \"Item do Pedido\", \"Codigo do Item\", \"Quantidade\", "
            u"\"Quantidade Faturada\") VALUES ('990001', '001', :i, 10, 4), ('990001', '002', :i, 3, 3), "
            u"('990002', '001', :i, 50, 0), ('990003', '001', :i, 70, 0)"_s,
            {{u"i"_s, item}});
    faturadoFora(u"990001"_s, 1, 4);
    faturadoFora(u"990001"_s, 2, 3);
    executa(u"INSERT INTO N_COMPRAS.OCC (\"Numero da OC\", \"Situacao da OC\") VALUES ('990051', 'ABERTO'), ('990052', 'FECHADO')"_s);
    executa(u"INSERT INTO N_COMPRAS.OCI (\"Numero da OC\", \"Item da OC\", \"Codigo do Item\", \"Quantidade\", "
            u"\"Quantidade Entregue\") VALUES ('990051', '001', :i, 5, 0), ('990052', '001', :i, 9, 0)"_s,
            {{u"i"_s, item}});
    executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
            u"\"Mes Referencia\", \"Saldo Atual\") VALUES ('0001', :i, '2021', '03', 10)"_s,
            {{u"i"_s, item}});
    // 6 = (10 − 4) + (3 − 3), both lines of 990001. The quantity already billed is taken off each
    // line.
    EXPECT_DOUBLE_EQ(SomaPedidosAbertos(item), 6);
    // Only the open purchase order 990051 counts: 5 ordered, 0 delivered. Closed 990052's 9 is
    // left out.
    EXPECT_DOUBLE_EQ(SomaComprasAbertas(item), 5);
    // SaldosItem reads the month's ledger balance of 10 for firm 0001. 10 − 6 = 4 is free stock,
    // and 4 + 5 = 9 includes open purchases.
    const TSaldosConsulta saldos = SaldosItem(u"0001"_s, item);
    EXPECT_TRUE(saldos.calculados);
    EXPECT_DOUBLE_EQ(saldos.saldo - saldos.pedido, 4);
    EXPECT_DOUBLE_EQ(saldos.saldo - saldos.pedido + saldos.compras, 9);
    // Under "7320" the same call reports calculados false. Only the flag is checked.
    Sys.Codigo_Cliente = u"7320"_s;
    EXPECT_FALSE(SaldosItem(u"0001"_s, item).calculados);
}

TEST_F(ConsultaTest, PrimeiraEscolhaVaziaSegundaPesquisaEEscolhasGuardadas)
{
    GravaIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s, u"1 - Descrição"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, u"CABO AZUL"_s);
    // With FPrimeiraConsulta set, the first showing opens with an empty list even though an option
    // and a value are saved.
    m_dm->FPrimeiraConsulta = true;
    {
        // The same dialog object is shown twice. The block scope ends before the settings are
        // read, so the saved values are checked after the dialog is destroyed.
        TFConsulta consulta;
        m_script.expect(u"FConsulta"_s).key(Qt::Key_Escape);
        ui::ModalRunner::exec(consulta);
        EXPECT_EQ(consulta.linhas(), 0) << "first showing: empty list";
        // The table combo's current item data holds the price table code, here the 90001 seeded
        // and set in Param.
        EXPECT_EQ(consulta.cbTabela->currentData().toString(), u"90001"_s);
        m_script.expect(u"FConsulta"_s).key(Qt::Key_Escape);
        ui::ModalRunner::exec(consulta);
        // The saved "CABO AZUL" finds one row, 90001, and Escape leaves Item_Selecionado empty.
        EXPECT_EQ(consulta.linhas(), 1) << "second showing searches at once";
        EXPECT_TRUE(consulta.Item_Selecionado.isEmpty());
    }
    // On close the dialog stores the table, the value and the company (Param's "0001") under
    // CONSULTA_ITENS.
    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"TAB_PRECO"_s, QString()), u"90001"_s);
    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, QString()), u"CABO AZUL"_s);
    EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"EMPRESA"_s, QString()), u"0001"_s);
}

// A pasted value longer than a settings file keeps, or holding a control character (a manual line
// break copied from a description), is kept by the field as the file can hold it: what the window
// saves, the next start takes.
TEST_F(ConsultaTest, ValorColadoFicaComoOArquivoDeConfiguracaoGuarda)
{
    // "CABO AZUL " is 10 characters, repeated 303 times to give 3030, then cut to 3025. The stored
    // value is the first 2048.
    const QString longo = QString(u"CABO AZUL "_s).repeated(303).left(3025);
    const struct
    {
        const char* nome;
        QString colado;
        QString guardado;
    } casos[] = {
        {"3025 caracteres", longo, longo.left(2048)},
        {"quebra manual de linha", u"CABO"_s + QChar(0x0B) + u"AZUL"_s, u"CABO AZUL"_s},
    };
    // The two checks below parse this file after each save, to confirm the long or
    // control-character value left it readable.
    const QString arquivo = os::programPath(u"Sarvel.ini");
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        // The option is written again on every pass, so each new dialog opens on the same search
        // field.
        GravaIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s, u"1 - Descrição"_s);
        TFConsulta consulta;
        // selectAll followed by insert replaces the whole field at once, as a paste does. The
        // dialog then saves whatever the field holds when Escape closes it.
        m_script.expect(u"FConsulta"_s)
            .run([&consulta, &k](QDialog&) {
                consulta.edValor->selectAll();
                consulta.edValor->insert(k.colado);
            })
            .key(Qt::Key_Escape);
        ui::ModalRunner::exec(consulta);
        EXPECT_EQ(LeIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, QString()), k.guardado);
        EXPECT_TRUE(kit::ConfereArquivoIni(arquivo, u"Sarvel"_s));
        EXPECT_TRUE(kit::ConfereValoresIni(arquivo));
    }
}

// F2 runs the search on the saved value even on a first showing, and Return accepts the current
// row. The single match, 90001, is returned as Item_Selecionado.
TEST_F(ConsultaTest, EnterDepoisDaPesquisaDevolveOItem)
{
    GravaIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s, u"1 - Descrição"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, u"CABO AZUL"_s);
    m_dm->FPrimeiraConsulta = true;
    TFConsulta consulta;
    m_script.expect(u"FConsulta"_s).key(Qt::Key_F2).key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(consulta), QDialog::Accepted);
    EXPECT_EQ(consulta.Item_Selecionado, u"0000090001"_s);
}

// Nothing is written to the settings here, so F2 has no option to search by and raises the
// warning. esperaMensagem queues it before exec.
TEST_F(ConsultaTest, SemValorAvisa)
{
    TFConsulta consulta;
    m_script.expect(u"FConsulta"_s).key(Qt::Key_F2);
    esperaMensagem(u"Informe a Opção de Pesquisa!"_s);
    m_script.expect(u"FConsulta"_s).key(Qt::Key_Escape);
    ui::ModalRunner::exec(consulta);
}

// An item without its ledger row of the month shows no costs of the item shown before it.
TEST_F(ConsultaTest, ItemSemFichaDoMesNaoMostraCustosDoAnterior)
{
    // Costs are shown only when Exibe_Custo_Item_Consulta is "S". Only 90001 gets a ledger row for
    // March 2021.
    Param.Exibe_Custo_Item_Consulta = u"S"_s;
    executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
            u"\"Mes Referencia\", \"Saldo Atual\", \"Ultimo Custo Atual\", \"Preco de Custo\", \"Data do Preco de Custo\") "
            u"VALUES ('0001', '0000090001', '2021', '03', 7, 4.25, 4.50, '2021-03-02')"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s, u"1 - Descrição"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, u"CABO"_s);
    // With FPrimeiraConsulta false, the dialog searches the saved "CABO" as it opens, so the step
    // below already sees three rows.
    m_dm->FPrimeiraConsulta = false;
    TFConsulta consulta;
    m_script.expect(u"FConsulta"_s).run([&](QDialog&) {
        // AZUL CABO, CABO D'AGUA, CABO FLEX AZUL
        ASSERT_EQ(consulta.linhas(), 3);
        // Row 2 is shown first and row 1 second. The empty costs of 90003 therefore prove that the
        // values of the row shown before are cleared.
        consulta.setLinhaAtual(2);
        EXPECT_EQ(consulta.textoDados(u"Cod_Item"_s), u"0000090001"_s);
        // Values come back in the grid's display form: comma decimals with two places, and the
        // date as dd/MM/yyyy.
        EXPECT_EQ(consulta.textoDados(u"Ultimo Custo Atual"_s), u"4,25"_s);
        EXPECT_EQ(consulta.textoDados(u"Preco de Custo"_s), u"4,50"_s);
        EXPECT_EQ(consulta.textoDados(u"Data do Preco de Custo"_s), u"02/03/2021"_s);
        consulta.setLinhaAtual(1);
        EXPECT_EQ(consulta.textoDados(u"Cod_Item"_s), u"0000090003"_s);
        // With no ledger row, the balance shows "0", but the cost columns show empty text, not
        // zero.
        EXPECT_EQ(consulta.textoDados(u"Saldo Atual"_s), u"0"_s);
        EXPECT_EQ(consulta.textoDados(u"Ultimo Custo Atual"_s), QString());
        EXPECT_EQ(consulta.textoDados(u"Preco de Custo"_s), QString());
        EXPECT_EQ(consulta.textoDados(u"Data do Preco de Custo"_s), QString());
    });
    m_script.expect(u"FConsulta"_s).key(Qt::Key_Escape);
    ui::ModalRunner::exec(consulta);
}

// F6 prices from the stored price (four places), not from the grid's two-decimal text: 9,996 is
// shown as 10,00; with a rate of 10 % the increase is cut from 0,9996 to 0,99, giving 10,986 (10,99),
// where the text would give 11,00.
TEST_F(ConsultaTest, PrecoPelaCondicaoUsaOPrecoGuardado)
{
    executa(u"UPDATE N_VENDAS.TBPRITE SET \"Preco Unitario\" = 9.996 WHERE \"Codigo da Tabela\" = '90001' "
            u"AND \"Codigo do Item\" = '0000090001'"_s);
    // Payment condition 9Z gets a rate of 10 on table 90001 through TBPRCPG, so F6 has exactly one
    // condition to list.
    executa(u"INSERT INTO N_VENDAS.CONDPGTO (\"Condicao de Pagamento\", \"Descricao CondPagto\", \"Utiliza_Quintor\") "
            u"VALUES ('9Z', 'TESTE 10', 'S')"_s);
    executa(u"INSERT INTO N_VENDAS.TBPRCPG VALUES ('90001', '9Z', 10)"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"OPCAO_PESQUISA"_s, u"1 - Descrição"_s);
    GravaIni(u"CONSULTA_ITENS"_s, u"VALOR_PESQUISA"_s, u"CABO AZUL"_s);
    m_dm->FPrimeiraConsulta = false;
    TFConsulta consulta;
    QStringList precos;
    m_script.expect(u"FConsulta"_s).run([&](QDialog&) {
        ASSERT_EQ(consulta.linhas(), 1);
        // Column 6 shows the stored 9,996 rounded to "10,00". The F6 window must not price from
        // this text.
        EXPECT_EQ(consulta.grid->item(0, 6)->text(), u"10,00"_s);
    }).key(Qt::Key_F6);
    // F6 opens frmPrecoCondPagto. Its "grid" is read as description=price per row. If the grid is
    // not found, the loop adds nothing and the final comparison fails.
    m_script.expect(u"frmPrecoCondPagto"_s).run([&](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(u"grid"_s);
        for (int i = 0; g && i < g->rowCount(); ++i) {
            precos << g->item(i, 0)->text() + u"="_s + g->item(i, 1)->text();
        }
    }).key(Qt::Key_Escape);
    m_script.expect(u"FConsulta"_s).key(Qt::Key_Escape);
    ui::ModalRunner::exec(consulta);
    EXPECT_EQ(precos, QStringList{u"TESTE 10=10,99"_s});
}

// Esc in the company combo goes back one control and keeps the query open; Alt+F4 closes it.
TEST_F(ConsultaTest, EscNaEmpresaVoltaEAltF4Fecha)
{
    TFConsulta consulta;
    m_script.expect(u"FConsulta"_s).run([&](QDialog&) {
        consulta.cbEmpresa->setFocus();
        // The key is sent straight to the combo. The dialog must move focus back one control
        // rather than close.
        QTest::keyClick(consulta.cbEmpresa, Qt::Key_Escape);
        EXPECT_TRUE(consulta.isVisible());
        EXPECT_NE(consulta.focusWidget(), consulta.cbEmpresa);
        // Alt+F4 goes to whichever widget now has focus and closes the dialog as Rejected, with no
        // item chosen.
        QTest::keyClick(consulta.focusWidget(), Qt::Key_F4, Qt::AltModifier);
    });
    EXPECT_EQ(ui::ModalRunner::exec(consulta), QDialog::Rejected);
    EXPECT_TRUE(consulta.Item_Selecionado.isEmpty());
}

// Four sales of firm 0009 (990001 to 990004), each built to fall inside or outside one filter of
// the sale query.
class ConsultaVendaTest : public SarvelTest
{
protected:
    void SetUp() override
    {
        SarvelTest::SetUp();
        Param = TParametrosBalcao();
        // Every sale is written with firm '0009' and Sys.Cod_Empresa matches it. The query's firm
        // filter therefore keeps all four, and the other columns decide.
        Sys.Cod_Empresa = u"0009"_s;
        venda(u"990001"_s, QDate(2021, 3, 10), u""_s, u"R001"_s, u"BA"_s);
        venda(u"990002"_s, QDate(2021, 3, 11), u"000123"_s, u"R002"_s, u"BA"_s);
        venda(u"990003"_s, QDate(2021, 2, 11), u""_s, u"R001"_s, u"BA"_s);
        // 990003 is in February and 990004 has generator system "XX". No March case ever lists
        // either one.
        venda(u"990004"_s, QDate(2021, 3, 12), u""_s, u"R001"_s, u"XX"_s);
    }

    void TearDown() override
    {
        Param = TParametrosBalcao();
        SarvelTest::TearDown();
    }

    // "Data de Saida" is the issue date plus 30 days and every value is 100, so a footer sum
    // counts the rows changed by a test.
    void venda(const QString& of, const QDate& emissao, const QString& nota, const QString& rep, const QString& sistema)
    {
        m_dm->sessao().execute(
            u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Data de Emissao\", "
            u"\"Data de Saida\", \"Numero Nota Gerada\", \"Codigo do Representante\", \"Sistema Gerador\", "
            u"\"Valor Nota Fiscal\") VALUES (:of, '0009', :e, :s, :n, :r, :g, 100)"_s,
            {{u"of"_s, of}, {u"e"_s, emissao}, {u"s"_s, emissao.addDays(30)}, {u"n"_s, nota}, {u"r"_s, rep},
             {u"g"_s, sistema}});
    }

    // SqlConsultaVenda returns the SQL and its parameter map together. Each parameter is bound by
    // name, and the result is sorted so only membership is compared.
    QStringList vendas(const QDate& de, const QDate& ate)
    {
        const TConsultaVendaSql c = SqlConsultaVenda(de, ate);
        db::Query q(m_dm->conexao(TPathDirBDE::N_VENDAS), c.sql);
        for (auto it = c.parametros.cbegin(); it != c.parametros.cend(); ++it) {
            q.setParam(it.key(), it.value());
        }
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next()) {
            r << q.fieldByName(u"Numero da OF"_s).asString();
        }
        r.sort();
        return r;
    }
};

TEST_F(ConsultaVendaTest, NiveisEPeriodo)
{
    struct Caso
    {
        const char* nome;
        const char* nivel;
        const char* todas;
        const char* instalacao;
        QStringList esperado;
    };
    // Levels "S" and "E" see both March sales. Level "U" sees only the one without a generated
    // note unless Exibe_Todas_Vendas is "S". Under "7329", only representative R002's sale,
    // 990002, is shown.
    const Caso casos[] = {
        {"supervisor ve todas", "S", "N", "", {u"990001"_s, u"990002"_s}},
        {"nivel E ve todas", "E", "N", "", {u"990001"_s, u"990002"_s}},
        {"usuario: so sem nota", "U", "N", "", {u"990001"_s}},
        {"Exibe_Todas_Vendas", "U", "S", "", {u"990001"_s, u"990002"_s}},
        {"7329: as do representante", "U", "N", "7329", {u"990002"_s}},
    };
    for (const Caso& c : casos) {
        // All four settings are written on every case, so no case inherits the previous case's
        // level, flag or installation.
        Sys.Nivel_Usuario = s(c.nivel);
        Param.Exibe_Todas_Vendas = s(c.todas);
        Sys.Codigo_Cliente = s(c.instalacao);
        Sys.Codigo_Representante = u"R002"_s;
        EXPECT_EQ(vendas(QDate(2021, 3, 1), QDate(2021, 3, 31)), c.esperado) << c.nome;
    }
}

TEST_F(ConsultaVendaTest, PeriodoGuardado)
{
    GravaIni(u"CONSULTA_VENDA"_s, u"DTINI"_s, u"01/02/2021"_s);
    GravaIni(u"CONSULTA_VENDA"_s, u"DTFIM"_s, u"28/02/2021"_s);
    Param.Mantem_Ultima_Consulta = u"S"_s;
    // With Mantem_Ultima_Consulta "S", the saved dd/MM/yyyy dates are returned. With "N", the
    // saved dates are ignored and both ends are 15/03/2021.
    EXPECT_EQ(PeriodoConsultaVenda(QDate()), std::make_pair(QDate(2021, 2, 1), QDate(2021, 2, 28)));
    Param.Mantem_Ultima_Consulta = u"N"_s;
    EXPECT_EQ(PeriodoConsultaVenda(QDate()), std::make_pair(QDate(2021, 3, 15), QDate(2021, 3, 15)));
}

// No period is saved, so the dialog opens on 15/03/2021 alone, when no sale exists. The list is
// empty, OK stays disabled, and a double click returns no sale.
TEST_F(ConsultaVendaTest, ListaVaziaDeixaOkDesligado)
{
    Sys.Nivel_Usuario = u"S"_s;
    TFConsultaVenda f;
    m_script.expect(u"FConsultaVenda"_s).key(Qt::Key_Escape);
    ui::ModalRunner::exec(f);
    EXPECT_EQ(f.linhas(), 0);
    EXPECT_FALSE(f.btOk->isEnabled());
    f.gridDblClick();
    EXPECT_TRUE(f.NumOf().isEmpty());
    // Closing stores the period it used, so DTINI reads 15/03/2021 afterwards.
    EXPECT_EQ(LeIni(u"CONSULTA_VENDA"_s, u"DTINI"_s, QString()), u"15/03/2021"_s);
}

TEST_F(ConsultaVendaTest, OkDevolveAVenda)
{
    Sys.Nivel_Usuario = u"S"_s;
    Param.Mantem_Ultima_Consulta = u"S"_s;
    GravaIni(u"CONSULTA_VENDA"_s, u"DTINI"_s, u"01/03/2021"_s);
    GravaIni(u"CONSULTA_VENDA"_s, u"DTFIM"_s, u"31/03/2021"_s);
    TFConsultaVenda f;
    // The OK button is found by its caption and pressed. The two March sales are listed, and the
    // current row's sale number is returned.
    m_script.expect(u"FConsultaVenda"_s).press(u"&Ok (Alt+O)"_s);
    EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Accepted);
    EXPECT_EQ(f.linhas(), 2);
    EXPECT_FALSE(f.NumOf().isEmpty());
}

TEST_F(ConsultaVendaTest, F2NaDataEEnterLocalizaAVenda)
{
    Sys.Nivel_Usuario = u"S"_s;
    TFConsultaVenda f;
    m_script.expect(u"FConsultaVenda"_s).run([&](QDialog&) {
        // The first step sets the start date and puts focus on it. F2 in the date field then
        // searches, and Return accepts a found sale.
        f.edDataInicial->setDate(QDate(2021, 3, 1));
        f.edDataInicial->setFocus();
    });
    m_script.expect(u"FConsultaVenda"_s).key(Qt::Key_F2).key(Qt::Key_Return);
    EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Accepted);
    EXPECT_FALSE(f.NumOf().isEmpty());
}

// Regression: "Valor" (and the column after it) ran past the right edge of the grid at the
// dialog's own size; every visible column now fits, with and without the "Placa" column.
TEST_F(ConsultaVendaTest, ColunasCabemNaJanela)
{
    Sys.Nivel_Usuario = u"S"_s;
    // The check runs twice: without an installation and under "7304", which shows the extra
    // "Placa" column.
    for (const QString& instalacao : {QString(), u"7304"_s}) {
        Sys.Codigo_Cliente = instalacao;
        TFConsultaVenda f;
        int direita = -1;
        int largura = 0;
        m_script.expect(u"FConsultaVenda"_s).run([&](QDialog&) {
            QHeaderView* h = f.tvConsVendas->view()->horizontalHeader();
            for (int c = 0; c < h->count(); ++c) {
                if (!h->isSectionHidden(c)) {
                    // The right edge of each visible section, in viewport coordinates. The largest
                    // edge must not pass the viewport's width, which is read in the same step.
                    direita = std::max(direita, h->sectionViewportPosition(c) + h->sectionSize(c));
                }
            }
            largura = f.tvConsVendas->view()->viewport()->width();
            // Column 9 must stay visible and the "Cliente" column (index 3) at least 100 pixels
            // wide. Otherwise, shrinking or hiding them would pass the edge check.
            EXPECT_FALSE(h->isSectionHidden(9));
            EXPECT_GE(h->sectionSize(3), 100) << "Cliente";
        });
        m_script.expect(u"FConsultaVenda"_s).key(Qt::Key_Escape);
        ui::ModalRunner::exec(f);
        EXPECT_GT(direita, 0);
        EXPECT_LE(direita, largura) << instalacao.toStdString();
    }
    // Codigo_Cliente is a shared setting, so it is cleared to keep "7304" out of later tests.
    Sys.Codigo_Cliente.clear();
}

// The list's grid: filter row applied at once, footer with the row count under "Cliente" and the
// sum of "Valor" (none at 7331), OK in the grid's pop-up, "Placa" at 7304.
TEST_F(ConsultaVendaTest, FiltroRodapeMenuEPlaca)
{
    Sys.Nivel_Usuario = u"S"_s;
    Param.Mantem_Ultima_Consulta = u"S"_s;
    GravaIni(u"CONSULTA_VENDA"_s, u"DTINI"_s, u"01/03/2021"_s);
    GravaIni(u"CONSULTA_VENDA"_s, u"DTFIM"_s, u"31/03/2021"_s);
    // 990002 gets 250,5, a lowercase name and a plate. The March sum becomes 100 + 250,50 =
    // 350,50, and the lowercase name tests the upper-case display.
    m_dm->sessao().execute(u"UPDATE N_VENDAS.FATURAC SET \"Valor Nota Fiscal\" = 250.5, \"Razao Social\" = 'loja b', "
                           u"\"Placa do Veiculo\" = 'ABC1D23' WHERE \"Numero da OF\" = '990002'"_s);
    struct Caso
    {
        const char* instalacao;
        const char* soma;
        bool placa;
    };
    // The sum is "350,50" without an installation and under "7304", and empty under "7331". The
    // plate column is shown only under "7304".
    const Caso casos[] = {{"", "350,50", false}, {"7304", "350,50", true}, {"7331", "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instalacao);
        Sys.Codigo_Cliente = s(c.instalacao);
        TFConsultaVenda f;
        QString numero;
        m_script.expect(u"FConsultaVenda"_s).run([&](QDialog&) {
            ASSERT_EQ(f.linhas(), 2);
            EXPECT_EQ(f.tvConsVendas->footerText(u"Razao Social"_s), u"2"_s);
            EXPECT_EQ(f.tvConsVendas->footerText(u"Valor Nota Fiscal"_s), s(c.soma));
            EXPECT_EQ(f.StatusBar->panelText(0), u"Registro 1 de 2"_s);
            // The filter row's hint in Portuguese: in every cell's tool tip, and shown whole where
            // the column is wide enough (never cut).
            bool emPortugues = false;
            // A hint found in any cell's tool tip is enough. Each visible cell with a placeholder
            // must show the Portuguese text and be wide enough to show it whole.
            for (QLineEdit* e : f.tvConsVendas->findChildren<QLineEdit*>()) {
                emPortugues = emPortugues || e->toolTip() == u"Clique aqui para definir um filtro"_s;
                if (!e->placeholderText().isEmpty() && e->isVisible()) {
                    EXPECT_EQ(e->placeholderText(), u"Clique aqui para definir um filtro"_s);
                    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->placeholderText()), e->width());
                }
            }
            EXPECT_TRUE(emPortugues) << "filter row in Portuguese";
            const int placa = f.tvConsVendas->columnOf(u"Placa do Veiculo"_s);
            EXPECT_EQ(!f.tvConsVendas->view()->isColumnHidden(placa), c.placa);
            // Texts in upper case; the filter row narrows the list as it is typed.
            f.tvConsVendas->setFilterText(u"Razao Social"_s, u"LOJA"_s);
            EXPECT_EQ(f.linhas(), 1);
            EXPECT_EQ(f.tvConsVendas->footerText(u"Razao Social"_s), u"1"_s);
            EXPECT_EQ(f.qryConstultaVendas->fieldByName(u"Razao Social"_s).asString(), u"LOJA B"_s);
            EXPECT_EQ(f.StatusBar->panelText(0), u"Registro 1 de 1"_s);
            QAction* ok = nullptr;
            // OK is looked up among the view's actions by its caption, and the last match is kept.
            // ASSERT_NE stops the step if none exists.
            for (QAction* a : f.tvConsVendas->view()->actions()) {
                if (a->text() == u"&Ok (Alt+O)"_s) {
                    ok = a;
                }
            }
            ASSERT_NE(ok, nullptr);
            ok->trigger();
        });
        EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Accepted);
        // OK returns the filtered row, so the sale number and its note 000123 come from 990002,
        // not from the first row of the unfiltered list.
        EXPECT_EQ(f.NumOf(), u"990002"_s);
        EXPECT_EQ(f.NumNotaGerada(), u"000123"_s);
    }
    Sys.Codigo_Cliente.clear();
}

// The list shows its texts in upper case: what the clerk types into the filter row is read in
// upper case too, so "loja" finds the client stored as "loja b" and shown as "LOJA B".
TEST_F(ConsultaVendaTest, FiltroDigitadoEmMinusculasAchaOCliente)
{
    Sys.Nivel_Usuario = u"S"_s;
    Param.Mantem_Ultima_Consulta = u"S"_s;
    GravaIni(u"CONSULTA_VENDA"_s, u"DTINI"_s, u"01/03/2021"_s);
    GravaIni(u"CONSULTA_VENDA"_s, u"DTFIM"_s, u"31/03/2021"_s);
    m_dm->sessao().execute(u"UPDATE N_VENDAS.FATURAC SET \"Valor Nota Fiscal\" = 250.5, \"Razao Social\" = 'loja b' "
                           u"WHERE \"Numero da OF\" = '990002'"_s);
    TFConsultaVenda f;
    m_script.expect(u"FConsultaVenda"_s).run([&](QDialog&) {
        ASSERT_EQ(f.linhas(), 2);
        // The filter cell of "Cliente": the filter row's cells stand left to right under the
        // visible columns.
        QList<QLineEdit*> celulas;
        for (QLineEdit* e : f.tvConsVendas->findChildren<QLineEdit*>()) {
            if (e->toolTip() == u"Clique aqui para definir um filtro"_s && e->isVisible()) {
                celulas << e;
            }
        }
        std::sort(celulas.begin(), celulas.end(), [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
        int visivel = 0;
        const int cliente = f.tvConsVendas->columnOf(u"Razao Social"_s);
        for (int c = 0; c < cliente; ++c) {
            visivel += f.tvConsVendas->view()->isColumnHidden(c) ? 0 : 1;
        }
        ASSERT_GT(celulas.size(), visivel);
        QLineEdit* filtro = celulas.at(visivel);
        // Lowercase keys appear as "LOJA". That is enough to leave one row, the footer sum becomes
        // 250,50, and the current record is 990002.
        QTest::keyClicks(filtro, u"loja"_s);
        EXPECT_EQ(filtro->text(), u"LOJA"_s);
        EXPECT_EQ(f.linhas(), 1);
        EXPECT_EQ(f.tvConsVendas->footerText(u"Razao Social"_s), u"1"_s);
        EXPECT_EQ(f.tvConsVendas->footerText(u"Valor Nota Fiscal"_s), u"250,50"_s);
        EXPECT_EQ(f.qryConstultaVendas->fieldByName(u"Numero da OF"_s).asString(), u"990002"_s);
        // The step closes the dialog itself, so exec returns Rejected without any more queued
        // keys.
        f.reject();
    });
    EXPECT_EQ(ui::ModalRunner::exec(f), QDialog::Rejected);
}

} // namespace

// Regression: the list kept Tab and Shift+Tab for its cells, so from the list (where the dialog
// opens) no key reached "Data Inicial". Both keys now leave the list and come round to the period
// fields; the arrows still move within the list.
TEST_F(ConsultaVendaTest, TecladoChegaAoPeriodoSaindoDaLista)
{
    Sys.Nivel_Usuario = u"S"_s;
    Param.Mantem_Ultima_Consulta = u"S"_s;
    GravaIni(u"CONSULTA_VENDA"_s, u"DTINI"_s, u"01/03/2021"_s);
    GravaIni(u"CONSULTA_VENDA"_s, u"DTFIM"_s, u"31/03/2021"_s);
    for (int tecla : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        TFConsultaVenda f;
        QStringList caminho;
        bool naLista = false;
        int linhaDepoisDaSeta = 0;
        m_script.expect(u"FConsultaVenda"_s).run([&](QDialog&) {
            // The first step only records whether the list has focus at opening, before any key is
            // pressed.
            naLista = f.tvConsVendas->view()->hasFocus();
        });
        // From row 0, Down must move to row 1. Inside the list, the arrows still move between rows
        // while Tab and Shift+Tab leave it.
        m_script.expect(u"FConsultaVenda"_s).key(Qt::Key_Down).run([&](QDialog&) {
            linhaDepoisDaSeta = f.tvConsVendas->view()->currentIndex().row();
        });
        // Every field of the bar and the list's filter cells lie on the way round: 30 presses
        // are more than the dialog has stops.
        for (int i = 0; i < 30; ++i) {
            // Each of the 30 steps presses the key and records the object name of the widget that
            // then has focus. A widget without focus records an empty name.
            m_script.expect(u"FConsultaVenda"_s).key(tecla).run([&](QDialog&) {
                QWidget* w = QApplication::focusWidget();
                caminho << (w != nullptr ? w->objectName() : QString());
            });
        }
        m_script.expect(u"FConsultaVenda"_s).key(Qt::Key_Escape);
        ui::ModalRunner::exec(f);
        EXPECT_TRUE(naLista);
        EXPECT_EQ(linhaDepoisDaSeta, 1) << "Down moves to the second sale";
        // On failure the key code and the whole recorded path are printed, so the message shows
        // where the focus went instead.
        EXPECT_TRUE(caminho.contains(u"edDataInicial"_s)) << tecla << ": " << caminho.join(u' ').toStdString();
        EXPECT_TRUE(caminho.contains(u"edDataFinal"_s)) << tecla;
        EXPECT_TRUE(caminho.contains(u"btIr"_s)) << tecla;
    }
}
