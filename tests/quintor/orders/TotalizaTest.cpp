// The closing of an order on a real Firebird database (embedded, or the server of
// TOLM_FB_SERVER): totals dialog, freight, instalments, delivery lots, payment complement.

#include "../core/QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/orders/FechamentoPedido.h"
#include "quintor/orders/RegrasFechamento.h"
#include "quintor/orders/UInfLote.h"
#include "quintor/orders/ULotes.h"
#include "quintor/orders/U_CPP002.h"
#include "quintor/orders/U_CPP010.h"
#include "quintor/orders/uFrete.h"

#include "platform/ui/ActionList.h"
#include "platform/ui/DBCalcEdit.h"
#include "support/CamposNumericos.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/ErrorReporter.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/U_CPM001.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <map>

using namespace quintor;
using quintortest::QuintorTest;
using text::Currency;

namespace {

// Runs the closing of a sales order against a real database. SetUp seeds destinations, a customer,
// freight bands, payment conditions and types, banks and a sales rule; pedido() then leaves an
// order header in edit state with its lines posted. Most tests open TFTotalizaCupom through
// totaliza(), whose ModalScript answers each modal dialog in the expected order (totals, freight,
// lots, complement, messages), and the test fails if steps are left over or errors were recorded.
// Checks read both the in-memory header and, through guardado() and escalar(), what the database
// holds once the dialog returns. Other tests call the closing's free functions (ValidaFechamento,
// CalculaVencimentos, ValidaLotes, ParcelasPositivas) or build TfrmFrete, TFComplemento and
// TFrmLotes directly, without the totals dialog.
QString u(const char* t) { return QString::fromUtf8(t); }
// Amounts in the tests are written with a point as the decimal separator, for example "100.05".
// They are compared with Currency values from fields, while on-screen texts use the comma.
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }
// A NULL column becomes an empty Currency, so a total the closing never stored compares equal to
// Currency() in the checks.
Currency dinheiro(const QVariant& v) { return v.isNull() ? Currency() : Currency(v.toDouble()); }

class TotalizaTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, because every exec() and table used below goes
        // through it.
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        // The fixture's order 000001 is an order under entry (as the screen leaves it for F7),
        // stored line by line before its totals: most tests never finish it.
        m_pedidosIsentos << u("000001");
        // SC and BLUMENAU become the company's state and city. The payment complement later starts
        // a cheque's city from these values.
        exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC', CIDADE_EMPRESA = 'BLUMENAU'"));
        // Destination 001 "VENDA" carries the observation "MERCADORIA VENDIDA", which the finished
        // order copies into OBSERVACAO_NA_NOTA_FISCAL.
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO, OBSERVACAO_DESTINACAO) "
               "VALUES (1, '001', 'VENDA', '5101', 'S', 'MERCADORIA VENDIDA')"));
        // Destination 002 "AMOSTRA" is the non-sale destination the lot tests switch to, where the
        // minimum slip value does not apply.
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO, OBSERVACAO_DESTINACAO) "
               "VALUES (2, '002', 'AMOSTRA', '5911', 'S', 'AMOSTRA GRATIS')"));
        // KM_FRETE 120 puts this customer in the 100–150 km freight band, so the freight dialog
        // shows that band's minimum of 50,00.
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, CGC, INATIVO, KM_FRETE) "
               "VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', '11.222.333/0001-81', 'N', 120)"));
        int id = 1;
        // There are three freight bands, each with a rate and a minimum. Adjacent bands share no
        // kilometre value, so any distance from 0 up falls in exactly one band.
        for (auto [ini, fim, taxa, minimo] : {std::tuple{0, 99, 3.0, 30.0}, {100, 150, 2.0, 50.0}, {151, 99999, 1.5, 80.0}}) {
            exec(u("INSERT INTO VEN_TABFRETE (ID, KM_INICIAL, KM_FINAL, TAXA, VALOR_MINIMO) VALUES (:id, :i, :f, :t, :m)"),
                 {{u("id"), id++}, {u("i"), ini}, {u("f"), fim}, {u("t"), taxa}, {u("m"), minimo}});
        }
        // The SC ICMS rate of 17 % is the one the final-consumer case applies: 285,05 at 17 % is
        // 48,4585, stored as 48,46.
        exec(u("INSERT INTO VEN_ESTADOS (ID, UF, DESCRICAO, ALIQUOTA_DE_ICMS) VALUES (1, 'SC', 'SANTA CATARINA', 17)"));
        // Only CFOPs 5352 and 6352 exist, so the freight dialog refuses 9999 and accepts 5352.
        exec(u("INSERT INTO CAD_CFO (ID, CODIGO_FISCAL_DE_OPERACAO) VALUES (1, '5352')"));
        exec(u("INSERT INTO CAD_CFO (ID, CODIGO_FISCAL_DE_OPERACAO) VALUES (2, '6352')"));
        id = 1;
        // These are six payment conditions: code, description, instalment count, type (V, P or O)
        // and day composition. "02", "03" and "06" all have 3 instalments with different
        // compositions, and "06" pairs 3 instalments with a two-step composition so the count
        // mismatch can be tested.
        for (auto [cod, desc, n, tipo, comp] : {std::tuple{"01", "A VISTA", 1, "V", "0"}, {"02", "30/60/90", 3, "P", "30/60/90"},
                                                {"03", "30", 3, "P", "30"}, {"04", "30/60/90/120", 4, "P", "30/60/90/120"},
                                                {"05", "SEM PARCELAS", 1, "O", "0"}, {"06", "30/60", 3, "P", "30/60"}}) {
            // The ids restart at 1 for each table, because the id counter is reset before every
            // seeding loop.
            exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
                   "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (:id, :c, :d, :n, :t, :k, 'S')"),
                 {{u("id"), id++}, {u("c"), u(cod)}, {u("d"), u(desc)}, {u("n"), n}, {u("t"), u(tipo)}, {u("k"), u(comp)}});
        }
        id = 1;
        // These payment types include "DN" for money, "CH" for cheque and "CT" for card. The
        // complement clears the cheque fields when the type leaves "CH", and the closing refuses
        // change on "CT".
        for (auto [cod, desc] : {std::pair{"DN", "DINHEIRO"}, {"NP", "NOTA PROMISSORIA"}, {"CH", "CHEQUE"}, {"CT", "CARTAO"}}) {
            exec(u("INSERT INTO CAD_TPPAGTO (ID, TIPO_DO_PAGAMENTO, DESCRICAO_TIPO_PAGAMENTO) VALUES (:id, :c, :d)"),
                 {{u("id"), id++}, {u("c"), u(cod)}, {u("d"), u(desc)}});
        }
        // Bank codes are stored with three digits. The complement completes a typed "1" to "001"
        // and answers "999" with "Banco não encontrado!".
        exec(u("INSERT INTO CHE_BANCO (ID, CODIGO_BANCO, NOME_BANCO) VALUES (1, '001', 'BANCO DO BRASIL')"));
        exec(u("INSERT INTO CHE_BANCO (ID, CODIGO_BANCO, NOME_BANCO) VALUES (2, '237', 'BRADESCO')"));
        // Rule R1 marks months 3, 4 and 5, which become the lots dialog's MARÇO, ABRIL and MAIO
        // months for orders on this rule.
        exec(u("INSERT INTO VEN_VEN_REGC (ID, CODIGO_DA_REGRA, DESCRICAO_DA_REGRA, INATIVO, MES3, MES4, MES5) "
               "VALUES (1, 'R1', 'MARCO A MAIO', 'N', 'X', 'X', 'X')"));
        // These cached tables were opened before the rows above were inserted by SQL. Reopening
        // them makes the dialogs' lookups see the new destinations and payment types.
        for (const char* t : {"ibctbDestin", "ibctbTpPagto"}) {
            m_dm->tabela(u(t)).close();
            m_dm->tabela(u(t)).open();
        }
        // Company and representative codes must be set before CarregaParametros, which loads the
        // parameters for them.
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        m_dm->CarregaParametros();
        // The conditions table is opened after the seeding, so it sees the six conditions inserted
        // above.
        m_dm->tabela(u("ibctbCondPgto")).open();
    }

    // The header, the lines and the instalments of the order are the data module's tables that the
    // dialogs edit. Tests read them for in-memory state and use guardado() or escalar() for stored
    // state.
    db::Table& cab() { return m_dm->ibctbVEN_PedidoC(); }
    db::Table& itens() { return m_dm->ibctbVEN_PedidoG(); }
    db::Table& venc() { return m_dm->ibctbVEN_PedidoV(); }

    // One order line as written into VEN_PEDIDOG: the total price as decimal text, the ICMS rate,
    // the rate of reduction of the ICMS base and the IPI rate (0 for none).
    struct Linha
    {
        const char* total;
        double icms;
        double reducao;
        double ipi;
    };

    // An order in edit state, as the order screen leaves it for F7.
    void pedido(const std::vector<Linha>& linhas, double taxa = 0)
    {
        // Tables already open are left as they are, so an earlier test step or the fixture keeps
        // its cursors. The lot-notes and lots tables are opened here too, for the dialogs that
        // write to them.
        for (db::Table* t : {&cab(), &itens(), &venc(), &m_dm->tabela(u("ibctbVEN_PedidoD")), &m_dm->tabela(u("ibctbVEN_PedLote"))}) {
            if (!t->isActive()) {
                t->open();
            }
        }
        db::Table& h = cab();
        h.append();
        // The header's fields are set by name on the appended record. Only the fields the closing
        // reads are filled.
        auto poe = [&](const char* campo, const QVariant& v) { h.fieldByName(u(campo)).setValue(v); };
        poe("NUMERO_DO_PEDIDO", u("000001"));
        poe("CODIGO_DA_EMPRESA", u("0001"));
        poe("CODIGO", u("Z999"));
        poe("RAZAO_SOCIAL", u("LOJA AZUL"));
        poe("NOME_FANTASIA_EMITDEST", u("AZUL"));
        poe("CGC", u("11.222.333/0001-81"));
        poe("CIDADE", u("JOINVILLE"));
        poe("UF", u("SC"));
        poe("DATA_DE_EMISSAO", QDate(2024, 1, 15));
        poe("DATA_DE_ENTREGA", QDate(2024, 1, 31));
        poe("CODIGO_DA_DESTINACAO", u("001"));
        poe("DESCRICAO_DA_DESTINACAO", u("VENDA"));
        poe("FORMA_DE_PAGAMENTO", u("DN"));
        poe("COMISSAO_DO_REPRESENTANTE", 5.0);
        poe("SITUACAO_DO_PEDIDO", u("ABERTO"));
        poe("CODIGO_DA_REGRA", u("R1"));
        // A rate of 0 leaves TAXA_DE_DESCONTO untouched instead of writing 0, so the dialog starts
        // with no discount rate.
        if (taxa > 0) {
            poe("TAXA_DE_DESCONTO", taxa);
        }
        // The header is posted before the lines are appended, so the lines belong to an existing
        // order number.
        h.post();
        int item = 1;
        for (const Linha& l : linhas) {
            db::Table& g = itens();
            g.append();
            g.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
            g.fieldByName(u("ITEM_DO_PEDIDO")).setAsInteger(item++);
            g.fieldByName(u("CODIGO_DO_ITEM")).setAsString(u("000001000%1").arg(item));
            g.fieldByName(u("TIPO_DO_ITEM")).setAsString(u("P"));
            g.fieldByName(u("PRECO_TOTAL")).setAsCurrency(c(l.total));
            g.fieldByName(u("TRIBUTACAO_DE_ICMS")).setAsString(u("D"));
            g.fieldByName(u("ALIQUOTA_DE_ICMS")).setAsFloat(l.icms);
            g.fieldByName(u("ALIQUOTA_REDUZIDA_BCICMS")).setAsFloat(l.reducao);
            // IPI taxation is marked only on lines with a rate, so the other lines carry no IPI
            // fields at all.
            if (l.ipi > 0) {
                g.fieldByName(u("TRIBUTACAO_DE_IPI")).setAsString(u("D"));
                g.fieldByName(u("ALIQUOTA_DE_IPI")).setAsFloat(l.ipi);
            }
            g.post();
        }
        // After the lines are posted the header goes back into edit mode and gets the merchandise
        // total summed from its lines. The order is then unposted, as the order screen hands it to
        // the totals dialog.
        h.edit();
        h.fieldByName(u("VALOR_MERCADORIA")).setAsCurrency(SomaImpostos(LinhasImposto(itens())).mercadoria);
    }

    // This is order A, with merchandise 250,05 (100,05 + 100,05 + 49,95) and a default 10 %
    // discount rate. The tests expect a discount of 25,00, a net value of 225,05, IPI of 10,00 and
    // a note of 235,05 before freight.
    void pedidoA(double taxa = 10) { pedido({{"100.05", 18, 0, 5}, {"100.05", 18, 0, 0}, {"49.95", 12, 20, 10}}, taxa); }

    // Reads a header column from the database rather than from the header table, so it shows only
    // what a closing actually stored. A NULL result means the total was never written.
    Currency guardado(const char* coluna)
    {
        return dinheiro(escalar(u("SELECT %1 FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000001'").arg(u(coluna))));
    }

    // Runs the totals dialog with the script's steps after the dialog's own.
    int totaliza(ui::ModalScript& s, TTipoDestinacao tipo = TTipoDestinacao::tdVenda)
    {
        // The scope hands the script to every modal run until it ends. Each expected dialog or
        // message is then answered by the script instead of waiting for a user.
        ui::ScriptScope scope(s);
        TFTotalizaCupom dialogo(tipo);
        // The dialog's own result is returned: Accepted when F12 finished the order, Rejected when
        // F2 or reject() left it.
        const int r = ui::ModalRunner::exec(dialogo);
        // If any scripted dialog never appeared, the test fails here and the remaining steps are
        // printed.
        EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        return r;
    }

    // Every "FTotalizaCupom" step receives the dialog as a QDialog, so the cast gives access to
    // its actions and shown values.
    static TFTotalizaCupom& T(QDialog& d) { return static_cast<TFTotalizaCupom&>(d); }
};

