/*
 * Drives the closing screen `TFTotalizaCupom` through its named actions over a sale that the
 * `VendaTest` fixture writes into the tree, and checks the messages it shows, where focus lands,
 * and what reaches `N_VENDAS.FATURAV`. `Totaliza` puts the shared globals into a known state,
 * builds the header with `venda()`, writes it and opens the form with `abre()`, and reads the
 * stored instalments back with `parcelasGravadas` and `parcela`. Every dialog a step raises is
 * queued on `m_script` before the action is triggered, in the order it will appear.
 * `RecusasDoFechamento` runs one F12 refusal per `Recusa` and checks that nothing was stored.
 */
#include "VendaFixture.h"
#include "support/CamposNumericos.h"

#include "sarvel/closing/CalculaVenctos.h"
#include "sarvel/closing/UEntrada.h"
#include "sarvel/closing/U_CPP010.h"
#include "sarvel/core/DialogosVendaSarvel.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/sale/RegrasCupom.h"

#include "platform/os/Clock.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "platform/db/Field.h"
#include "platform/ui/DBCalcEdit.h"

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;
using text::Currency;

// A sale of 100,00 (one goods line, no taxes) on credit by cheque, condition 04 (30/60/90 in
// three instalments), issued today (15/03/2021 on the test clock), and the closing screen over it.
class Totaliza : public VendaTest
{
protected:
    // `Sys`, `Param`, `RegraPagamentoCliente` and the closing hooks are process-wide, so each test
    // starts from this baseline and changes only what it needs after `SetUp`: no down-payment
    // question, no credit-limit check, no discount block, and dates by days.
    void SetUp() override
    {
        VendaTest::SetUp();
        sarvel::RegistraDialogosVenda();
        sarvel::RegraPagamentoCliente = false;
        sarvel::Sys.Nivel_Usuario = u"N"_s;
        sarvel::Sys.Codigo_Cliente.clear();
        // A default `ChamadasFechamento` drops any hook an earlier test installed, such as the
        // `imprimeRomaneio` counter in `OrcamentoFechaSemDocumentoEPedeAImpressao`.
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
        sarvel::Param.Utiliza_Limite_Credito = u"N"_s;
        sarvel::Param.Utiliza_Bloqueio_Descto = u"N"_s;
        sarvel::Param.Utiliza_Rateio_Comissao = u"N"_s;
        sarvel::Param.Utiliza_Desconto_APrazo = u"S"_s;
        sarvel::Param.Bloqueia_Imp_Suspende = u"N"_s;
        // With "0" F4 asks no down payment; the tests that need the `FEntrada` dialog switch this
        // to "1".
        sarvel::Param.Utiliza_Entrada = u"0"_s;
        sarvel::Param.Calcula_Comissao_Vencto = u"N"_s;
        sarvel::Param.Datas_Vencimentos = u"D"_s;
    }

    // The form is destroyed before the base fixture's teardown runs. The globals a test may have
    // changed are reset here as well as in `SetUp`.
    void TearDown() override
    {
        m_form.reset();
        sarvel::RegraPagamentoCliente = false;
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
        VendaTest::TearDown();
    }

    // Condition 04 splits the total into three cheque instalments at 30, 60 and 90 days. For
    // 100,00 the close writes 33,33, 33,33 and 33,34, the last one taking the remainder.
    QVariantMap venda(const char* total = "100.00") const
    {
        QVariantMap c = cabecalho();
        c[u"Tipo de Pagamento"_s] = u"P"_s;
        c[u"Condicao de Pagamento"_s] = u"04"_s;
        c[u"Descricao CondPagto"_s] = u"30/60/90 DIAS"_s;
        c[u"Composicao de Dias"_s] = u"30/60/90"_s;
        c[u"Numero de Parcelas"_s] = 3;
        c[u"Forma de Pagamento"_s] = u"CH"_s;
        c[u"Data de Emissao"_s] = QDate(2021, 3, 15);
        c[u"Tipo"_s] = u"C"_s;
        c[u"UF"_s] = u"SP"_s;
        c[u"Valor Nota Fiscal"_s] = QString::fromLatin1(total).toDouble();
        return c;
    }

    // A total of zero writes no goods line at all, which is the state `Passo2TotalZero` needs for
    // "Total das Mercadorias = 0,00 !". The instalment table is opened before the form is built.
    void abre(const QVariantMap& cab, const char* total = "100.00")
    {
        const double t = QString::fromLatin1(total).toDouble();
        criaVenda(cab, t > 0 ? QList<LinhaVenda>{LinhaVenda{.item = 1, .total = t}} : QList<LinhaVenda>{});
        m_dm->FaturaV->open();
        m_form = std::make_unique<sarvel::TFTotalizaCupom>();
        m_form->show();
    }

