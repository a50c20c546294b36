#include "VendaFixture.h"

#include "sarvel/closing/CalculaVenctos.h"
#include "sarvel/closing/U_CPP010.h"
#include "sarvel/core/DialogosVendaSarvel.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/sale/RegrasCupom.h"
#include "sarvel/sale/TfrmConsultaCondPgto.h"

#include "kit/UMensagensTolm.h"

#include "platform/db/DbError.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <tuple>

// The closing screen on both engines: what the client pays, is owed and receives is whole cents
// and adds up; the close does what it says (emission date, printing, one transaction, refusals
// that leave everything as it was); what the clerk sees of the instalments.

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;
using text::Currency;

// A message as the box shows it (line breaks as "\n").
QString naTela(QString texto)
{
    return texto.replace(u"\r\n"_s, u"\n"_s);
}

// A sale of client 0002 on credit by cheque (condition 04), issued 15/03/2021 (the test clock's
// today), with one goods line; the closing screen over it.
class Fechamento : public VendaTest
{
protected:
    void SetUp() override
    {
        VendaTest::SetUp();
        sarvel::RegistraDialogosVenda();
        sarvel::RegraPagamentoCliente = false;
        sarvel::Sys.Nivel_Usuario = u"N"_s;
        sarvel::Sys.Codigo_Cliente.clear();
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
        sarvel::chamadasFechamento().imprimeRomaneio = [this](sarvel::TFTotalizaCupom&) { ++m_impressoes; };
        sarvel::Param.Utiliza_Limite_Credito = u"N"_s;
        sarvel::Param.Utiliza_Bloqueio_Descto = u"N"_s;
        sarvel::Param.Utiliza_Rateio_Comissao = u"N"_s;
        sarvel::Param.Utiliza_Desconto_APrazo = u"S"_s;
        sarvel::Param.Bloqueia_Imp_Suspende = u"N"_s;
        sarvel::Param.Utiliza_Entrada = u"0"_s;
        sarvel::Param.Calcula_Comissao_Vencto = u"N"_s;
        sarvel::Param.Datas_Vencimentos = u"D"_s;
    }

    void TearDown() override
    {
        m_form.reset();
        sarvel::RegraPagamentoCliente = false;
        sarvel::chamadasFechamento() = sarvel::ChamadasFechamento();
        VendaTest::TearDown();
    }

    QVariantMap venda(const char* composicao = "30/60/90", int parcelas = 3) const
    {
        QVariantMap c = cabecalho();
        c[u"Tipo de Pagamento"_s] = u"P"_s;
        c[u"Condicao de Pagamento"_s] = u"04"_s;
        c[u"Descricao CondPagto"_s] = u"30/60/90 DIAS"_s;
        c[u"Composicao de Dias"_s] = QString::fromLatin1(composicao);
        c[u"Numero de Parcelas"_s] = parcelas;
        c[u"Forma de Pagamento"_s] = u"CH"_s;
        c[u"Data de Emissao"_s] = QDate(2021, 3, 15);
        c[u"Tipo"_s] = u"C"_s;
        c[u"UF"_s] = u"SP"_s;
        return c;
    }

    // An exchange: destination 002 (VENDA/TROCA) with `devolvido` of returned goods.
    static void troca(QVariantMap& c) 
    {
        c[u"Codigo da Destinacao"_s] = u"002"_s;
        c[u"Descricao da Destinacao"_s] = u"VENDA/TROCA"_s;
    }

    void abre(const QVariantMap& cab, const char* mercadorias, const char* devolvido = nullptr)
    {
        if (devolvido != nullptr) {
            insere(u"FATURAID"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                                   {u"Item da OF"_s, 1},
                                   {u"Quantidade"_s, 1.0},
                                   {u"Preco Unitario"_s, R(devolvido).toDouble()},
                                   {u"Preco Total"_s, R(devolvido).toDouble()}});
        }
        QVariantMap c = cab;
        c[u"Valor Nota Fiscal"_s] = R(mercadorias).toDouble();
        // No new goods (an exchange that only takes goods back): no outgoing line.
        QList<LinhaVenda> linhas;
        if (R(mercadorias) > Currency()) {
            linhas << LinhaVenda{.item = 1, .total = R(mercadorias).toDouble()};
        }
        criaVenda(c, linhas);
        m_dm->FaturaV->open();
        m_form = std::make_unique<sarvel::TFTotalizaCupom>();
        m_form->show();
    }

    void tecla(const char* acao) { m_form->acao(QString::fromLatin1(acao))->trigger(); }
    void poe(const QString& campo, const QVariant& v)
    {
        m_dm->FaturaC->fieldByName(campo).setValue(v);
        m_form->RecalculaNota();
    }

    // The document step of these sales: the company has no document scripts, so the only option
    // is to suspend, taken with Enter.
    void esperaDocumento() { m_script.expect(u"Mensagens"_s, u"Opções Impressão"_s).key(Qt::Key_Return); }

    QVariant gravado(const QString& campo)
    {
        auto r = m_dm->sessao().select(
            u"SELECT \"%1\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000001'"_s.arg(campo));
        return r->next() ? r->value(0) : QVariant();
    }
    Currency dinheiroGravado(const QString& campo) { return Currency(gravado(campo).toDouble()); }

    // The stored instalments' values, in order of "Sequencia".
    QList<Currency> vencimentosGravados()
    {
        QList<Currency> valores;
        auto r = m_dm->sessao().select(u"SELECT \"Valor\" FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '000001' "
                                       "ORDER BY \"Sequencia\""_s);
        while (r->next()) {
            valores << Currency(r->value(0).toDouble());
        }
        return valores;
    }
    QVariant parcela(int seq, const QString& campo)
    {
        auto r = m_dm->sessao().select(u"SELECT \"%1\" FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '000001' AND "
                                       "\"Sequencia\" = '%2'"_s.arg(campo).arg(seq, 2, 10, QChar(u'0')));
        return r->next() ? r->value(0) : QVariant();
    }
    void insereParcela(int seq, const QDate& data, double valor)
    {
        insere(u"FATURAV"_s, {{u"Numero da OF"_s, u"000001"_s},
                              {u"Sequencia"_s, u"%1"_s.arg(seq, 2, 10, QChar(u'0'))},
                              {u"Data"_s, data},
                              {u"Valor"_s, valor},
                              {u"Forma de Pagamento"_s, u"CH"_s}});
    }

    std::unique_ptr<sarvel::TFTotalizaCupom> m_form;
    int m_impressoes = 0;
};

// ---------------------------------------------------------------------------------------------
// Money: sale total, discount (rate or value), down payment, exchange → stored instalments,
// received and change. Every figure worked out by hand below.

struct CasoConta
{
    const char* nome;
    const char* mercadorias;     // the goods line
    double taxa;                 // discount typed as a rate (0: none)
    const char* desconto;        // discount typed as a value ("0": none)
    const char* entrada;         // down payment given at F4 ("0": F4 not pressed)
    const char* composicao;
    int parcelas;
    const char* devolvido;       // an exchange's returned goods (nullptr: a plain sale)
    const char* recebido;        // amount received typed (nullptr: as the calculation left it)
    // Expected, as stored by the close.
    const char* nota;
    const char* descontoFinal;
    double taxaFinal;
    const char* recebimento;
    const char* troco;
    std::vector<const char*> vencimentos;
};

