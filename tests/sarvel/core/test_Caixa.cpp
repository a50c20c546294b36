/*
 * Tests the till (caixa) in two layers. The first is the pure rules: TotalizaCaixa and SaldoCaixa
 * checked against a table of cases, and the entry validation and float confirmation. The second is
 * a fixture that runs every test once per database engine. Each test seeds till headers, entries
 * and notes straight into the tables with SQL, then drives the window, its commands and dialogs,
 * and reads the tables back as formatted strings to compare. SetUp sets the globals sarvel::Param
 * and sarvel::Sys, and TearDown resets Param and the user factory. Dialog answers (m_script,
 * esperaMensagem) must be registered before the call that shows the dialog.
 */
#include "SarvelFixture.h"
#include "support/CamposNumericos.h"

#include "sarvel/core/CaixaRegras.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/UCaixa.h"
#include "sarvel/core/UCaixaLancamentos.h"

#include "kit/TValida.h"
#include "kit/U_CPP013.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/U_CPR001.h"
#include "platform/db/Connection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/report/PreviewWindow.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBTextEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTest>

// Lets gtest print QString values in failure messages as quoted readable text, so a blank string
// and a string of spaces look different in the output.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;
using text::Currency;

// Parses C-notation text (dot as decimal point, e.g. "12.5") into a Currency. The result of fromC
// is dereferenced directly, and every caller passes a literal number.
Currency c(const char* texto)
{
    return *Currency::fromC(QString::fromLatin1(texto));
}

// Groups thousands and keeps two decimals, with a leading minus for negatives. In the tests'
// locale 1234.5 comes out as "1.234,50" and -20 as "-20,00".
QString fmt(Currency v)
{
    return text::formatCurrency(v, u",0.00;-,0.00"_s);
}

// ---------------------------------------------------------------------------------------------
// The totals of a day as plain arithmetic.

struct CasoTotais
{
    // Label given to SCOPED_TRACE, so a failing row names its case.
    const char* nome;
    // Sale lines of the day as (payment form, value). A null form stands for a line without form.
    std::vector<sarvel::VendaCaixa> vendas;
    // Till entries as (type ENTRADA/SAIDA, form, value).
    std::vector<sarvel::EntradaCaixa> entradas;
    // The till float, in C notation.
    const char* fundo;
    // Expected rows: "FP vendas entradas saidas fundo total" in C notation.
    QStringList linhas;
    // Expected SaldoCaixa result, in C notation.
    const char* saldo;
};

// Renders a totals row in the case notation. Currency::toString gives four decimals (see the
// "1234.5000" read back by caixas()), so the regex strips only the fractional zeros: "12.5000"
// becomes "12.5" and "100.0000" becomes "100".
QString linha(const sarvel::LinhaTotalizador& l)
{
    // The optional dot in the regex lets a whole value lose its ".0000" entirely, so "0.0000"
    // becomes "0".
    const auto n = [](Currency v) { return v.toString().remove(QRegularExpression(u"\\.?0+$"_s)); };
    return u"%1 %2 %3 %4 %5 %6"_s.arg(l.forma, n(l.vendas), n(l.entradas), n(l.saidas), n(l.fundo), n(l.total));
}

TEST(TotalizaCaixa, TabelaDeCasos)
{
    // Each row total is sales + entries − outflows + float. First case: 10 + 5 + 0 − 20 + 100 =
    // 95. The float lands only on a DN row, and only when there are sales. With no sales it stays
    // out of every row, yet SaldoCaixa still adds it: in the second case 30 − 12.5 + 100 = 117.5.
    // When the sales use no DN, a DN row carrying the float is appended after the sale forms
    // (40.01 + 60 + 50 = 150.01).
    const std::vector<CasoTotais> casos = {
        {"dinheiro com saida: total 95",
         {{u"DN"_s, c("10")}, {u"DN"_s, c("5")}},
         {{u"SAIDA"_s, u"DN"_s, c("20")}},
         "100",
         {u"DN 15 0 20 100 95"_s},
         "95"},
        {"sem vendas: nenhuma linha de fundo, saldo conta o fundo",
         {},
         {{u"ENTRADA"_s, u"DN"_s, c("30")}, {u"SAIDA"_s, u"CH"_s, c("12.5")}},
         "100",
         {u"DN 0 30 0 0 30"_s, u"CH 0 0 12.5 0 -12.5"_s},
         "117.5"},
        {"vendas sem DN: a linha DN do fundo entra no fim das vendas",
         {{u"CH"_s, c("40")}, {u"NP"_s, c("60")}, {u"CH"_s, c("0.01")}},
         {},
         "50",
         {u"CH 40.01 0 0 0 40.01"_s, u"NP 60 0 0 0 60"_s, u"DN 0 0 0 50 50"_s},
         "150.01"},
        {"forma vazia nao entra, mas conta como venda lida",
         {{QString(), c("99")}},
         {{u"ENTRADA"_s, QString(), c("7")}},
         "10",
         {u"DN 0 0 0 10 10"_s},
         "10"},
        {"entrada e saida da mesma forma",
         {{u"CT"_s, c("80")}},
         {{u"ENTRADA"_s, u"CT"_s, c("5")}, {u"SAIDA"_s, u"CT"_s, c("3")}},
         "0",
         {u"CT 80 5 3 0 82"_s, u"DN 0 0 0 0 0"_s},
         "82"},
    };
    for (const CasoTotais& caso : casos) {
        // Tags any failure inside the loop with the case label.
        SCOPED_TRACE(caso.nome);
        const sarvel::TotaisCaixa t = sarvel::TotalizaCaixa(caso.vendas, caso.entradas, c(caso.fundo));
        QStringList obtidas;
        for (const auto& l : t.linhas) {
            obtidas << linha(l);
        }
        // Compares whole row lists, so both the order and the number of rows are checked.
        EXPECT_EQ(obtidas, caso.linhas);
        // In the first case the float is already inside the DN row (95) and the balance is also
        // 95. In the last case no row carries a float and the float is 0, so the balance is the CT
        // total of 82.
        EXPECT_EQ(sarvel::SaldoCaixa(c(caso.fundo), t), c(caso.saldo));
    }
}