TEST_F(TotalizaTest, ExemploA_TotaisFreteEFinalizacaoGuardamCentavos)
{
    pedidoA();
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        TFTotalizaCupom& t = T(d);
        EXPECT_EQ(d.windowTitle(), u("Totalizar: VENDA"));
        // The shown values are formatted with a comma and two places, and they are the header's
        // totals just after the dialog opened.
        EXPECT_EQ(t.valorMostrado(u("VALOR_MERCADORIA")), u("250,05"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_MERCADORIA_LIQUIDO")), u("225,05"));
        // The shown ICMS base is 216,05, while the closing later stores 216,06 from the per-line
        // values. The two are rounded at different points.
        EXPECT_EQ(t.valorMostrado(u("VALOR_BCICMS")), u("216,05"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_ICMS")), u("36,73"));   // 32,4162 + 4,31568, rounded once
        EXPECT_EQ(t.valorMostrado(u("VALOR_IPI")), u("10,00"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_NOTA_FISCAL")), u("235,05"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_BCSUBSTITUICAO_ICMS")), u("225,05"));
        EXPECT_EQ(cab().fieldByName(u("VALOR_DESCONTO")).asCurrency(), c("25.00"));
        EXPECT_EQ(cab().fieldByName(u("VALOR_DO_DESCONTO")).asCurrency(), c("25.00"));
        // The rate is shown with its percent sign. 10 % of 250,05 is 25,005, which gives the 25,00
        // discount checked just above.
        EXPECT_EQ(t.TxDescto(), u("10,00 %"));
        // The freight action opens "frmFrete" (the next script step) and applies its result to the
        // header before these checks run.
        t.actFreteExecute();
        EXPECT_EQ(cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).asString(), u("+"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_DO_FRETE")), u("50,00"));
        // The freight is added to the note: 235,05 + 50,00 = 285,05. The ICMS base grows by the
        // same 50,00, and the ICMS by 50,00 at the freight's 12 %, that is 6,00.
        EXPECT_EQ(t.valorMostrado(u("VALOR_NOTA_FISCAL")), u("285,05"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_BCICMS")), u("266,05"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_ICMS")), u("42,73"));
        // Choosing condition "02" fills the instalment count (3) from the condition at once,
        // before any calculation.
        cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("02"));
        EXPECT_EQ(cab().fieldByName(u("NUMERO_DE_PARCELAS")).asInteger(), 3);
        t.actCalculaVencimentosExecute();
        // The instalments are spread over the note with freight: 285,05 / 3 gives 95,01, 95,01 and
        // 95,03, the last taking the remaining cents.
        EXPECT_DOUBLE_EQ(t.VrVenctos(), 285.05);
        t.actFecharExecute();
    });
    s.expect(u("frmFrete")).run([](QDialog& d) {
        auto& f = static_cast<TfrmFrete&>(d);
        // Index 0 of the inclusion combo is the choice that adds the freight to the note, stored
        // as "+" on the header.
        d.findChild<QComboBox*>(u("cbFrete_Incluso_na_Nota"))->setCurrentIndex(0);
        // The distance comes from the customer's KM_FRETE and the minimum from the band 100–150
        // seeded in SetUp.
        EXPECT_EQ(d.findChild<QLineEdit*>(u("edtKm_Frete"))->text(), u("120"));
        EXPECT_EQ(d.findChild<QLineEdit*>(u("edtValor_Minimo_Frete"))->text(), u("50,00"));
        d.findChild<QLineEdit*>(u("edtAliquota_BCFrete_Nota"))->setText(u("2"));
        // The exit handler recalculates the freight from the rate. 2 % of the merchandise is far
        // below the band's minimum, so the value stays 50,00.
        f.edtAliquota_BCFrete_NotaExit();
        EXPECT_EQ(d.findChild<QLineEdit*>(u("edtValor_do_Frete"))->text(), u("50,00"));
        d.findChild<QLineEdit*>(u("edtAliquota_de_ICMS_Frete"))->setText(u("12"));
        d.findChild<QLineEdit*>(u("edtCFO_Frete"))->setText(u("5352"));
        // OK writes the freight into the header and closes the dialog. CFOP 5352 exists in
        // CAD_CFO, so it is accepted.
        f.btnOkClick();
    });
    // Acceptance means F12 went through: totals, instalments and customer statistics were all
    // written to the database.
    EXPECT_EQ(totaliza(s), int(QDialog::Accepted));

    // Stored: the split's lines and the header's ICMS from the cut line values.
    auto linha = [&](int item, const char* col) {
        // Reads one line column from the database, keyed by the line's item number.
        return dinheiro(escalar(u("SELECT %1 FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000001' AND ITEM_DO_PEDIDO = :i").arg(u(col)),
                                {{u("i"), item}}));
    };
    // The 25,00 discount is split over the lines: 10,00, 10,00 and 5,00 for the line of 49,95.
    EXPECT_EQ(linha(1, "VALOR_DESCONTO_TOTAL"), c("10.00"));
    EXPECT_EQ(linha(2, "VALOR_DESCONTO_TOTAL"), c("10.00"));
    EXPECT_EQ(linha(3, "VALOR_DESCONTO_TOTAL"), c("5.00"));
    EXPECT_EQ(linha(1, "VALOR_DO_ICMS"), c("16.20"));
    EXPECT_EQ(linha(2, "VALOR_DO_ICMS"), c("16.20"));
    EXPECT_EQ(linha(3, "VALOR_DO_ICMS"), c("4.31"));
    // The stored base and ICMS are sums of the per-line values cut to cents, so they differ from
    // the shown 216,05 and 36,73.
    EXPECT_EQ(guardado("VALOR_BCICMS"), c("216.06"));
    EXPECT_EQ(guardado("VALOR_ICMS"), c("36.71"));
    // For a sale these two columns are left NULL, even though the dialog showed a value for
    // VALOR_BCSUBSTITUICAO_ICMS.
    EXPECT_EQ(guardado("VALOR_BCSUBSTITUICAO_ICMS"), Currency());
    EXPECT_EQ(guardado("VALOR_SUBSTITUICAO_ICMS"), Currency());
    EXPECT_EQ(guardado("VALOR_NOTA_FISCAL"), c("285.05"));
    EXPECT_EQ(guardado("VALOR_DO_FRETE"), c("50.00"));
    EXPECT_EQ(escalar(u("SELECT OBSERVACAO_NA_NOTA_FISCAL FROM VEN_PEDIDOC")).toString(), u("MERCADORIA VENDIDA"));
    // Instalments of F4 from the delivery date.
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV")).toInt(), 3);
    // The last instalment takes the leftover cents of 285,05 split three ways.
    EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR FROM VEN_PEDIDOV WHERE SEQUENCIA = '03'"))), c("95.03"));
    // The first due date is 30 days after the delivery date of 2024-01-31. 2024 is a leap year, so
    // that day is 2024-03-01.
    EXPECT_EQ(escalar(u("SELECT DATA FROM VEN_PEDIDOV WHERE SEQUENCIA = '01'")).toDate(), QDate(2024, 3, 1));
    // Customer statistics.
    EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR_DA_ULTIMA_COMPRA FROM CAD_FICHACLI WHERE CODIGO = 'Z999'"))), c("285.05"));
    // The first purchase date is the order's emission date, not the date the test runs.
    EXPECT_EQ(escalar(u("SELECT DATA_DA_PRIMEIRA_COMPRA FROM CAD_FICHACLI WHERE CODIGO = 'Z999'")).toDate(), QDate(2024, 1, 15));
}

TEST_F(TotalizaTest, ConsumidorFinalNaFaixaDoFrete)
{
    // This test calls the closing's free functions on the header directly, without opening the
    // dialog.
    pedidoA();
    db::Table& h = cab();
    // A final consumer makes the whole note the ICMS base: 235,05 + 50,00 of freight = 285,05,
    // taxed at the 17 % of SC.
    h.fieldByName(u("CONSUMIDOR_FINAL")).setAsString(u("S"));
    DadosFrete f;
    f.somaNaNota = true;
    f.aplicar = 2;
    f.valor = c("50.00");
    f.aliquotaIcms = 12;
    f.cfo = u("5352");
    // The freight is written before the discount calculation, so CalculaDescontoPedido includes it
    // in the note and the base.
    GravaFrete(h, f);
    const Baldes b = SomaImpostos(LinhasImposto(itens()));
    CalculaDescontoPedido(h, b);
    EXPECT_EQ(h.fieldByName(u("VALOR_NOTA_FISCAL")).asCurrency(), c("285.05"));
    EXPECT_EQ(h.fieldByName(u("VALOR_BCICMS")).asCurrency(), c("285.05"));
    EXPECT_EQ(h.fieldByName(u("VALOR_ICMS")).asCurrency(), c("48.46"));
}

