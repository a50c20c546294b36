/*
 * Tests the closing checks for one credit client: the credit-limit position and its text, the
 * supervisor unblock that writes to the access log, the update of the client's financial file, and
 * the packing-slip print parameter. Each test builds its data through the fixture helpers in a
 * fixed order: titles, cheques and instalments first, then the sale header via venda(). After that
 * it calls one sarvel routine. Dialogs are answered in advance through m_script or esperaMensagem.
 * The suite runs once per database engine, so each expectation must hold on every engine.
 */
#include "VendaFixture.h"

#include "sarvel/closing/RotinasFechamento.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/Table.h"

#include <QFile>

#include <stdexcept>

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;
using text::Currency;

// Client 0035 (credit file with a limit of 5.000,00) buying on 15/06/2026, the clock at 10:00 of
// that day; the demo's titles and cheques of the client are removed so that each test lays its own.
class FechamentoCliente : public sarveltest::VendaMotorTest
{
protected:
    void SetUp() override
    {
        // The base setup has to run first, because it opens the data module and demo data that the
        // following parameters and deletes act on.
        VendaTest::SetUp();
        sarvel::RegistraChecaUsuario();
        // A fixed clock makes "today" 15/06/2026, which the due-date and compensation-window cases
        // below are measured from.
        m_relogio.setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        // Mode "P" lets a shortfall be unblocked by a supervisor; tests that need a hard block
        // switch to "S" before calling the check.
        sarvel::Param.Utiliza_Limite_Credito = u"P"_s;
        sarvel::Sys.Nivel_Usuario = u"N"_s;
        // Clearing the client's titles and cheques leaves only the rows each test inserts, so the
        // position totals are exact.
        executa(u"DELETE FROM N_CTAREC.DUPLIC WHERE \"Codigo do Destinatario\" = '0035'"_s);
        executa(u"DELETE FROM N_CHEQREC.CHEQUEI WHERE \"Codigo_Cliente\" = '0035'"_s);
    }

    // Document numbers come from a per-fixture counter, zero-padded to five digits after a leading
    // 9, e.g. the first is "900001". This keeps the keys distinct within a test.
    void titulo(double saldo, const QDate& emissao, const QDate& vencimento, const QString& gerador = {})
    {
        ++m_titulos;
        insere(u"N_CTAREC.DUPLIC"_s, {{u"Numero do Lancamento"_s, u"9%1"_s.arg(m_titulos, 5, 10, QChar(u'0'))},
                                      {u"Codigo do Destinatario"_s, u"0035"_s},
                                      {u"Numero Docto Gerador"_s, gerador},
                                      {u"Data de Emissao"_s, emissao},
                                      {u"Data de Vencimento"_s, vencimento},
                                      {u"Valor do Documento"_s, saldo},
                                      {u"Saldo do Documento"_s, saldo}});
    }

    // Every cheque shares launch number 9000 and is told apart by its sequence, which the counter
    // makes unique.
    void cheque(double valor, const QString& situacao, const QDate& vencimento)
    {
        ++m_cheques;
        insere(u"N_CHEQREC.CHEQUEI"_s, {{u"Numero do Lancamento"_s, 9000},
                                        {u"Sequencia do Cheque"_s, m_cheques},
                                        {u"Codigo_Cliente"_s, u"0035"_s},
                                        {u"Situacao"_s, situacao},
                                        {u"Valor"_s, valor},
                                        {u"Data Vencimento"_s, vencimento}});
    }

    // Instalments are attached to OF "000001" with a two-digit sequence, e.g. seq 3 becomes "03".
    // The form code and date decide whether the amount counts as cash or term.
    void parcela(int seq, const QString& forma, const QDate& data, double valor)
    {
        insere(u"N_VENDAS.FATURAV"_s, {{u"Numero da OF"_s, u"000001"_s},
                                       {u"Sequencia"_s, u"%1"_s.arg(seq, 2, 10, QChar(u'0'))},
                                       {u"Forma de Pagamento"_s, forma},
                                       {u"Data"_s, data},
                                       {u"Valor"_s, valor}});
    }

    // Numero Nota Gerada "000777" is the document that the "titulo desta venda" edge case uses to
    // show a title generated by this very sale is excluded.
    void venda(double total, const QString& razao = u"CONSTRUTORA HORIZONTE ENGENHARIA LTDA"_s)
    {
        QVariantMap c = cabecalho();
        c[u"Codigo"_s] = u"0035"_s;
        c[u"Razao Social"_s] = razao;
        c[u"Tipo"_s] = u"C"_s;
        c[u"Tipo de Pagamento"_s] = u"P"_s;
        c[u"Data de Emissao"_s] = QDate(2026, 6, 15);
        c[u"Valor Nota Fiscal"_s] = total;
        c[u"Numero Nota Gerada"_s] = u"000777"_s;
        criaVenda(c, {});
    }