TEST(RegrasCaixa, LancamentoIncompletoEConfirmacaoDoFundo)
{
    QString campo;
    // A description of blanks only is treated as missing. The out parameter names the field the
    // caller should focus.
    EXPECT_EQ(sarvel::ValidaLancamento(u"  "_s, c("10"), &campo), u"Informe a Descricao do lançamento"_s);
    EXPECT_EQ(campo, u"Descricao"_s);
    // Zero is refused the same as a negative value, so only a strictly positive amount passes.
    EXPECT_EQ(sarvel::ValidaLancamento(u"TAXA"_s, c("0"), &campo), u"Informe o Valor do lançamento"_s);
    EXPECT_EQ(campo, u"Valor"_s);
    EXPECT_EQ(sarvel::ValidaLancamento(u"TAXA"_s, c("-1"), &campo), u"Informe o Valor do lançamento"_s);
    // The smallest positive amount passes. The empty message goes with a cleared field name.
    EXPECT_EQ(sarvel::ValidaLancamento(u"TAXA"_s, c("0.01"), &campo), QString());
    EXPECT_TRUE(campo.isEmpty());

    // ConfirmaNovoFundo answers whether to ask for confirmation: never for a positive float,
    // always for zero or below. This matches the window test on the float further down.
    EXPECT_FALSE(sarvel::ConfirmaNovoFundo(c("0.01")));
    EXPECT_TRUE(sarvel::ConfirmaNovoFundo(c("0")));
    EXPECT_TRUE(sarvel::ConfirmaNovoFundo(c("-5")));
}

// ---------------------------------------------------------------------------------------------
// The till on the firm's tables, both engines. The fixture's clock says 15/03/2021 09:30.

class CaixaTest : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, so the globals below are set on top of its state.
        SarvelMotorTest::SetUp();
        sarvel::Param = sarvel::TParametrosBalcao();
        // "S" turns the till check on. CaixaAberto ignores the till when the value is "N", as the
        // clock test shows.
        sarvel::Param.Controla_Caixa = u"S"_s;
        sarvel::Sys.Cod_Empresa = u"0002"_s;
        // A supervisor skips the release dialog. Tests that need the dialog set this to false and
        // put it back.
        sarvel::Sys.IsSupervisor = true;
        sarvel::Sys.Nome_Usuario = u"MARIA - SARVEL"_s;
        sarvel::RegistraChecaUsuario();
        // The program folder's templates.
        const QString fonte = qEnvironmentVariable("TOLM_SOURCE_DIR");
        QDir().mkpath(m_dir.path() + u"/programa/Relatorios"_s);
        QFile::copy(fonte + u"/resources/sarvel/Relatorios/CAIXA.fr3"_s,
                    m_dir.path() + u"/programa/Relatorios/CAIXA.fr3"_s);
        // The demo's till (the day before the tree was laid out) stays out of these days.
        exec(u"delete from \":N_VENDAS:BalCxI\""_s);
        exec(u"delete from \":N_VENDAS:BalCxC\""_s);
    }
    void TearDown() override
    {
        // Param is global and outlives the test, so it is reset here as well as in SetUp.
        sarvel::Param = sarvel::TParametrosBalcao();
        // Passes an empty factory, so no user-check factory set by a test carries over into the
        // next one.
        kit::TFUsuarios::defineFabrica({});
        SarvelMotorTest::TearDown();
    }

    db::Connection& conexao() { return m_dm->conexao(u"N_VENDAS"_s); }
    void exec(const QString& sql, const db::Params& p = {}) { conexao().execute(sql, p); }
    // A fixed date rather than a read of the clock, so tests that move the clock forward still
    // name the original day.
    QDate hoje() const { return QDate(2021, 3, 15); }

    // Writes a till header straight to the table with an explicit id, bypassing the window, so
    // tests can refer to that id.
    void caixa(int id, const QDate& data, double fundo)
    {
        exec(u"insert into \":N_VENDAS:BalCxC\" (\"Id_BalCxC\", \"Data\", \"Fundo_de_Caixa\") values (:i, :d, :f)"_s,
             {{u"i"_s, id}, {u"d"_s, data}, {u"f"_s, fundo}});
    }
    // Inserts an entry under caixaId. The header does not have to exist: one test files an entry
    // under till 9 to check it is left alone.
    void lancamento(int id, int caixaId, const QString& tipo, const QString& descricao, double valor,
                    const QString& forma)
    {
        exec(u"insert into \":N_VENDAS:BalCxI\" (\"Id_BalCxI\", \"Id_BalCxC\", \"Tipo\", \"Descricao\", \"Valor\", "
             "\"Forma_de_Pagamento\") values (:i, :c, :t, :d, :v, :f)"_s,
             {{u"i"_s, id}, {u"c"_s, caixaId}, {u"t"_s, tipo}, {u"d"_s, descricao}, {u"v"_s, valor}, {u"f"_s, forma}});
    }
    // A note with its payment lines ("forma", value).
    void nota(const QString& empresa, const QString& numero, const QVariant& situacao, const QDate& data,
              const QList<QPair<QString, double>>& parcelas)
    {
        // Every note uses series 'CX'. situacao is a QVariant so a test can store NULL as well as
        // "" or "N"/"C".
        exec(u"insert into \":N_VENDAS:NotaC\" (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
             "\"Data de Emissao\", \"Situacao\") values (:e, :n, 'CX', :d, :s)"_s,
             {{u"e"_s, empresa}, {u"n"_s, numero}, {u"d"_s, data}, {u"s"_s, situacao}});
        // Sequence is a two-digit zero-padded string: the first line is "01", the second "02".
        int seq = 0;
        for (const auto& [forma, valor] : parcelas) {
            // A null form is stored as SQL NULL, not as an empty string, so the "line without
            // form" note really has no form.
            exec(u"insert into \":N_VENDAS:NotaV\" (\"Codigo da Empresa\", \"Numero do Documento\", "
                 "\"Serie do Documento\", \"Sequencia\", \"Forma de Pagamento\", \"Valor\") values (:e, :n, 'CX', :q, :f, :v)"_s,
                 {{u"e"_s, empresa}, {u"n"_s, numero}, {u"q"_s, u"%1"_s.arg(++seq, 2, 10, QLatin1Char('0'))},
                  {u"f"_s, forma.isNull() ? QVariant() : QVariant(forma)}, {u"v"_s, valor}});
        }
    }
    // The stored entries, "id tipo descricao valor forma", by id.
    QStringList lancamentos()
    {
        // Each row reads "id/till type description value form", with the value through fmt, e.g.
        // "1/1 SAIDA SANGRIA 20,00 DN".
        db::Query q(conexao(), u"select \"Id_BalCxI\", \"Id_BalCxC\", \"Tipo\", \"Descricao\", \"Valor\", "
                               "\"Forma_de_Pagamento\" from \":N_VENDAS:BalCxI\" order by \"Id_BalCxI\""_s);
        QStringList linhas;
        for (q.open(); !q.eof(); q.next()) {
            linhas << u"%1/%2 %3 %4 %5 %6"_s.arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                                                 q.field(3).asString(), fmt(q.field(4).asCurrency()),
                                                 q.field(5).asString());
        }
        return linhas;
    }
    QStringList caixas()
    {
        db::Query q(conexao(), u"select \"Id_BalCxC\", \"Data\", \"Fundo_de_Caixa\" from \":N_VENDAS:BalCxC\" "
                               "order by \"Id_BalCxC\""_s);
        QStringList linhas;
        for (q.open(); !q.eof(); q.next()) {
            // The float goes through Currency::toString, so 1234.5 reads back as "1234.5000".
            linhas << u"%1 %2 %3"_s.arg(q.field(0).asString(), q.field(1).asDate().toString(u"dd/MM/yyyy"_s),
                                        q.field(2).asCurrency().toString());
        }
        return linhas;
    }
    // Same row notation as the case table, applied to a day read from the tables.
    QStringList totais(const sarvel::CaixaDoDia& dia)
    {
        QStringList linhas;
        for (const auto& l : dia.totais.linhas) {
            linhas << linha(l);
        }
        return linhas;
    }

    // The window, shown (its load runs at the first show).
    std::unique_ptr<sarvel::TfrmCaixa> janela()
    {
        auto j = std::make_unique<sarvel::TfrmCaixa>();
        // The unique_ptr owns the window, so closing it must not also delete it.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        // Showing it runs the load, which reads today's till and fills the labels and actions.
        j->show();
        return j;
    }
    // Looks the action up by object name. The tests read its enabled state, which the window sets
    // from the till's state.
    bool habilitada(sarvel::TfrmCaixa& j, const QString& acao) { return j.acoes()->action(acao)->isEnabled(); }
    void escolhe(QDialog& d, const QString& combo, const QString& texto)
    {
        auto* cb = d.findChild<QComboBox*>(combo);
        // ASSERT in a void helper returns only from the helper, and the calling test then goes on.
        ASSERT_NE(cb, nullptr);
        // setCurrentText does not emit activated, which Qt sends only on user interaction, so the
        // signal is emitted by hand to run the dialog's handler.
        cb->setCurrentText(texto);
        emit cb->activated(cb->currentIndex());
    }
};

