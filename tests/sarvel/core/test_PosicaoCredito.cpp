/*
 * Tests ConsultaPosicaoCredito, which sums a client's exposure from open order lines, titles and
 * received cheques and subtracts it from the credit limit, and tests the window that shows that
 * position. The first fixture inserts a client of its own with a limit of 1000. It builds rows
 * through helpers, each keyed by a fresh launch number, and checks every total against an explicit
 * moment. The second fixture drives the window on the demo client, with the clock set to the real
 * time.
 */
#include "SarvelFixture.h"

#include "platform/db/Connection.h"
#include "sarvel/core/PosicaoCredito.h"
#include "platform/db/Query.h"
#include "sarvel/core/UConsultaClientes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// The credit position over the demo tree, for a client of its own ("0990") with a limit of 1000.
class PosicaoCreditoTest : public sarveltest::SarvelTest
{
protected:
    void SetUp() override
    {
        SarvelTest::SetUp();
        // Both rows use code '0990', the client to which every helper below attaches its orders,
        // titles and cheques.
        exec(u"insert into \":N_CADASTRO:Destinat\" (\"Codigo\", \"Tipo\", \"Razao Social\") values ('0990', 'C', 'CLIENTE DO CREDITO')"_s);
        exec(u"insert into \":N_CADASTRO:Fichacli\" (\"Codigo\", \"Limite de Credito\") values ('0990', 1000)"_s);
    }
    db::Connection& conexao() { return m_dm->conexao(u"N_CADASTRO"_s); }
    void exec(const QString& sql, const db::Params& p = {}) { conexao().execute(sql, p); }

    // Each inner list holds quantity, quantity billed and unit price, and only the unbilled part
    // of a line counts toward open orders.
    void pedido(const QString& numero, const QString& destinacao, const QList<QList<double>>& linhas,
                const QString& situacao = u"ABERTO"_s)
    {
        exec(u"insert into \":N_VENDAS:PedidoC\" (\"Numero do Pedido\", \"Codigo\", \"Situacao do Pedido\", "
             "\"Descricao da Destinacao\", \"Descricao CondPagto\") values (:n, '0990', :s, :d, 'A VISTA')"_s,
             {{u"n"_s, numero}, {u"s"_s, situacao}, {u"d"_s, destinacao}});
        // Item numbers start at 1 because the counter is incremented before it is used.
        int item = 0;
        for (const auto& l : linhas) {
            exec(u"insert into \":N_VENDAS:PedidoI\" (\"Numero do Pedido\", \"Item do Pedido\", \"Quantidade\", "
                 "\"Quantidade Faturada\", \"Preco Unitario\") values (:n, :i, :q, :f, :p)"_s,
                 {{u"n"_s, numero}, {u"i"_s, ++item}, {u"q"_s, l[0]}, {u"f"_s, l[1]}, {u"p"_s, l[2]}});
            // Billed by the firm's other programs.
            faturadoFora(numero, item, l[1]);
        }
    }
    void titulo(const QString& numero, const QDate& vencimento, double saldo)
    {
        // Saldo and Valor take the same parameter, so a title inserted with 0 is already settled
        // and counts nowhere.
        exec(u"insert into \":N_CTAREC:Duplic\" (\"Numero do Lancamento\", \"Numero do Documento\", \"Codigo do Destinatario\", "
             "\"Data de Vencimento\", \"Saldo do Documento\", \"Valor do Documento\", \"Tipo do Documento\") "
             "values (:l, :n, '0990', :v, :s, :s, 'DP')"_s,
             {{u"l"_s, lancamento()}, {u"n"_s, numero}, {u"v"_s, vencimento}, {u"s"_s, saldo}});
    }
    void cheque(const QString& numero, const QString& situacao, const QDate& vencimento, double valor)
    {
        exec(u"insert into \":N_CHEQREC:ChequeI\" (\"Numero do Lancamento\", \"Sequencia do Cheque\", \"Numero_Cheque\", \"Codigo_Banco\", \"Codigo_Cliente\", "
             "\"Situacao\", \"Data Vencimento\", \"Valor\") values (:l, 1, :n, '001', '0990', :s, :v, :valor)"_s,
             {{u"l"_s, lancamento()}, {u"n"_s, numero}, {u"s"_s, situacao}, {u"v"_s, vencimento}, {u"valor"_s, valor}});
    }

    // A key of its own for each row: 9900xx.
    QString lancamento() { return u"99%1"_s.arg(++m_lancamentos, 4, 10, QLatin1Char('0')); }
    int m_lancamentos = 0;

    // agora is hoje at 9:30, so due dates are compared against a moment already inside the day.
    const QDateTime agora{QDate(2021, 3, 15), QTime(9, 30)};
    const QDate hoje{2021, 3, 15};
};

