/*
 * Checks the close routines on each database engine against one credit example for client 0035.
 * The fixture fixes the clock at 15/06/2026 and clears the client's titles and cheques. exemplo1
 * then inserts titles, cheques, a 2500 invoice and its three payments, and leaves that invoice
 * current. The test checks the credit position and the refusal message, then the credit file's
 * largest invoice and last purchase date.
 */
#include "sarvel/core/SarvelFixture.h"

#include "sarvel/closing/RotinasFechamento.h"
#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/Table.h"

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;
using text::Currency;

// Parses a dot-decimal literal into Currency and dereferences the parse result unchecked, so it is
// called only with well-formed amounts.
Currency R(const char* v)
{
    return *Currency::fromC(QString::fromLatin1(v));
}

// The credit check and the client's credit file of the close on both engines: client 0035 (limit
// 5.000,00) with the titles and cheques of the credit example, its sale of 15/06/2026.
class FechamentoMotores : public SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        // Due dates in the example fall on both sides of this fixed date, so the totals depend on
        // it.
        m_relogio.setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        // Clearing the client's titles and cheques first keeps rows from other tests or engines
        // out of the totals.
        exec(u"delete from \":N_CTAREC:Duplic\" where \"Codigo do Destinatario\" = '0035'"_s);
        exec(u"delete from \":N_CHEQREC:ChequeI\" where \"Codigo_Cliente\" = '0035'"_s);
    }
    void exec(const QString& sql, const db::Params& p = {}) { m_dm->conexao(u"N_VENDAS"_s).execute(sql, p); }

    void exemplo1()
    {
        // Numbers the three titles 990001 to 990003.
        int n = 0;
        for (const auto& [saldo, vencimento] :
             {std::pair{1200.0, QDate(2026, 6, 5)}, std::pair{800.0, QDate(2026, 7, 5)}, std::pair{0.01, QDate(2026, 7, 5)}}) {
            exec(u"insert into \":N_CTAREC:Duplic\" (\"Numero do Lancamento\", \"Codigo do Destinatario\", "
                 "\"Data de Emissao\", \"Data de Vencimento\", \"Saldo do Documento\") values (:l, '0035', :e, :v, :s)"_s,
                 {{u"l"_s, u"99000%1"_s.arg(++n)}, {u"e"_s, QDate(2026, 5, 10)}, {u"v"_s, vencimento}, {u"s"_s, saldo}});
        }
        n = 0;
        for (const auto& [valor, situacao, vencimento] :
             {std::tuple{500.0, u"EM ABERTO"_s, QDate(2026, 7, 1)}, std::tuple{300.0, u"SEM FUNDO"_s, QDate(2026, 5, 20)},
              std::tuple{400.0, u"LIQUIDADO"_s, QDate(2026, 6, 12)}, std::tuple{250.0, u"LIQUIDADO"_s, QDate(2026, 6, 5)},
              std::tuple{100.0, u"DEV. TROCADO"_s, QDate(2026, 6, 1)}}) {
            // All five cheques share launch 9900 with sequences 1 to 5. They mix statuses and due
            // dates before and after the fixed date.
            exec(u"insert into \":N_CHEQREC:ChequeI\" (\"Numero do Lancamento\", \"Sequencia do Cheque\", "
                 "\"Codigo_Cliente\", \"Situacao\", \"Valor\", \"Data Vencimento\") values (9900, :q, '0035', :s, :v, :d)"_s,
                 {{u"q"_s, ++n}, {u"s"_s, situacao}, {u"v"_s, valor}, {u"d"_s, vencimento}});
        }
        exec(u"insert into \":N_VENDAS:FaturaC\" (\"Numero da OF\", \"Codigo\", \"Razao Social\", \"Data de Emissao\", "
             "\"Valor Nota Fiscal\") values ('990001', '0035', 'CONSTRUTORA HORIZONTE ENGENHARIA LTDA', :e, 2500)"_s,
             {{u"e"_s, QDate(2026, 6, 15)}});
        n = 0;
        for (const auto& [forma, data, valor] : {std::tuple{u"DN"_s, QDate(2026, 6, 15), 500.0},
                                                 std::tuple{u"CH"_s, QDate(2026, 7, 15), 1000.0},
                                                 std::tuple{u"CH"_s, QDate(2026, 8, 14), 1000.0}}) {
            // Payment sequences become "01" to "03": cash on the sale date, then two cheques of
            // 1000 a month apart.
            exec(u"insert into \":N_VENDAS:FaturaV\" (\"Numero da OF\", \"Sequencia\", \"Forma de Pagamento\", \"Data\", "
                 "\"Valor\") values ('990001', :q, :f, :d, :v)"_s,
                 {{u"q"_s, u"0%1"_s.arg(++n)}, {u"f"_s, forma}, {u"d"_s, data}, {u"v"_s, valor}});
        }
        // Leaves FaturaC open on the new invoice. A failed ASSERT here only returns from this
        // helper, though gtest still marks the test failed.
        db::Table& c = *m_dm->FaturaC;
        c.open();
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, u"990001"_s));
    }
};

TEST_P(FechamentoMotores, Exemplo1EFichaDoCliente)
{
    exemplo1();
    const sarvel::TPosicaoLimite p = sarvel::CalculaPosicaoLimite(*m_dm);
    // The expected values match the payments: 500 at sight, 1000 + 1000 on term. -200 equals 1800
    // - 2000.
    EXPECT_EQ(p.Disponibilidade, R("1800.00"));
    EXPECT_EQ(p.AVista, R("500.00"));
    EXPECT_EQ(p.APrazo, R("2000.00"));
    EXPECT_EQ(p.Indisponibilidade, R("-200.00"));
    sarvel::Param.Utiliza_Limite_Credito = u"S"_s;
    // The refusal message shows the amount with a decimal comma.
    esperaMensagem(u"Indisponibilidade:   -200,00(=)"_s);
    EXPECT_FALSE(sarvel::VerificaLimiteCredito(*m_dm));
    sarvel::Param = sarvel::TParametrosBalcao();

    // The credit file after the sale: the largest and last purchase are this one.
    EXPECT_TRUE(sarvel::AtualizaFichaFinanceira(*m_dm).isEmpty());
    auto r = m_dm->conexao(u"N_CADASTRO"_s)
                 .select(u"select \"Maior Fatura\", \"Data da Ultima Compra\" from \":N_CADASTRO:FichaCli\" "
                         "where \"Codigo\" = '0035'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_DOUBLE_EQ(r->value(0).toDouble(), 2500);
    EXPECT_EQ(r->value(1).toDate(), QDate(2026, 6, 15));
}

// Runs the suite once per engine from motores(), named by nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, FechamentoMotores, motores(), nomeMotor);

} // namespace