std::vector<CasoConta> casosConta()
{
    return {
        // 33,33 × 7,5 % = 2,49975 → 2,50 (cut would give 2,49): note 30,83; the rate stays 7,5 as
        // typed. cut(30,83 / 3) = 10,27; last 30,83 − 20,54 = 10,29.
        {"TaxaArredondadaDecideOCentavo", "33.33", 7.5, "0", "0", "30/60/90", 3, nullptr, nullptr, "30.83", "2.50",
         7.5, "30.83", "0", {"10.27", "10.27", "10.29"}},
        // 12,25 × 10 % = 1,225, a half cent → the even 1,22: note 11,03; the rate stays 10.
        // cut(11,03 / 3) = 3,67; last 3,69.
        {"MeioCentavoVaiParaOPar", "12.25", 10, "0", "0", "30/60/90", 3, nullptr, nullptr, "11.03", "1.22", 10,
         "11.03", "0", {"3.67", "3.67", "3.69"}},
        // Value 5,00 on 200,00: note 195,00 in three of 65,00.
        {"DescontoEmValor", "200.00", 0, "5.00", "0", "30/60/90", 3, nullptr, nullptr, "195.00", "5.00", 0, "195.00",
         "0", {"65.00", "65.00", "65.00"}},
        // 1.000,00 − 200,00 = 800,00; down payment 300,00, the rest 500,00 in two of 250,00.
        {"EntradaDepoisDoDesconto", "1000.00", 0, "200.00", "300.00", "0/30/60", 3, nullptr, nullptr, "800.00",
         "200.00", 0, "800.00", "0", {"300.00", "250.00", "250.00"}},
        // Received 120,00 of 100,00: change 20,00.
        {"TrocoDoRecebido", "100.00", 0, "0", "0", "30/60/90", 3, nullptr, "120.00", "100.00", "0", 0, "120.00", "20.00",
         {"33.33", "33.33", "33.34"}},
        // Exchange: 80,00 new against 50,00 returned; the client owes 30,00 in three of 10,00,
        // pays 50,00 and gets 20,00 back.
        {"TrocaClienteDeve", "80.00", 0, "0", "0", "30/60/90", 3, "50.00", "50.00", "80.00", "0", 0, "50.00", "20.00",
         {"10.00", "10.00", "10.00"}},
        // Exchange: 1.000,00 new against 100,00 returned; the client owes 900,00, down payment
        // 300,00 (below the 900,00 owed, not the note): the rest 600,00 in two of 300,00.
        {"TrocaComEntrada", "1000.00", 0, "0", "300.00", "0/30/60", 3, "100.00", nullptr, "1000.00", "0", 0, "900.00",
         "0", {"300.00", "300.00", "300.00"}},
        // Exchange with a rate: 7,5 % of 33,33 = 2,49975 → 2,50, note 30,83; 10,00 returned, the
        // client owes 20,83: cut(20,83 / 3) = 6,94, last 20,83 − 13,88 = 6,95.
        {"TrocaComTaxaDeDesconto", "33.33", 7.5, "0", "0", "30/60/90", 3, "10.00", nullptr, "30.83", "2.50", 7.5,
         "20.83", "0", {"6.94", "6.94", "6.95"}},
        // Exchange: 80,00 new against 100,00 returned; the client is owed 20,00, which the firm
        // pays in the instalments: cut(20,00 / 3) = 6,66, last 20,00 − 13,32 = 6,68. Nothing to
        // receive, no change.
        {"TrocaComCreditoAoCliente", "80.00", 0, "0", "0", "30/60/90", 3, "100.00", nullptr, "80.00", "0", 0, "0", "0",
         {"6.66", "6.66", "6.68"}},
    };
}

class ContasDoFechamento : public Fechamento, public ::testing::WithParamInterface<std::tuple<Motor, CasoConta>>
{
protected:
    Motor motor() const override { return std::get<0>(GetParam()); }
};

TEST_P(ContasDoFechamento, VencimentosRecebidoETrocoAoCentavo)
{
    const CasoConta& k = std::get<1>(GetParam());
    QVariantMap c = venda(k.composicao, k.parcelas);
    if (k.devolvido != nullptr) {
        troca(c);
    }
    abre(c, k.mercadorias, k.devolvido);
    if (k.taxa > 0) {
        poe(u"Taxa de Desconto"_s, k.taxa);
    }
    if (R(k.desconto) > Currency()) {
        poe(u"Valor Desconto"_s, R(k.desconto).toDouble());
    }
    if (k.recebido != nullptr) {
        m_dm->FaturaC->fieldByName(u"Valor Recebimento"_s).setValue(R(k.recebido).toDouble());
    }
    if (R(k.entrada) > Currency()) {
        sarvel::Param.Utiliza_Entrada = u"1"_s;
        m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, text::formatCurrency(R(k.entrada), u"0.00"_s)).press(u"&Ok"_s);
        tecla("actCalculaVencimentos");
    }
    esperaDocumento();
    tecla("actFechar");
    ASSERT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(dinheiroGravado(u"Valor Nota Fiscal"_s), R(k.nota));
    EXPECT_EQ(dinheiroGravado(u"Valor Desconto"_s), R(k.descontoFinal));
    EXPECT_NEAR(gravado(u"Taxa de Desconto"_s).toDouble(), k.taxaFinal, 1e-9);
    EXPECT_EQ(dinheiroGravado(u"Valor Recebimento"_s), R(k.recebimento));
    EXPECT_EQ(dinheiroGravado(u"Valor Troco"_s), R(k.troco));
    QList<Currency> esperados;
    for (const char* v : k.vencimentos) {
        esperados << R(v);
    }
    EXPECT_EQ(vencimentosGravados(), esperados);
    EXPECT_EQ(m_impressoes, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ContasDoFechamento, ::testing::Combine(motores(), ::testing::ValuesIn(casosConta())),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome)
                                    + (std::get<0>(info.param) == Motor::Sqlite ? "_Sqlite" : "_Firebird");
                         });

// ---------------------------------------------------------------------------------------------
// Commissions per instalment (F4, "Calcula_Comissao_Vencto" "S"): each cut once from the exact
// product, never from one first rounded to four places.

struct CasoComissao
{
    const char* nome;
    const char* mercadorias;
    double comissao;             // "Comissao do Representante", percent
    const char* composicao;
    int parcelas;
    const char* entrada;         // down payment at F4 ("0": none)
    std::vector<const char*> comissoes;
};

std::vector<CasoComissao> casosComissao()
{
    return {
        // cT = cut(30,03 × 3,33 / 100) = cut(0,999999) = 0,99.
        {"TrintaETresPorCentoDeTrinta", "30.03", 3.33, "30", 1, "0", {"0.99"}},
        // cT = cut(105,65 × 2,3 / 100) = cut(2,42995) = 2,42.
        {"UmaParcela", "105.65", 2.3, "30", 1, "0", {"2.42"}},
        // cT = 2,42; cp = cut(2,42 / 3) = 0,80; the last 0,80 + (2,42 − 2,40) = 0,82.
        {"TresParcelas", "105.65", 2.3, "30/60/90", 3, "0", {"0.80", "0.80", "0.82"}},
        // cE = cut(5,65 × 2,3 / 100) = cut(0,12995) = 0,12; cR = cut(100,00 × 2,3 / 100) = 2,30.
        {"ComEntrada", "105.65", 2.3, "0/30", 2, "5.65", {"0.12", "2.30"}},
    };
}

class ComissoesDoFechamento : public Fechamento, public ::testing::WithParamInterface<std::tuple<Motor, CasoComissao>>
{
protected:
    Motor motor() const override { return std::get<0>(GetParam()); }
};

TEST_P(ComissoesDoFechamento, ComissaoDeCadaVencimentoCortadaUmaVez)
{
    const CasoComissao& k = std::get<1>(GetParam());
    sarvel::Param.Calcula_Comissao_Vencto = u"S"_s;
    QVariantMap c = venda(k.composicao, k.parcelas);
    c[u"Comissao do Representante"_s] = k.comissao;
    abre(c, k.mercadorias);
    if (R(k.entrada) > Currency()) {
        sarvel::Param.Utiliza_Entrada = u"1"_s;
        m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, text::formatCurrency(R(k.entrada), u"0.00"_s)).press(u"&Ok"_s);
    }
    tecla("actCalculaVencimentos");
    ASSERT_EQ(int(k.comissoes.size()), vencimentosGravados().size());
    for (int i = 0; i < int(k.comissoes.size()); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Currency(parcela(i + 1, u"Valor da Comissao"_s).toDouble()), R(k.comissoes[size_t(i)]));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ComissoesDoFechamento, ::testing::Combine(motores(), ::testing::ValuesIn(casosComissao())),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome)
                                    + (std::get<0>(info.param) == Motor::Sqlite ? "_Sqlite" : "_Firebird");
                         });

// ---------------------------------------------------------------------------------------------
// The rest of the close, on both engines.

class FechamentoMotor : public Fechamento, public ::testing::WithParamInterface<Motor>
{
protected:
    Motor motor() const override { return GetParam(); }
};