TEST_P(CaixaTest, DiaComVendasEntradasENotasCanceladas)
{
    // Float 100 and one DN outflow of 20 make the DN row 15 + 0 − 20 + 100 = 95.
    caixa(1, hoje(), 100.0);
    lancamento(1, 1, u"SAIDA"_s, u"PAGTO ENTREGADOR"_s, 20.0, u"DN"_s);
    // Counted: plain, empty and null situation, another company.
    nota(u"0002"_s, u"000001"_s, u""_s, hoje(), {{u"DN"_s, 10.0}});
    // A note of company 0001 with a NULL situation is still counted: DN 5 joins the 10 above, and
    // NP 45.5 makes its own row.
    nota(u"0001"_s, u"000002"_s, QVariant(), hoje(), {{u"DN"_s, 5.0}, {u"NP"_s, 45.5}});
    nota(u"0002"_s, u"000003"_s, u"N"_s, hoje(), {{u"CH"_s, 30.0}});
    // Left out: a cancelled note, another day, a line without form.
    nota(u"0002"_s, u"000004"_s, u"C"_s, hoje(), {{u"DN"_s, 1000.0}});
    nota(u"0002"_s, u"000005"_s, u""_s, hoje().addDays(-1), {{u"DN"_s, 700.0}});
    // The formless 3.00 shows in no row and is left out of the day's sales of 90.5.
    nota(u"0002"_s, u"000006"_s, u""_s, hoje(), {{QString(), 3.0}});

    const sarvel::CaixaDoDia dia = sarvel::LeCaixa(hoje());
    ASSERT_TRUE(dia.existe);
    EXPECT_EQ(dia.id, 1);
    EXPECT_EQ(dia.fundo, c("100"));
    // Rows here come out as CH, DN, NP even though the DN notes were inserted first.
    EXPECT_EQ(totais(dia), (QStringList{u"CH 30 0 0 0 30"_s, u"DN 15 0 20 100 95"_s, u"NP 45.5 0 0 0 45.5"_s}));
    // 30 + 15 + 45.5: only the counted sales, with no entries, outflows or float.
    EXPECT_EQ(dia.totais.venda, c("90.5"));
    // The sum of the row totals, 30 + 95 + 45.5 = 170.5. The float is already inside the DN row.
    EXPECT_EQ(dia.saldo(), c("170.5"));
}

TEST_P(CaixaTest, DiaSemCaixaESemVendas)
{
    // Before any header exists, the day reads as having no till.
    EXPECT_FALSE(sarvel::LeCaixa(hoje()).existe);
    caixa(4, hoje(), 80.0);
    lancamento(7, 4, u"ENTRADA"_s, u"SUPRIMENTO"_s, 50.0, u"DN"_s);
    lancamento(8, 4, u"SAIDA"_s, u"SANGRIA"_s, 30.0, u"DN"_s);
    lancamento(9, 4, u"SAIDA"_s, u"SANGRIA"_s, 10.0, u"DN"_s);
    const sarvel::CaixaDoDia dia = sarvel::LeCaixa(hoje());
    // With no sales the float stays off the DN row: 50 − 30 − 10 = 10. The balance then adds it:
    // 10 + 80 = 90.
    EXPECT_EQ(totais(dia), QStringList{u"DN 0 50 40 0 10"_s});
    EXPECT_EQ(dia.saldo(), c("90"));
}