TEST_F(TotalizaTest, ExemploB_VencimentosNoFechamentoSemF4)
{
    pedidoA();
    // Condition "03" has composition "30" and 3 instalments, so the single step of 30 days repeats
    // for each instalment.
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("03"));
    ui::ModalScript s;
    // F12 is pressed at once, with no F4 first. The closing must then generate the instalments
    // itself.
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) { T(d).actFecharExecute(); });
    EXPECT_EQ(totaliza(s), int(QDialog::Accepted));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV")).toInt(), 3);
    // These dates are counted from the emission date 2024-01-15: +30 is Feb 14, +60 is Mar 15 and
    // +90 is Apr 14.
    const QDate datas[] = {QDate(2024, 2, 14), QDate(2024, 3, 15), QDate(2024, 4, 14)};
    const char* valores[] = {"78.35", "78.35", "78.35"};   // 235,05 / 3 without freight
    for (int k = 1; k <= 3; ++k) {
        const QString seq = u("0%1").arg(k);
        EXPECT_EQ(escalar(u("SELECT DATA FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}}).toDate(), datas[k - 1]);
        EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}})), c(valores[k - 1]));
        // Each stored day count is 30 times the sequence number, matching the dates above.
        EXPECT_EQ(escalar(u("SELECT NUMERO_DE_DIAS FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}}).toInt(), 30 * k);
    }
}

TEST_F(TotalizaTest, ExemploB_F4MensalComComissao)
{
    pedidoA();
    // The freight is set directly on the header ("+" with 12 % ICMS), so the instalments split a
    // note of 285,05 without the freight dialog.
    cab().fieldByName(u("ALIQUOTA_BCFRETE_NOTA")).setAsFloat(2);
    cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).setAsString(u("+"));
    cab().fieldByName(u("ALIQUOTA_DE_ICMS_FRETE")).setAsFloat(12);
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("03"));
    // With DATAS_VENCIMENTOS "F" the due dates fall at month ends (Feb 29, Mar 31, Apr 30) and
    // NUMERO_DE_DIAS stays NULL.
    Parametros().DATAS_VENCIMENTOS = u("F");
    // This makes F4 store a commission on each instalment: 5 % of 95,01 and of 95,03 both give
    // 4,75.
    Parametros().CALCULA_COMISSAO_VENCTO = u("S");
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        T(d).actCalculaVencimentosExecute();
        // F2 leaves the dialog Rejected, but the instalments F4 generated are already in the
        // database.
        T(d).actVoltarExecute();
    });
    EXPECT_EQ(totaliza(s), int(QDialog::Rejected));
    const QDate datas[] = {QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)};
    const char* valores[] = {"95.01", "95.01", "95.03"};
    for (int k = 1; k <= 3; ++k) {
        const QString seq = u("0%1").arg(k);
        EXPECT_EQ(escalar(u("SELECT DATA FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}}).toDate(), datas[k - 1]);
        EXPECT_TRUE(escalar(u("SELECT NUMERO_DE_DIAS FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}}).isNull());
        EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}})), c(valores[k - 1]));
        EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR_DA_COMISSAO FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}})), c("4.75"));
    }
    // F2 leaves the header in edit state on the order screen.
    EXPECT_TRUE(cab().isEditing());
}

TEST_F(TotalizaTest, ComposicaoInvalidaNaoMudaNadaEContagemQueNaoConfereParaOFechamento)
{
    pedidoA();
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("02"));
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        T(d).actCalculaVencimentosExecute();
        // "30//60" has an empty step between the slashes. The second F4 shows the format message
        // and leaves the instalments of the first F4 in place.
        cab().fieldByName(u("COMPOSICAO_DE_DIAS")).setAsString(u("30//60"));
        T(d).actCalculaVencimentosExecute();
        cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("06"));   // "30/60" with 3
        // The instalments are deleted around the cursor (closed, deleted by SQL, reopened), so F12
        // must regenerate them from condition "06".
        venc().close();
        exec(u("DELETE FROM VEN_PEDIDOV"));
        venc().open();
        // F12 refuses because the count 3 does not match the two steps of "30/60". F2 then leaves,
        // so nothing is finished.
        T(d).actFecharExecute();
        T(d).actVoltarExecute();
    });
    // The messages come in the order the actions raise them: first the bad composition, then the
    // count mismatch.
    s.expect(u("Mensagens"), u("Formato da Composicao de Dias Invalido !")).press(u("&Ok"));
    s.expect(u("Mensagens"), u("Número de parcelas não confere com composição de dias!")).press(u("&Ok"));
    totaliza(s);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV")).toInt(), 0);
    EXPECT_EQ(guardado("VALOR_ICMS"), Currency());   // nothing stored by the refused finish
}

TEST_F(TotalizaTest, ChecagensDoFechamentoEmOrdem)
{
    pedidoA();
    db::Table& h = cab();
    // The totals are calculated once, so the cases start from a header with a real note value.
    CalculaDescontoPedido(h, SomaImpostos(LinhasImposto(itens())));
    // Each case names a change to the header, the destination type, an installation code and the
    // message expected first. An empty message means the closing must pass.
    struct Caso
    {
        const char* descricao;
        std::function<void()> prepara;
        TTipoDestinacao tipo;
        const char* instalacao;
        const char* mensagem;
    } casos[] = {
        {"sem condição", [] {}, TTipoDestinacao::tdVenda, "", "Informe a condição de pagamento !"},
        {"7323 sem condição", [] {}, TTipoDestinacao::tdVenda, "7323", ""},
        {"7322 sem observação", [&] { h.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01")); },
         TTipoDestinacao::tdVenda, "7322", "Informe a observação do Pedido !"},
        {"DIVERSOS a prazo",
         [&] {
             h.fieldByName(u("NOME_FANTASIA_EMITDEST")).setAsString(u("Diversos"));
             h.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("02"));
         },
         TTipoDestinacao::tdVenda, "", "Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"},
        {"DIVERSOS a vista", [&] { h.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01")); }, TTipoDestinacao::tdVenda, "", ""},
        {"total zero venda", [&] { h.fieldByName(u("VALOR_NOTA_FISCAL")).setAsFloat(0); }, TTipoDestinacao::tdVenda, "",
         "Esta Venda não poderá ser Finalizada !\r\nTotal das Mercadorias = 0,00 !"},
        {"total zero troca", [&] { h.fieldByName(u("VALOR_BCSUBSTITUICAO_ICMS")).setAsFloat(0); }, TTipoDestinacao::tdTroca, "", ""},
        {"total zero consignado", [] {}, TTipoDestinacao::tdConsignado, "", ""},
        {"total zero orçamento", [] {}, TTipoDestinacao::tdOrcamento, "", "Esta Venda não poderá ser Finalizada !"},
        {"desconto negativo", [&] { h.fieldByName(u("VALOR_DO_DESCONTO")).setAsFloat(-1); }, TTipoDestinacao::tdTroca, "",
         "Valor Desconto inválido!"},
        {"recebido zero", [&] {
             h.fieldByName(u("VALOR_DO_DESCONTO")).setAsFloat(0);
             h.fieldByName(u("VALOR_NOTA_FISCAL")).setAsFloat(10);
         },
         TTipoDestinacao::tdVenda, "", "Valor Recebido inválido!"},
        {"troco negativo", [&] {
             h.fieldByName(u("VALOR_BCSUBSTITUICAO_ICMS")).setAsFloat(10);
             h.fieldByName(u("VALOR_SUBSTITUICAO_ICMS")).setAsFloat(-1);
         },
         TTipoDestinacao::tdVenda, "", "Valor do Troco inválido verificar !"},
        {"troco no cartão", [&] {
             h.fieldByName(u("VALOR_SUBSTITUICAO_ICMS")).setAsFloat(1);
             h.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("CT"));
         },
         TTipoDestinacao::tdVenda, "", "Valor do Troco inválido para cartão, verificar !"},
    };
    // The preparations accumulate: each case runs on the header left by the cases before it, so
    // their order is part of the test.
    for (const Caso& k : casos) {
        k.prepara();
        const auto r = ValidaFechamento(h, k.tipo, u(k.instalacao));
        // An empty expected message means ValidaFechamento must return nothing. Otherwise only the
        // beginning of its text is compared, since some messages go on with more detail.
        if (QByteArray(k.mensagem).isEmpty()) {
            EXPECT_FALSE(r.has_value()) << k.descricao << ": " << (r ? r->mensagem.toStdString() : std::string());
        } else {
            ASSERT_TRUE(r.has_value()) << k.descricao;
            EXPECT_TRUE(r->mensagem.startsWith(u(k.mensagem))) << k.descricao << ": " << r->mensagem.toStdString();
        }
    }
}

TEST_F(TotalizaTest, ExemploC_LotesMensaisDa7323)
{
    // With installation 7323, F12 asks for delivery lots instead of instalments, and no
    // VEN_PEDIDOV rows are written.
    Sys().Sys_Cod_Cliente = u("7323");
    pedido({{"8000.00", 0, 0, 0}});
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) { T(d).actFecharExecute(); });
    s.expect(u("FrmLotes")).run([&](QDialog& d) {
        auto& l = static_cast<TFrmLotes&>(d);
        // The three months come from rule R1, marked for months 3 to 5.
        ASSERT_EQ(l.plano().size(), 3u);
        EXPECT_EQ(l.plano()[0].lote.nomeMes, u("MARÇO"));
        EXPECT_EQ(l.plano()[2].lote.nomeMes, u("MAIO"));
        for (int i = 0; i < 3; ++i) {
            l.setSelecionado(i, true);
        }
        // The calculation splits 8000,00 over the ticked months: 2666,66 for the first and 2666,67
        // for each of the others, leaving nothing to schedule.
        l.actCalcularLoteExecute();
        EXPECT_EQ(l.plano()[0].lote.valorMes, c("2666.66"));
        EXPECT_EQ(l.plano()[1].lote.valorMes, c("2666.67"));
        EXPECT_EQ(l.plano()[2].lote.valorMes, c("2666.67"));
        EXPECT_EQ(l.textoAProgramar(), u("R$ 0,00"));
        for (int i = 0; i < 3; ++i) {
            // Four slips per month give 666,66 (2666,66 / 4 = 666,665) and 666,67 (2666,67 / 4 =
            // 666,6675). The condition becomes "04", the one with 4 instalments.
            l.setNumeroParcelas(i, 4);
        }
        EXPECT_EQ(l.plano()[0].lote.valorParcela, c("666.66"));
        EXPECT_EQ(l.plano()[1].lote.valorParcela, c("666.67"));
        EXPECT_EQ(l.plano()[0].lote.condicao, u("04"));
        EXPECT_EQ(l.plano()[0].composicao, u("30/60/90/120"));
        // Closing the lots stores one VEN_PEDLOTE row per ticked month and lets F12 go on.
        l.actFecharLotesExecute();
    });
    EXPECT_EQ(totaliza(s), int(QDialog::Accepted));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDLOTE WHERE NUMERO_DO_PEDIDO = '000001'")).toInt(), 3);
    EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR_MES FROM VEN_PEDLOTE WHERE MES = '03'"))), c("2666.66"));
    EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR_PARCELA FROM VEN_PEDLOTE WHERE MES = '04'"))), c("666.67"));
    EXPECT_EQ(escalar(u("SELECT NOME_MES FROM VEN_PEDLOTE WHERE MES = '05'")).toString(), u("MAIO"));
    // 7323: no instalments.
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV")).toInt(), 0);
}

// Regression: an order whose sales rule was marked inactive afterwards was offered no month in
// the lots dialog, so "A PROGRAMAR" never reached zero and the order could never be finished. The
// order's own rule gives its months (March to May), inactive or not: 9000,00 over three months is
// 3000,00 each, in three instalments of 1000,00.
TEST_F(TotalizaTest, LotesDaRegraDoPedidoMesmoInativaPermitemFinalizar)
{
    Sys().Sys_Cod_Cliente = u("7323");
    // The rule is made inactive before the order is built. Its months must still be offered,
    // because they come from the order's own rule.
    exec(u("UPDATE VEN_VEN_REGC SET INATIVO = 'S' WHERE CODIGO_DA_REGRA = 'R1'"));
    // 9000,00 divides evenly into three months of 3000,00, so each month with 3 slips gets slips
    // of 1000,00.
    pedido({{"9000.00", 0, 0, 0}});
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) { T(d).actFecharExecute(); });
    s.expect(u("FrmLotes")).run([&](QDialog& d) {
        auto& l = static_cast<TFrmLotes&>(d);
        ASSERT_EQ(l.plano().size(), 3u);
        EXPECT_EQ(l.plano()[0].lote.mes, u("03"));
        EXPECT_EQ(l.plano()[1].lote.nomeMes, u("ABRIL"));
        EXPECT_EQ(l.plano()[2].lote.mes, u("05"));
        for (int i = 0; i < 3; ++i) {
            l.setSelecionado(i, true);
        }
        l.actCalcularLoteExecute();
        EXPECT_EQ(l.textoAProgramar(), u("R$ 0,00"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(l.plano()[i].lote.valorMes, c("3000.00")) << i;
            l.setNumeroParcelas(i, 3);
        }
        l.actFecharLotesExecute();
    });
    EXPECT_EQ(totaliza(s), int(QDialog::Accepted));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDLOTE WHERE NUMERO_DO_PEDIDO = '000001'")).toInt(), 3);
    EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR_PARCELA FROM VEN_PEDLOTE WHERE MES = '05'"))), c("1000.00"));
}

