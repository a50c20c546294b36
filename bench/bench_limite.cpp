// The credit-limit check of the close (VerificaLimiteCredito) for client 0035 holding 50 titles
// and 50 cheques, with DUPLIC and CHEQUEI of 10 thousand and of 1 million rows (SQLite data tree).
// The two times should stay within 1,5x of each other: the check reads by client, never to the
// end of the tables. Prints the figures; asserts nothing about speed.
//     QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_limite

#include "../tests/sarvel/closing/VendaFixture.h"

#include "sarvel/closing/RotinasFechamento.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;

class BenchLimite : public VendaTest
{
protected:
    // Fills both tables with `linhas` rows each, 50 of them the client's.
    void preenche(int linhas)
    {
        executa(u"DELETE FROM N_CTAREC.DUPLIC"_s);
        executa(u"DELETE FROM N_CHEQREC.CHEQUEI"_s);
        // Each table ends with exactly linhas rows: 10,000 gives 9,950 rows of other clients plus
        // the client's 50.
        const int outros = linhas - 50;
        // The recursive CTE yields i from 1 to outros. The other clients' codes are X000 to X996
        // (i % 997), which never equal '0035'. The B and C prefixes keep the two batches' numbers
        // apart.
        executa(u"INSERT INTO N_CTAREC.DUPLIC (\"Numero do Lancamento\", \"Codigo do Destinatario\", "
                "\"Data de Emissao\", \"Data de Vencimento\", \"Saldo do Documento\", \"Numero Docto Gerador\") "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "SELECT printf('B%07d', i), printf('X%03d', i % 997), '2026-05-01', '2026-07-01', 10.5, "
                "printf('%06d', i) FROM n"_s.arg(outros));
        executa(u"INSERT INTO N_CTAREC.DUPLIC (\"Numero do Lancamento\", \"Codigo do Destinatario\", "
                "\"Data de Emissao\", \"Data de Vencimento\", \"Saldo do Documento\", \"Numero Docto Gerador\") "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                "SELECT printf('C%07d', i), '0035', '2026-05-01', '2026-07-01', 10.5, printf('%06d', i) FROM n"_s);
        // Other clients' cheques take numbers 100000 + i with sequence 1. The client's 50 cheques
        // all share number 1, with sequences 1 to 50.
        executa(u"INSERT INTO N_CHEQREC.CHEQUEI (\"Numero do Lancamento\", \"Sequencia do Cheque\", "
                "\"Codigo_Cliente\", \"Situacao\", \"Valor\", \"Data Vencimento\") "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "SELECT 100000 + i, 1, printf('X%03d', i % 997), 'EM ABERTO', 20, '2026-07-01' FROM n"_s.arg(outros));
        executa(u"INSERT INTO N_CHEQREC.CHEQUEI (\"Numero do Lancamento\", \"Sequencia do Cheque\", "
                "\"Codigo_Cliente\", \"Situacao\", \"Valor\", \"Data Vencimento\") "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                "SELECT 1, i, '0035', CASE i % 3 WHEN 0 THEN 'LIQUIDADO' WHEN 1 THEN 'EM ABERTO' ELSE 'SEM FUNDO' END, "
                "20, '2026-06-12' FROM n"_s);
        // ANALYZE refreshes SQLite's planner statistics after the bulk load, so the queries are
        // planned for the new table sizes.
        executa(u"ANALYZE"_s);
    }

    // Median of 201 checks, in microseconds.
    qint64 mede()
    {
        // With 201 runs, index 100 is the exact middle. Every check must also return true.
        std::vector<qint64> tempos;
        for (int i = 0; i < 201; ++i) {
            QElapsedTimer t;
            t.start();
            const bool ok = sarvel::VerificaLimiteCredito(*m_dm);
            tempos.push_back(t.nsecsElapsed() / 1000);
            EXPECT_TRUE(ok);
        }
        std::sort(tempos.begin(), tempos.end());
        return tempos[tempos.size() / 2];
    }
};

TEST_F(BenchLimite, DezMilContraUmMilhao)
{
    m_relogio.setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    sarvel::Param.Utiliza_Limite_Credito = u"S"_s;
    // The limit is raised to one million, well above the client's open amounts, so every check is
    // expected to pass.
    executa(u"UPDATE N_CADASTRO.FICHACLI SET \"Limite de Credito\" = 1000000 WHERE \"Codigo\" = '0035'"_s);
    QVariantMap c = cabecalho();
    c[u"Codigo"_s] = u"0035"_s;
    c[u"Data de Emissao"_s] = QDate(2026, 6, 15);
    c[u"Valor Nota Fiscal"_s] = 100.0;
    criaVenda(c, {});
    insere(u"N_VENDAS.FATURAV"_s, {{u"Numero da OF"_s, u"000001"_s}, {u"Sequencia"_s, u"01"_s},
                                   {u"Forma de Pagamento"_s, u"CH"_s}, {u"Data"_s, QDate(2026, 7, 15)},
                                   {u"Valor"_s, 100.0}});
    // The position is computed once at 10,000 rows and again at one million. The client's rows are
    // identical in both, so the two sums must match however many rows belong to other clients.
    const sarvel::TPosicaoLimite esperada = [&] {
        preenche(10000);
        return sarvel::CalculaPosicaoLimite(*m_dm);
    }();
    const qint64 dezMil = mede();
    preenche(1000000);
    const sarvel::TPosicaoLimite grande = sarvel::CalculaPosicaoLimite(*m_dm);
    EXPECT_EQ(grande.DuplicatasAReceber, esperada.DuplicatasAReceber);
    EXPECT_EQ(grande.ChequesADescontar, esperada.ChequesADescontar);
    const qint64 umMilhao = mede();
    std::printf("VerificaLimiteCredito (cliente com 50 titulos e 50 cheques), mediana de 201:\n"
                "  DUPLIC e CHEQUEI com 10 mil linhas: %lld us\n"
                "  DUPLIC e CHEQUEI com 1 milhao de linhas: %lld us\n"
                "  razao: %.2f\n",
                static_cast<long long>(dezMil), static_cast<long long>(umMilhao),
                dezMil > 0 ? double(umMilhao) / double(dezMil) : 0.0);
}

} // namespace