TEST_P(CaixaTest, VerificacaoDoCaixaValeSoParaOSeuDia)
{
    sarvel::Param.Controla_Caixa = u"N"_s;
    // With the check off the answer is always "open", but the global flag stays false.
    EXPECT_TRUE(sarvel::CaixaAberto());
    EXPECT_FALSE(sarvel::Sys.Caixa_Aberto);

    sarvel::Param.Controla_Caixa = u"S"_s;
    caixa(1, hoje().addDays(-1), 10.0);
    // Yesterday's till does not count for today.
    EXPECT_FALSE(sarvel::CaixaAberto());
    caixa(2, hoje(), 10.0);
    EXPECT_TRUE(sarvel::CaixaAberto());
    // An open till fills Sys with its id, as text, and its date.
    EXPECT_EQ(sarvel::Sys.Caixa_Id, u"2"_s);
    EXPECT_EQ(sarvel::Sys.Caixa_Data, hoje());

    // The next morning (the program left running) the till of the day before does not count.
    m_relogio.setNow(QDateTime(hoje().addDays(1), QTime(8, 0)));
    // Moving the clock to the next day makes the same call false again and clears the flag, so a
    // session left running does not reuse yesterday's till.
    EXPECT_FALSE(sarvel::CaixaAberto());
    EXPECT_FALSE(sarvel::Sys.Caixa_Aberto);
}

TEST_P(CaixaTest, AbrirCaixaGravaOFundoComoNumero)
{
    auto j = janela();
    EXPECT_TRUE(habilitada(*j, u"act_AbrirCaixa"_s));
    EXPECT_FALSE(habilitada(*j, u"act_AlterarFundo"_s));
    EXPECT_FALSE(habilitada(*j, u"act_NovoLancamento"_s));
    j->edtFundo()->setFocus();
    j->edtFundo()->selectAll();
    // Typed with a comma as decimal separator. The confirmation echoes it grouped as "1.234,50"
    // and the table stores 1234.5.
    QTest::keyClicks(j->edtFundo(), u"1234,50"_s);
    // The answer is scripted before the command because the confirmation is modal.
    m_script.expect(u"Mensagens"_s, u"Confirma abrir Caixa com o valor de fundo igual a 1.234,50 ?"_s).press(u"&Sim"_s);
    j->act_AbrirCaixaExecute();
    EXPECT_EQ(caixas(), QStringList{u"1 15/03/2021 1234.5000"_s});
    EXPECT_TRUE(j->caixa().existe);
    // Once a till exists, opening turns off and the float and entry commands turn on.
    EXPECT_FALSE(habilitada(*j, u"act_AbrirCaixa"_s));
    EXPECT_TRUE(habilitada(*j, u"act_AlterarFundo"_s));
    EXPECT_TRUE(habilitada(*j, u"act_Sangria"_s));
    EXPECT_EQ(j->textoRotulo(u"Saldo"_s), u"1.234,50"_s);
    EXPECT_TRUE(sarvel::CaixaAberto());
}

// The till float is money: a further decimal is not taken; a negative float is refused at the
// editor and "Abrir caixa" then opens nothing.
TEST_P(CaixaTest, FundoComDuasCasasESemNegativo)
{
    auto j = janela();
    testsupport::CaminhadaNumerica caminhada;
    // The walk exercises every numeric editor of the window. Exactly one is expected, the float.
    const auto campos = caminhada.caminha(*j);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Caixa"_s);
    ASSERT_EQ(campos.size(), 1u);
    EXPECT_EQ(campos[0].nome, u"edtFundo"_s);
    // Clears what the walk collected, so only the messages from typing "-10" are checked below.
    caminhada.m_mensagens.clear();
    j->edtFundo()->selectAll();
    QTest::keyClicks(j->edtFundo(), u"-10"_s);
    j->act_AbrirCaixaExecute();
    // The editor's refusal is the only message; no confirmation comes up.
    EXPECT_EQ(caminhada.m_mensagens, QStringList{ui::negativeRefusedText()});
    EXPECT_EQ(caixas(), QStringList());
    EXPECT_TRUE(habilitada(*j, u"act_AbrirCaixa"_s));
}

// Two stations on one tree: A's window was loaded while no till existed; B opens today's till with
// 50,00. A's "Abrir caixa" with 100,00 stores no second till: A is told and shows B's till (float
// and balance 50,00), "Abrir caixa" off. Both when B opened before A pressed the command and while
// A's confirmation was on screen.
TEST_P(CaixaTest, AbrirCaixaJaAbertoPorOutraEstacaoNaoGravaOutro)
{
    // Runs once with B's till stored before the command and once with it stored while A's
    // confirmation is on screen.
    for (const bool durante : {false, true}) {
        SCOPED_TRACE(durante ? "aberto durante a confirmacao" : "aberto antes do comando");
        // Each pass starts with no header, so the window below loads with "Abrir caixa" enabled.
        exec(u"delete from \":N_VENDAS:BalCxC\""_s);
        auto j = janela();
        ASSERT_TRUE(habilitada(*j, u"act_AbrirCaixa"_s));
        j->edtFundo()->setFocus();
        j->edtFundo()->selectAll();
        QTest::keyClicks(j->edtFundo(), u"100,00"_s);
        // B is a separate connection standing for the other station. It takes id 1 with a float of
        // 50.
        const auto estacaoBAbre = [this] {
            const std::unique_ptr<db::Connection> b = outraEstacao();
            b->execute(u"insert into \":N_VENDAS:BalCxC\" (\"Id_BalCxC\", \"Data\", \"Fundo_de_Caixa\") "
                       "values (1, :d, 50)"_s,
                       {{u"d"_s, hoje()}});
        };
        if (durante) {
            // The insert runs while A's dialog is up and before "&Sim" is pressed, so A's check
            // must happen after the confirmation.
            m_script.expect(u"Mensagens"_s, u"Confirma abrir Caixa com o valor de fundo igual a 100,00 ?"_s)
                .run([&](QDialog&) { estacaoBAbre(); })
                .press(u"&Sim"_s);
        } else {
            // Here no confirmation is scripted: A must notice B's till before asking.
            estacaoBAbre();
        }
        esperaMensagem(u"O caixa de hoje já foi aberto por outra estação."_s);
        j->act_AbrirCaixaExecute();
        // Every scripted dialog was answered, so none was left waiting or skipped.
        EXPECT_FALSE(m_script.hasSteps());
        EXPECT_EQ(caixas(), QStringList{u"1 15/03/2021 50.0000"_s});
        EXPECT_TRUE(j->caixa().existe);
        EXPECT_EQ(j->caixa().id, 1);
        // The window reloads B's till, so both the float and the balance show 50,00, not the
        // 100,00 typed.
        EXPECT_EQ(j->textoRotulo(u"Fundo de Caixa"_s), u"50,00"_s);
        EXPECT_EQ(j->textoRotulo(u"Saldo"_s), u"50,00"_s);
        EXPECT_FALSE(habilitada(*j, u"act_AbrirCaixa"_s));
        EXPECT_TRUE(habilitada(*j, u"act_AlterarFundo"_s));
    }
}