TEST_F(TotalizaTest, LotesRecusamMinimosSoParaVendaEF2GuardaOPlano)
{
    // The order stays under entry, never finished (its lines stored, its totals not yet).
    m_pedidosIsentos << u("000001");
    Sys().Sys_Cod_Cliente = u("7323");
    pedido({{"2400.00", 0, 0, 0}});
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        // F12 opens the lots dialog first. F2 runs only after the lots dialog's script step has
        // returned, and it leaves the order unfinished.
        T(d).actFecharExecute();
        T(d).actVoltarExecute();
    });
    s.expect(u("FrmLotes")).run([&](QDialog& d) {
        auto& l = static_cast<TFrmLotes&>(d);
        // Only April is ticked, so the whole 2400,00 goes to it when the calculation runs.
        l.setSelecionado(1, true);
        l.setValorMes(0, c("100.00"));   // an unticked month takes no value
        EXPECT_EQ(l.plano()[0].lote.valorMes, Currency());
        l.actCalcularLoteExecute();
        // Six slips of 400,00 are below the sale minimum of 500,00. Closing the lots raises the
        // message scripted further down and keeps the dialog open.
        l.setNumeroParcelas(1, 6);
        EXPECT_EQ(l.plano()[1].lote.valorParcela, c("400.00"));
        l.actFecharLotesExecute();
        // Unticking the month returns its value to the amount still to schedule, shown as the
        // whole 2400,00.
        l.setSelecionado(1, false);
        EXPECT_EQ(l.textoAProgramar(), u("R$ 2.400,00"));
        l.setSelecionado(1, true);
        l.setValorMes(1, c("2400.00"));
        l.setNumeroParcelas(1, 6);
        // F2 stores the plan as it stands (April, 2400,00, 6 slips) without finishing, and returns
        // to the totals dialog.
        l.actVoltarExecute();
    });
    s.expect(u("Mensagens"), u("Valor do Boleto não pode ser menor que [R$ 500,00] !")).press(u("&Ok"));
    EXPECT_EQ(totaliza(s), int(QDialog::Rejected));
    // F2 stores the plan as it stands; the finish stopped.
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDLOTE")).toInt(), 1);
    EXPECT_EQ(escalar(u("SELECT NUMERO_DE_PARCELAS FROM VEN_PEDLOTE WHERE MES = '04'")).toInt(), 6);
    EXPECT_EQ(guardado("VALOR_ICMS"), Currency());

    // Another destination: the minimums do not apply, the condition does (none has 6 instalments).
    cab().fieldByName(u("DESCRICAO_DA_DESTINACAO")).setAsString(u("AMOSTRA"));
    // A new lots dialog on the same header rereads the stored plan: April is ticked and March is
    // not.
    TFrmLotes l(cab(), m_dm->tabela(u("ibctbVEN_PedLote")));
    ASSERT_EQ(l.plano().size(), 3u);
    EXPECT_TRUE(l.plano()[1].lote.selecionado);
    EXPECT_FALSE(l.plano()[0].lote.selecionado);
    ui::ModalScript m;
    m.expect(u("Mensagens"), u("Informe o Prazo de Pagamento do mês de ABRIL !")).press(u("&Ok"));
    ui::ScriptScope scope(m);
    // Under AMOSTRA the slip minimum is skipped, but the month still needs a condition. No
    // condition has 6 instalments, so validation fails.
    EXPECT_FALSE(l.ValidaLotes());
    // Four slips match condition "04", so validation then passes with no message.
    l.setNumeroParcelas(1, 4);
    EXPECT_TRUE(l.ValidaLotes());
    EXPECT_FALSE(m.hasSteps());
}

// Regression: a month's number of slips changed after its condition came kept the old condition
// (5 slips of 1.000,00 under "30/60/90/120"), and 0 slips kept the old slip value (0 slips of
// 1.250,00); F12 stored both. The condition follows the count: one no condition has clears it,
// 0 clears the slip value and the condition, and F12 asks for the month's condition.
TEST_F(TotalizaTest, LoteComParcelasSemCondicaoPerdeACondicaoEZeroLimpaOValor)
{
    // The order stays under entry, never finished (its lines stored, its totals not yet).
    m_pedidosIsentos << u("000001");
    Sys().Sys_Cod_Cliente = u("7323");
    pedido({{"5000.00", 0, 0, 0}});
    // Under AMOSTRA the slip minimum does not apply, so only the count-to-condition rule is tested
    // here.
    cab().fieldByName(u("DESCRICAO_DA_DESTINACAO")).setAsString(u("AMOSTRA"));
    const struct
    {
        int parcelas;
        const char* valorParcela;   // by hand: 5.000,00 / slips
    } casos[] = {{5, "1000.00"}, {0, "0.00"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.parcelas);
        TFrmLotes l(cab(), m_dm->tabela(u("ibctbVEN_PedLote")));
        ASSERT_EQ(l.plano().size(), 3u);
        ASSERT_EQ(l.plano()[1].lote.nomeMes, u("ABRIL"));
        l.setSelecionado(1, true);
        l.setValorMes(1, c("5000.00"));
        // Four slips pick condition "04" and its composition, and the slip value becomes 5000,00 /
        // 4 = 1250,00.
        l.setNumeroParcelas(1, 4);
        EXPECT_EQ(l.plano()[1].lote.valorParcela, c("1250.00"));
        EXPECT_EQ(l.plano()[1].lote.condicao, u("04"));
        EXPECT_EQ(l.plano()[1].composicao, u("30/60/90/120"));
        // 5 slips match no condition, and 0 slips must clear the slip value. In both cases the
        // condition, composition and description must be emptied.
        l.setNumeroParcelas(1, k.parcelas);
        EXPECT_EQ(l.plano()[1].lote.valorParcela, c(k.valorParcela));
        EXPECT_EQ(l.plano()[1].lote.condicao, QString());
        EXPECT_EQ(l.plano()[1].composicao, QString());
        EXPECT_EQ(l.plano()[1].descricaoCondicao, QString());
        ui::ModalScript m;
        m.expect(u("Mensagens"), u("Informe o Prazo de Pagamento do mês de ABRIL !")).press(u("&Ok"));
        ui::ScriptScope scope(m);
        // With no condition on a ticked month, validation asks for the month's payment term.
        EXPECT_FALSE(l.ValidaLotes());
        EXPECT_FALSE(m.hasSteps());
    }
}

// Regression: "Nº Parcelas" took 120 (stored as 120 instalments numbered "01" to "99" and then
// "10" and "11" again) and 200.000 froze F4 for minutes. The field refuses a count above 99 with a
// message, the header keeps its count, and neither generator makes more than 99.
TEST_F(TotalizaTest, MaisDe99ParcelasRecusadasNoCampo)
{
    // The order stays under entry, never finished (its lines stored, its totals not yet).
    m_pedidosIsentos << u("000001");
    pedido({{"1200.00", 0, 0, 0}});
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("03"));
    cab().fieldByName(u("NUMERO_DE_PARCELAS")).setAsInteger(3);
    // The dialog is built without running it, so its count field can be typed into directly.
    TFTotalizaCupom t(TTipoDestinacao::tdVenda, nullptr);
    auto* campo = t.findChild<ui::DBTextEdit*>(u("cxDBedtNUMERO_DE_PARCELAS"));
    ASSERT_NE(campo, nullptr);
    // "200.000" is among the refused entries, along with 100 and 120.
    for (const char* digitado : {"100", "120", "200.000"}) {
        SCOPED_TRACE(digitado);
        QString dito;
        // The error hook is swapped for one that records the message. The previous hook is put
        // back after each case.
        auto anterior = ui::defineMostraErro([&](const QString& texto) { dito = texto; });
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, u(digitado));
        // updateRecord fails for counts above 99, and the header keeps its earlier 3 while the
        // field shows it again.
        EXPECT_FALSE(campo->updateRecord());
        ui::defineMostraErro(anterior);
        EXPECT_EQ(dito, u("O número de parcelas não pode passar de 99 !"));
        EXPECT_EQ(cab().fieldByName(u("NUMERO_DE_PARCELAS")).asInteger(), 3);
        EXPECT_EQ(campo->text(), u("3"));
    }
    campo->selectAll();
    QTest::keyClicks(campo, u("99"));
    // 99 is the highest count the field takes.
    EXPECT_TRUE(campo->updateRecord());
    EXPECT_EQ(cab().fieldByName(u("NUMERO_DE_PARCELAS")).asInteger(), 99);
    // However a count comes (a condition of the head office, say), no generator makes 100.
    EntradaVencimentos e;
    e.valorNota = c("1200.00");
    // 120 instalments on composition "30" must be refused by both generators with the same
    // message, whatever the count's source.
    e.numeroParcelas = 120;
    e.composicao = u("30");
    e.dataBase = QDate(2024, 1, 15);
    QString erro;
    EXPECT_FALSE(GeraVencimentos(e, &erro).has_value());
    EXPECT_EQ(erro, u("O número de parcelas não pode passar de 99 !"));
    erro.clear();
    EXPECT_FALSE(CalculaVencimentos(e, &erro).has_value());
    EXPECT_EQ(erro, u("O número de parcelas não pode passar de 99 !"));
    e.numeroParcelas = 99;
    const auto feitas = CalculaVencimentos(e, &erro);
    ASSERT_TRUE(feitas.has_value());
    // 99 instalments are generated with sequences "01" to "99", the last being "99".
    EXPECT_EQ(feitas->size(), 99u);
    EXPECT_EQ(feitas->back().sequencia, u("99"));
}

TEST_F(TotalizaTest, NotasDeLoteNumeradasPelaMaiorSequencia)
{
    pedidoA();
    db::Table& notas = m_dm->tabela(u("ibctbVEN_PedidoD"));
    // The lot-notes dialog writes into VEN_PEDIDOD for the header's order.
    TFrmInfLote d(cab(), notas);
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Informe o Lote e a Condição de Pagamento !")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        // A lot without a condition is refused with the message, and nothing is stored.
        d.cxMemLote()->setText(u("L1"));
        d.cxButton1Click();
        EXPECT_FALSE(s.hasSteps());
    }
    d.cxMemCondPagto()->setText(u("30 DIAS"));
    d.cxButton1Click();
    // "A0" sorts before "L1", yet gets sequence 02: sequences continue from the highest stored
    // one, not from the sort order.
    d.cxMemLote()->setText(u("A0"));   // sorts before L1
    d.cxMemCondPagto()->setText(u("60 DIAS"));
    d.cxButton1Click();
    d.cxMemLote()->setText(u("B0"));
    d.cxMemCondPagto()->setText(u("90 DIAS"));
    d.cxButton1Click();
    EXPECT_EQ(escalar(u("SELECT SEQUENCIA FROM VEN_PEDIDOD WHERE DESCRICAO_NUM_LOTE = 'L1'")).toString(), u("01"));
    EXPECT_EQ(escalar(u("SELECT SEQUENCIA FROM VEN_PEDIDOD WHERE DESCRICAO_NUM_LOTE = 'A0'")).toString(), u("02"));
    EXPECT_EQ(escalar(u("SELECT SEQUENCIA FROM VEN_PEDIDOD WHERE DESCRICAO_NUM_LOTE = 'B0'")).toString(), u("03"));
    // After each add the lot field is emptied, ready for the next note.
    EXPECT_TRUE(d.cxMemLote()->text().isEmpty());
}