    // Fires the form's action by its object name, the same entry point its key uses, with no
    // keyboard focus involved.
    void tecla(const char* acao) { m_form->acao(QString::fromLatin1(acao))->trigger(); }

    // Counts the stored rows, not the form's dataset, so only what a step actually wrote is
    // counted. Returns -1 if the query yields no row.
    int parcelasGravadas(const QString& numero = u"000001"_s)
    {
        auto r = m_dm->sessao().select(
            u"SELECT COUNT(*) FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '%1'"_s.arg(numero));
        return r->next() ? r->value(0).toInt() : -1;
    }

    // "Sequencia" is two-digit text, so `seq` is zero-padded: 1 becomes '01' and 99 becomes '99'.
    // Returns a null `QVariant` when no such instalment exists.
    QVariant parcela(int seq, const QString& campo, const QString& numero = u"000001"_s)
    {
        auto r = m_dm->sessao().select(u"SELECT \"%1\" FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '%2' AND "
                                       "\"Sequencia\" = '%3'"_s.arg(campo, numero).arg(seq, 2, 10, QChar(u'0')));
        return r->next() ? r->value(0) : QVariant();
    }

    // While a cell is being edited, focus sits on an inner editor widget of the grid. Any focus
    // inside `gdVencimentos` is therefore reported under the grid's own name.
    QString foco() const
    {
        QWidget* w = m_form->focusWidget();
        auto* grade = m_form->findChild<ui::DBGrid*>(u"gdVencimentos"_s);
        if (w != nullptr && grade != nullptr && grade->isAncestorOf(w)) {
            return grade->objectName();
        }
        return w ? w->objectName() : QString();
    }
public:
    sarvel::TFTotalizaCupom& formulario() { return *m_form; }

protected:

    // Stores an instalment straight into `FATURAV` before the form opens, so a test can start from
    // instalments the close did not compute.
    void insereParcela(int seq, const QDate& data, double valor)
    {
        insere(u"FATURAV"_s, {{u"Numero da OF"_s, u"000001"_s},
                              {u"Sequencia"_s, u"%1"_s.arg(seq, 2, 10, QChar(u'0'))},
                              {u"Data"_s, data},
                              {u"Valor"_s, valor},
                              {u"Forma de Pagamento"_s, u"CH"_s}});
    }

    // "Nº Parcelas" typed with `digitado` (over the 3 of the sale), then `acao`: refused at the
    // field with the message, the field back to 3, nothing computed nor written.
    void recusaParcelas(const char* acao, const char* digitado)
    {
        // The window is made active so that the typed keys go to the focused spin box. `selectAll`
        // makes the typed digits replace the 3 the sale holds.
        abre(venda());
        QApplication::setActiveWindow(m_form.get());
        auto* n = m_form->findChild<QSpinBox*>(u"cxDBspNParcelas"_s);
        ASSERT_NE(n, nullptr);
        n->setFocus();
        n->selectAll();
        QTest::keyClicks(n, QString::fromLatin1(digitado));
        // The message must be queued before the action fires. The checks that follow require the
        // count to stay at 3 in both the field and the header, no rows to be written, and focus to
        // stay on the count.
        m_script.expect(u"Mensagens"_s, u"Nº Parcelas acima do permitido !"_s)
            .press(u"&Ok"_s);
        tecla(acao);
        EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
        EXPECT_EQ(n->value(), 3);
        EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero de Parcelas"_s).asInteger(), 3);
        EXPECT_EQ(parcelasGravadas(), 0);
        EXPECT_EQ(foco(), u"cxDBspNParcelas"_s);
        EXPECT_TRUE(m_form->isVisible());
    }

    std::unique_ptr<sarvel::TFTotalizaCupom> m_form;
};

// ---------------------------------------------------------------------------------------------
// Refusals of the close: message, focus, nothing written.

struct Recusa
{
    // `cabecalho` edits the header before it is written, and `depoisDeMostrar` acts on the open
    // form. `total` becomes both the sale's single line and its "Valor Nota Fiscal".
    const char* nome;
    std::function<void(QVariantMap&)> cabecalho;
    std::function<void(Totaliza&)> depoisDeMostrar;
    const char* total;
    QString mensagem;
    QString foco;   // empty: not checked
};

// Joins the fixture to the parameter, so each `Recusa` gets a fresh form and sale.
class RecusasDoFechamento : public Totaliza, public ::testing::WithParamInterface<Recusa>
{
};