// Two stations store today's till at the same moment: B's till (Id 8, after yesterday's 7) is
// stored but not yet committed when A's opening with 100,00 runs. A's attempt meets it (the same
// Id, or B's hold on the files), pauses, and B commits meanwhile: A's next attempt finds B's till
// and answers "already open", inserting nothing and showing nothing. Without B's commit A gives up
// after five attempts with the till message, inserting nothing.
TEST_P(CaixaTest, AbrirCaixaAoMesmoTempoQueOutraEstacaoNaoDobra)
{
    // A busy file is answered at once (the pauses are the program's own, on the test clock).
    sarvel::GravaIni(u"BANCO"_s, u"ESPERA_GRAVACAO_MS"_s, u"0"_s);
    // Reconnecting picks up the new ini value.
    reconecta();
    // Yesterday's till 7 makes 8 the next id, the same one B takes.
    caixa(7, hoje().addDays(-1), 10);
    for (const bool bConfirma : {true, false}) {
        SCOPED_TRACE(bConfirma ? "B confirma durante a pausa" : "B nao confirma");
        // Each pass removes B's till from the pass before, keeping yesterday's.
        exec(u"delete from \":N_VENDAS:BalCxC\" where \"Id_BalCxC\" > 7"_s);
        std::unique_ptr<db::Connection> b = outraEstacao();
        // B's insert stays uncommitted, holding id 8 while A tries.
        b->beginTransaction();
        b->execute(u"insert into \":N_VENDAS:BalCxC\" (\"Id_BalCxC\", \"Data\", \"Fundo_de_Caixa\") values (8, :d, 50)"_s,
                   {{u"d"_s, hoje()}});
        // Recorded pauses are cleared, so each pass counts only its own.
        m_relogio.clearWaits();
        // Runs at every pause of the program. In the first pass B commits at the first pause, so
        // A's second attempt sees the till.
        m_relogio.setOnWait([&](int) {
            if (bConfirma && b->inTransaction()) {
                b->commit();
            }
        });
        if (bConfirma) {
            EXPECT_EQ(sarvel::GravaAberturaCaixa(c("100")), sarvel::CaixaJaAberto);
            // One pause of 1000 ms between A's two attempts.
            EXPECT_EQ(m_relogio.waits(), QList<int>{1000});
        } else {
            esperaMensagem(u"O Caixa não pode ser aberto"_s);
            EXPECT_EQ(sarvel::GravaAberturaCaixa(c("100")), 0);
            // Five attempts with four pauses of 1000 ms between them, then the till message and 0.
            EXPECT_EQ(m_relogio.waits(), (QList<int>{1000, 1000, 1000, 1000}));
            // Rolling back drops B's row, so only till 7 remains below.
            b->rollback();
        }
        // The callback captures b by reference, so it is cleared before b is reset.
        m_relogio.setOnWait({});
        EXPECT_FALSE(m_script.hasSteps());
        // B's connection is closed before the table is read.
        b.reset();
        const QStringList esperado = bConfirma ? QStringList{u"7 14/03/2021 10.0000"_s, u"8 15/03/2021 50.0000"_s}
                                               : QStringList{u"7 14/03/2021 10.0000"_s};
        EXPECT_EQ(caixas(), esperado);
    }
}

TEST_P(CaixaTest, AbrirCaixaRecusadoPeloUsuarioNaoGravaNada)
{
    sarvel::Sys.IsSupervisor = false;
    auto j = janela();
    // A clerk gets the release dialog first. Cancelling it ends the command without a
    // confirmation.
    m_script.expect(u"Mensagens"_s, u"Liberação de rotina"_s).press(u"&Cancelar"_s);
    j->act_AbrirCaixaExecute();
    sarvel::Sys.IsSupervisor = true;
    // As supervisor there is no release, only the confirmation, and "&Não" also stores nothing.
    m_script.expect(u"Mensagens"_s, u"Confirma abrir Caixa"_s).press(u"&Não"_s);
    j->act_AbrirCaixaExecute();
    EXPECT_TRUE(caixas().isEmpty());
}