TEST_F(PosicaoCreditoTest, LimitThousandOrdersTwoHundredTitlesThreeHundredChequesHundred)
{
    pedido(u"099001"_s, u"VENDA"_s, {{2, 0, 100}});
    titulo(u"0990/A"_s, hoje.addDays(-10), 120);
    titulo(u"0990/B"_s, hoje.addDays(20), 180);
    cheque(u"1"_s, u"EM ABERTO"_s, hoje.addDays(5), 100);
    const sarvel::PosicaoCredito p = sarvel::ConsultaPosicaoCredito(conexao(), u"0990"_s, agora);
    ASSERT_TRUE(p.encontrado);
    EXPECT_DOUBLE_EQ(p.limiteCredito, 1000);
    EXPECT_DOUBLE_EQ(p.pedidosEmAberto, 200);
    EXPECT_DOUBLE_EQ(p.titulosVencidos, 120);
    EXPECT_DOUBLE_EQ(p.titulosAVencer, 180);
    EXPECT_DOUBLE_EQ(p.chequesADescontar, 100);
    // totalizar adds open orders, overdue titles, titles not yet due and cheques to deposit: 200 +
    // 120 + 180 + 100 = 600. disponibilidade is the limit minus that total, 1000 - 600 = 400.
    EXPECT_DOUBLE_EQ(p.totalizar, 600);
    EXPECT_DOUBLE_EQ(p.disponibilidade, 400);
    ASSERT_EQ(p.vencidos.size(), 1);
    EXPECT_EQ(p.vencidos[0].ndd, 10);   // 10 days and 9.5 hours
    ASSERT_EQ(p.aVencer.size(), 1);
    EXPECT_EQ(p.aVencer[0].ndd, 20);    // 19 days and 14.5 hours
}

TEST_F(PosicaoCreditoTest, TitleDueTodayIsOverdueOnceTheDayBegan)
{
    // Due on the current day with the clock past midnight, this title falls on the overdue side
    // with ndd 0.
    titulo(u"0990/A"_s, hoje, 50);
    titulo(u"0990/B"_s, hoje.addDays(1), 70);
    titulo(u"0990/C"_s, hoje.addDays(-1), 0);   // settled: no balance
    const sarvel::PosicaoCredito p = sarvel::ConsultaPosicaoCredito(conexao(), u"0990"_s, agora);
    EXPECT_DOUBLE_EQ(p.titulosVencidos, 50);
    EXPECT_DOUBLE_EQ(p.titulosAVencer, 70);
    ASSERT_EQ(p.vencidos.size(), 1);
    EXPECT_EQ(p.vencidos[0].numeroDocumento, u"0990/A"_s);
    EXPECT_EQ(p.vencidos[0].ndd, 0);
}

TEST_F(PosicaoCreditoTest, FullyBilledLineAndOtherDestinationsCountNothing)
{
    pedido(u"099001"_s, u"VENDA"_s, {{3, 3, 40}, {5, 2, 10}});   // 0 + 3 x 10
    pedido(u"099002"_s, u"TROCA"_s, {{1, 0, 500}});
    pedido(u"099003"_s, u"VENDA"_s, {{1, 0, 500}}, u"FATURADO"_s);
    // Only open VENDA orders count: the TROCA order differs by destination and the FATURADO one by
    // situation. So pedidos lists the first order alone, and its total is 0 x 40 + 3 x 10 = 30.
    const sarvel::PosicaoCredito p = sarvel::ConsultaPosicaoCredito(conexao(), u"0990"_s, agora);
    ASSERT_EQ(p.pedidos.size(), 1);
    EXPECT_EQ(p.pedidos[0].numero, u"099001"_s);
    EXPECT_DOUBLE_EQ(p.pedidosEmAberto, 30);
}

TEST_F(PosicaoCreditoTest, ChequesByTheirSituation)
{
    cheque(u"1"_s, u"SEM FUNDO"_s, hoje.addDays(-30), 10);
    cheque(u"2"_s, u"EM ABERTO"_s, hoje.addDays(10), 20);
    cheque(u"3"_s, u"LIQUIDADO"_s, hoje.addDays(-6), 40);
    cheque(u"4"_s, u"LIQUIDADO"_s, hoje.addDays(-8), 80);    // 8 days past due: gone
    cheque(u"5"_s, u"TROCADO"_s, hoje.addDays(2), 160);
    cheque(u"6"_s, u"EM COBRANCA"_s, hoje.addDays(2), 320);
    // SEM FUNDO and EM ABERTO go to deposit (10 + 20 = 30), and the LIQUIDADO cheque six days past
    // due counts as to clear (40). The one eight days past due, TROCADO and EM COBRANCA count
    // nothing, so both totals come to 70.
    const sarvel::PosicaoCredito p = sarvel::ConsultaPosicaoCredito(conexao(), u"0990"_s, agora);
    EXPECT_EQ(p.semFundo.size(), 1);
    EXPECT_EQ(p.aCompensar.size(), 1);
    ASSERT_EQ(p.compensados.size(), 1);
    EXPECT_EQ(p.compensados[0].numero, u"3"_s);
    EXPECT_DOUBLE_EQ(p.chequesADescontar, 30);
    EXPECT_DOUBLE_EQ(p.chequesACompensar, 40);
    EXPECT_DOUBLE_EQ(p.totalCheques, 70);
    EXPECT_DOUBLE_EQ(p.totalizar, 70);
}