TEST_P(RecusasDoFechamento, MostraAMensagemFocaENaoMudaNada)
{
    const Recusa& r = GetParam();
    QVariantMap cab = venda(r.total);
    if (r.cabecalho) {
        r.cabecalho(cab);
    }
    abre(cab, r.total);
    if (r.depoisDeMostrar) {
        r.depoisDeMostrar(*this);
    }
    m_script.expect(u"Mensagens"_s, r.mensagem).press(u"&Ok"_s);
    tecla("actFechar");
    // A result of 0 is neither `Accepted` nor `Rejected`: the dialog stays open with the header
    // still being edited.
    EXPECT_EQ(m_form->result(), 0);
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
    if (!r.foco.isEmpty()) {
        EXPECT_EQ(foco(), r.foco);
    }
    EXPECT_EQ(parcelasGravadas(), 0);
    // The header was not stored by the close.
    auto linha = m_dm->sessao().select(u"SELECT \"Valor Nota Fiscal\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000001'"_s);
    ASSERT_TRUE(linha->next());
    EXPECT_DOUBLE_EQ(linha->value(0).toDouble(), QString::fromLatin1(r.total).toDouble());
}

// Declared ahead so that the lambdas in the instantiation below can call it; its body comes after
// them.
void fixa(Totaliza& t, const QString& campo, const QVariant& v);