// The lot notes by keys: Enter from "Observação" reaches "Adicionar" (Enter presses it), the
// buttons have their letters, and the stored notes come after the buttons, so typing for the next
// note never lands in a stored one.
TEST_F(TotalizaTest, NotasDeLotePeloTeclado)
{
    pedidoA();
    db::Table& notas = m_dm->tabela(u("ibctbVEN_PedidoD"));
    TFrmInfLote d(cab(), notas);
    // The dialog is shown and made active, because keyboard focus moves only in a visible active
    // window.
    d.show();
    QApplication::setActiveWindow(&d);
    for (const char* nome : {"cxButton1", "cxButton2", "cxButton3"}) {
        // Each button's text begins with "&", so each has an Alt letter.
        EXPECT_TRUE(d.findChild<QPushButton*>(QString::fromLatin1(nome))->text().startsWith(QLatin1Char('&'))) << nome;
    }
    for (const char* lote : {"L1", "L2"}) {
        d.cxMemLote()->setFocus();
        QTest::keyClicks(d.cxMemLote(), QString::fromLatin1(lote));
        // Enter moves the focus from lot to condition, then to observation, and from there to the
        // "Adicionar" button.
        QTest::keyClick(d.cxMemLote(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), u("30 DIAS"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), u("ENTREGA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), u("cxButton1")) << "Enter from Observação reaches Adicionar";
        // Enter on the focused button presses it, storing the note and bringing the focus back for
        // the next one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOD WHERE DESCRICAO_COND_PAGTO = '30 DIAS' AND OBSERVACAO = 'ENTREGA'")).toInt(), 2);
}

TEST_F(TotalizaTest, FreteZeroLimpaECfopDesconhecidoFicaMarcado)
{
    pedidoA();
    cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).setAsString(u("+"));
    cab().fieldByName(u("VALOR_DO_FRETE")).setAsFloat(40);
    cab().fieldByName(u("CFO_FRETE")).setAsString(u("5352"));
    {
        TfrmFrete f(cab());
        // A rate of 0 and a value of 0 mean no freight. OK stores ":" and clears the value and the
        // CFO.
        f.findChild<QLineEdit*>(u("edtAliquota_BCFrete_Nota"))->setText(u("0"));
        f.findChild<QLineEdit*>(u("edtValor_do_Frete"))->setText(u("0"));
        f.btnOkClick();
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).asString(), u(":"));
    EXPECT_EQ(cab().fieldByName(u("VALOR_DO_FRETE")).asCurrency(), Currency());
    EXPECT_TRUE(cab().fieldByName(u("CFO_FRETE")).asString().isEmpty());
    {
        TfrmFrete f(cab());
        f.findChild<QComboBox*>(u("cbFrete_Incluso_na_Nota"))->setCurrentIndex(0);
        f.findChild<QLineEdit*>(u("edtValor_do_Frete"))->setText(u("30"));
        f.findChild<QLineEdit*>(u("edtAliquota_de_ICMS_Frete"))->setText(u("12"));
        // CFOP 9999 is not in CAD_CFO, so OK refuses, the dialog stays open, and the header keeps
        // ":".
        f.findChild<QLineEdit*>(u("edtCFO_Frete"))->setText(u("9999"));
        f.btnOkClick();
        EXPECT_NE(f.result(), int(QDialog::Accepted));
        EXPECT_EQ(cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).asString(), u(":"));
        // "Não" with a value: ":" and the dialog's values.
        f.findChild<QComboBox*>(u("cbFrete_Incluso_na_Nota"))->setCurrentIndex(1);
        f.btnOkClick();
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).asString(), u(":"));
    EXPECT_EQ(cab().fieldByName(u("VALOR_DO_FRETE")).asCurrency(), c("30.00"));
}

TEST_F(TotalizaTest, ComplementoChequeParaDinheiroLimpaEBancoCompletado)
{
    pedidoA();
    db::Table& v = venc();
    v.append();
    v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    v.fieldByName(u("SEQUENCIA")).setAsString(u("01"));
    v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("CH"));
    // An amount is set before opening the complement, because OK refuses an instalment without
    // one.
    v.fieldByName(u("VALOR")).setAsFloat(100);   // OK keeps no instalment without its amount
    {
        ui::ModalScript s;
        s.expect(u("FComplemento")).run([&](QDialog& d) {
            auto& k = static_cast<TFComplemento&>(d);
            // A new cheque instalment starts with the company's city.
            EXPECT_EQ(v.fieldByName(u("CIDADE")).asString(), u("BLUMENAU"));   // the company's
            v.fieldByName(u("NUMERO_DE_DIAS")).setAsInteger(30);
            // 30 days from the emission date 2024-01-15 gives 2024-02-14.
            EXPECT_EQ(v.fieldByName(u("DATA")).asDate(), QDate(2024, 2, 14));   // from the emission
            d.findChild<QLineEdit*>(u("cxDBedtCodigoBco"))->setText(u("1"));
            // A typed "1" is completed to "001" and filled in with the bank's name from CHE_BANCO.
            EXPECT_TRUE(k.cxDBedtCodigoBcoExit());
            EXPECT_EQ(v.fieldByName(u("CODIGO_BANCO")).asString(), u("001"));
            EXPECT_EQ(v.fieldByName(u("NOME_BANCO")).asString(), u("BANCO DO BRASIL"));
            d.findChild<QLineEdit*>(u("cxDBedtCodigoBco"))->setText(u("999"));
            // "999" is no bank, so the exit fails and the first "Banco não encontrado!" message is
            // shown.
            EXPECT_FALSE(k.cxDBedtCodigoBcoExit());
            // A CMC-7 line of an unknown bank clears the bank code.
            d.findChild<QLineEdit*>(u("cxdbedtCodigo_CMC7"))->setText(u("<99912345<0180000015>123456789012<"));
            // A CMC-7 line whose bank is unknown fails, raises the second "Banco não encontrado!"
            // and clears the bank code.
            EXPECT_FALSE(k.cxdbedtCodigo_CMC7Exit());
            EXPECT_TRUE(v.fieldByName(u("CODIGO_BANCO")).asString().isEmpty());
            // A short line.
            d.findChild<QLineEdit*>(u("cxdbedtCodigo_CMC7"))->setText(u("<2371234"));
            // A line too short to hold the fields is refused with the CMC-7 message.
            EXPECT_FALSE(k.cxdbedtCodigo_CMC7Exit());
            // A good line: bank, agency, cheque and account.
            d.findChild<QLineEdit*>(u("cxdbedtCodigo_CMC7"))->setText(u("<23712345<0180000015>123456789012<"));
            // A valid line fills in bank, agency, cheque number and account together.
            EXPECT_TRUE(k.cxdbedtCodigo_CMC7Exit());
            EXPECT_EQ(v.fieldByName(u("CODIGO_BANCO")).asString(), u("237"));
            EXPECT_EQ(v.fieldByName(u("AGENCIA")).asString(), u("1234"));
            EXPECT_EQ(v.fieldByName(u("NUMERO_CHEQUE")).asString(), u("000001"));
            EXPECT_EQ(v.fieldByName(u("NUMERO_CONTA")).asString(), u("45678901"));
            // The form becomes money: the cheque fields go.
            v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("DN"));
            EXPECT_TRUE(v.fieldByName(u("CODIGO_BANCO")).asString().isEmpty());
            EXPECT_TRUE(v.fieldByName(u("AGENCIA")).asString().isEmpty());
            EXPECT_TRUE(v.fieldByName(u("CIDADE")).asString().isEmpty());
            EXPECT_FALSE(d.findChild<QWidget*>(u("cxDBedtDATA"))->isEnabled());
            k.btnOkClick();
        });
        // The three messages are scripted in the order the checks above raise them.
        s.expect(u("Mensagens"), u("Banco não encontrado!")).press(u("&Ok"));
        s.expect(u("Mensagens"), u("Banco não encontrado!")).press(u("&Ok"));
        s.expect(u("Mensagens"), u("Código de Barras do Cheque (Cód. CMC7) inválido!")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        // The complement is built on the instalment record, which is still in append mode. The
        // dialog edits that record and does not post it.
        TFComplemento d(v, cab(), true);
        EXPECT_EQ(ui::ModalRunner::exec(d), int(QDialog::Accepted));
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
    v.post();
    // Nothing was stored in CHE_CDPESSOA, because the cheque fields were cleared before OK.
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CHE_CDPESSOA")).toInt(), 0);
}

TEST_F(TotalizaTest, ComplementoGuardaEmitenteNovoSoComContaCompleta)
{
    pedidoA();
    db::Table& v = venc();
    auto complemento = [&](const char* agencia, const char* conta) {
        v.append();
        v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
        v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("CH"));
        v.fieldByName(u("VALOR")).setAsFloat(100);   // OK keeps no instalment without its amount
        v.fieldByName(u("CODIGO_BANCO")).setAsString(u("237"));
        v.fieldByName(u("AGENCIA")).setAsString(u(agencia));
        // An empty account text leaves NUMERO_CONTA unset instead of storing an empty string.
        if (*conta) {
            v.fieldByName(u("NUMERO_CONTA")).setAsString(u(conta));
        }
        v.fieldByName(u("TITULAR_CHEQUE")).setAsString(u("FULANO"));
        ui::ModalScript s;
        s.expect(u("FComplemento")).run([](QDialog& d) { static_cast<TFComplemento&>(d).btnOkClick(); });
        ui::ScriptScope scope(s);
        // The third argument is false here, while the other complement tests pass true.
        TFComplemento d(v, cab(), false);
        ui::ModalRunner::exec(d);
        v.post();
    };
    // Without an account the issuer is not complete, so OK stores no issuer.
    complemento("1234", "");
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CHE_CDPESSOA")).toInt(), 0);
    complemento("1234", "555");
    // The same bank, agency and account a second time add no second issuer.
    complemento("1234", "555");
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CHE_CDPESSOA")).toInt(), 1);
    EXPECT_EQ(escalar(u("SELECT TITULAR_CHEQUE FROM CHE_CDPESSOA")).toString(), u("FULANO"));
}

// Alt+O is Ok in the payment complement from the field being typed, as in the order's other
// dialogs, and the letter never reaches the field: the bank code stays "237", the observation
// "PAGO". Alt+Down opens "Forma Pagto".
TEST_F(TotalizaTest, ComplementoAltOConfirmaSemEscreverONoCampo)
{
    pedidoA();
    db::Table& v = venc();
    struct Caso
    {
        const char* forma;
        const char* campo;
        const char* coluna;
        const char* digitado;
    };
    // A cheque field and a money field are tested, so Alt+O is checked from fields of both payment
    // types.
    const Caso casos[] = {{"CH", "cxDBedtCodigoBco", "CODIGO_BANCO", "237"}, {"DN", "cxDBedtOBSERVACAO", "OBSERVACAO", "PAGO"}};
    int sequencia = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        v.append();
        v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
        // Each pass appends an instalment with its own two-digit sequence ("01", "02").
        v.fieldByName(u("SEQUENCIA")).setAsString(QStringLiteral("%1").arg(++sequencia, 2, 10, QLatin1Char('0')));
        v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(QString::fromLatin1(c.forma));
        // The complement refuses Ok on an instalment without an amount.
        v.fieldByName(u("VALOR")).setAsFloat(100);
        ui::ModalScript s;
        s.expect(u("FComplemento")).run([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            auto* forma = d.findChild<QComboBox*>(u("cxDBlcbFORMA_DE_PAGAMENTO"));
            ASSERT_NE(forma, nullptr);
            forma->setFocus();
            // Alt+Down on the payment-type combo opens its list, which is closed again before
            // typing.
            QTest::keyClick(forma, Qt::Key_Down, Qt::AltModifier);
            EXPECT_TRUE(forma->view()->isVisible()) << "Alt+Down opens the list";
            forma->hidePopup();
            auto* campo = d.findChild<QLineEdit*>(QString::fromLatin1(c.campo));
            ASSERT_NE(campo, nullptr);
            campo->setFocus();
            QTest::keyClicks(campo, QString::fromLatin1(c.digitado));
            // Alt+O confirms the dialog from inside the field. The letter must not be typed into
            // it, as the check on the column below shows.
            QTest::keyClick(campo, Qt::Key_O, Qt::AltModifier);
        });
        ui::ScriptScope scope(s);
        TFComplemento d(v, cab(), true);
        EXPECT_EQ(ui::ModalRunner::exec(d), int(QDialog::Accepted)) << "Alt+O is Ok";
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        EXPECT_EQ(v.fieldByName(QString::fromLatin1(c.coluna)).asString(), QString::fromLatin1(c.digitado));
        v.post();
    }
}