TEST_F(PosicaoCreditoTest, UnknownCodeAndCodeWithAnApostrophe)
{
    // Codes with apostrophes must neither break the query nor match other clients, so each comes
    // back not found with empty lists.
    for (const QString& codigo : {u"0991"_s, u"0'99"_s, u"' OR '1'='1"_s}) {
        const sarvel::PosicaoCredito p = sarvel::ConsultaPosicaoCredito(conexao(), codigo, agora);
        EXPECT_FALSE(p.encontrado) << codigo.toStdString();
        EXPECT_TRUE(p.pedidos.isEmpty());
    }
}

} // namespace

namespace {

using namespace Qt::StringLiterals;

// The window over the demo's credit example (client 0030, rows dated from the day the tree was
// laid out): orders 6 x 12,50 + 2 x 40,00 = 155,00; titles 300,00 not yet due and 250,00 overdue;
// cheques: returned 120,00 + to clear 200,00 = 320,00 to deposit, 80,00 cleared 3 days ago (the
// one cleared 8 days ago and the exchanged one count nothing); total 1.105,00.
class ConsultaCreditoJanela : public sarveltest::SarvelTest
{
};

TEST_F(ConsultaCreditoJanela, DemoClientShowsItsDataPositionAndSummary)
{
    // The clock follows the real time so the demo rows' day offsets give the amounts listed above.
    m_relogio.setNow(QDateTime::currentDateTime());
    db::Query limite(m_dm->conexao(u"N_CADASTRO"_s),
                     u"select \"Limite de Credito\" from \":N_CADASTRO:Fichacli\" where \"Codigo\" = '0030'"_s);
    limite.open();
    // The limit is read from the table rather than fixed, so disponibilidade is checked as that
    // limit minus the 1.105,00 total.
    const double lim = limite.field(0).value().toDouble();
    sarvel::TfrmConsultaClientes form;
    form.show();
    const int i = form.cbCliente->findData(u"0030"_s);
    ASSERT_GE(i, 0);
    form.cbCliente->setCurrentIndex(i);
    form.cbCliente->setFocus();
    // Return in the client combo loads the chosen client and fills edCodigo with its code.
    QTest::keyClick(form.cbCliente, Qt::Key_Return);
    EXPECT_EQ(form.edCodigo->text(), u"0030"_s);
    const struct
    {
        const char* linha;
        QString valor;
    } esperados[] = {
        {"pedidos", u"155,00"_s},   {"aVencer", u"300,00"_s},  {"vencidos", u"250,00"_s},
        {"descontar", u"320,00"_s}, {"compensar", u"80,00"_s}, {"total", u"1.105,00"_s},
    };
    for (const auto& e : esperados) {
        // resumo returns the summary row by its key, formatted with comma decimals and dot
        // thousands.
        EXPECT_EQ(form.resumo(QString::fromLatin1(e.linha)), e.valor) << e.linha;
    }
    EXPECT_DOUBLE_EQ(form.posicao().disponibilidade, lim - 1105.0);
    EXPECT_EQ(form.posicao().compensados.size(), 1);
    EXPECT_EQ(form.dado(u"Codigo"_s), u"0030"_s);
    EXPECT_EQ(form.dado(u"Razao Social"_s), form.lbNome->text());
    EXPECT_FALSE(form.dado(u"Situacao do Cliente"_s).isEmpty());
}

TEST_F(ConsultaCreditoJanela, UnknownCodeEmptiesThePages)
{
    sarvel::TfrmConsultaClientes form;
    form.show();
    form.edCodigo->setText(u"0030"_s);
    form.act_IrExecute();
    ASSERT_FALSE(form.dado(u"Razao Social"_s).isEmpty());
    form.edCodigo->setText(u"00'1"_s);
    // The expected warning is registered before the call that shows it, so the not-found dialog is
    // answered instead of blocking.
    esperaMensagem(u"Cliente não localizado"_s);
    form.act_IrExecute();
    // A failed lookup clears the data page and resets the summary instead of keeping the previous
    // client's values.
    EXPECT_TRUE(form.dado(u"Razao Social"_s).isEmpty());
    EXPECT_EQ(form.resumo(u"total"_s), u"0,00"_s);
}

} // namespace