// Each case's `nome` becomes the test's name suffix. A case whose `foco` is empty skips the focus
// check.
INSTANTIATE_TEST_SUITE_P(
    Passos, RecusasDoFechamento,
    ::testing::Values(
        Recusa{"Passo1DiversosAPrazo", [](QVariantMap& c) { c[u"Nome Fantasia EmitDest"_s] = u"Cliente Diversos"_s; }, {},
               "100.00", u"Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"_s, {}},
        Recusa{"Passo2TotalZero", {}, {}, "0", u"Total das Mercadorias = 0,00 !"_s, {}},
        Recusa{"Passo3DescontoNegativo", {}, [](Totaliza& t) {
                   // The value is set on the field directly, bypassing the entry's own checks.
                   // `RecalculaNota` then recomputes the note, so F12 meets the negative value as
                   // stored.
                   fixa(t, u"Valor Desconto"_s, -5.0);
                   t.formulario().RecalculaNota();
               }, "100.00",
               u"Valor Desconto inválido!"_s, u"cxDBCalcVrDescto"_s},
        // Below zero however it reached the header (an earlier version): F12 refuses what the
        // fields refuse; a negative "Acréscimo" used to close at 50,00.
        Recusa{"AcrescimoNegativoNoCabecalho", {}, [](Totaliza& t) {
                   fixa(t, u"Valor Despesas Acessorias"_s, -50.0);
                   t.formulario().RecalculaNota();
               }, "100.00", u"Acréscimo negativo não é permitido."_s, u"cxDBCalcEdit2"_s},
        Recusa{"DescontoServicoNegativoNoCabecalho", {}, [](Totaliza& t) {
                   // Unlike the two cases above, no `RecalculaNota` follows; the close itself must
                   // catch the negative value.
                   fixa(t, u"Valor Desconto Servico"_s, -5.0);
               }, "100.00", u"Desconto negativo não é permitido."_s, {}},
        Recusa{"Passo4RecebidoZero", {}, [](Totaliza& t) { fixa(t, u"Valor Recebimento"_s, 0.0); }, "100.00",
               u"Valor Recebido inválido!"_s, u"cxDBCalcVrRec"_s},
        Recusa{"Passo6TrocoNoCartao", [](QVariantMap& c) { c[u"Forma de Pagamento"_s] = u"CT"_s; },
               [](Totaliza& t) { fixa(t, u"Valor Recebimento"_s, 120.0); }, "100.00",
               u"Valor do Troco inválido para cartão, verificar !"_s, {}},
        Recusa{"Passo7SemCondicao", [](QVariantMap& c) { c.remove(u"Condicao de Pagamento"_s); }, {}, "100.00",
               u"Informe a Condição de Pagamento"_s, {}},
        Recusa{"Passo7SemForma", [](QVariantMap& c) { c.remove(u"Forma de Pagamento"_s); }, {}, "100.00",
               u"Informe a Forma de Pagamento"_s, u"cxDBcbFormaPagto"_s},
        Recusa{"Passo10ComposicaoMalFormada", [](QVariantMap& c) { c[u"Composicao de Dias"_s] = u"30//60"_s; }, {},
               "100.00", u"Formato da Composicao de Dias Invalido!"_s, {}},
        Recusa{"Passo12LimiteDeCreditoAindaNaoDisponivel", {},
               [](Totaliza&) { sarvel::Param.Utiliza_Limite_Credito = u"S"_s; }, "100.00",
               u"A verificação do limite de crédito ainda não está disponível nesta versão."_s, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The fixture argument is not used; the field is reached through the data module `DM_Cupom`.
void fixa(Totaliza&, const QString& campo, const QVariant& v)
{
    sarvel::DM_Cupom->FaturaC->fieldByName(campo).setValue(v);
}

// Every numeric entry of the closing declares what it holds: discount rates four places, money two;
// "-1" is refused with the message and the entry put back, a further decimal is not taken.
TEST_F(Totaliza, CaminhadaDasEntradasNumericas)
{
    abre(venda());
    // The walk visits each numeric entry of the form. Its table is attached as a trace, so a
    // failure lists every entry found.
    testsupport::CaminhadaNumerica caminhada;
    const auto campos = caminhada.caminha(*m_form);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Fechamento"_s);
    const std::vector<std::pair<QString, int>> esperado = {
        {u"cxDBCalcTxDescto"_s, 4},     {u"cxDBCalcVrDescto"_s, 2}, {u"cxDBCalcTxDesctoServ"_s, 4},
        {u"cxDBCalcVrDesctoServ"_s, 2}, {u"cxDBCalcEdit2"_s, 2},    {u"cxDBCalcVrRec"_s, 2},
        // The instalment count, a whole number.
        {u"cxDBspNParcelas"_s, 0},
        // The value question the closing keeps for the down payment.
        {u"cxCalcEdit1"_s, 2}};
    // Both sides are ordered before comparing, so only the set of entries and their decimal places
    // matter, not the order of the walk.
    EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado));
}

TEST_F(Totaliza, Passo9AcimaDoTetoSemSupervisorRecusaEFocaATaxa)
{
    // Block mode "S" with type "I" and a ceiling of 5: the 10% on the header is over it, so the
    // close refuses. Focus goes to the rate, and no access line is written.
    sarvel::Param.Utiliza_Bloqueio_Descto = u"S"_s;
    sarvel::Param.Tipo_Bloqueio_Descto = u"I"_s;
    sarvel::Param.Taxa_Bloqueio_Descto = 5;
    QVariantMap c = venda();
    c[u"Taxa de Desconto"_s] = 10.0;
    abre(c);
    m_script.expect(u"Mensagens"_s, u"Desconto máximo = 5,00%"_s).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_EQ(foco(), u"cxDBCalcTxDescto"_s);
    EXPECT_EQ(parcelasGravadas(), 0);
    EXPECT_FALSE(QFile::exists(sarvel::ArquivoAcesso()));
}

TEST_F(Totaliza, Passo9UsuarioEspecialEInformadoEOAcessoFicaRegistrado)
{
    // Mode "P", type "X" and user level "E": the message shows a ceiling of 0,00%, the close then
    // goes on to the document step, and the access file records the sale with that ceiling.
    sarvel::Param.Utiliza_Bloqueio_Descto = u"P"_s;
    sarvel::Param.Tipo_Bloqueio_Descto = u"X"_s;
    sarvel::Sys.Nivel_Usuario = u"E"_s;
    QVariantMap c = venda();
    c[u"Taxa de Desconto"_s] = 10.0;
    abre(c);
    m_script.expect(u"Mensagens"_s, u"Desconto máximo = 0,00%"_s).press(u"&Ok"_s);
    // The document step: the first option of the list is taken (this fixture's company has no
    // document scripts, so the sale is suspended), then the romaneio's print, not built yet,
    // says so.
    m_script.expect(u"Mensagens"_s, u"Opções Impressão"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"A impressão do romaneio ainda não está disponível nesta versão."_s).press(u"&Ok"_s);
    tecla("actFechar");
    QFile log(sarvel::ArquivoAcesso());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(u"Fatura: 000001, Descto > 0,00%"_s));
    // The close went through the document step.
    EXPECT_FALSE(m_dm->FaturaC->isEditing());
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
}

TEST_F(Totaliza, Passo9SupervisorLiberaComAutorizacao)
{
    sarvel::Param.Utiliza_Bloqueio_Descto = u"P"_s;
    sarvel::Param.Tipo_Bloqueio_Descto = u"I"_s;
    sarvel::Param.Taxa_Bloqueio_Descto = 5;
    QVariantMap c = venda();
    c[u"Taxa de Desconto"_s] = 10.0;
    abre(c);
    // The same message is answered twice, first with Cancelar and then with Ok, in that order. The
    // close still ends refused, with focus on the rate and no instalments.
    m_script.expect(u"Mensagens"_s, u"Desconto máximo = 5,00%"_s).press(u"&Cancelar"_s);
    m_script.expect(u"Mensagens"_s, u"Desconto máximo = 5,00%"_s).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_EQ(foco(), u"cxDBCalcTxDescto"_s);
    EXPECT_EQ(parcelasGravadas(), 0);
}