TEST_F(TotalizaTest, FichaPresaPorOutraConexaoNaoImpedeOFechamento)
{
    pedidoA();
    // The customer's record exists with a highest invoice of 100, so the closing has a record to
    // update.
    exec(u("INSERT INTO CAD_FICHACLI (ID, CODIGO, MAIOR_FATURA) VALUES (1, 'Z999', 100)"));
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
    // A second connection with the same settings updates the row and keeps the transaction open,
    // holding a lock on it.
    db::FbConnection outra(m_dm->IBCConnection().settings());
    outra.beginTransaction();
    outra.execute(u("UPDATE CAD_FICHACLI SET MAIOR_FATURA = 200 WHERE CODIGO = 'Z999'"));
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) { T(d).actFecharExecute(); });
    // The first message carries the database engine's text, so only its title is matched.
    s.expect(u("Mensagens")).press(u("&Ok"));   // the engine's text, after the gateway's attempts
    s.expect(u("Mensagens"), u("Ficha do Cliente não atualizada !")).press(u("&Ok"));
    // The closing still finishes: the order totals are stored even though the customer record
    // could not be updated.
    EXPECT_EQ(totaliza(s), int(QDialog::Accepted));
    // Rolling back releases the lock. The record then still shows 100, because the closing's
    // update never went through.
    outra.rollback();
    EXPECT_EQ(guardado("VALOR_ICMS"), c("36.71"));
    EXPECT_EQ(dinheiro(escalar(u("SELECT MAIOR_FATURA FROM CAD_FICHACLI"))), c("100.00"));
}

TEST_F(TotalizaTest, TaxaDigitadaMostraOPercentualEValorDoDescontoSegueAMercadoria)
{
    pedidoA();
    // A cut value left from an earlier showing, before the items changed.
    cab().fieldByName(u("VALOR_DESCONTO")).setAsCurrency(c("30.00"));
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        TFTotalizaCupom& t = T(d);
        EXPECT_EQ(cab().fieldByName(u("VALOR_DESCONTO")).asCurrency(), c("25.00"));
        // Rate 20 % of 250,05 is 50,01, leaving a net value of 200,04.
        cab().fieldByName(u("TAXA_DE_DESCONTO")).setAsFloat(20);
        EXPECT_EQ(t.TxDescto(), u("20,00 %"));
        EXPECT_EQ(cab().fieldByName(u("VALOR_DESCONTO")).asCurrency(), c("50.01"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_MERCADORIA_LIQUIDO")), u("200,04"));
        // A typed value: the rate shown is the value over the merchandise.
        cab().fieldByName(u("TAXA_DE_DESCONTO")).setAsFloat(0);
        cab().fieldByName(u("VALOR_DESCONTO")).setAsCurrency(c("25.00"));
        EXPECT_EQ(t.TxDescto(), u("10,00 %"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_MERCADORIA_LIQUIDO")), u("225,05"));
        d.reject();
    });
    EXPECT_EQ(totaliza(s), int(QDialog::Rejected));
}

// The rate editor takes four places, as rates are kept: a fifth decimal is refused; the rate is
// shown to its four places.
TEST_F(TotalizaTest, TaxaDeDescontoComQuatroCasas)
{
    pedidoA();
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        auto* e = d.findChild<QLineEdit*>(u("cxDBedtTAXA_DE_DESCONTO"));
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->validator(), nullptr);
        QString texto = u("7,12345");
        // The cursor is put at the end of the text, as if the digits had just been typed.
        int pos = int(texto.size());
        // Five decimals are invalid for the rate editor, while four are accepted.
        EXPECT_EQ(e->validator()->validate(texto, pos), QValidator::Invalid);
        texto = u("7,1234");
        pos = int(texto.size());
        EXPECT_NE(e->validator()->validate(texto, pos), QValidator::Invalid);
        // Shown as typed, to four places.
        cab().fieldByName(u("TAXA_DE_DESCONTO")).setAsFloat(7.1234);
        EXPECT_EQ(e->text(), u("7,1234"));
        // Whole rates still show two places, so 7 appears as "7,00".
        cab().fieldByName(u("TAXA_DE_DESCONTO")).setAsFloat(7);
        EXPECT_EQ(e->text(), u("7,00"));
        d.reject();
    });
    EXPECT_EQ(totaliza(s), int(QDialog::Rejected));
}

TEST_F(TotalizaTest, FinalizarImprimeOPedidoPeloModuloDeImpressao)
{
    pedidoA();
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
    // The company's print scripts are set to PEDIDO and PEDIDOG, whose templates are copied from
    // the source tree into the test's folder.
    exec(u("UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAO = 'PEDIDO', SCRIPT_IMPRESSAOG = 'PEDIDOG' WHERE CODIGO_EMPRESA = '0001'"));
    QDir().mkpath(pasta() + u("/Relatorios"));
    for (const char* modelo : {"PEDIDO.fr3", "PEDIDOG.fr3"}) {
        QFile::copy(qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Relatorios/") + u(modelo),
                    pasta() + u("/Relatorios/") + u(modelo));
    }
    TDmReport relatorio(*m_dm);
    // The report module is registered for the closing to use, and it is unregistered right after
    // the dialog returns, before the checks.
    defineDmReport(&relatorio);
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) { T(d).actFecharExecute(); });
    // The print question comes while the order is named in "P_FATURA".
    s.expect(u("Mensagens"), u("Opções para Seleção")).run([&](QDialog&) {
        // While the print question is open the order number is in P_FATURA and the grid query is
        // open.
        EXPECT_EQ(relatorio.variaveis().value(u("P_FATURA")).toString(), u("000001"));
        EXPECT_TRUE(relatorio.ibcQryEST_TpGrade().isActive());
    }).press(u("opcao2")).press(u("&Ok"));
    const int r = totaliza(s);
    defineDmReport(nullptr);
    EXPECT_EQ(r, int(QDialog::Accepted));
    // After the closing the variable is removed and the query closed, so no report state outlives
    // the print.
    EXPECT_FALSE(relatorio.variaveis().contains(u("P_FATURA")));
    EXPECT_FALSE(relatorio.ibcQryEST_TpGrade().isActive());
    EXPECT_EQ(guardado("VALOR_ICMS"), c("36.71"));
}

// --- Enter and Esc -------------------------------------------------------------------------------

// The control named `nome` has the focus (or holds the widget that has it).
bool focoEm(QDialog& d, const char* nome)
{
    // The focus may be on a child of the named control (for example the line edit inside a combo),
    // so ancestors count as a match.
    QWidget* foco = QApplication::focusWidget();
    QWidget* w = d.findChild<QWidget*>(u(nome));
    // A missing control or no focus at all yields false rather than a crash.
    return w != nullptr && foco != nullptr && (w == foco || w->isAncestorOf(foco));
}

// A key pressed in the control `w` of the active dialog.
void tecla(QDialog& d, QWidget* w, int key)
{
    // Events are processed after activating the window and after setting the focus, so the focus
    // change has happened before the key arrives.
    d.activateWindow();
    QApplication::processEvents();
    w->setFocus();
    QApplication::processEvents();
    // The key goes to the focused widget, which may be a child of `w`. If no widget has focus, it
    // goes to `w` itself.
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(alvo, &press);
    QApplication::processEvents();
}

// A key pressed in the control named `nome` of the active dialog.
void tecla(QDialog& d, const char* nome, int key)
{
    QWidget* w = d.findChild<QWidget*>(u(nome));
    // A missing control fails the test with its name and stops this helper before it uses a null
    // pointer.
    ASSERT_NE(w, nullptr) << nome;
    tecla(d, w, key);
}

TEST_F(TotalizaTest, TeclasEnterEscDoTotaliza)
{
    pedidoA();
    struct Caso
    {
        const char* condicao;   // "01" A VISTA (V), "02" 30/60/90 (P)
        double taxa;
        const char* de;
        int tecla;
        const char* para;
    } casos[] = {
        {"02", 10, "cxDBedtTAXA_DE_DESCONTO", Qt::Key_Return, "cxDBedtVALOR_DO_SEGURO"},
        {"02", 0, "cxDBedtTAXA_DE_DESCONTO", Qt::Key_Return, "cxDBedtVALOR_DESCONTO"},
        {"02", 10, "cxDBedtTAXA_DE_DESCONTO", Qt::Key_Escape, "cxDBcbCondPagto"},
        {"02", 10, "cxDBcbCondPagto", Qt::Key_Return, "cxDBcbFormaPagto"},
        {"02", 10, "cxDBcbFormaPagto", Qt::Key_Return, "cxDBedtNUMERO_DE_PARCELAS"},
        {"02", 10, "cxDBcbFormaPagto", Qt::Key_Escape, "cxDBcbCondPagto"},
        {"02", 10, "cxDBedtNUMERO_DE_PARCELAS", Qt::Key_Return, "cxDBedtCOMPOSICAO_DE_DIAS"},
        {"02", 10, "cxDBedtNUMERO_DE_PARCELAS", Qt::Key_Escape, "cxDBcbFormaPagto"},
        {"02", 10, "cxDBedtCOMPOSICAO_DE_DIAS", Qt::Key_Return, "cxDBedtVALOR_DESCONTO"},
        {"02", 10, "cxDBedtCOMPOSICAO_DE_DIAS", Qt::Key_Escape, "cxDBedtNUMERO_DE_PARCELAS"},
        // A cash condition: the count takes no focus; Enter goes on past the instalment grid
        // (which keeps Enter for editing) to the observation.
        {"01", 10, "cxDBcbFormaPagto", Qt::Key_Return, "cxDBmemObsPedido"},
        // Elsewhere the next and the previous control.
        {"02", 10, "cxDBedtVALOR_DESPESAS_ACESSORIAS", Qt::Key_Return, "cxDBedtVALOR_DO_SEGURO"},
        {"02", 10, "cxDBedtVALOR_DO_SEGURO", Qt::Key_Escape, "cxDBedtVALOR_DESPESAS_ACESSORIAS"},
    };
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        // All cases run inside one opening of the dialog. Each case first resets the condition and
        // the rate it depends on.
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.de) + " -> " + caso.para);
            // Condition and rate are set before the key, because Enter's target depends on them.
            // With a rate Enter skips the discount value, and with rate 0 it goes to it.
            cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u(caso.condicao));
            cab().fieldByName(u("TAXA_DE_DESCONTO")).setAsFloat(caso.taxa);
            tecla(d, caso.de, caso.tecla);
            EXPECT_TRUE(focoEm(d, caso.para)) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
            // Neither Enter nor Esc may close the dialog.
            EXPECT_TRUE(d.isVisible());
        }
        d.reject();
    });
    totaliza(s);
}