// Installation 7337 opens its till without a supervisor's release, but changing the float
// asks for it there as everywhere; a supervisor needs neither.
TEST_P(CaixaTest, SoAAberturaDispensaALiberacaoNaInstalacao7337)
{
    struct Caso
    {
        // Value put into Sys.Codigo_Cliente.
        const char* instalacao;
        bool supervisor;
        // Whether opening shows the release dialog.
        bool pedeNaAbertura;
        // Whether changing the float shows the release dialog.
        bool pedeNoFundo;
    };
    // A clerk at 7337 is asked only for the float, a clerk at 7320 for both, and a supervisor at
    // 7337 for neither.
    const Caso casos[] = {{"7337", false, false, true}, {"7320", false, true, true}, {"7337", true, false, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.instalacao) + (caso.supervisor ? " supervisor" : " balconista"));
        exec(u"delete from \":N_VENDAS:BalCxC\""_s);
        sarvel::Sys.Codigo_Cliente = QString::fromLatin1(caso.instalacao);
        sarvel::Sys.IsSupervisor = caso.supervisor;
        auto j = janela();
        // Sets the float editor's value without typing.
        j->SetFundo(c("100"));
        if (caso.pedeNaAbertura) {
            m_script.expect(u"Mensagens"_s, u"Liberação de rotina"_s).press(u"&Cancelar"_s);
            j->act_AbrirCaixaExecute();
            EXPECT_TRUE(caixas().isEmpty());
            // After the refused release, the role is raised so the opening can go ahead in this
            // pass.
            sarvel::Sys.IsSupervisor = true;
        }
        m_script.expect(u"Mensagens"_s, u"Confirma abrir Caixa"_s).press(u"&Sim"_s);
        j->act_AbrirCaixaExecute();
        // The role goes back for the float check.
        sarvel::Sys.IsSupervisor = caso.supervisor;
        ASSERT_EQ(caixas().size(), 1);
        // Keeps the stored row, so a refused change can be shown to leave it as it was.
        const QString aberto = caixas().first();
        // A positive float, so no zero/negative confirmation is asked and only the release
        // decides.
        j->SetFundo(c("80"));
        if (caso.pedeNoFundo) {
            // Refused: the float stays.
            m_script.expect(u"Mensagens"_s, u"Liberação de rotina"_s).press(u"&Cancelar"_s);
            j->act_AlterarFundoExecute();
            EXPECT_EQ(caixas(), QStringList{aberto});
        } else {
            j->act_AlterarFundoExecute();
            EXPECT_TRUE(caixas().first().endsWith(u"80.0000"_s)) << caixas().first().toStdString();
        }
        EXPECT_FALSE(m_script.hasSteps());
    }
    // SetUp never sets Codigo_Cliente, so it is cleared here to keep it out of later tests.
    sarvel::Sys.Codigo_Cliente.clear();
    sarvel::Sys.IsSupervisor = true;
}

TEST_P(CaixaTest, FundoSoPedeConfirmacaoQuandoZeroOuNegativo)
{
    caixa(3, hoje(), 100.0);
    auto j = janela();
    ASSERT_TRUE(j->caixa().existe);
    j->SetFundo(c("150.25"));
    // A positive float is stored without any dialog.
    j->act_AlterarFundoExecute();   // no dialog expected
    EXPECT_EQ(caixas(), QStringList{u"3 15/03/2021 150.2500"_s});
    EXPECT_EQ(j->textoRotulo(u"Fundo de Caixa"_s), u"150,25"_s);

    j->SetFundo(c("0"));
    // Zero asks first. "&Não" keeps 150.25 in the table.
    m_script.expect(u"Mensagens"_s, u"Confirma alterar fundo de caixa igual a 0,00 ?"_s).press(u"&Não"_s);
    j->act_AlterarFundoExecute();
    EXPECT_EQ(caixas(), QStringList{u"3 15/03/2021 150.2500"_s});
    m_script.expect(u"Mensagens"_s, u"Confirma alterar fundo de caixa igual a 0,00 ?"_s).press(u"&Sim"_s);
    j->act_AlterarFundoExecute();
    EXPECT_EQ(caixas(), QStringList{u"3 15/03/2021 0.0000"_s});
}