// 1.000,00 with a down payment of 900,00 (900 / 50 / 50), the three deleted with Ctrl+Del, then
// a discount of 200,00: F12 would make 900 / −50 / −50 from the old down payment. It refuses and
// stores nothing; F4 with 300,00 and F12 then close.
TEST_P(FechamentoMotor, EntradaAntigaMaiorQueONovoTotalNaoGeraNegativos)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    abre(venda("0/30/60", 3), "1000.00");
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"900,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    ASSERT_EQ(vencimentosGravados(), (QList<Currency>{R("900.00"), R("50.00"), R("50.00")}));
    for (int i = 0; i < 3; ++i) {
        m_dm->FaturaV->first();
        m_script.expect(u"Mensagens"_s, u"Excluir Vencimento ?"_s).press(u"&Sim"_s);
        tecla("actExcluirVencimento");
    }
    ASSERT_TRUE(vencimentosGravados().isEmpty());
    poe(u"Valor Desconto"_s, 200.0);
    m_script.expect(u"Mensagens"_s, naTela(sarvel::MsgEntradaNaoMenor(R("900.00"), R("800.00")))).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_NE(m_form->result(), QDialog::Accepted);
    EXPECT_TRUE(vencimentosGravados().isEmpty());
    EXPECT_TRUE(m_dm->FaturaC->isEditing());

    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"300,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    esperaDocumento();
    tecla("actFechar");
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(vencimentosGravados(), (QList<Currency>{R("300.00"), R("250.00"), R("250.00")}));
}

// F4 again after a rate discount: 1.000,00 with 300,00 down (300 / 350 / 350); 10 % off gives
// 100,00 and a note of 900,00; F4 with 300,00 makes 300 / 300 / 300 and F12 stores them.
TEST_P(FechamentoMotor, NovoF4DepoisDaTaxaRefazOsVencimentos)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    abre(venda("0/30/60", 3), "1000.00");
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"300,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    ASSERT_EQ(vencimentosGravados(), (QList<Currency>{R("300.00"), R("350.00"), R("350.00")}));
    poe(u"Taxa de Desconto"_s, 10.0);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"300,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    esperaDocumento();
    tecla("actFechar");
    ASSERT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(dinheiroGravado(u"Valor Nota Fiscal"_s), R("900.00"));
    EXPECT_EQ(dinheiroGravado(u"Valor Desconto"_s), R("100.00"));
    EXPECT_EQ(vencimentosGravados(), (QList<Currency>{R("300.00"), R("300.00"), R("300.00")}));
}

// An exchange whose balance is zero (32,03 new against 32,03 returned): the screen shows the note's
// 32,03, but the down payment is compared with what the client owes, 0,00, and the refusal says
// so; nothing is generated.
TEST_P(FechamentoMotor, EntradaDeTrocaSemSaldoNomeiaOValorComparado)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    QVariantMap c = venda("0/30", 2);
    troca(c);
    abre(c, "32.03", "32.03");
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"10,00"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada é maior que o valor a receber do cliente (0,00) !"_s)
        .press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).press(u"&Cancelar"_s);
    tecla("actCalculaVencimentos");
    EXPECT_TRUE(vencimentosGravados().isEmpty());
}

// The down payment's refusals at F4: a sale compares with the value of the sale (32,03) and says
// so in the words of the sale; an exchange with 50,00 new against 20,00 returned compares with
// the 30,00 the client owes, and names it with the amount. Each refusal keeps the dialog open.
TEST_P(FechamentoMotor, EntradaRecusadaNomeiaOValorDaVendaOuOQueOClienteDeve)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    abre(venda("0/30", 2), "32.03");
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"32,04"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada é maior que o valor da Venda !"_s).press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"32,03"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada é o mesmo valor da Venda !"_s).press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).press(u"&Cancelar"_s);
    tecla("actCalculaVencimentos");
    EXPECT_FALSE(m_script.hasSteps());
    // Cancelled: no down payment; cut(32,03 / 2) = 16,01, the last 16,02.
    EXPECT_EQ(vencimentosGravados(), (QList<Currency>{R("16.01"), R("16.02")}));
}

TEST_P(FechamentoMotor, EntradaDeTrocaComSaldoNomeiaOQueOClienteDeve)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    QVariantMap c = venda("0/30", 2);
    troca(c);
    abre(c, "50.00", "20.00");
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"30,01"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s,
                    u"O Valor digitado para entrada é maior que o valor a receber do cliente (30,00) !"_s)
        .press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"30,00"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada é o mesmo valor a receber do cliente (30,00) !"_s)
        .press(u"&Ok"_s);
    // 10,00 down, the rest 20,00 in the second.
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"10,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(vencimentosGravados(), (QList<Currency>{R("10.00"), R("20.00")}));
}

// 0,01 in three instalments: cut(0,01 / 3) = 0,00. F4 refuses and makes none.
TEST_P(FechamentoMotor, ParcelasDeZeroRecusadasNoF4)
{
    abre(venda("30/60/90", 3), "0.01");
    m_script.expect(u"Mensagens"_s, naTela(sarvel::MsgParcelaNaoPositiva())).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_TRUE(vencimentosGravados().isEmpty());
}

// Instalments of 0,00 or less that add up to the total (typed by hand) are refused at F12.
TEST_P(FechamentoMotor, VencimentoZeroOuNegativoRecusadoNoF12)
{
    QVariantMap c = venda();
    c[u"Valor Nota Fiscal"_s] = 100.0;
    criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
    insereParcela(1, QDate(2021, 4, 14), 120);
    insereParcela(2, QDate(2021, 5, 14), -20);
    m_dm->FaturaV->open();
    m_form = std::make_unique<sarvel::TFTotalizaCupom>();
    m_form->show();
    m_script.expect(u"Mensagens"_s, naTela(sarvel::MsgVencimentoNaoPositivo(u"02"_s))).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_NE(m_form->result(), QDialog::Accepted);
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
    EXPECT_TRUE(gravado(u"Numero Nota Gerada"_s).toString().isEmpty());
}

// The down payment dialog takes at most two decimals.
TEST_P(FechamentoMotor, EntradaComTresDecimaisRecusada)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    abre(venda("0/30/60", 3), "100.00");
    // Typed key by key the third decimal is refused; set whole (as a paste) the Ok refuses it.
    bool terceiraRecusada = false;
    m_script.expect(u"FEntrada"_s).run([&](QDialog& d) {
        auto* valor = d.findChild<QLineEdit*>(u"cxCalcEdit1"_s);
        QString texto = u"40,005"_s;
        int pos = texto.size();
        terceiraRecusada = valor->validator()->validate(texto, pos) == QValidator::Invalid;
        valor->setText(u"40,005"_s);
    }).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, u"O Valor digitado para entrada deve ter no máximo duas casas decimais !"_s)
        .press(u"&Ok"_s);
    m_script.expect(u"FEntrada"_s).fill(u"cxCalcEdit1"_s, u"40,00"_s).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_TRUE(terceiraRecusada);
    EXPECT_EQ(vencimentosGravados(), (QList<Currency>{R("40.00"), R("30.00"), R("30.00")}));
}

// The money editors of the screen take two decimals; a longer value is stored to the cent.
TEST_P(FechamentoMotor, CamposDeDinheiroComDuasCasas)
{
    abre(venda(), "100.00");
    for (const char* nome : {"cxDBCalcVrDescto", "cxDBCalcVrDesctoServ", "cxDBCalcEdit2", "cxDBCalcVrRec"}) {
        SCOPED_TRACE(nome);
        auto* e = m_form->findChild<QLineEdit*>(QString::fromLatin1(nome));
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->validator(), nullptr);
        QString texto = u"12,345"_s;
        int pos = texto.size();
        EXPECT_EQ(e->validator()->validate(texto, pos), QValidator::Invalid);
        texto = u"12,34"_s;
        pos = texto.size();
        EXPECT_NE(e->validator()->validate(texto, pos), QValidator::Invalid);
    }
    // A discount with more places (as the calculator gives) is taken to the cent.
    QApplication::setActiveWindow(m_form.get());
    auto* valor = m_form->findChild<QLineEdit*>(u"cxDBCalcVrDescto"_s);
    valor->setFocus();
    valor->setText(u"3,335"_s);
    emit valor->textEdited(valor->text());
    m_form->findChild<QWidget*>(u"cxDBCalcTxDescto"_s)->setFocus();
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Valor Desconto"_s).asCurrency(), R("3.34"));
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Valor Nota Fiscal"_s).asCurrency(), R("96.66"));
}