TEST_F(TotalizaTest, GradeDeVencimentosEnterEditaEscNaoFecha)
{
    pedidoA();
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("02"));
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        T(d).actCalculaVencimentosExecute();
        // F4 on condition "02" gives three instalments, so the grid has a current row to edit.
        ASSERT_EQ(venc().recordCount(), 3);
        QTableView* grade = d.findChild<ui::DBGrid*>(u("gdTotaliza"))->view();
        // Esc in the instalment grid neither closes the dialog nor moves the focus away from the
        // grid.
        tecla(d, grade, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(focoEm(d, "gdTotaliza"));
        // Ins and Ctrl+Del are offered only while the grid has the focus.
        EXPECT_TRUE(T(d).acoes()->action(u("actNovoVencimento"))->isVisible());
        // Enter on the grid opens the current instalment's complement, which the script cancels.
        tecla(d, grade, Qt::Key_Return);   // the complement of the current instalment
        d.findChild<QWidget*>(u("cxDBcbCondPagto"))->setFocus();
        QApplication::processEvents();
        // Once the focus leaves the grid, the new-instalment action is hidden again.
        EXPECT_FALSE(T(d).acoes()->action(u("actNovoVencimento"))->isVisible());
        d.reject();
    });
    s.expect(u("FComplemento")).run([](QDialog& d) { static_cast<TFComplemento&>(d).btnCancelarClick(); });
    totaliza(s);
}

TEST_F(TotalizaTest, TeclasEnterEscDoComplemento)
{
    pedidoA();
    db::Table& v = venc();
    v.append();
    v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    v.fieldByName(u("SEQUENCIA")).setAsString(u("01"));
    v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("CH"));
    v.fieldByName(u("VALOR")).setAsFloat(100);   // OK keeps no instalment without its amount
    struct Caso
    {
        const char* forma;
        const char* de;
        int tecla;
        const char* para;
    } casos[] = {
        {"CH", "cxDBedtNUMERO_DE_DIAS", Qt::Key_Return, "cxDBedtDATA"},
        {"CH", "cxDBedtDATA", Qt::Key_Escape, "cxDBedtNUMERO_DE_DIAS"},
        {"CH", "cxDBedtVALOR", Qt::Key_Return, "cxdbedtCodigo_CMC7"},
        {"CH", "cxdbedtCodigo_CMC7", Qt::Key_Return, "cxDBedtCodigoBco"},
        // Esc in the bank code goes back to the payment form, not to the code line.
        {"CH", "cxDBedtCodigoBco", Qt::Key_Escape, "cxDBlcbFORMA_DE_PAGAMENTO"},
        {"CH", "cxDBedtAGENCIA", Qt::Key_Escape, "cxDBlcbBanco"},
        {"CH", "cxDBedtAGENCIA", Qt::Key_Return, "cxDBedtNUMERO_CONTA"},
        {"CH", "cxDBlcbFORMA_DE_PAGAMENTO", Qt::Key_Return, "cxDBedtNUMERO_DE_DIAS"},
        {"CH", "cxDBedtTITULAR_CHEQUE", Qt::Key_Return, "cxDBlcbCIDADE"},
        {"CH", "cxDBlcbCIDADE", Qt::Key_Escape, "cxDBedtTITULAR_CHEQUE"},
        // Another form: Esc in the observation goes back to the payment form.
        {"DN", "cxDBedtOBSERVACAO", Qt::Key_Escape, "cxDBlcbFORMA_DE_PAGAMENTO"},
        {"DN", "cxDBedtVALOR", Qt::Key_Return, "cxDBedtOBSERVACAO"},
    };
    ui::ModalScript s;
    s.expect(u("FComplemento")).run([&](QDialog& d) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.forma) + " " + caso.de + " -> " + caso.para);
            // The payment type is changed only when the case needs another one, so the cheque
            // cases run without the field-clearing that a switch causes.
            if (v.fieldByName(u("FORMA_DE_PAGAMENTO")).asString() != u(caso.forma)) {
                v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u(caso.forma));
            }
            tecla(d, caso.de, caso.tecla);
            EXPECT_TRUE(focoEm(d, caso.para)) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
            EXPECT_TRUE(d.isVisible());
        }
        static_cast<TFComplemento&>(d).btnCancelarClick();
    });
    ui::ScriptScope scope(s);
    TFComplemento d(v, cab(), true);
    EXPECT_EQ(ui::ModalRunner::exec(d), int(QDialog::Rejected));
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    // The instalment was never posted, so cancelling drops it from the table.
    v.cancel();
}

// --- payment complement: CPF / CNPJ and city ----------------------------------------------------

// Types a document into the CPF / CNPJ of the complement and leaves it for the holder.
void digitaCpf(QDialog& d, const QString& digitos)
{
    d.activateWindow();
    QApplication::processEvents();
    auto* cpf = d.findChild<QLineEdit*>(u("cxDBmeCPF"));
    cpf->setFocus();
    // The cursor is moved to the start of the mask, so the digits fill it from its first position.
    cpf->home(false);
    QTest::keyClicks(cpf, digitos);
    // Moving the focus to the holder makes the CPF field's exit check run.
    d.findChild<QWidget*>(u("cxDBedtTITULAR_CHEQUE"))->setFocus();
    QApplication::processEvents();
}

TEST_F(TotalizaTest, ComplementoCpfCnpjConferidoEFormatado)
{
    pedidoA();
    // Two issuers are stored: one under a CPF, and one under the customer's own CNPJ.
    exec(u("INSERT INTO CHE_CDPESSOA (ID, CODIGO_BANCO, AGENCIA, NUMERO_CONTA, CPF, TITULAR_CHEQUE, CIDADE, UF) "
           "VALUES (1, '237', '1234', '45678901', '123.456.789-09', 'MARIA DA SILVA', 'LAGES', 'SC')"));
    exec(u("INSERT INTO CHE_CDPESSOA (ID, CODIGO_BANCO, AGENCIA, NUMERO_CONTA, CPF, TITULAR_CHEQUE, CIDADE, UF) "
           "VALUES (2, '001', '0001', '999', '11.222.333/0001-81', 'LOJA AZUL', 'JOINVILLE', 'SC')"));
    db::Table& v = venc();
    v.append();
    v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    v.fieldByName(u("SEQUENCIA")).setAsString(u("01"));
    v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("CH"));
    v.fieldByName(u("VALOR")).setAsFloat(100);   // OK keeps no instalment without its amount
    auto campo = [&](const char* nome) { return v.fieldByName(u(nome)).asString(); };
    ui::ModalScript s;
    s.expect(u("FComplemento")).run([&](QDialog& d) {
        auto* cpf = d.findChild<QLineEdit*>(u("cxDBmeCPF"));
        // The field emptied, its mask back to the CPF/CNPJ one, then the next number typed.
        auto outroNumero = [&](const QString& numero) {
            v.fieldByName(u("CPF")).clear();
            // The mask is reset to the one that takes both CPF and CNPJ before each new number.
            static_cast<ui::DBMaskEdit*>(cpf)->setEditMask(u("99cc99cc99cc999c99;1;_"));
            digitaCpf(d, numero);
        };
        // A known issuer by its CPF: someone else's cheque.
        digitaCpf(d, u("12345678909"));
        EXPECT_EQ(campo("CPF"), u("123.456.789-09"));
        EXPECT_EQ(campo("TITULAR_CHEQUE"), u("MARIA DA SILVA"));
        EXPECT_EQ(campo("CIDADE"), u("LAGES"));
        // A known issuer's CPF fills in the holder and the city, and marks the issuer as someone
        // else's (TERCEIRO).
        EXPECT_EQ(campo("TIPO_EMITENTE"), u("TERCEIRO"));
        // A CNPJ: the customer's own, a known issuer too.
        outroNumero(u("11222333000181"));
        EXPECT_EQ(campo("CPF"), u("11.222.333/0001-81"));
        // The customer's own CNPJ, the header's CGC, marks the cheque as the customer's own
        // (PROPRIO).
        EXPECT_EQ(campo("TIPO_EMITENTE"), u("PROPRIO"));
        EXPECT_EQ(campo("TITULAR_CHEQUE"), u("LOJA AZUL"));
        // A valid CPF of nobody known: formatted, nothing else.
        outroNumero(u("52998224725"));
        EXPECT_EQ(campo("CPF"), u("529.982.247-25"));
        // An unknown but valid CPF is only formatted. The holder keeps the name from the previous
        // number.
        EXPECT_EQ(campo("TITULAR_CHEQUE"), u("LOJA AZUL"));
        // A wrong check digit: the message, the number cleared, the field keeps the focus.
        outroNumero(u("52998224724"));
        EXPECT_TRUE(v.fieldByName(u("CPF")).isNull() || campo("CPF").trimmed().isEmpty()) << campo("CPF").toStdString();
        // The invalid CPF is cleared, and the focus stays on it for a new entry.
        EXPECT_EQ(d.focusWidget(), static_cast<QWidget*>(cpf));
        static_cast<TFComplemento&>(d).btnCancelarClick();
    });
    s.expect(u("Mensagens"), u("NÃO representa um CPF")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    TFComplemento d(v, cab(), true);
    ui::ModalRunner::exec(d);
    EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    v.cancel();
}

TEST_F(TotalizaTest, ComplementoCidadePelaPesquisaDeCidades)
{
    pedidoA();
    exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF, PAIS) VALUES (1, 'CURITIBA', 'PR', 'BRASIL')"));
    db::Table& v = venc();
    v.append();
    v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    v.fieldByName(u("SEQUENCIA")).setAsString(u("01"));
    v.fieldByName(u("FORMA_DE_PAGAMENTO")).setAsString(u("CH"));
    v.fieldByName(u("VALOR")).setAsFloat(100);   // OK keeps no instalment without its amount
    ui::ModalScript s;
    s.expect(u("FComplemento")).run([&](QDialog& d) {
        // The company's city to begin with; the search left without a choice changes nothing.
        EXPECT_EQ(v.fieldByName(u("CIDADE")).asString(), u("BLUMENAU"));
        // F1 in the city field opens the city search. The script rejects the first search, so the
        // city and state stay as they were.
        tecla(d, "cxDBlcbCIDADE", Qt::Key_F1);
        EXPECT_EQ(v.fieldByName(u("CIDADE")).asString(), u("BLUMENAU"));
        EXPECT_EQ(v.fieldByName(u("UF")).asString(), u("SC"));
        // A city chosen: it and its state.
        d.findChild<QPushButton*>(u("btnPesquisaCidade"))->click();
        EXPECT_EQ(v.fieldByName(u("CIDADE")).asString(), u("CURITIBA"));
        EXPECT_EQ(v.fieldByName(u("UF")).asString(), u("PR"));
        // The search's shared query is closed after use.
        EXPECT_FALSE(m_dm->ibcGQuery().isActive());
        static_cast<TFComplemento&>(d).btnOkClick();
    });
    s.expect(u("frmPesquisaCidades")).run([](QDialog& d) { d.reject(); });
    s.expect(u("frmPesquisaCidades")).run([](QDialog& d) { d.accept(); });
    ui::ScriptScope scope(s);
    TFComplemento d(v, cab(), true);
    EXPECT_EQ(ui::ModalRunner::exec(d), int(QDialog::Accepted));
    EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    v.post();
    // The stored instalment carries the chosen city and state.
    EXPECT_EQ(escalar(u("SELECT CIDADE || '/' || UF FROM VEN_PEDIDOV")).toString(), u("CURITIBA/PR"));
}

} // namespace