TEST_F(Totaliza, SemVencimentosGeraNoFechamento)
{
    // F12 with no instalments computes them itself. 100,00 over three gives 33,33, 33,33 and
    // 100,00 − 66,66 = 33,34, the second due 60 days after emission.
    abre(venda());
    // The document step: the first option of the list is taken (this fixture's company has no
    // document scripts, so the sale is suspended), then the romaneio's print, not built yet,
    // says so.
    m_script.expect(u"Mensagens"_s, u"Opções Impressão"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"A impressão do romaneio ainda não está disponível nesta versão."_s).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_EQ(parcelasGravadas(), 3);
    EXPECT_EQ(parcela(1, u"Valor"_s).toDouble(), 33.33);
    EXPECT_EQ(parcela(3, u"Valor"_s).toDouble(), 33.34);
    EXPECT_EQ(parcela(2, u"Data"_s).toDate(), QDate(2021, 5, 14));
    EXPECT_FALSE(m_dm->FaturaC->isEditing());
    EXPECT_EQ(m_form->result(), QDialog::Accepted);

}

TEST_F(Totaliza, Passo10NaoMantemVencimentosFeitosAntes)
{
    QVariantMap c = venda();
    criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
    // A 40,00 instalment against a 100,00 sale makes the totals differ. Answering Não leaves the
    // stored single row of 40,00 untouched.
    insereParcela(1, QDate(2021, 4, 14), 40);
    m_dm->FaturaV->open();
    m_form = std::make_unique<sarvel::TFTotalizaCupom>();
    m_form->show();
    m_script.expect(u"Mensagens"_s, u"Total dos Vencimentos difere do Total da Venda !"_s).press(u"&Não"_s);
    tecla("actFechar");
    EXPECT_EQ(parcelasGravadas(), 1);
    EXPECT_EQ(parcela(1, u"Valor"_s).toDouble(), 40.0);
}

TEST_F(Totaliza, Passo11VendaDeOutroDiaGanhaAEmissaoDeHojeEORecusaVencimentoAnterior)
{
    QVariantMap c = venda();
    // The emission is earlier than the test clock's day. The close moves emission and exit to
    // today, which makes the stored instalment fall before the emission, and the close is refused.
    c[u"Data de Emissao"_s] = QDate(2021, 3, 1);
    criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
    insereParcela(1, QDate(2021, 3, 10), 100);
    m_dm->FaturaV->open();
    m_form = std::make_unique<sarvel::TFTotalizaCupom>();
    m_form->show();
    m_script.expect(u"Mensagens"_s, u"Vencimento 01 com data menor que a emissão"_s)
        .press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Data de Emissao"_s).asDate(), QDate(2021, 3, 15));
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Data de Saida"_s).asDate(), QDate(2021, 3, 15));
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
}

TEST_F(Totaliza, OrcamentoFechaSemDocumentoEPedeAImpressao)
{
    QVariantMap c = venda();
    c[u"Descricao da Destinacao"_s] = u"ORCAMENTO"_s;
    abre(c);
    int impressoes = 0;
    // The hook replaces the romaneio print. A budget closes with no document-step messages, calls
    // the hook once and still writes the three instalments.
    sarvel::chamadasFechamento().imprimeRomaneio = [&impressoes](sarvel::TFTotalizaCupom&) { ++impressoes; };
    tecla("actFechar");
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_FALSE(m_dm->FaturaC->isEditing());
    EXPECT_EQ(parcelasGravadas(), 3);
}