// The rate editors take four places, as rates are kept: a fifth typed decimal is refused and the
// rate is stored and shown as typed, to four. Goods 33,33 at 7,1234 % (typed "7,12345"): the rate stored is
// 7,1234 and the value 33,33 × 7,1234 % = 2,37422… → 2,37, note 30,96.
TEST_P(FechamentoMotor, TaxasDeDescontoComQuatroCasas)
{
    abre(venda(), "33.33");
    for (const char* nome : {"cxDBCalcTxDescto", "cxDBCalcTxDesctoServ"}) {
        SCOPED_TRACE(nome);
        auto* e = m_form->findChild<QLineEdit*>(QString::fromLatin1(nome));
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->validator(), nullptr);
        QString texto = u"7,12345"_s;
        int pos = texto.size();
        EXPECT_EQ(e->validator()->validate(texto, pos), QValidator::Invalid);
        texto = u"7,1234"_s;
        pos = texto.size();
        EXPECT_NE(e->validator()->validate(texto, pos), QValidator::Invalid);
    }
    QApplication::setActiveWindow(m_form.get());
    auto* taxa = m_form->findChild<QLineEdit*>(u"cxDBCalcTxDescto"_s);
    taxa->setFocus();
    taxa->selectAll();
    QTest::keyClicks(taxa, u"7,12345"_s);
    m_form->findChild<QWidget*>(u"cxDBCalcVrDescto"_s)->setFocus();
    EXPECT_DOUBLE_EQ(m_dm->FaturaC->fieldByName(u"Taxa de Desconto"_s).asFloat(), 7.1234);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Valor Desconto"_s).asCurrency(), R("2.37"));
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Valor Nota Fiscal"_s).asCurrency(), R("30.96"));
    // Shown as typed: its four places, or two at least (7 % = 2,3331 → 2,33).
    EXPECT_EQ(taxa->text(), u"7,1234"_s);
    taxa->setFocus();
    taxa->selectAll();
    QTest::keyClicks(taxa, u"7"_s);
    m_form->findChild<QWidget*>(u"cxDBCalcVrDescto"_s)->setFocus();
    EXPECT_EQ(taxa->text(), u"7,00"_s);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Valor Desconto"_s).asCurrency(), R("2.33"));
}

// A sale from an earlier day, not issued yet, closes at its first F12: the instalments are made
// from today's emission (0/30/60: 15/03, 14/04, 14/05), not from the old one.
TEST_P(FechamentoMotor, VendaDeOutroDiaFechaNoPrimeiroF12)
{
    QVariantMap c = venda("0/30/60", 3);
    c[u"Data de Emissao"_s] = QDate(2021, 3, 1);
    abre(c, "90.00");
    esperaDocumento();
    tecla("actFechar");
    ASSERT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(gravado(u"Data de Emissao"_s).toDate(), QDate(2021, 3, 15));
    EXPECT_EQ(parcela(1, u"Data"_s).toDate(), QDate(2021, 3, 15));
    EXPECT_EQ(parcela(2, u"Data"_s).toDate(), QDate(2021, 4, 14));
    EXPECT_EQ(parcela(3, u"Data"_s).toDate(), QDate(2021, 5, 14));
}

// A print that fails after the sale was closed: the close stands (Accepted, the header stored),
// the clerk is told that the printing failed and how to print it again.
TEST_P(FechamentoMotor, ImpressaoQueFalhaNaoDesfazOFechamento)
{
    abre(venda(), "100.00");
    sarvel::chamadasFechamento().imprimeRomaneio = [](sarvel::TFTotalizaCupom&) {
        throw std::runtime_error("Nenhuma fila de impressão configurada.");
    };
    esperaDocumento();
    m_script.expect(u"Mensagens"_s, u"A venda foi finalizada, mas a impressão falhou.\nNenhuma fila de impressão "
                                    "configurada.\n\nPara imprimir, localize a venda na tela de vendas e use Imprimir "
                                    "(Ctrl+P)."_s)
        .press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_FALSE(m_dm->FaturaC->isEditing());
    EXPECT_EQ(vencimentosGravados().size(), 3);
}

TEST(MsgImpressaoFalhou, DizONumeroRegistrado)
{
    EXPECT_EQ(sarvel::MsgImpressaoFalhou(u"sem fila"_s, u"ROMANEIO"_s, u"000001"_s),
              u"A venda foi finalizada e registrada com o nº 000001, mas a impressão falhou.\r\nsem fila\r\n\r\n"
              "Para imprimir, localize a venda na tela de vendas e use Imprimir (Ctrl+P)."_s);
}