namespace {

// The dialog adds the IPI groups before rounding: 149,85 at 10 % (14,985) and 221,82 at 5 %
// (11,091) show 26,08 and the total 402,13 + 26,076 = 428,21 (not 26,07 and 428,20); F12 stores
// them so.
TEST_F(TotalizaTest, IpiDosGruposArredondadoUmaVez)
{
    // The first two lines carry IPI at different rates and the third carries none. The condition
    // is cash, so F12 needs no instalment calculation.
    pedido({{"149.85", 0, 0, 10}, {"221.82", 0, 0, 5}, {"30.46", 0, 0, 0}});
    cab().fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        TFTotalizaCupom& t = T(d);
        EXPECT_EQ(t.valorMostrado(u("VALOR_MERCADORIA")), u("402,13"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_IPI")), u("26,08"));
        EXPECT_EQ(t.valorMostrado(u("VALOR_NOTA_FISCAL")), u("428,21"));
        t.actFecharExecute();
    });
    EXPECT_EQ(totaliza(s), int(QDialog::Accepted));
    EXPECT_EQ(guardado("VALOR_IPI"), c("26.08"));
    EXPECT_EQ(guardado("VALOR_NOTA_FISCAL"), c("428.21"));
    // The single cash instalment equals the rounded note, so the instalments add up to the stored
    // total.
    EXPECT_EQ(dinheiro(escalar(u("SELECT SUM(VALOR) FROM VEN_PEDIDOV"))), c("428.21"));
}

} // namespace

// Every numeric entry of the closing's windows declares what it holds and takes only that: "-1" is
// refused with the message and the entry put back, a further decimal is not taken.
TEST_F(TotalizaTest, CaminhadaDasEntradasNumericasDoFechamento)
{
    // With installation 7323 the order has lots, so the lots dialog below has months whose entries
    // can be walked.
    Sys().Sys_Cod_Cliente = u("7323");
    pedidoA();
    // The walker visits each window's numeric entries and reports, for each one, what it holds and
    // how many decimal places it takes.
    testsupport::CaminhadaNumerica caminhada;
    std::vector<std::pair<QString, std::vector<testsupport::CampoNumerico>>> janelas;
    {
        ui::ModalScript s;
        s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
            janelas.emplace_back(u("Totalizar"), caminhada.caminha(d));
            d.reject();
        });
        totaliza(s);
    }
    {
        TfrmFrete f(cab());
        janelas.emplace_back(u("Frete"), caminhada.caminha(f));
    }
    {
        db::Table& v = venc();
        v.append();
        v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
        // The complement is opened on a new instalment without a value or payment type. The record
        // is cancelled after the walk.
        TFComplemento d(v, cab(), true);
        janelas.emplace_back(u("Complemento"), caminhada.caminha(d));
        v.cancel();
    }
    {
        TFrmLotes l(cab(), m_dm->tabela(u("ibctbVEN_PedLote")));
        // Every month is ticked, so its value entry is enabled and counted by the walk.
        for (int i = 0; i < int(l.plano().size()); ++i) {
            l.setSelecionado(i, true);
        }
        janelas.emplace_back(u("Lotes"), caminhada.caminha(l));
    }
    // These are the expected decimal places per entry, in each window: four for rates, two for
    // amounts and none for counts and kilometres.
    const std::map<QString, std::vector<std::pair<QString, int>>> esperado = {
        {u("Totalizar"), {{u("cxDBedtTAXA_DE_DESCONTO"), 4}, {u("cxDBedtVALOR_DESCONTO"), 2},
                          {u("cxDBedtVALOR_DESPESAS_ACESSORIAS"), 2}, {u("cxDBedtVALOR_DO_SEGURO"), 2},
                          {u("cxDBedtNUMERO_DE_PARCELAS"), 0}}},
        {u("Frete"), {{u("edtKm_Frete"), 0}, {u("edtAliquota_BCFrete_Nota"), 4}, {u("edtValor_Minimo_Frete"), 2},
                      {u("edtValor_do_Frete"), 2}, {u("edtAliquota_de_ICMS_Frete"), 4}, {u("edtAliquota_BCICMS_Frete"), 4}}},
        {u("Complemento"), {{u("cxDBedtVALOR"), 2}, {u("cxDBedtNUMERO_DE_DIAS"), 0}}},
        {u("Lotes"), {{u("Valor Aprox. por Entrega"), 2}}},
    };
    for (const auto& [janela, campos] : janelas) {
        SCOPED_TRACE(testsupport::tabela(campos));
        testsupport::confereCampos(campos, janela);
        // The lists are sorted on both sides, so the order in which a window's entries were found
        // does not matter.
        EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado.at(janela))) << janela.toStdString();
    }
}

// Regression: the payment complement's "Valor" took three places (100,005 + 59,445 stored, the
// grid showing 100,01 + 59,45 and the order file 100,00 + 59,44 against 159,45) and a negative.
TEST_F(TotalizaTest, ComplementoValorComDuasCasasESemNegativo)
{
    pedidoA();
    db::Table& v = venc();
    QStringList mensagens;
    // Error messages are collected instead of shown, so each case can check which refusal it got.
    // The old hook is restored at the end.
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    struct Caso
    {
        const char* digitado;
        const char* mostra;
        const char* guardado;
        bool recusado;
    } casos[] = {
        {"100,005", "100,00", "100.00", false},
        {"59,445", "59,44", "59.44", false},
        {"-50,00", "", "0", true},
    };
    int seq = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.digitado);
        mensagens.clear();
        v.append();
        v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
        // Each case stores its own instalment under a new sequence, read back below by that
        // sequence.
        v.fieldByName(u("SEQUENCIA")).setAsInteger(seq);
        TFComplemento d(v, cab(), true);
        auto* valor = d.findChild<ui::DBCalcEdit*>(u("cxDBedtVALOR"));
        ASSERT_NE(valor, nullptr);
        valor->selectAll();
        // The third decimal is not taken as it is typed, so "100,005" shows "100,00".
        QTest::keyClicks(valor, u(k.digitado));
        if (!k.recusado) {
            EXPECT_EQ(valor->text(), u(k.mostra));
        }
        // A negative is refused by updateRecord, with the standard negative message, and the field
        // keeps no value.
        EXPECT_EQ(valor->updateRecord(), !k.recusado);
        EXPECT_EQ(mensagens, k.recusado ? QStringList{ui::negativeRefusedText()} : QStringList());
        v.post();
        // The refused negative is stored as zero, while the accepted values keep two places.
        EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR FROM VEN_PEDIDOV WHERE SEQUENCIA = :s"), {{u("s"), seq}})), c(k.guardado));
        ++seq;
    }
    ui::defineMostraErro(anterior);
}

// Regression: "159.45" typed into "Valor" vanished with no word, and OK saved the instalment with
// no value (F12 refused it later). OK with no amount is refused with the message; the point is
// read as the decimal separator and 159,45 stored.
TEST_F(TotalizaTest, ComplementoValorComPontoNuncaVazio)
{
    pedidoA();
    db::Table& v = venc();
    v.append();
    v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
    v.fieldByName(u("SEQUENCIA")).setAsString(u("01"));
    TFComplemento d(v, cab(), true);
    d.show();
    QApplication::setActiveWindow(&d);
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Informe o Valor do Vencimento")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        // OK without an amount shows the message and leaves the dialog unresolved (result 0) and
        // the value NULL.
        d.btnOkClick();
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(v.fieldByName(u("VALOR")).isNull());
    auto* valor = d.findChild<ui::DBCalcEdit*>(u("cxDBedtVALOR"));
    ASSERT_NE(valor, nullptr);
    valor->setFocus();
    valor->selectAll();
    // The point is read as the decimal separator, so "159.45" becomes 159,45 instead of being
    // dropped.
    QTest::keyClicks(valor, u("159.45"));
    d.btnOkClick();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    v.post();
    EXPECT_EQ(dinheiro(escalar(u("SELECT VALOR FROM VEN_PEDIDOV WHERE SEQUENCIA = '01'"))), c("159.45"));
}

// Regression: "Vr Frete" took three places (10,005 stored, 169,455 on the invoice); now the third
// is not taken, a negative is refused and OK stops on it.
TEST_F(TotalizaTest, FreteComDuasCasasESemNegativo)
{
    pedidoA();
    QStringList mensagens;
    auto anterior = ui::defineMostraErro([&](const QString& t) { mensagens << t; });
    {
        TfrmFrete f(cab());
        f.findChild<QComboBox*>(u("cbFrete_Incluso_na_Nota"))->setCurrentIndex(0);
        auto* valor = f.findChild<QLineEdit*>(u("edtValor_do_Frete"));
        auto* minimo = f.findChild<QLineEdit*>(u("edtValor_Minimo_Frete"));
        f.findChild<QLineEdit*>(u("edtAliquota_BCFrete_Nota"))->setText(u("0"));
        f.findChild<QLineEdit*>(u("edtAliquota_de_ICMS_Frete"))->setText(u("12"));
        f.findChild<QLineEdit*>(u("edtCFO_Frete"))->setText(u("5352"));
        minimo->selectAll();
        // The minimum's field also refuses a third decimal, keeping "5,00".
        QTest::keyClicks(minimo, u("5,005"));
        EXPECT_EQ(minimo->text(), u("5,00"));
        valor->selectAll();
        QTest::keyClicks(valor, u("-10"));
        // The editing-finished signal is raised by hand, since the focus never leaves the field.
        // That signal is what runs the negative check.
        emit valor->editingFinished();
        EXPECT_EQ(mensagens, QStringList{ui::negativeRefusedText()});
        // The refused negative puts the field back to zero, shown as "0,00".
        EXPECT_EQ(valor->text(), u("0,00"));
        valor->selectAll();
        QTest::keyClicks(valor, u("10,005"));
        EXPECT_EQ(valor->text(), u("10,00"));
        // The inclusion is "+" and the value two-place, so OK stores 10,00 on the header.
        f.btnOkClick();
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(cab().fieldByName(u("VALOR_DO_FRETE")).asCurrency(), c("10.00"));
    EXPECT_EQ(cab().fieldByName(u("FRETE_INCLUSO_NA_NOTA")).asString(), u("+"));
    ui::defineMostraErro(anterior);
}

// Regression: instalments of 209,45 and -50,00 on a total of 159,45 finished the order, whose file
// the head office then refused. F12 takes only instalments all above zero; the lots refuse a
// negative month the same way.
TEST_F(TotalizaTest, ParcelasENegativasRecusadas)
{
    pedidoA();
    db::Table& v = venc();
    struct Caso
    {
        std::vector<const char*> valores;
        bool aceitas;
    } casos[] = {
        {{"209.45", "-50.00"}, false},
        {{"159.45", "0.00"}, false},
        {{"100.00", "59.45"}, true},
        {{}, true},
    };
    for (const Caso& k : casos) {
        // The order's instalments are deleted before each case, so each check sees only that
        // case's rows.
        DeletaVencimentos(v, u("000001"));
        int seq = 1;
        for (const char* valor : k.valores) {
            v.append();
            v.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000001"));
            v.fieldByName(u("SEQUENCIA")).setAsInteger(seq++);
            v.fieldByName(u("VALOR")).setAsCurrency(c(valor));
            v.post();
        }
        // Any negative or zero instalment fails, while an empty set of instalments passes.
        EXPECT_EQ(ParcelasPositivas(v), k.aceitas) << (k.valores.empty() ? "" : k.valores[0]);
    }
    std::vector<MesLote> meses(2);
    meses[0].nomeMes = u("MARÇO");
    meses[0].valorMes = c("209.45");
    meses[1].nomeMes = u("ABRIL");
    meses[1].valorMes = c("-50.00");
    // The lots check reports the first negative month by name. Here that is ABRIL, while MARÇO's
    // 209,45 above the total is not what is reported.
    EXPECT_EQ(ValidaLotes(meses, c("159.45"), u("AMOSTRA"), Currency(), Currency()),
              u("Valor Aprox. por Entrega de ABRIL não pode ser negativo !"));
}