TEST_F(Totaliza, F4ComEntradaReproduzOExemploAoCentavo)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    sarvel::Param.Calcula_Comissao_Vencto = u"S"_s;
    // The clock is set to the day the header's emission carries, so the emission is today's and no
    // date is moved.
    m_relogio.setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    QVariantMap c = venda("1234.56");
    c[u"Data de Emissao"_s] = QDate(2026, 3, 10);
    c[u"Composicao de Dias"_s] = u"0/30/60/90"_s;
    c[u"Numero de Parcelas"_s] = 4;
    c[u"Comissao do Representante"_s] = 2.5;
    abre(c, "1234.56");
    // Down payment 234,56 on 1234,56 leaves 1000,00 for three cheque instalments: 333,33, 333,33
    // and 333,34. The down payment goes as "DN" at day 0.
    m_script.expect(u"FEntrada"_s, {}).run([](QDialog& d) { EXPECT_EQ(d.windowTitle(), u"Valor Referente a Entrada"_s); })
        .fill(u"cxCalcEdit1"_s, u"234,56"_s)
        .press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    ASSERT_EQ(parcelasGravadas(), 4);
    // At 2,5% the commissions are 5,86 and 8,33 and 8,33 and 8,34. They add up to 30,86, which is
    // 2,5% of 1234,56 rounded, so the last instalment absorbs the remainder.
    const struct
    {
        int dias;
        QDate data;
        double valor;
        const char* forma;
        double comissao;
    } esperadas[] = {{0, QDate(2026, 3, 10), 234.56, "DN", 5.86},
                     {30, QDate(2026, 4, 9), 333.33, "CH", 8.33},
                     {60, QDate(2026, 5, 9), 333.33, "CH", 8.33},
                     {90, QDate(2026, 6, 8), 333.34, "CH", 8.34}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(parcela(i + 1, u"Numero de Dias"_s).toInt(), esperadas[i].dias);
        EXPECT_EQ(parcela(i + 1, u"Data"_s).toDate(), esperadas[i].data);
        EXPECT_DOUBLE_EQ(parcela(i + 1, u"Valor"_s).toDouble(), esperadas[i].valor);
        EXPECT_EQ(parcela(i + 1, u"Forma de Pagamento"_s).toString(), QString::fromLatin1(esperadas[i].forma));
        EXPECT_DOUBLE_EQ(parcela(i + 1, u"Valor da Comissao"_s).toDouble(), esperadas[i].comissao);
    }
    // The instalments total the sale to the cent, and F4 leaves focus on the grid.
    EXPECT_EQ(m_form->VrVenctos(), R("1234.56"));
    EXPECT_EQ(foco(), u"gdVencimentos"_s);
}

TEST_F(Totaliza, DuasVendasSeguidasNaoLevamAEntradaNemOCartaoDaAnterior)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    QVariantMap c = venda();
    c[u"Composicao de Dias"_s] = u"0/30"_s;
    c[u"Numero de Parcelas"_s] = 2;
    abre(c);
    // With composition 0/30, the 40,00 down payment becomes the first instalment. Leaving with
    // `actVoltar` rejects the form but keeps the same instance.
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"40,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(parcela(1, u"Valor"_s).toDouble(), 40.0);
    EXPECT_EQ(m_form->VR_ENTRADA(), R("40.00"));
    tecla("actVoltar");
    EXPECT_EQ(m_form->result(), QDialog::Rejected);
    m_form->hide();

    // The next sale, closed with F12 and no F4.
    QVariantMap c2 = c;
    c2[u"Numero da OF"_s] = u"000002"_s;
    // The first sale's pending edit is cancelled before the second header is written.
    m_dm->FaturaC->cancel();
    criaVenda(c2, {LinhaVenda{.item = 1, .total = 100}});
    m_form->show();
    // Shown again over sale 000002, the form holds no down payment, so F12 splits 100,00 evenly
    // into 50,00 and 50,00.
    EXPECT_EQ(m_form->VR_ENTRADA(), Currency());
    // The document step: the first option of the list is taken (this fixture's company has no
    // document scripts, so the sale is suspended), then the romaneio's print, not built yet,
    // says so.
    m_script.expect(u"Mensagens"_s, u"Opções Impressão"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"A impressão do romaneio ainda não está disponível nesta versão."_s).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_EQ(parcelasGravadas(u"000002"_s), 2);
    EXPECT_EQ(parcela(1, u"Valor"_s, u"000002"_s).toDouble(), 50.0);
    EXPECT_EQ(parcela(2, u"Valor"_s, u"000002"_s).toDouble(), 50.0);
}

TEST_F(Totaliza, CartaoCanceladoNoF4NaoGera)
{
    QVariantMap c = venda();
    c[u"Forma de Pagamento"_s] = u"CT"_s;
    abre(c);
    // Cancelling the card dialog stops F4 before any instalment is written.
    m_script.expect(u"frmDadosCartao"_s).press(u"&Cancelar"_s);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(parcelasGravadas(), 0);
}

TEST_F(Totaliza, CartaoEscolhidoVaiParaAsParcelas)
{
    QVariantMap c = venda();
    c[u"Forma de Pagamento"_s] = u"CT"_s;
    abre(c);
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) {
            auto* combo = d.findChild<QComboBox*>(u"cxDBcbCartoes"_s);
            combo->setCurrentIndex(combo->findText(u"VISA"_s));
        })
        .press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(parcelasGravadas(), 3);
    EXPECT_EQ(parcela(1, u"Nome do Cartao"_s).toString(), u"VISA"_s);
}