// The header that cannot be stored after the lines got their discounts: the lines keep none.
TEST_P(FechamentoMotor, CabecalhoRecusadoDesfazODescontoDosItens)
{
    abre(venda(), "100.00");
    poe(u"Valor Desconto"_s, 10.0);
    tecla("actCalculaVencimentos");
    ASSERT_EQ(vencimentosGravados().size(), 3);
    const int id = m_dm->FaturaC->beforePost.add(
        [](db::DataSet&) { throw db::DbError(db::ErrorKind::Other, u"gravação recusada"_s); });
    m_script.expect(u"Mensagens"_s, u"Não foi possível gravar a venda 000001.\nNenhum desconto foi gravado nos "
                                    "itens; a venda não foi finalizada."_s)
        .press(u"&Ok"_s);
    tecla("actFechar");
    m_dm->FaturaC->beforePost.remove(id);
    EXPECT_NE(m_form->result(), QDialog::Accepted);
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
    EXPECT_DOUBLE_EQ(linhaGravada(1, u"Valor Desconto Total"_s).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(linhaGravada(1, u"Taxa Desconto Total"_s).toDouble(), 0.0);
    // The instalments made before the F12 stay.
    EXPECT_EQ(vencimentosGravados().size(), 3);
}

// "DIVERSOS" on credit: changing the payment form is refused and the form goes back with its
// instalments.
TEST_P(FechamentoMotor, DiversosVoltaAFormaComOsVencimentos)
{
    QVariantMap c = venda();
    c[u"Nome Fantasia EmitDest"_s] = u"DIVERSOS"_s;
    c[u"Valor Nota Fiscal"_s] = 100.0;
    criaVenda(c, {LinhaVenda{.item = 1, .total = 100}});
    insereParcela(1, QDate(2021, 4, 14), 50);
    insereParcela(2, QDate(2021, 5, 14), 50);
    m_dm->FaturaV->open();
    m_form = std::make_unique<sarvel::TFTotalizaCupom>();
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    auto* forma = m_form->findChild<QComboBox*>(u"cxDBcbFormaPagto"_s);
    forma->setFocus();
    ASSERT_TRUE(forma->hasFocus());
    int dn = -1;
    for (int i = 0; i < forma->count(); ++i) {
        if (forma->itemText(i).contains(u"DINHEIRO"_s, Qt::CaseInsensitive)) {
            dn = i;
        }
    }
    ASSERT_GE(dn, 0);
    m_script.expect(u"Mensagens"_s, u"Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"_s)
        .press(u"&Ok"_s);
    forma->setCurrentIndex(dn);
    emit forma->activated(dn);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Forma de Pagamento"_s).asString(), u"CH"_s);
    EXPECT_EQ(vencimentosGravados(), (QList<Currency>{R("50.00"), R("50.00")}));
    EXPECT_EQ(m_dm->FaturaV->recordCount(), 2);
    EXPECT_EQ(m_form->VrVenctos(), R("100.00"));
}

// Ins whose save is refused: the clerk is told why and no new instalment is left in insert.
TEST_P(FechamentoMotor, InsRecusadoNaoDeixaLinhaEmInclusao)
{
    abre(venda(), "100.00");
    sarvel::chamadasFechamento().complemento = [](sarvel::TFTotalizaCupom&, const QString&) {
        db::Table& v = *sarvel::DM_Cupom->FaturaV;
        v.fieldByName(u"Data"_s).setAsDate(QDate(2021, 4, 14));
        v.fieldByName(u"Valor"_s).setAsFloat(100);
        return int(QDialog::Accepted);
    };
    const int id = m_dm->FaturaV->beforePost.add(
        [](db::DataSet&) { throw db::DbError(db::ErrorKind::RecordLocked, u"registro bloqueado"_s); });
    m_script.expect(u"Mensagens"_s, u"O vencimento 01 não foi gravado.\nA venda está em uso por outra estação."_s)
        .press(u"&Ok"_s);
    tecla("actNovoVencimento");
    m_dm->FaturaV->beforePost.remove(id);
    EXPECT_FALSE(m_dm->FaturaV->isEditing());
    EXPECT_EQ(m_dm->FaturaV->recordCount(), 0);
    EXPECT_TRUE(vencimentosGravados().isEmpty());
    EXPECT_EQ(m_form->VrVenctos(), Currency());
}

INSTANTIATE_TEST_SUITE_P(Motores, FechamentoMotor, motores(), nomeMotor);

// ---------------------------------------------------------------------------------------------
// What the clerk sees.

TEST_F(Fechamento, GradeDeVencimentosComAsColunasEmPortugues)
{
    abre(venda(), "100.00");
    auto* grade = m_form->findChild<ui::DBGrid*>(u"gdVencimentos"_s);
    ASSERT_NE(grade, nullptr);
    QTableView* tabela = grade->view();
    QHeaderView* cab = tabela->horizontalHeader();
    QStringList visiveis;
    for (int visual = 0; visual < cab->count(); ++visual) {
        const int logica = cab->logicalIndex(visual);
        if (!tabela->isColumnHidden(logica)) {
            visiveis << tabela->model()->headerData(logica, Qt::Horizontal).toString();
        }
    }
    EXPECT_EQ(visiveis, (QStringList{u"Seq"_s, u"Nº Dias"_s, u"Data"_s, u"Valor"_s, u"F.Pgto"_s, u"Observação"_s}));
    EXPECT_EQ(tabela->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The columns fit the grid's width.
    int largura = 0;
    for (int i = 0; i < cab->count(); ++i) {
        if (!tabela->isColumnHidden(i)) {
            largura += cab->sectionSize(i);
        }
    }
    EXPECT_LE(largura, tabela->viewport()->width());
}

TEST(FormCanResize, SoUmaAlturaMaior)
{
    EXPECT_TRUE(sarvel::TFTotalizaCupom::FormCanResize(QSize(900, 560), QSize(900, 600)));
    EXPECT_TRUE(sarvel::TFTotalizaCupom::FormCanResize(QSize(900, 560), QSize(700, 561)));
    EXPECT_FALSE(sarvel::TFTotalizaCupom::FormCanResize(QSize(900, 560), QSize(1000, 560)));
    EXPECT_FALSE(sarvel::TFTotalizaCupom::FormCanResize(QSize(900, 560), QSize(900, 500)));
}

TEST_F(Fechamento, RedimensionarSoParaMaisAlto)
{
    abre(venda(), "100.00");
    QApplication::processEvents();
    const QSize antes = m_form->size();
    const auto muda = [this](int largura, int altura) {
        m_form->resize(largura, altura);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    muda(antes.width() + 50, antes.height());
    EXPECT_EQ(m_form->size(), antes);
    muda(antes.width(), antes.height() - 40);
    EXPECT_EQ(m_form->size(), antes);
    muda(antes.width(), antes.height() + 40);
    EXPECT_EQ(m_form->height(), antes.height() + 40);
}

// The closing's totals stay on screen while the commission split is open.
TEST_F(Fechamento, TotaisVisiveisComORateioDeComissaoAberto)
{
    sarvel::Param.Utiliza_Rateio_Comissao = u"T"_s;
    abre(venda(), "100.00");
    QString total;
    bool visivel = false;
    QWidget* pai = nullptr;
    int cobertos = 0;
    m_script.expect(u"FRateioComissao"_s).run([&](QDialog& d) {
        pai = d.parentWidget();
        auto* rotulo = m_form->findChild<QLabel*>(u"cxDBCalcVrNota"_s);
        visivel = rotulo != nullptr && rotulo->isVisible();
        total = rotulo != nullptr ? rotulo->text() : QString();
        // Not covered by the dialog: the totals column of the screen stays in view.
        for (const char* nome : {"cxDBCalcVrNota", "cxDBLblDevolucao"}) {
            if (auto* r = m_form->findChild<QWidget*>(QString::fromLatin1(nome)); r != nullptr && r->isVisible()) {
                const QRect naTela(r->mapToGlobal(QPoint(0, 0)), r->size());
                cobertos += d.geometry().intersects(naTela) ? 1 : 0;
            }
        }
        d.reject();
    });
    esperaDocumento();
    tecla("actFechar");
    EXPECT_EQ(pai, m_form.get());
    EXPECT_TRUE(visivel);
    EXPECT_EQ(total, u"100,00"_s);
    EXPECT_EQ(cobertos, 0);
}

// A long message wraps: the box is never wider than the screen.
TEST_F(Fechamento, MensagemLongaQuebraNaLargura)
{
    const QString longa = QString(u"palavra "_s).repeated(60) + u"fim"_s;
    int largura = 0;
    m_script.expect(u"Mensagens"_s).run([&](QDialog& d) { largura = d.width(); }).press(u"&Ok"_s);
    kit::TMensagens::MSG_Erro(longa);
    const QScreen* tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    EXPECT_GT(largura, 0);
    EXPECT_LE(largura, tela->availableGeometry().width());
}

// The payment-condition list starts with the keyboard on the list, on the data set's condition:
// the arrows choose and Enter takes the chosen one (from 03, Up twice: 01 A VISTA).
TEST_F(Fechamento, ListaDeCondicoesPeloTeclado)
{
    criaVenda(venda(), {LinhaVenda{.item = 1, .total = 100}});
    db::Table& condicoes = *m_dm->CondPgto;
    condicoes.open();
    ASSERT_TRUE(condicoes.locate(u"Condicao de Pagamento"_s, u"03"_s));
    sarvel::TfrmConsultaCondPgto lista;
    bool focoNaLista = false;
    m_script.expect(u"frmConsultaCondPgto"_s).run([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        QTableView* tabela = static_cast<sarvel::TfrmConsultaCondPgto&>(d).tvCondPgtoDB->view();
        focoNaLista = d.focusWidget() == tabela;
        QTest::keyClick(tabela, Qt::Key_Up);
        QTest::keyClick(tabela, Qt::Key_Up);
        QTest::keyClick(tabela, Qt::Key_Return);
    });
    ui::ModalRunner::exec(lista);
    EXPECT_TRUE(focoNaLista);
    EXPECT_EQ(lista.result(), QDialog::Accepted);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Condicao de Pagamento"_s).asString(), u"01"_s);
}

// ---------------------------------------------------------------------------------------------
// The goods discount reaches at most the goods: 96,09 of goods (3 × 32,03), the discount typed
// key by key in the rate or the value field and the field left by one of the clerk's paths.

struct CasoLimite
{
    const char* nome;
    const char* campo;        // the editor typed in
    const char* digitado;
    bool aceito;
    // Expected after an accepted discount (a refused one leaves 0 and 96,09).
    const char* desconto;
    const char* nota;
    const char* mensagem = nullptr;   // the refusal's text when not the discount above the goods
};

// 96,09 × 3.060 % = 2.940,354 (the walk's figure); 96,09 × 100,01 % = 96,099609 → 96,10: one cent
// beyond the goods; 100 % = 96,09 leaves 0,00; 10 % = 9,609 → 9,61, note 86,48.
std::vector<CasoLimite> casosLimite()
{
    return {
        {"Taxa3060", "cxDBCalcTxDescto", "3060", false, "0", "96.09"},
        {"Taxa100e01", "cxDBCalcTxDescto", "100,01", false, "0", "96.09"},
        {"Valor96e10", "cxDBCalcVrDescto", "96,10", false, "0", "96.09"},
        {"Valor3000", "cxDBCalcVrDescto", "3000", false, "0", "96.09"},
        {"Taxa100", "cxDBCalcTxDescto", "100", true, "96.09", "0"},
        {"Valor96e09", "cxDBCalcVrDescto", "96,09", true, "96.09", "0"},
        {"Taxa10", "cxDBCalcTxDescto", "10", true, "9.61", "86.48"},
        // Below zero, refused as well: a negative discount or "Acréscimo" would raise or lower the
        // total outside the discount's split.
        {"TaxaNegativa", "cxDBCalcTxDescto", "-5", false, "0", "96.09", "Desconto negativo não é permitido."},
        {"ValorNegativo", "cxDBCalcVrDescto", "-10,00", false, "0", "96.09", "Desconto negativo não é permitido."},
        {"AcrescimoNegativo", "cxDBCalcEdit2", "-50,00", false, "0", "96.09", "Acréscimo negativo não é permitido."},
        // The services' rate and value refuse a negative the same way.
        {"TaxaServicoNegativa", "cxDBCalcTxDesctoServ", "-5", false, "0", "96.09", "Desconto negativo não é permitido."},
        {"ValorServicoNegativo", "cxDBCalcVrDesctoServ", "-10,00", false, "0", "96.09", "Desconto negativo não é permitido."},
    };
}

enum class Saida { Tab, Enter, Foco, F4, F12 };

std::string nomeSaida(Saida s)
{
    switch (s) {
    case Saida::Tab: return "Tab";
    case Saida::Enter: return "Enter";
    case Saida::Foco: return "Foco";
    case Saida::F4: return "F4";
    case Saida::F12: return "F12";
    }
    return {};
}

class LimiteDoDesconto : public Fechamento,
                         public ::testing::WithParamInterface<std::tuple<Motor, CasoLimite, Saida>>
{
protected:
    Motor motor() const override { return std::get<0>(GetParam()); }

    QLineEdit* digita(const char* campo, const char* texto)
    {
        QApplication::setActiveWindow(m_form.get());
        auto* e = m_form->findChild<QLineEdit*>(QString::fromLatin1(campo));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(texto));
        return e;
    }
};

TEST_P(LimiteDoDesconto, NaoPassaDasMercadorias)
{
    const auto& [motor, k, saida] = GetParam();
    (void)motor;
    abre(venda(), "96.09");
    QLineEdit* editor = digita(k.campo, k.digitado);
    const QString recusa = u"Desconto maior que o valor das Mercadorias!\nO desconto pode ser no máximo de 100,00% "
                           "(96,09); o total da venda não pode ficar negativo."_s;
    if (!k.aceito) {
        m_script.expect(u"Mensagens"_s, k.mensagem ? QString::fromUtf8(k.mensagem) : recusa).press(u"&Ok"_s);
    }
    switch (saida) {
    case Saida::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
    case Saida::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
    case Saida::Foco: m_form->findChild<QWidget*>(u"cxDBcbFormaPagto"_s)->setFocus(); break;
    case Saida::F4: tecla("actCalculaVencimentos"); break;
    case Saida::F12:
        if (k.aceito && R(k.nota) > Currency()) {
            esperaDocumento();
        } else if (k.aceito) {
            m_script.expect(u"Mensagens"_s, u"Esta Venda não poderá ser Finalizada !\nTotal das Mercadorias = 0,00 !"_s)
                .press(u"&Ok"_s);
        }
        tecla("actFechar");
        break;
    }
    db::Table& c = *m_dm->FaturaC;
    if (saida == Saida::F12 && k.aceito && R(k.nota) > Currency()) {
        ASSERT_EQ(m_form->result(), QDialog::Accepted);
        EXPECT_EQ(dinheiroGravado(u"Valor Desconto"_s), R(k.desconto));
        EXPECT_EQ(dinheiroGravado(u"Valor Nota Fiscal"_s), R(k.nota));
        return;
    }
    EXPECT_NE(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(c.fieldByName(u"Valor Desconto"_s).asCurrency(), R(k.desconto));
    EXPECT_EQ(c.fieldByName(u"Valor Nota Fiscal"_s).asCurrency(), R(k.nota));
    if (!k.aceito) {
        // Nothing changed: no rate or value kept, the field shows the old value again and holds
        // the cursor, no instalment made, nothing stored.
        EXPECT_EQ(c.fieldByName(u"Taxa de Desconto"_s).asFloat(), 0.0);
        EXPECT_EQ(c.fieldByName(u"Valor do Desconto"_s).asCurrency(), Currency());
        EXPECT_EQ(c.fieldByName(u"Taxa de Desconto Servico"_s).asFloat(), 0.0);
        EXPECT_EQ(c.fieldByName(u"Valor Desconto Servico"_s).asCurrency(), Currency());
        EXPECT_EQ(c.fieldByName(u"Valor Despesas Acessorias"_s).asCurrency(), Currency());
        EXPECT_FALSE(editor->text().contains(QString::fromUtf8(k.digitado)));
        // The editor takes the cursor back once the focus change under way is done.
        QApplication::processEvents();
        EXPECT_EQ(m_form->focusWidget(), editor);
        EXPECT_TRUE(vencimentosGravados().isEmpty());
        EXPECT_EQ(m_impressoes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, LimiteDoDesconto,
                         ::testing::Combine(motores(), ::testing::ValuesIn(casosLimite()),
                                            ::testing::Values(Saida::Tab, Saida::Enter, Saida::Foco, Saida::F4,
                                                              Saida::F12)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome) + "_"
                                    + nomeSaida(std::get<2>(info.param))
                                    + (std::get<0>(info.param) == Motor::Sqlite ? "_Sqlite" : "_Firebird");
                         });

// An exchange may close at 0 or below, so the close itself refuses a discount beyond the goods
// that reached the header without leaving the field: 96,09 of goods against 50,00 returned,
// 3.060 % set on the header (value 2.940,35).
TEST_P(FechamentoMotor, TrocaComDescontoAcimaDasMercadoriasNaoFecha)
{
    QVariantMap c = venda();
    troca(c);
    abre(c, "96.09", "50.00");
    poe(u"Taxa de Desconto"_s, 3060.0);
    ASSERT_EQ(m_dm->FaturaC->fieldByName(u"Valor Desconto"_s).asCurrency(), R("2940.35"));
    m_script.expect(u"Mensagens"_s, u"Desconto maior que o valor das Mercadorias!\nO desconto pode ser no máximo de "
                                    "100,00% (96,09); o total da venda não pode ficar negativo."_s)
        .press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_NE(m_form->result(), QDialog::Accepted);
    EXPECT_TRUE(vencimentosGravados().isEmpty());
    EXPECT_EQ(m_impressoes, 0);
}

// The down-payment dialog carries its caption, in its frame and inside it (a screen without
// window frames shows no title): "Valor Referente a Entrada" for a composition from day 0,
// "Valor Referente a 1ª Parcela" otherwise.
TEST_F(Fechamento, EntradaComTitulo)
{
    sarvel::Param.Utiliza_Entrada = u"1"_s;
    abre(venda("0/30/60", 3), "100.00");
    for (const auto& [composicao, titulo] : {std::pair{u"0/30/60"_s, u"Valor Referente a Entrada"_s},
                                             std::pair{u"30/60/90"_s, u"Valor Referente a 1ª Parcela"_s}}) {
        SCOPED_TRACE(composicao.toStdString());
        m_dm->FaturaC->fieldByName(u"Composicao de Dias"_s).setAsString(composicao);
        QString caption, rotulo;
        m_script.expect(u"FEntrada"_s).run([&](QDialog& d) {
            caption = d.windowTitle();
            auto* l = d.findChild<QLabel*>(u"lblTitulo"_s);
            rotulo = l != nullptr && l->isVisible() ? l->text() : QString();
        }).press(u"&Cancelar"_s);
        tecla("actCalculaVencimentos");
        EXPECT_EQ(caption, titulo);
        EXPECT_EQ(rotulo, titulo);
    }
}


// A services discount reaches at most the services: 96,09 of goods and 50,00 of services; 150 %
// or 50,01 typed and F12 or F4 pressed from the field are refused, nothing kept or made.
TEST_P(FechamentoMotor, DescontoDeServicosNaoPassaDosServicos)
{
    QVariantMap c = venda();
    c[u"Valor Nota Fiscal"_s] = 146.09;
    criaVenda(c, {LinhaVenda{.item = 1, .total = 96.09}, LinhaVenda{.item = 2, .tipo = u"C"_s, .total = 50.0}});
    m_dm->FaturaV->open();
    m_form = std::make_unique<sarvel::TFTotalizaCupom>();
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    const QString recusa = u"Desconto maior que o valor dos Serviços!\nO desconto pode ser no máximo de 100,00% "
                           "(50,00); o total da venda não pode ficar negativo."_s;
    db::Table& cab = *m_dm->FaturaC;
    auto* taxa = m_form->findChild<QLineEdit*>(u"cxDBCalcTxDesctoServ"_s);
    taxa->setFocus();
    taxa->selectAll();
    QTest::keyClicks(taxa, u"150"_s);
    m_script.expect(u"Mensagens"_s, recusa).press(u"&Ok"_s);
    tecla("actFechar");
    EXPECT_NE(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(cab.fieldByName(u"Taxa de Desconto Servico"_s).asFloat(), 0.0);
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto Servico"_s).asCurrency(), Currency());
    EXPECT_EQ(QApplication::focusWidget(), taxa);

    auto* valorServ = m_form->findChild<QLineEdit*>(u"cxDBCalcVrDesctoServ"_s);
    valorServ->setFocus();
    valorServ->selectAll();
    QTest::keyClicks(valorServ, u"50,01"_s);
    m_script.expect(u"Mensagens"_s, recusa).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_TRUE(vencimentosGravados().isEmpty());
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto Servico"_s).asCurrency(), Currency());
    EXPECT_EQ(cab.fieldByName(u"Valor Nota Fiscal"_s).asCurrency(), R("146.09"));
    EXPECT_EQ(m_impressoes, 0);
}

// A credit-sale discount the supervisor refuses stops F4 and F12 pressed from the field: the
// value goes back, the cursor goes to the payment form, nothing is made, stored or printed. A value
// beyond the goods is refused first, without asking the supervisor.
TEST_P(FechamentoMotor, DescontoAPrazoRecusadoPeloSupervisorParaF4eF12)
{
    sarvel::Param.Utiliza_Desconto_APrazo = u"P"_s;
    sarvel::RegistraChecaUsuario();
    abre(venda(), "96.09");
    QApplication::setActiveWindow(m_form.get());
    db::Table& cab = *m_dm->FaturaC;
    auto* valorDesc = m_form->findChild<QLineEdit*>(u"cxDBCalcVrDescto"_s);
    valorDesc->setFocus();
    valorDesc->selectAll();
    QTest::keyClicks(valorDesc, u"3000"_s);
    m_script.expect(u"Mensagens"_s, u"Desconto maior que o valor das Mercadorias!\nO desconto pode ser no máximo de "
                                    "100,00% (96,09); o total da venda não pode ficar negativo."_s)
        .press(u"&Ok"_s);
    QTest::keyClick(valorDesc, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), valorDesc);
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto"_s).asCurrency(), Currency());

    for (const char* acao : {"actCalculaVencimentos", "actFechar"}) {
        SCOPED_TRACE(acao);
        valorDesc->setFocus();
        valorDesc->selectAll();
        QTest::keyClicks(valorDesc, u"10"_s);
        m_script.expect(u"Mensagens"_s, u"Para conceder desconto a prazo é preciso autorização do supervisor!"_s)
            .press(u"&Ok"_s);
        m_script.expect(u"FUsuarios"_s).key(Qt::Key_Escape);
        tecla(acao);
        EXPECT_NE(m_form->result(), QDialog::Accepted);
        EXPECT_EQ(QApplication::focusWidget(), m_form->findChild<QWidget*>(u"cxDBcbFormaPagto"_s));
        EXPECT_EQ(cab.fieldByName(u"Valor Desconto"_s).asCurrency(), Currency());
        EXPECT_EQ(cab.fieldByName(u"Valor Nota Fiscal"_s).asCurrency(), R("96.09"));
        EXPECT_TRUE(vencimentosGravados().isEmpty());
        EXPECT_EQ(m_impressoes, 0);
    }
}

// A refused discount goes back to the one accepted before, and that one is what the close stores:
// 50,00 accepted; 97,00 refused at F4; 150 % refused when the focus moves; Esc; F12 → 46,09.
TEST_P(FechamentoMotor, DescontoRecusadoVoltaAoAceitoAntes)
{
    abre(venda(), "96.09");
    QApplication::setActiveWindow(m_form.get());
    db::Table& cab = *m_dm->FaturaC;
    const QString recusa = u"Desconto maior que o valor das Mercadorias!\nO desconto pode ser no máximo de 100,00% "
                           "(96,09); o total da venda não pode ficar negativo."_s;
    auto* valorDesc = m_form->findChild<QLineEdit*>(u"cxDBCalcVrDescto"_s);
    valorDesc->setFocus();
    valorDesc->selectAll();
    QTest::keyClicks(valorDesc, u"50"_s);
    QTest::keyClick(valorDesc, Qt::Key_Tab);
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto"_s).asCurrency(), R("50"));
    valorDesc->setFocus();
    valorDesc->selectAll();
    QTest::keyClicks(valorDesc, u"97"_s);
    m_script.expect(u"Mensagens"_s, recusa).press(u"&Ok"_s);
    tecla("actCalculaVencimentos");
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto"_s).asCurrency(), R("50"));
    EXPECT_EQ(valorDesc->text(), u"50,00"_s);
    EXPECT_TRUE(vencimentosGravados().isEmpty());

    auto* taxa = m_form->findChild<QLineEdit*>(u"cxDBCalcTxDescto"_s);
    taxa->setFocus();
    taxa->selectAll();
    QTest::keyClicks(taxa, u"150"_s);
    m_script.expect(u"Mensagens"_s, recusa).press(u"&Ok"_s);
    m_form->findChild<QWidget*>(u"cxDBcbFormaPagto"_s)->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), taxa);
    EXPECT_EQ(cab.fieldByName(u"Taxa de Desconto"_s).asFloat(), 0.0);
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto"_s).asCurrency(), R("50"));
    QTest::keyClick(taxa, Qt::Key_Escape);
    EXPECT_EQ(cab.fieldByName(u"Valor Desconto"_s).asCurrency(), R("50"));

    esperaDocumento();
    tecla("actFechar");
    ASSERT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(dinheiroGravado(u"Valor Desconto"_s), R("50"));
    EXPECT_EQ(dinheiroGravado(u"Valor Nota Fiscal"_s), R("46.09"));
    Currency soma;
    for (const Currency& v : vencimentosGravados()) {
        soma = soma + v;
    }
    EXPECT_EQ(soma, R("46.09"));
}

// ---------------------------------------------------------------------------------------------
// An exchange that leaves the firm owing the client (80,00 new against 100,00 returned, "Crédito"
// 20,00; or nothing new against 100,00 returned, "Crédito" 100,00), closed at F12 with no
// instalment made yet and registered as a romaneio by company 0002 (its own parameters: cash and
// term postings automatic, cash account 0002, destination 002 generating titles). The credit is
// the firm's to pay: composition "30" in notes ("NP") makes one payable title of the credit due 30
// days after the 15/03/2021 emission (14/04/2021, a Wednesday); composition "0" in cash ("DN") one
// cash payment of the credit that lowers the month's "Entradas" of account 0002 from 500,00 (to
// 480,00 or 400,00).

struct CasoCredito
{
    const char* nome;
    const char* condicao;
    const char* composicao;
    const char* forma;
    const char* tipoPagamento;
    bool titulo;                 // a payable title of the credit (else none)
    bool caixa;                  // a cash payment of the credit (else none)
    const char* entradas;        // SALDCONT "Entradas" of 0002 in 03/2021 after the close
    const char* mercadorias = "80.00";  // the new goods against 100,00 returned
    const char* credito = "20.00";      // 100,00 less the new goods
};

class CreditoDaTroca : public Fechamento, public ::testing::WithParamInterface<std::tuple<Motor, CasoCredito>>
{
protected:
    Motor motor() const override { return std::get<0>(GetParam()); }
    void SetUp() override
    {
        Fechamento::SetUp();
        m_dm->CarregaParametrosEmpresa(u"0002"_s);
        sarvel::Param.Utiliza_Limite_Credito = u"N"_s;
        sarvel::Param.Utiliza_Bloqueio_Descto = u"N"_s;
        sarvel::Param.Utiliza_Rateio_Comissao = u"N"_s;
        sarvel::Param.Utiliza_Entrada = u"0"_s;
        sarvel::Param.Utiliza_Controle_Cheques = u"N"_s;
        sarvel::Param.Utiliza_Transferencia = u"N"_s;
        sarvel::Param.Gera_VendasVista_Automat = u"S"_s;
        sarvel::Param.Gera_VendasPrazo_Automat = u"S"_s;
        sarvel::Param.Gera_Duplicatas_AVista = u"N"_s;
        sarvel::Param.Codigo_Conta_Caixa = u"0002"_s;
        sarvel::Param.Script_Impressao_NF.clear();
        sarvel::Param.Rom_Codigo_do_Documento = u"RO"_s;
        insere(u"N_CTACOR.SALDCONT"_s, {{u"Codigo da Conta"_s, u"0002"_s},
                               {u"Ano Referencia"_s, u"2021"_s},
                               {u"Mes Referencia"_s, u"03"_s},
                               {u"Entradas"_s, 500.0}});
    }
    QList<QVariantMap> linhas(const QString& sql)
    {
        QList<QVariantMap> resultado;
        auto r = m_dm->sessao().select(sql);
        while (r->next()) {
            QVariantMap l;
            for (int i = 0; i < r->columns().size(); ++i) {
                l.insert(r->columns().at(i).name, r->value(i));
            }
            resultado << l;
        }
        return resultado;
    }
};

TEST_P(CreditoDaTroca, FirmaPagaOCreditoComoAsParcelasDizem)
{
    const CasoCredito& k = std::get<1>(GetParam());
    QVariantMap c = venda(k.composicao, 1);
    troca(c);
    c[u"Condicao de Pagamento"_s] = QString::fromLatin1(k.condicao);
    c[u"Forma de Pagamento"_s] = QString::fromLatin1(k.forma);
    c[u"Tipo de Pagamento"_s] = QString::fromLatin1(k.tipoPagamento);
    abre(c, k.mercadorias, "100.00");
    ASSERT_EQ(m_dm->FaturaC->fieldByName(u"Valor DebitoCredito"_s).asCurrency(), R(k.credito));
    // Romaneio (the only script of the company here), then the number confirmed; the credit owed
    // matches the instalments, so no "difere" question.
    m_script.expect(u"Mensagens"_s, u"Opções Impressão"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº 000001 ?"_s).press(u"&Sim"_s);
    tecla("actFechar");
    ASSERT_EQ(m_form->result(), QDialog::Accepted) << mostradas().join(u" | "_s).toStdString();
    EXPECT_EQ(vencimentosGravados(), QList<Currency>{R(k.credito)});

    const QList<QVariantMap> titulos = linhas(
        u"SELECT * FROM N_CTAPAG.TITULOS WHERE \"Sistema Gerador\" = 'BA' AND \"Lancamento Gerador\" = '000001'"_s);
    if (k.titulo) {
        ASSERT_EQ(titulos.size(), 1);
        const QVariantMap& t = titulos.first();
        EXPECT_EQ(Currency(t.value(u"Valor do Documento"_s).toDouble()), R(k.credito));
        EXPECT_EQ(Currency(t.value(u"Saldo do Documento"_s).toDouble()), R(k.credito));
        EXPECT_EQ(t.value(u"Data de Vencimento"_s).toDate(), QDate(2021, 4, 14));
        EXPECT_EQ(t.value(u"Data a Pagar"_s).toDate(), QDate(2021, 4, 14));
        EXPECT_EQ(t.value(u"Tipo do Pagamento"_s).toString(), u"NP"_s);
        EXPECT_EQ(t.value(u"Codigo do Emitente"_s).toString(), u"0002"_s);
        EXPECT_EQ(t.value(u"Codigo da Empresa"_s).toString(), u"0002"_s);
    } else {
        EXPECT_TRUE(titulos.isEmpty());
    }
    const QList<QVariantMap> caixa = linhas(
        u"SELECT * FROM N_CTACOR.MOVCONT WHERE \"Sistema Gerador\" = 'BA' AND \"Numero do Documento\" = '000001'"_s);
    if (k.caixa) {
        ASSERT_EQ(caixa.size(), 1);
        const QVariantMap& m = caixa.first();
        EXPECT_EQ(Currency(m.value(u"Valor"_s).toDouble()), R(k.credito));
        EXPECT_EQ(m.value(u"Tipo de Operacao"_s).toString(), u"06"_s);
        EXPECT_EQ(m.value(u"Descricao Operacao"_s).toString(), u"PAGTO C/ DINHEIRO"_s);
        EXPECT_EQ(m.value(u"Tipo Movimento"_s).toString(), u"S"_s);
        EXPECT_EQ(m.value(u"Tipo do Lancamento"_s).toString(), u"A"_s);
        EXPECT_EQ(m.value(u"Codigo da Conta"_s).toString(), u"0002"_s);
        EXPECT_EQ(m.value(u"Data"_s).toDate(), QDate(2021, 3, 15));
    } else {
        EXPECT_TRUE(caixa.isEmpty());
    }
    const QList<QVariantMap> saldo = linhas(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT WHERE \"Codigo da Conta\" = '0002' "
                                            "AND \"Ano Referencia\" = '2021' AND \"Mes Referencia\" = '03'"_s);
    ASSERT_EQ(saldo.size(), 1);
    EXPECT_EQ(Currency(saldo.first().value(u"Entradas"_s).toDouble()), R(k.entradas));
    EXPECT_EQ(m_impressoes, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, CreditoDaTroca,
                         ::testing::Combine(motores(),
                                            ::testing::Values(CasoCredito{"NotaEm30Dias", "02", "30", "NP", "P", true,
                                                                          false, "500.00"},
                                                              CasoCredito{"DinheiroNaHora", "01", "0", "DN", "V", false,
                                                                          true, "480.00"},
                                                              CasoCredito{"SoDevolucaoNotaEm30Dias", "02", "30", "NP", "P",
                                                                          true, false, "500.00", "0.00", "100.00"},
                                                              CasoCredito{"SoDevolucaoDinheiroNaHora", "01", "0", "DN", "V",
                                                                          false, true, "400.00", "0.00", "100.00"})),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome)
                                    + (std::get<0>(info.param) == Motor::Sqlite ? "_Sqlite" : "_Firebird");
                         });

// ---------------------------------------------------------------------------------------------
// The close's discount ceiling ("Utiliza_Bloqueio_Descto", "Tipo_Bloqueio_Descto" "I", a 7 %
// ceiling) for a discount typed as a value: the share of the goods is weighed exactly, so a value
// that is exactly the ceiling's share passes (7,00 of 100,00; 14,00 of 200,00; 3,50 of 50,00;
// 0,35 of 5,00), one cent more is refused. Mode "S" refuses the excess with the message; mode "P"
// asks nothing at the ceiling.

struct CasoTeto
{
    const char* nome;
    const char* modo;
    const char* mercadorias;
    const char* desconto;
    double teto;
    bool aceito;
};

std::vector<CasoTeto> casosTeto()
{
    return {
        {"SeteDeCem", "S", "100.00", "7.00", 7, true},
        {"QuatorzeDeDuzentos", "S", "200.00", "14.00", 7, true},
        {"TresECinquentaDeCinquenta", "S", "50.00", "3.50", 7, true},
        {"TrintaECincoCentavosDeCinco", "S", "5.00", "0.35", 7, true},
        {"SeteDeCemSemPerguntaAoSupervisor", "P", "100.00", "7.00", 7, true},
        {"UmCentavoAbaixo", "S", "100.00", "6.99", 7, true},
        {"SeteEUmDeCem", "S", "100.00", "7.01", 7, false},
        {"TresECinquentaEUmDeCinquenta", "S", "50.00", "3.51", 7, false},
        {"QuatorzeEUmDeDuzentos", "S", "200.00", "14.01", 7, false},
        // 33,33 × 12,5 % = 4,16625: 4,16 is within, 4,17 beyond.
        {"TetoQuebrado", "S", "33.33", "4.16", 12.5, true},
        {"TetoQuebradoMaisUm", "S", "33.33", "4.17", 12.5, false},
    };
}

class TetoDoDesconto : public Fechamento, public ::testing::WithParamInterface<std::tuple<Motor, CasoTeto>>
{
protected:
    Motor motor() const override { return std::get<0>(GetParam()); }
};

TEST_P(TetoDoDesconto, ValorNoTetoPassaUmCentavoAMaisNao)
{
    const CasoTeto& k = std::get<1>(GetParam());
    sarvel::Param.Utiliza_Bloqueio_Descto = QString::fromLatin1(k.modo);
    sarvel::Param.Tipo_Bloqueio_Descto = u"I"_s;
    sarvel::Param.Taxa_Bloqueio_Descto = k.teto;
    abre(venda(), k.mercadorias);
    poe(u"Valor Desconto"_s, R(k.desconto).toDouble());
    ASSERT_EQ(m_dm->FaturaC->fieldByName(u"Valor do Desconto"_s).asCurrency(), R(k.desconto));
    if (k.aceito) {
        esperaDocumento();
    } else {
        m_script
            .expect(u"Mensagens"_s, u"% Desconto concedido acima do permitido !\nDesconto máximo = "_s
                                        + text::formatFloat(u",0.00"_s, k.teto) + u"%\n\nVerificar OK !"_s)
            .press(u"&Ok"_s);
    }
    tecla("actFechar");
    EXPECT_EQ(m_form->result() == QDialog::Accepted, k.aceito);
    if (k.aceito) {
        EXPECT_EQ(dinheiroGravado(u"Valor Nota Fiscal"_s), R(k.mercadorias) - R(k.desconto));
    } else {
        EXPECT_TRUE(vencimentosGravados().isEmpty());
        EXPECT_EQ(m_impressoes, 0);
    }
    // Nothing released, nothing logged.
    EXPECT_FALSE(QFile::exists(raiz() + u"/Sistemas/CADASTRO/rois0321.log"_s));
}

INSTANTIATE_TEST_SUITE_P(Casos, TetoDoDesconto, ::testing::Combine(motores(), ::testing::ValuesIn(casosTeto())),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome)
                                    + (std::get<0>(info.param) == Motor::Sqlite ? "_Sqlite" : "_Firebird");
                         });

} // namespace