    // Example 1's titles, cheques and sale.
    void exemplo1()
    {
        const QDate maio(2026, 5, 10);
        titulo(1200, maio, QDate(2026, 6, 5));
        titulo(800, maio, QDate(2026, 7, 5));
        titulo(0.01, maio, QDate(2026, 7, 5));
        cheque(500, u"EM ABERTO"_s, QDate(2026, 7, 1));
        cheque(300, u"SEM FUNDO"_s, QDate(2026, 5, 20));
        cheque(400, u"LIQUIDADO"_s, QDate(2026, 6, 12));
        cheque(250, u"LIQUIDADO"_s, QDate(2026, 6, 5));
        cheque(100, u"DEV. TROCADO"_s, QDate(2026, 6, 1));
        parcela(1, u"DN"_s, QDate(2026, 6, 15), 500);
        parcela(2, u"CH"_s, QDate(2026, 7, 15), 1000);
        parcela(3, u"CH"_s, QDate(2026, 8, 14), 1000);
        venda(2500);
    }

    // Returns an empty string when the access log does not exist, so "not contains" checks also
    // pass when nothing was written.
    QString acessos() const
    {
        QFile log(sarvel::ArquivoAcesso());
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

    // The column name is spliced into the quoted identifier and the code is bound as a parameter.
    // When no row matches, the result is an invalid QVariant, which DiversosNaoMexeNaFicha relies
    // on.
    QVariant ficha(const QString& campo, const QString& codigo = u"0035"_s)
    {
        auto r = m_dm->sessao().select(u"SELECT \"%1\" FROM N_CADASTRO.FICHACLI WHERE \"Codigo\" = :c"_s.arg(campo),
                                       {{u"c"_s, codigo}});
        return r->next() ? r->value(0) : QVariant();
    }

    // The counters start at zero for each test because gtest builds a fresh fixture per test.
    int m_titulos = 0;
    int m_cheques = 0;
};

TEST_P(FechamentoCliente, Exemplo1PosicaoAoCentavo)
{
    exemplo1();
    // The expected values add up as follows: 5000 − 1200 overdue − 800 receivable − 500 to
    // discount − 300 bounced − 400 clearing = 1800 available. Against the 2000 term instalments,
    // that leaves −200. The 0,01 title, the cheque settled ten days ago and the DEV. TROCADO
    // cheque contribute nothing.
    const sarvel::TPosicaoLimite p = sarvel::CalculaPosicaoLimite(*m_dm);
    EXPECT_TRUE(p.TemFicha);
    EXPECT_EQ(p.Limite, R("5000.00"));
    EXPECT_EQ(p.DuplicatasVencidas, R("1200.00"));
    EXPECT_EQ(p.DuplicatasAReceber, R("800.00"));
    EXPECT_EQ(p.ChequesADescontar, R("500.00"));
    EXPECT_EQ(p.ChequesSemFundo, R("300.00"));
    EXPECT_EQ(p.ChequesACompensar, R("400.00"));
    EXPECT_EQ(p.Disponibilidade, R("1800.00"));
    EXPECT_EQ(p.AVista, R("500.00"));
    EXPECT_EQ(p.APrazo, R("2000.00"));
    EXPECT_EQ(p.Indisponibilidade, R("-200.00"));
    const QString texto = sarvel::TextoLimiteCredito(p);
    // The text uses Brazilian formatting (dot thousands, comma decimals), right-aligned amounts
    // and "\r" line ends, so spacing is part of the assertion.
    EXPECT_TRUE(texto.contains(u"Disponibilidade:  1.800,00(=)"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Indisponibilidade:   -200,00(=)"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"            Limite de Crédito:  5.000,00(=)\r"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"              Total da Compra:  2.500,00   \r"_s)) << texto.toStdString();
}

TEST_P(FechamentoCliente, Exemplo1SupervisorLiberaEGravaOAcesso)
{
    sarvel::Sys.Cod_Empresa = u"0001"_s;
    exemplo1();
    // The scripted answers are consumed in order: the shortfall message is unblocked first, then
    // the user dialog is filled with a supervisor's code and password.
    m_script.expect(u"Mensagens"_s, u"Indisponibilidade:   -200,00(=)"_s).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    EXPECT_TRUE(sarvel::VerificaLimiteCredito(*m_dm));
    // The log line records the OF, the client and the 200,00 shortfall that was released.
    EXPECT_TRUE(acessos().contains(u"OF: 000001 Cliente 0035 Vr=200,00"_s)) << acessos().toStdString();
}

TEST_P(FechamentoCliente, Exemplo1SupervisorRecusaParaOFechamento)
{
    exemplo1();
    m_script.expect(u"Mensagens"_s, u"Indisponibilidade:   -200,00(=)"_s).press(u"&Cancelar"_s);
    EXPECT_FALSE(sarvel::VerificaLimiteCredito(*m_dm));
    // A refused unblock must leave no credit-release entry in the log.
    EXPECT_FALSE(acessos().contains(u"LibCred"_s));
}

TEST_P(FechamentoCliente, Exemplo1ComBloqueioSMostraOErroEPara)
{
    // In mode "S" the message offers only Ok, and the check fails without asking for a supervisor.
    sarvel::Param.Utiliza_Limite_Credito = u"S"_s;
    exemplo1();
    m_script.expect(u"Mensagens"_s, u"Disponibilidade:  1.800,00(=)"_s).press(u"&Ok"_s);
    EXPECT_FALSE(sarvel::VerificaLimiteCredito(*m_dm));
    // The log file is not even created when no release happens.
    EXPECT_FALSE(QFile::exists(sarvel::ArquivoAcesso()));
}

TEST_P(FechamentoCliente, SemFichaAvisaELimiteZero)
{
    // Without a financial file the client is warned and treated as having limit zero, so a 10,00
    // term sale shows −10,00.
    executa(u"DELETE FROM N_CADASTRO.FICHACLI WHERE \"Codigo\" = '0035'"_s);
    sarvel::Param.Utiliza_Limite_Credito = u"S"_s;
    parcela(1, u"CH"_s, QDate(2026, 7, 15), 10);
    venda(10);
    esperaMensagem(u"Cliente sem limite de credito informado na ficha financeira !"_s);
    esperaMensagem(u"Indisponibilidade:    -10,00(=)"_s);
    EXPECT_FALSE(sarvel::VerificaLimiteCredito(*m_dm));
}

TEST_P(FechamentoCliente, VendaAVistaPassaSalvoDividaAcimaDoLimite)
{
    // With no debts, a 5000 sale against the 5000 limit passes.
    parcela(1, u"CT"_s, QDate(2026, 7, 15), 3000);
    parcela(2, u"DN"_s, QDate(2026, 6, 15), 2000);
    venda(5000);
    EXPECT_TRUE(sarvel::VerificaLimiteCredito(*m_dm));
    // Debts above the limit: availability below 0 fails even a cash sale.
    titulo(5000.01, QDate(2026, 5, 1), QDate(2026, 7, 1));
    sarvel::Param.Utiliza_Limite_Credito = u"S"_s;
    esperaMensagem(u"Disponibilidade:     -0,01(=)"_s);
    EXPECT_FALSE(sarvel::VerificaLimiteCredito(*m_dm));
}

TEST_P(FechamentoCliente, CasosDeBorda)
{
    // Each case on its own sale number's titles: cleared between cases.
    struct Caso
    {
        const char* nome;
        double saldo;
        QDate emissao, vencimento;
        QString gerador;
        const char* vencidas;
        const char* aReceber;
    };
    const Caso titulos[] = {
        {"titulo de 0,01 nao conta", 0.01, QDate(2026, 5, 1), QDate(2026, 7, 1), {}, "0.00", "0.00"},
        {"titulo de 0,02 conta", 0.02, QDate(2026, 5, 1), QDate(2026, 7, 1), {}, "0.00", "0.02"},
        {"vence hoje conta vencido", 10, QDate(2026, 5, 1), QDate(2026, 6, 15), {}, "10.00", "0.00"},
        {"vence amanha a receber", 10, QDate(2026, 5, 1), QDate(2026, 6, 16), {}, "0.00", "10.00"},
        {"emitido na data da venda fica fora", 10, QDate(2026, 6, 15), QDate(2026, 7, 15), {}, "0.00", "0.00"},
        {"titulo desta venda fica fora", 10, QDate(2026, 5, 1), QDate(2026, 7, 15), u"000777"_s, "0.00", "0.00"},
    };
    // One sale serves every case; only the titles or cheques are replaced between iterations.
    venda(100);
    for (const Caso& c : titulos) {
        executa(u"DELETE FROM N_CTAREC.DUPLIC WHERE \"Codigo do Destinatario\" = '0035'"_s);
        titulo(c.saldo, c.emissao, c.vencimento, c.gerador);
        const sarvel::TPosicaoLimite p = sarvel::CalculaPosicaoLimite(*m_dm);
        EXPECT_EQ(p.DuplicatasVencidas, R(c.vencidas)) << c.nome;
        EXPECT_EQ(p.DuplicatasAReceber, R(c.aReceber)) << c.nome;
    }
    executa(u"DELETE FROM N_CTAREC.DUPLIC WHERE \"Codigo do Destinatario\" = '0035'"_s);
    struct CasoCheque
    {
        const char* nome;
        QString situacao;
        QDate vencimento;
        const char* descontar, *compensar, *semFundo;
    };
    // A settled cheque counts as clearing when settled 5 days before 15/06 but not at 8 days, and
    // the status text alone decides the category for the others.
    const CasoCheque cheques[] = {
        {"liquidado ha 5 dias compensa", u"LIQUIDADO"_s, QDate(2026, 6, 10), "0.00", "10.00", "0.00"},
        {"liquidado ha 8 dias nao", u"LIQUIDADO"_s, QDate(2026, 6, 7), "0.00", "0.00", "0.00"},
        {"em cobranca nada", u"EM COBRANCA"_s, QDate(2026, 6, 20), "0.00", "0.00", "0.00"},
        {"em cobranca pgto nada", u"EM COBRANCAPGTO"_s, QDate(2026, 6, 20), "0.00", "0.00", "0.00"},
        {"trocado nada", u"TROCADO"_s, QDate(2026, 6, 20), "0.00", "0.00", "0.00"},
        {"devolvido a descontar", u"DEVOLVIDO"_s, QDate(2026, 6, 20), "10.00", "0.00", "0.00"},
        {"sem fundo", u"SEM FUNDO"_s, QDate(2026, 6, 20), "0.00", "0.00", "10.00"},
    };
    for (const CasoCheque& c : cheques) {
        executa(u"DELETE FROM N_CHEQREC.CHEQUEI WHERE \"Codigo_Cliente\" = '0035'"_s);
        cheque(10, c.situacao, c.vencimento);
        const sarvel::TPosicaoLimite p = sarvel::CalculaPosicaoLimite(*m_dm);
        EXPECT_EQ(p.ChequesADescontar, R(c.descontar)) << c.nome;
        EXPECT_EQ(p.ChequesACompensar, R(c.compensar)) << c.nome;
        EXPECT_EQ(p.ChequesSemFundo, R(c.semFundo)) << c.nome;
    }
}

TEST_P(FechamentoCliente, PrimeiraCompraCriaAFicha)
{
    executa(u"DELETE FROM N_CADASTRO.FICHACLI WHERE \"Codigo\" = '0035'"_s);
    venda(1234.56);
    // An empty return string means the file was updated without error.
    EXPECT_TRUE(sarvel::AtualizaFichaFinanceira(*m_dm).isEmpty());
    // On a first purchase every date field takes the sale date and every value field takes the
    // sale total.
    for (const char* campo : {"Data da Primeira Compra", "Data da Maior Fatura", "Data da Ultima Compra", "Data_Cadastro"}) {
        EXPECT_EQ(ficha(QString::fromLatin1(campo)).toDate(), QDate(2026, 6, 15)) << campo;
    }
    for (const char* campo : {"Valor da Primeira Compra", "Maior Fatura", "Valor da Ultima Compra"}) {
        EXPECT_DOUBLE_EQ(ficha(QString::fromLatin1(campo)).toDouble(), 1234.56) << campo;
    }
}

TEST_P(FechamentoCliente, CompraIgualAMaiorTrocaADataEMenorNao)
{
    executa(u"UPDATE N_CADASTRO.FICHACLI SET \"Data da Primeira Compra\" = '2025-01-10', "
            "\"Valor da Primeira Compra\" = 50, \"Maior Fatura\" = 300, \"Data da Maior Fatura\" = '2025-02-01' "
            "WHERE \"Codigo\" = '0035'"_s);
    // A sale equal to the stored largest invoice (300) still moves its date to the sale date,
    // while the first-purchase date stays untouched.
    venda(300);
    EXPECT_TRUE(sarvel::AtualizaFichaFinanceira(*m_dm).isEmpty());
    EXPECT_EQ(ficha(u"Data da Maior Fatura"_s).toDate(), QDate(2026, 6, 15));
    EXPECT_EQ(ficha(u"Data da Primeira Compra"_s).toDate(), QDate(2025, 1, 10));
    EXPECT_DOUBLE_EQ(ficha(u"Valor da Ultima Compra"_s).toDouble(), 300);
    // The header leaves its edit before another write changes it (on the server the edit holds
    // the row).
    m_dm->FaturaC->cancel();
    // The total is lowered to 299,99 and the largest-invoice date is reset, so the second update
    // can show that a smaller sale keeps both the largest value and its date.
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Valor Nota Fiscal\" = 299.99 WHERE \"Numero da OF\" = '000001'"_s);
    executa(u"UPDATE N_CADASTRO.FICHACLI SET \"Data da Maior Fatura\" = '2025-02-01' WHERE \"Codigo\" = '0035'"_s);
    abreVenda(u"000001"_s);
    EXPECT_TRUE(sarvel::AtualizaFichaFinanceira(*m_dm).isEmpty());
    EXPECT_EQ(ficha(u"Data da Maior Fatura"_s).toDate(), QDate(2025, 2, 1));
    EXPECT_DOUBLE_EQ(ficha(u"Maior Fatura"_s).toDouble(), 300);
    EXPECT_DOUBLE_EQ(ficha(u"Valor da Ultima Compra"_s).toDouble(), 299.99);
}

TEST_P(FechamentoCliente, DiversosNaoMexeNaFicha)
{
    executa(u"DELETE FROM N_CADASTRO.FICHACLI WHERE \"Codigo\" = '0035'"_s);
    // A sale under the name "DIVERSOS" must not create a file for the client.
    venda(100, u"DIVERSOS"_s);
    EXPECT_TRUE(sarvel::AtualizaFichaFinanceira(*m_dm).isEmpty());
    EXPECT_FALSE(ficha(u"Codigo"_s).isValid());
}

TEST_P(FechamentoCliente, FichaPresaEmOutraEstacaoDevolveAMensagem)
{
    venda(100);
    // A second session holds the client's file row in edit, so the update cannot lock it and
    // returns the message instead.
    auto outra = outraEstacao();
    db::Table fichaOutra(*outra, u"N_CADASTRO.FICHACLI"_s);
    fichaOutra.open();
    ASSERT_TRUE(fichaOutra.locate(u"Codigo"_s, u"0035"_s));
    fichaOutra.edit();
    EXPECT_EQ(sarvel::AtualizaFichaFinanceira(*m_dm), u"Ficha do Cliente não atualizada !"_s);
    // Releasing the other session's edit keeps the lock from outliving the test.
    fichaOutra.cancel();
}

TEST_P(FechamentoCliente, RomaneioComPFaturaDuranteAImpressaoEApagadaDepois)
{
    venda(100);
    QStringList chamadas;
    QVariant duranteAImpressao;
    bool existe = false;
    sarvel::ModuloRomaneio modulo;
    // The callbacks record the call order and whether P_FATURA currently exists, so the print
    // callback can assert that it was set before printing.
    modulo.SetFRVariable = [&](const QString& nome, const QVariant& valor, const QString& categoria) {
        chamadas << u"set %1 %2 %3"_s.arg(nome, valor.toString(), categoria);
        existe = true;
        duranteAImpressao = valor;
    };
    modulo.DelFRVariable = [&](const QString& nome) {
        chamadas << u"del "_s + nome;
        existe = false;
    };
    bool falha = false;
    modulo.ImprimirRomaneio = [&] {
        chamadas << u"imprime"_s;
        EXPECT_TRUE(existe);
        if (falha) {
            throw std::runtime_error("impressora");
        }
    };
    sarvel::ImprimeRomaneio(*m_dm, modulo);
    // The OF travels quoted, in the "Parametros" category, and is removed after printing.
    EXPECT_EQ(chamadas, (QStringList{u"set P_FATURA '000001' Parametros"_s, u"imprime"_s, u"del P_FATURA"_s}));
    EXPECT_FALSE(existe);
    // A failed print leaves no P_FATURA behind either.
    falha = true;
    // The exception from the print must still pass through the removal of P_FATURA before it
    // reaches the caller.
    EXPECT_THROW(sarvel::ImprimeRomaneio(*m_dm, modulo), std::runtime_error);
    EXPECT_FALSE(existe);
}

// Each test runs once per engine from motores(), with test names taken from nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, FechamentoCliente, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