// A past day opens read-only: every command turns off, including opening a till.
TEST_P(CaixaTest, DiaPassadoSoLeitura)
{
    caixa(1, hoje().addDays(-1), 100.0);
    lancamento(1, 1, u"SAIDA"_s, u"SANGRIA"_s, 20.0, u"DN"_s);
    caixa(2, hoje(), 50.0);
    lancamento(2, 2, u"ENTRADA"_s, u"SUPRIMENTO"_s, 10.0, u"DN"_s);
    auto j = janela();
    for (const char* a : {"act_NovoLancamento", "act_Sangria", "act_Suprimento", "act_Troco", "act_AlterarLancamento",
                          "act_ExcluirLançamento", "act_AlterarFundo"}) {
        EXPECT_TRUE(habilitada(*j, QString::fromUtf8(a))) << a;
    }
    // Changing the date reloads the window with yesterday's till 1 and its single entry.
    j->edtData()->setDate(hoje().addDays(-1));
    EXPECT_EQ(j->caixa().id, 1);
    EXPECT_EQ(j->cdsBalCxI().recordCount(), 1);
    for (const char* a : {"act_NovoLancamento", "act_Sangria", "act_Suprimento", "act_Troco", "act_AlterarLancamento",
                          "act_ExcluirLançamento", "act_AlterarFundo", "act_AbrirCaixa"}) {
        EXPECT_FALSE(habilitada(*j, QString::fromUtf8(a))) << a;
    }
    // Commands reached another way do nothing either.
    j->EditaLancamento(sarvel::TTipoNaveg::tnSalvar, sarvel::TfrmCaixa::TipoLancamento::Sangria);
    j->EditaLancamento(sarvel::TTipoNaveg::tnDeletar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(lancamentos(), (QStringList{u"1/1 SAIDA SANGRIA 20,00 DN"_s, u"2/2 ENTRADA SUPRIMENTO 10,00 DN"_s}));
    // Yesterday's balance: float 100 − outflow 20.
    EXPECT_EQ(j->textoRotulo(u"Saldo"_s), u"80,00"_s);
}

TEST_P(CaixaTest, SangriaESuprimentoAtualizamTotaisESaldo)
{
    caixa(1, hoje(), 100.0);
    nota(u"0002"_s, u"000001"_s, u""_s, hoje(), {{u"DN"_s, 10.0}, {u"DN"_s, 5.0}});
    auto j = janela();
    // 100 float + 15 sales (two DN lines of one note).
    EXPECT_EQ(j->textoRotulo(u"Saldo"_s), u"115,00"_s);

    m_script.expect(u"frmCaixaLancamentos"_s).fill(u"edtValor"_s, u"20"_s).press(u"btnOK"_s);
    // The type fixes the entry: a sangria is stored as SAIDA/SANGRIA in DN, and a suprimento as
    // ENTRADA/SUPRIMENTO in DN.
    j->EditaLancamento(sarvel::TTipoNaveg::tnSalvar, sarvel::TfrmCaixa::TipoLancamento::Sangria);
    m_script.expect(u"frmCaixaLancamentos"_s).fill(u"edtValor"_s, u"7,50"_s).press(u"btnOK"_s);
    j->EditaLancamento(sarvel::TTipoNaveg::tnSalvar, sarvel::TfrmCaixa::TipoLancamento::Suprimento);

    EXPECT_EQ(lancamentos(), (QStringList{u"1/1 SAIDA SANGRIA 20,00 DN"_s, u"2/1 ENTRADA SUPRIMENTO 7,50 DN"_s}));
    // 15 + 7.5 − 20 + 100 = 102.5.
    EXPECT_EQ(totais(j->caixa()), QStringList{u"DN 15 7.5 20 100 102.5"_s});
    EXPECT_EQ(j->textoRotulo(u"Vendas"_s), u"15,00"_s);
    EXPECT_EQ(j->textoRotulo(u"Entradas"_s), u"7,50"_s);
    EXPECT_EQ(j->textoRotulo(u"Saídas"_s), u"20,00"_s);
    EXPECT_EQ(j->textoRotulo(u"Saldo"_s), u"102,50"_s);
    EXPECT_EQ(j->GetSaldo(), c("102.5"));
    // One form in use gives one totals row.
    EXPECT_EQ(j->cdsTotalizador().recordCount(), 1);
    EXPECT_EQ(j->cdsBalCxI().recordCount(), 2);
}

TEST_P(CaixaTest, NovoLancamentoComApostrofoETipoEscolhido)
{
    caixa(1, hoje(), 0.0);
    auto j = janela();
    // The description is stored uppercased with its apostrophe intact. "1.234,50" is parsed with
    // its thousands separator to 1234.50.
    m_script.expect(u"frmCaixaLancamentos"_s)
        .fill(u"edtDescricao"_s, u"conta d'água"_s)
        .fill(u"edtValor"_s, u"1.234,50"_s)
        .run([this](QDialog& d) {
            escolhe(d, u"cbTipo"_s, u"ENTRADA"_s);
            escolhe(d, u"cbForma"_s, u"CH"_s);
        })
        .press(u"btnOK"_s);
    j->EditaLancamento(sarvel::TTipoNaveg::tnSalvar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(lancamentos(), QStringList{u"1/1 ENTRADA CONTA D'ÁGUA 1.234,50 CH"_s});
}

TEST_P(CaixaTest, LancamentoIncompletoFicaNoDialogoENaoGrava)
{
    caixa(1, hoje(), 0.0);
    auto j = janela();
    QStringList marcas;
    m_script.expect(u"frmCaixaLancamentos"_s)
        .run([&marcas](QDialog& d) {
            // The scripted step calls the dialog's own OK logic directly. Each call returns false
            // and leaves the validation summary.
            auto& dialogo = static_cast<sarvel::TfrmCaixaLancamentos&>(d);
            EXPECT_FALSE(dialogo.Executa());
            marcas << dialogo.valida()->resumo();
            dialogo.edtDescricao()->selectAll();
            dialogo.edtDescricao()->insert(u"TAXA"_s);
            EXPECT_FALSE(dialogo.Executa());
            marcas << dialogo.valida()->resumo();
            dialogo.edtValor()->selectAll();
            // The editor refuses "-3" (the message expected below), so the value stays not
            // positive and the same value message follows.
            dialogo.edtValor()->insert(u"-3"_s);
            EXPECT_FALSE(dialogo.Executa());
            marcas << dialogo.valida()->resumo();
        })
        .press(u"&Cancelar"_s);
    // The value editor says what it refuses (shown while the step above runs).
    esperaMensagem(u"Valor negativo não é permitido neste campo!"_s);
    j->EditaLancamento(sarvel::TTipoNaveg::tnSalvar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(marcas, (QStringList{u"Informe a Descricao do lançamento"_s, u"Informe o Valor do lançamento"_s,
                                   u"Informe o Valor do lançamento"_s}));
    EXPECT_TRUE(lancamentos().isEmpty());
    EXPECT_EQ(j->cdsBalCxI().recordCount(), 0);
    // Cancelling leaves no pending insert on the window's dataset.
    EXPECT_FALSE(j->cdsBalCxI().isEditing());
}

TEST_P(CaixaTest, AlterarCopiaTipoEFormaESoOLancamentoAchado)
{
    caixa(1, hoje(), 0.0);
    lancamento(1, 1, u"SAIDA"_s, u"FRETE"_s, 12.0, u"DN"_s);
    lancamento(2, 1, u"SAIDA"_s, u"LANCHE"_s, 8.0, u"DN"_s);
    auto j = janela();
    ASSERT_TRUE(j->cdsBalCxI().locate(u"Id_BalCxI"_s, 1));
    // Changing an entry asks for an authorization: unlock, then a user code and password.
    m_script.expect(u"Mensagens"_s, u"Autorização para rotina"_s).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    m_script.expect(u"frmCaixaLancamentos"_s)
        .fill(u"edtDescricao"_s, u"FRETE DEVOLVIDO"_s)
        .fill(u"edtValor"_s, u"13,40"_s)
        .run([this](QDialog& d) {
            escolhe(d, u"cbTipo"_s, u"ENTRADA"_s);
            escolhe(d, u"cbForma"_s, u"CT"_s);
        })
        .press(u"btnOK"_s);
    j->EditaLancamento(sarvel::TTipoNaveg::tnEditar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(lancamentos(), (QStringList{u"1/1 ENTRADA FRETE DEVOLVIDO 13,40 CT"_s, u"2/1 SAIDA LANCHE 8,00 DN"_s}));
    // No sales and a float of 0, so each row is just entries minus outflows: CT 13.4, DN −8.
    EXPECT_EQ(totais(j->caixa()), (QStringList{u"CT 0 13.4 0 0 13.4"_s, u"DN 0 0 8 0 -8"_s}));

    // The entry vanished meanwhile (another station deleted it): nothing changes, and it says so.
    ASSERT_TRUE(j->cdsBalCxI().locate(u"Id_BalCxI"_s, 2));
    // Another station deletes the entry the window has selected.
    exec(u"delete from \":N_VENDAS:BalCxI\" where \"Id_BalCxI\" = 2"_s);
    // An entry with a free id in another till (9), which must stay as it is after the failed
    // change.
    lancamento(3, 9, u"SAIDA"_s, u"OUTRO CAIXA"_s, 1.0, u"DN"_s);
    m_script.expect(u"Mensagens"_s, u"Autorização para rotina"_s).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    m_script.expect(u"frmCaixaLancamentos"_s).fill(u"edtValor"_s, u"99"_s).press(u"btnOK"_s);
    // The change finds no entry and says so. The value 99 is written nowhere.
    esperaMensagem(u"Lançamento não localizado no caixa, nada foi alterado !"_s);
    j->EditaLancamento(sarvel::TTipoNaveg::tnEditar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(lancamentos(),
              (QStringList{u"1/1 ENTRADA FRETE DEVOLVIDO 13,40 CT"_s, u"3/9 SAIDA OUTRO CAIXA 1,00 DN"_s}));
}

TEST_P(CaixaTest, ExcluirSemMostrarODialogo)
{
    caixa(1, hoje(), 0.0);
    lancamento(1, 1, u"SAIDA"_s, u"FRETE"_s, 12.0, u"DN"_s);
    lancamento(2, 1, u"SAIDA"_s, u"LANCHE"_s, 8.0, u"DN"_s);
    auto j = janela();
    ASSERT_TRUE(j->cdsBalCxI().locate(u"Id_BalCxI"_s, 2));
    m_script.expect(u"Mensagens"_s, u"Autorização para rotina"_s).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    // Deleting goes through the authorization but never opens the entry dialog.
    j->EditaLancamento(sarvel::TTipoNaveg::tnDeletar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(lancamentos(), QStringList{u"1/1 SAIDA FRETE 12,00 DN"_s});
    // Float 0 − remaining outflow 12.
    EXPECT_EQ(j->textoRotulo(u"Saldo"_s), u"-12,00"_s);

    // Refused release: nothing deleted.
    m_script.expect(u"Mensagens"_s, u"Autorização para rotina"_s).press(u"&Cancelar"_s);
    j->EditaLancamento(sarvel::TTipoNaveg::tnDeletar, sarvel::TfrmCaixa::TipoLancamento::Normal);
    EXPECT_EQ(lancamentos(), QStringList{u"1/1 SAIDA FRETE 12,00 DN"_s});

    // Already gone: the rule says so and deletes nothing else.
    exec(u"delete from \":N_VENDAS:BalCxI\""_s);
    esperaMensagem(u"Lançamento não localizado no caixa, nada foi alterado !"_s);
    // With the table empty, the rule reports NaoEncontrado with its message and deletes nothing.
    EXPECT_EQ(sarvel::ExcluiLancamentoCaixa(1, 1), sarvel::ResultadoCaixa::NaoEncontrado);
}

// Another station holds the entry in edit: the engine refuses the change and the delete, each says
// so, and the entry stays as it was.
TEST_P(CaixaTest, LancamentoPresoPorOutraEstacao)
{
    caixa(1, hoje(), 0.0);
    lancamento(1, 1, u"SAIDA"_s, u"FRETE"_s, 12.0, u"DN"_s);
    const std::unique_ptr<db::Connection> outra = outraEstacao();
    // A second connection opens the entry in edit, holding the record on the engine.
    db::Table dela(*outra, u":N_VENDAS:BalCxI"_s);
    dela.open();
    ASSERT_TRUE(dela.locate(u"Id_BalCxI"_s, 1));
    dela.edit();

    esperaMensagem(u"O registro não foi excluído"_s);
    EXPECT_EQ(sarvel::ExcluiLancamentoCaixa(1, 1), sarvel::ResultadoCaixa::Falhou);
    esperaMensagem(u"O registro não foi atualizado"_s);
    // The new values are never written, because the engine refuses the held record.
    EXPECT_EQ(sarvel::AlteraLancamentoCaixa({1, 1, u"ENTRADA"_s, u"OUTRO"_s, c("1"), u"CH"_s}),
              sarvel::ResultadoCaixa::Falhou);
    // Releasing the hold before reading back, so the check below sees the stored row.
    dela.cancel();
    EXPECT_EQ(lancamentos(), QStringList{u"1/1 SAIDA FRETE 12,00 DN"_s});
}

TEST_P(CaixaTest, ImprimirMostraOCaixaNaVisualizacao)
{
    caixa(1, hoje(), 100.0);
    lancamento(1, 1, u"SAIDA"_s, u"SANGRIA"_s, 20.0, u"DN"_s);
    nota(u"0002"_s, u"000001"_s, u""_s, hoje(), {{u"DN"_s, 10.0}, {u"DN"_s, 5.0}});
    auto j = janela();
    // Ctrl+P on the entry grid is the print shortcut.
    QTest::keyClick(static_cast<QWidget*>(j->gradeLancamentos()), Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(j->preview(), nullptr);
    const report::PreparedReport& r = j->preview()->preparedReport();
    ASSERT_EQ(r.pageCount(), 1);
    // The page texts are joined with '|' so each expected piece can be searched in one string.
    const QString texto = r.pageTexts(0).join(u'|');
    // 95,00 is 100 float + 15 sales − 20 outflow. The operator line shows the user's name up to "
    // - ".
    for (const QString& esperado : {u"CONTROLE DE CAIXA"_s, u"15/03/2021"_s, u"R$ 100,00"_s, u"SANGRIA"_s, u"-20,00"_s,
                                    u"95,00"_s, u"Resumo do caixa de 15/03/2021"_s, u"R$ 95,00"_s,
                                    u"Operador de caixa: MARIA"_s, u"Conferente / Supervisor"_s}) {
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    }
    // Closes the preview so it does not outlive the window.
    j->preview()->closePreview();
}

TEST_P(CaixaTest, ImprimirSemModeloDizQualFalta)
{
    QFile::remove(m_dir.path() + u"/programa/Relatorios/CAIXA.fr3"_s);
    auto j = janela();
    // The message must name the missing template.
    esperaMensagem(u"CAIXA.fr3"_s);
    j->act_ImprimirExecute();
    EXPECT_EQ(j->preview(), nullptr);
}

// Every CaixaTest runs once per engine listed by motores(), with nomeMotor naming each run.
INSTANTIATE_TEST_SUITE_P(Motores, CaixaTest, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