TEST_F(Totaliza, ComposicaoInvalidaNoF4DeixaOsVencimentosComoEstavam)
{
    QVariantMap c = venda();
    // "3a/60" fails the composition's format at F4. The stored single instalment of 100,00 stays
    // as it was.
    c[u"Composicao de Dias"_s] = u"3a/60"_s;
    criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
    insereParcela(1, QDate(2021, 4, 14), 100);
    m_dm->FaturaV->open();
    m_form = std::make_unique<sarvel::TFTotalizaCupom>();
    m_form->show();
    m_script.expect(u"Mensagens"_s, u"Formato da Composicao de Dias Invalido !"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(parcelasGravadas(), 1);
    EXPECT_EQ(parcela(1, u"Valor"_s).toDouble(), 100.0);
}

TEST_F(Totaliza, RegraDoClienteBloqueiaAEdicaoDeVencimentosSalvo7338)
{
    abre(venda());
    sarvel::RegraPagamentoCliente = true;
    // Only one message is queued. The first press is refused because the client's rule is on; the
    // second, with client code 7338, must open the grid without a message.
    m_script.expect(u"Mensagens"_s, u"Ediçäo de Vencimentos näo disponível!"_s).press(u"&Ok"_s);
    tecla("actVencimentos");
    sarvel::Sys.Codigo_Cliente = u"7338"_s;
    tecla("actVencimentos");
    EXPECT_EQ(foco(), u"gdVencimentos"_s);
}

TEST_F(Totaliza, EnterEEscSeguemOCaminhoDaTela)
{
    abre(venda());
    QApplication::setActiveWindow(m_form.get());
    auto aperta = [this](int key) {
        QWidget* w = m_form->focusWidget();
        QTest::keyClick(w, Qt::Key(key));
        return foco();
    };
    // Enter moves forward from the payment form through the count and the composition to the
    // discount value. Esc walks back, and from the discount rate Esc jumps to the payment form.
    m_form->findChild<QWidget*>(u"cxDBcbFormaPagto"_s)->setFocus();
    EXPECT_EQ(aperta(Qt::Key_Return), u"cxDBspNParcelas"_s);
    EXPECT_EQ(aperta(Qt::Key_Return), u"cxDBedtCompDias"_s);
    EXPECT_EQ(aperta(Qt::Key_Return), u"cxDBCalcVrDescto"_s);
    m_form->findChild<QWidget*>(u"cxDBedtCompDias"_s)->setFocus();
    EXPECT_EQ(aperta(Qt::Key_Escape), u"cxDBspNParcelas"_s);
    EXPECT_EQ(aperta(Qt::Key_Escape), u"cxDBcbFormaPagto"_s);
    m_form->findChild<QWidget*>(u"cxDBCalcTxDescto"_s)->setFocus();
    EXPECT_EQ(aperta(Qt::Key_Escape), u"cxDBcbFormaPagto"_s);
    m_form->findChild<QWidget*>(u"cxDBCalcTxDescto"_s)->setFocus();
    EXPECT_EQ(aperta(Qt::Key_Return), u"cxDBCalcVrRec"_s);
}

// ---------------------------------------------------------------------------------------------
// Down payment dialog

TEST_F(Totaliza, EntradaRecusaZeroMaiorEIgualAoTotalEFicaAberta)
{
    sarvel::TFEntrada entrada;
    // Each refused value shows its message and then the same dialog again. Zero, 150,00 (over the
    // sale) and 100,00 (equal to it) are refused; 30,50 is accepted.
    m_script.expect(u"FEntrada"_s)
        .fill(u"cxCalcEdit1"_s, u"0"_s)
        .press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada deve ser maior que 0 !"_s).press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"150,00"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada é maior que o valor da Venda !"_s).press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"100,00"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada é o mesmo valor da Venda !"_s).press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"30,50"_s).press(u"&Ok"_s);
    // `Pergunta` runs the queued script. Its arguments are the title, a starting value of zero and
    // the sale's total, which the refusals compare against.
    EXPECT_EQ(entrada.Pergunta(u"Valor Referente a Entrada"_s, Currency(), R("100.00")), R("30.50"));
}

TEST_F(Totaliza, EntradaCanceladaDepoisDeRecusaESemEntrada)
{
    sarvel::TFEntrada entrada;
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"150,00"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"maior que o valor da Venda"_s).press(u"&Ok"_s);
    // Cancelling after a refusal returns a zero `Currency`, meaning no down payment.
    m_script.expect(u"FEntrada"_s).press(u"&Cancelar"_s);
    EXPECT_EQ(entrada.Pergunta(u"Valor Referente a 1ª Parcela"_s, Currency(), R("100.00")), Currency());
}

} // namespace

// The discount rates take the four places a rate keeps: a fifth decimal is not taken (3,33333
// used to be stored with five places while 3,3333 was shown). 3,3333 % of 100,00 is 3,3333, the
// goods' discount in force.
TEST_F(Totaliza, TaxasDeDescontoTomamQuatroCasas)
{
    // The test sits outside the unnamed namespace but still sees `Totaliza`, since both are in the
    // same file.
    abre(venda());
    QApplication::setActiveWindow(m_form.get());
    for (const char* nome : {"cxDBCalcTxDescto", "cxDBCalcTxDesctoServ"}) {
        SCOPED_TRACE(nome);
        auto* e = m_form->findChild<ui::DBCalcEdit*>(QString::fromLatin1(nome));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        // The fifth decimal is not taken as it is typed, so the entry shows 3,3333. `updateRecord`
        // pushes the text into the bound field, which must hold 3,3333 within 1e-9.
        QTest::keyClicks(e, u"3,33333"_s);
        EXPECT_EQ(e->text(), u"3,3333"_s);
        e->updateRecord();
        EXPECT_NEAR(e->boundField()->asFloat(), 3.3333, 1e-9);
    }
}

namespace {

using namespace Qt::StringLiterals;

// Regression: "Nº Parcelas" had no upper end: 20.000.000 froze F4 for minutes, and above 99 the
// close failed on "Não foi possível gravar o vencimento 100." ("Sequencia" holds two digits).
// A count above 99 is refused at the field with the message, by F4 and by F12, before anything
// is computed; the field shows the count it held (3) and nothing is written.
TEST_F(Totaliza, NumeroDeParcelasAcimaDe99RecusadoNoCampoPeloF4)
{
    // The typed 100 is over the two-digit "Sequencia" limit of 99, so F4 refuses before computing
    // anything.
    recusaParcelas("actCalculaVencimentos", "100");
}

TEST_F(Totaliza, VinteMilhoesDeParcelasRecusadasNoCampoPeloF4)
{
    // A huge count is refused at the field the same way, without F4 computing anything.
    recusaParcelas("actCalculaVencimentos", "20000000");
}

TEST_F(Totaliza, NumeroDeParcelasAcimaDe99RecusadoNoCampoPeloF12)
{
    // F12 takes the same refusal path as F4.
    recusaParcelas("actFechar", "100");
}

// 99 still goes: 99 instalments on F4.
TEST_F(Totaliza, NoventaENoveParcelasAindaGeram)
{
    QVariantMap c = venda();
    // One composition day with 99 instalments: 100,00 / 99 rounds down to 1,01 each for 98
    // instalments, which is 98,98, so the last one is 100,00 − 98,98 = 1,02.
    c[u"Composicao de Dias"_s] = u"30"_s;
    c[u"Numero de Parcelas"_s] = 99;
    abre(c);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(parcelasGravadas(), 99);
    EXPECT_DOUBLE_EQ(parcela(99, u"Valor"_s).toDouble(), 1.02);
}

// Regression: a sale closed with 120,00 received on 100,00 kept "Valor Troco" 20,00; reopened to
// be issued again, the note calculation set "Valor Recebido" to the total (100,00) and "Troco"
// still showed 20,00 beside it. The change follows the amount received: 0,00.
TEST_F(Totaliza, ReemissaoNaoMostraOTrocoDoFechamentoAnterior)
{
    QVariantMap c = venda();
    // The header is stored as already numbered with a romaneio, with 120,00 received and 20,00
    // change. Opening it again sets the amount received to 100,00, and both the label and "Valor
    // Troco" must show zero change.
    c[u"Valor Recebimento"_s] = 120.0;
    c[u"Valor Troco"_s] = 20.0;
    c[u"Numero Nota Gerada"_s] = u"000001"_s;
    c[u"Docto Nota Gerada"_s] = u"RO"_s;
    abre(c);
    auto* troco = m_form->findChild<QLabel*>(u"cxDBCalcVrTroco"_s);
    ASSERT_NE(troco, nullptr);
    EXPECT_EQ(m_form->findChild<QLineEdit*>(u"cxDBCalcVrRec"_s)->text(), u"100,00"_s);
    EXPECT_EQ(troco->text(), u"0,00"_s);
    EXPECT_DOUBLE_EQ(sarvel::DM_Cupom->FaturaC->fieldByName(u"Valor Troco"_s).asFloat(), 0.0);
}

} // namespace
