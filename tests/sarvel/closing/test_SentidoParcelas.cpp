// Who pays whom in a note's instalments, as every reader of them sees it: an exchange whose
// returned goods exceed the new ones leaves the firm owing the client, and its instalments are the
// firm's payments (cash paid out, payable titles), never the client's receipts, cheques or credit
// purchases; the till's sales of the day follow each note's direction, and its "DN" sales are the
// day's cash book.

#include "sarvel/closing/EmissaoDocumento.h"
#include "sarvel/closing/RotinasFechamento.h"

#include "sarvel/core/SarvelFixture.h"
#include "CabecalhoVenda.h"
#include "LeituraTabelas.h"

#include "sarvel/core/CaixaRegras.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/PosicaoCredito.h"
#include "sarvel/core/SentidoParcelas.h"

#include "platform/db/Table.h"
#include "platform/text/Currency.h"

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

// Lists of texts as a failed comparison shows them.
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "[" << l.join(u" | "_s).toStdString() << "]";
}

namespace {

using namespace Qt::StringLiterals;
using sarvel::TEmissaoDocumento;
using sarvel::TTipoDestinacao;
using sarveltest::Motor;
using sarveltest::junta;
using text::Currency;

Currency R(const char* v)
{
    return *Currency::fromC(QString::fromLatin1(v));
}

// An amount as the expectations write it: "18.68", "-8.68".
QString reais(Currency v)
{
    return QString::number(v.toDouble(), 'f', 2);
}

// One instalment as the tests write it: days after the 15/03/2021 emission, value, form, and the
// cheque's number for "CH".
struct Parcela
{
    int dias;
    const char* valor;
    const char* forma;
    const char* cheque = "";
};

// The sales of company 0002 (romaneio "RO"), issued 15/03/2021 to client 0002, written straight
// into the tree and registered as the close does (the romaneio chosen, the number confirmed).
// Company 0002's own parameters: cash and term postings automatic, cash account 0002, cheques
// registered, bills numbered by its counter.
class SentidoBase : public sarveltest::SarvelBase<::testing::Test>
{
protected:
    void SetUp() override
    {
        SarvelBase::SetUp();
        sarvel::Sys.Cod_Empresa = u"0002"_s;
        m_dm->CarregaParametrosEmpresa(u"0002"_s);
        executa(u"DELETE FROM N_CTAREC.DUPLIC WHERE \"Codigo do Destinatario\" = '0002'"_s);
        executa(u"DELETE FROM N_CHEQREC.CHEQUEI WHERE \"Codigo_Cliente\" = '0002'"_s);
        executa(u"DELETE FROM N_CADASTRO.FICHACLI WHERE \"Codigo\" = '0002'"_s);
        insere(u"N_CADASTRO.FICHACLI"_s, {{u"Codigo"_s, u"0002"_s}, {u"Limite de Credito"_s, 10.0}});
    }

    void TearDown() override
    {
        sarvel::Param = sarvel::TParametrosBalcao();
        SarvelBase::TearDown();
    }

    void executa(const QString& sql, const db::Params& params = {}) { m_dm->sessao().execute(sql, params); }
    void insere(const QString& tabela, const QVariantMap& valores) { sarveltest::insereLinha(m_dm->sessao(), tabela, valores); }
    // Every row of a statement, its values in the statement's order.
    QList<QVariantList> linhas(const QString& sql)
    {
        QList<QVariantList> resultado;
        std::unique_ptr<db::ResultSet> r = m_dm->sessao().select(sql);
        while (r->next()) {
            QVariantList l;
            for (int i = 0; i < r->columns().size(); ++i) {
                l << r->value(i);
            }
            resultado << l;
        }
        return resultado;
    }

    // Sale `of`: `novas` of new goods against `devolvidas` returned (an exchange when any came
    // back), paid in `parcelas`.
    void criaVenda(const QString& of, const char* novas, const char* devolvidas, const std::vector<Parcela>& parcelas)
    {
        const double nota = R(novas).toDouble();
        const double devolucao = R(devolvidas).toDouble();
        const bool troca = devolucao > 0;
        insere(u"N_VENDAS.FATURAC"_s,
               sarveltest::cabecalhoVenda(
                   of, {{u"Codigo da Empresa"_s, u"0002"_s},
                        {u"Nome Fantasia Empresa"_s, u"BOA VISTA SUMARE"_s},
                        {u"Codigo da Destinacao"_s, troca ? u"002"_s : u"001"_s},
                        {u"Descricao da Destinacao"_s, troca ? u"VENDA/TROCA"_s : u"VENDA"_s},
                        {u"Tipo de Pagamento"_s, u"P"_s},
                        {u"Condicao de Pagamento"_s, u"02"_s},
                        {u"Forma de Pagamento"_s, QString::fromLatin1(parcelas.front().forma)},
                        {u"Valor Mercadoria"_s, nota},
                        {u"Valor Mercadoria Liquido"_s, nota},
                        {u"Valor Nota Fiscal"_s, nota},
                        {u"Valor Devolucao"_s, devolucao},
                        {u"Valor DebitoCredito"_s, troca ? (R(devolvidas) - R(novas)).toDouble() : 0.0},
                        {u"Valor Recebimento"_s, nota > devolucao ? (R(novas) - R(devolvidas)).toDouble() : 0.0}}));
        if (nota > 0) {
            insere(u"N_VENDAS.FATURAI"_s, {{u"Numero da OF"_s, of},
                                           {u"Item da OF"_s, 1},
                                           {u"Tipo do Item"_s, u"P"_s},
                                           {u"Codigo do Item"_s, u"0000000011"_s},
                                           {u"Descricao do Item"_s, u"MARTELO UNHA 27MM"_s},
                                           {u"Quantidade"_s, 1.0},
                                           {u"Preco Unitario"_s, nota},
                                           {u"Preco Total"_s, nota},
                                           {u"CFO"_s, u"5102"_s}});
        }
        poeParcelas(of, parcelas);
    }

    void poeParcelas(const QString& of, const std::vector<Parcela>& parcelas)
    {
        executa(u"DELETE FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = :p"_s, {{u"p"_s, of}});
        int seq = 0;
        for (const Parcela& p : parcelas) {
            QVariantMap v{{u"Numero da OF"_s, of},
                          {u"Sequencia"_s, u"%1"_s.arg(++seq, 2, 10, QChar(u'0'))},
                          {u"Numero de Dias"_s, p.dias},
                          {u"Data"_s, QDate(2021, 3, 15).addDays(p.dias)},
                          {u"Valor"_s, R(p.valor).toDouble()},
                          {u"Forma de Pagamento"_s, QString::fromLatin1(p.forma)}};
            if (*p.cheque != 0) {
                v.insert(u"Codigo_Banco"_s, u"001"_s);
                v.insert(u"Agencia"_s, u"1234"_s);
                v.insert(u"Numero_Conta"_s, u"55555"_s);
                v.insert(u"Numero_Cheque"_s, QString::fromLatin1(p.cheque));
            }
            insere(u"N_VENDAS.FATURAV"_s, v);
        }
    }

    // The sale's header current (posted) on the data module, its instalments open.
    void posiciona(const QString& of)
    {
        db::Table& c = *m_dm->FaturaC;
        c.close();
        c.open();
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, of));
        db::Table& v = *m_dm->FaturaV;
        v.close();
        v.open();
    }

    // Registers sale `of` as a romaneio of company 0002 (a new number, or its own again).
    bool registra(const QString& of)
    {
        posiciona(of);
        const bool reemissao = !m_dm->FaturaC->fieldByName(u"Numero Nota Gerada"_s).asString().isEmpty();
        m_script.expect(u"Mensagens"_s).press(u"opcao0"_s).key(Qt::Key_Return);
        m_script.expect(u"Mensagens"_s, reemissao ? u"Deseja emití-la novamente?"_s : u"Confirma Geração Nº"_s)
            .press(u"&Sim"_s);
        TEmissaoDocumento emissao;
        emissao.TipoDestinacao = m_dm->FaturaC->fieldByName(u"Valor Devolucao"_s).asCurrency() > Currency()
                                     ? TTipoDestinacao::tdTroca
                                     : TTipoDestinacao::tdVenda;
        emissao.GeraDuplicataDestino = u"S"_s;
        const bool ok = emissao.EmiteDocumento();
        EXPECT_FALSE(m_script.hasSteps()) << of.toStdString();
        return ok;
    }

    QString numeroNota(const QString& of)
    {
        return linhas(u"SELECT \"Numero Nota Gerada\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '"_s + of
                      + u"'"_s)
            .value(0)
            .first()
            .toString();
    }

    // The cash book of note `numero`: "I" (receipt) or "A" (payment) and the value, in cents.
    QStringList caixa(const QString& numero)
    {
        QStringList l;
        for (const QVariantList& m :
             linhas(u"SELECT \"Tipo do Lancamento\", \"Valor\" FROM N_CTACOR.MOVCONT WHERE \"Sistema Gerador\" = "
                    u"'BA' AND \"Empresa Gerador\" = '0002' AND \"Numero do Documento\" = '"_s
                    + numero + u"' ORDER BY \"Tipo do Lancamento\""_s)) {
            l << m.value(0).toString() + u" "_s + reais(Currency(m.value(1).toDouble()));
        }
        return l;
    }
    // Payable (TITULOS) or receivable (DUPLIC) titles of note `numero`: value and due date.
    QStringList titulos(const QString& tabela, const QString& numero)
    {
        const QString onde = tabela == u"N_CTAPAG.TITULOS"_s ? u"\"Lancamento Gerador\""_s : u"\"Numero Docto Gerador\""_s;
        QStringList l;
        for (const QVariantList& t :
             linhas(u"SELECT \"Valor do Documento\", \"Data de Vencimento\" FROM "_s + tabela
                    + u" WHERE \"Sistema Gerador\" = 'BA' AND \"Codigo da Empresa\" = '0002' AND "_s + onde + u" = '"_s
                    + numero + u"' ORDER BY \"Sequencia Gerador\""_s)) {
            l << reais(Currency(t.value(0).toDouble())) + u" "_s + sarveltest::comoTexto(t.value(1));
        }
        return l;
    }
    // The received cheques of client 0002: number, value, situation.
    QStringList cheques()
    {
        QStringList l;
        for (const QVariantList& q : linhas(u"SELECT \"Numero_Cheque\", \"Valor\", \"Situacao\" "
                                           u"FROM N_CHEQREC.CHEQUEI WHERE \"Codigo_Cliente\" = '0002'"_s)) {
            l << q.value(0).toString() + u" "_s + reais(Currency(q.value(1).toDouble())) + u" "_s
                     + q.value(2).toString();
        }
        return l;
    }
    int lancamentosCheque()
    {
        return linhas(u"SELECT count(*) FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL' "
                      u"AND \"Codigo\" = '0002'"_s)
            .value(0)
            .first()
            .toInt();
    }
    // The till's sales of 15/03/2021 per form ("DN -18.68"), in the totals' order.
    QStringList vendasDoCaixa()
    {
        QStringList l;
        for (const sarvel::LinhaTotalizador& t : sarvel::LeCaixa(QDate(2021, 3, 15)).totais.linhas) {
            if (!t.vendas.isZero()) {
                l << t.forma + u" "_s + reais(t.vendas);
            }
        }
        return l;
    }
    void abreCaixa(double fundo)
    {
        insere(u"N_VENDAS.BALCXC"_s, {{u"Id_BalCxC"_s, 1}, {u"Data"_s, QDate(2021, 3, 15)}, {u"Fundo_de_Caixa"_s, fundo}});
    }
};

// ---------------------------------------------------------------------------------------------
// The direction itself.

TEST(SentidoParcelas, OClientePagaSalvoEntradaDeMercadoriasOuCreditoDaTroca)
{
    using sarvel::TSentidoParcelas;
    struct Caso
    {
        const char* movimento;
        const char* debitoCredito;
        TSentidoParcelas sentido;
    };
    for (const Caso& k : {Caso{"S", "0.00", TSentidoParcelas::ClientePaga},
                          Caso{"S", "-18.68", TSentidoParcelas::ClientePaga},   // the client owes the balance
                          Caso{"S", "18.68", TSentidoParcelas::FirmaPaga},      // the firm owes the credit
                          Caso{"S", "0.01", TSentidoParcelas::FirmaPaga},
                          Caso{"E", "0.00", TSentidoParcelas::FirmaPaga},       // goods bought in
                          Caso{"E", "-5.00", TSentidoParcelas::FirmaPaga}}) {
        EXPECT_EQ(sarvel::SentidoParcelas(QString::fromLatin1(k.movimento), R(k.debitoCredito)), k.sentido)
            << k.movimento << " " << k.debitoCredito;
    }
    const QDate hoje(2021, 3, 15);
    EXPECT_TRUE(sarvel::PagamentoNoAto(u"DN"_s, hoje, hoje));
    EXPECT_TRUE(sarvel::PagamentoNoAto(u"CH"_s, hoje.addDays(-1), hoje));
    EXPECT_FALSE(sarvel::PagamentoNoAto(u"DN"_s, hoje.addDays(1), hoje));
    EXPECT_FALSE(sarvel::PagamentoNoAto(u"NP"_s, hoje, hoje));
    EXPECT_FALSE(sarvel::PagamentoNoAto(u"CD"_s, hoje, hoje));
    EXPECT_TRUE(sarvel::ChequeRecebido(TSentidoParcelas::ClientePaga, u"CH"_s, u"000777"_s));
    EXPECT_TRUE(sarvel::ChequeRecebido(TSentidoParcelas::ClientePaga, u"CP"_s, u"000777"_s));
    EXPECT_FALSE(sarvel::ChequeRecebido(TSentidoParcelas::ClientePaga, u"CH"_s, u""_s));
    EXPECT_FALSE(sarvel::ChequeRecebido(TSentidoParcelas::ClientePaga, u"DN"_s, u"000777"_s));
    EXPECT_FALSE(sarvel::ChequeRecebido(TSentidoParcelas::FirmaPaga, u"CH"_s, u"000777"_s));
}

// ---------------------------------------------------------------------------------------------
// Client 0002 brings back 37,36 of goods and takes 18,68 of new ones: the firm owes him
// 37,36 − 18,68 = 18,68, paid as each case says. Registered, then read back by every reader of the
// instalments: cash book, payable and receivable titles, received cheques, the credit-limit check
// (limit 10,00, nothing owed: availability 10,00; the firm's debt is no credit purchase, so
// nothing falls short) and the credit position, and the till of the day (float 150,00).

struct CasoCredito
{
    const char* nome;
    std::vector<Parcela> parcelas;
    QStringList caixa;       // the note's cash book
    QStringList aPagar;      // its payable titles
    QStringList vendas;      // the till's sales per form
};

std::vector<CasoCredito> casosCredito()
{
    return {
        // Cash out on the spot: a payment of 18,68; the drawer has 18,68 less.
        {"EmDinheiro", {{0, "18.68", "DN"}}, {u"A 18.68"_s}, {}, {u"DN -18.68"_s}},
        // The firm's own cheque at sight: paid out of the cash book, no cheque of the client's.
        {"PorCheque", {{0, "18.68", "CH", "000777"}}, {u"A 18.68"_s}, {}, {u"CH -18.68"_s}},
        // A note in 30 days: one payable title due 14/04/2021; nothing in the drawer, no sale.
        {"UmTituloAPagar", {{30, "18.68", "NP"}}, {}, {u"18.68 2021-04-14"_s}, {}},
        // Three notes: cut(18,68 / 3) = 6,22, the last 18,68 − 12,44 = 6,24; due 14/04, 14/05 and
        // 13/06/2021.
        {"TresTitulosAPagar",
         {{30, "6.22", "NP"}, {60, "6.22", "NP"}, {90, "6.24", "NP"}},
         {},
         {u"6.22 2021-04-14"_s, u"6.22 2021-05-14"_s, u"6.24 2021-06-13"_s},
         {}},
        // 8,68 down in cash, the other 10,00 in a note in 30 days.
        {"ComEntrada", {{0, "8.68", "DN"}, {30, "10.00", "NP"}}, {u"A 8.68"_s}, {u"10.00 2021-04-14"_s}, {u"DN -8.68"_s}},
    };
}

class CreditoDaTrocaLido : public SentidoBase, public ::testing::WithParamInterface<std::tuple<Motor, CasoCredito>>
{
protected:
    Motor motor() const override { return std::get<0>(GetParam()); }
};

TEST_P(CreditoDaTrocaLido, CadaLeitorSabeQueAFirmaPaga)
{
    const CasoCredito& k = std::get<1>(GetParam());
    abreCaixa(150);
    criaVenda(u"000301"_s, "18.68", "37.36", k.parcelas);

    // F12's credit check, before the registration, in mode "S" (a shortfall refuses the close).
    posiciona(u"000301"_s);
    const sarvel::TPosicaoLimite p = sarvel::CalculaPosicaoLimite(*m_dm);
    EXPECT_EQ(p.Disponibilidade, R("10.00"));
    EXPECT_EQ(p.AVista, Currency());
    EXPECT_EQ(p.APrazo, Currency());
    EXPECT_EQ(p.Indisponibilidade, R("10.00"));
    sarvel::Param.Utiliza_Limite_Credito = u"S"_s;
    EXPECT_TRUE(sarvel::VerificaLimiteCredito(*m_dm));
    sarvel::Param.Utiliza_Limite_Credito = u"N"_s;

    ASSERT_TRUE(registra(u"000301"_s)) << mostradas().join(u" | "_s).toStdString();
    const QString nota = numeroNota(u"000301"_s);
    ASSERT_FALSE(nota.isEmpty());
    EXPECT_EQ(caixa(nota), k.caixa);
    EXPECT_EQ(titulos(u"N_CTAPAG.TITULOS"_s, nota), k.aPagar);
    EXPECT_EQ(titulos(u"N_CTAREC.DUPLIC"_s, nota), QStringList());
    EXPECT_EQ(cheques(), QStringList());
    EXPECT_EQ(lancamentosCheque(), 0);

    const sarvel::PosicaoCredito posicao =
        sarvel::ConsultaPosicaoCredito(m_dm->conexao(u"N_CADASTRO"_s), u"0002"_s, QDateTime(QDate(2021, 3, 16), QTime(9, 0)));
    EXPECT_DOUBLE_EQ(posicao.chequesADescontar, 0);
    EXPECT_DOUBLE_EQ(posicao.titulosAVencer, 0);

    EXPECT_EQ(vendasDoCaixa(), k.vendas);
}

INSTANTIATE_TEST_SUITE_P(Casos, CreditoDaTrocaLido, ::testing::Combine(sarveltest::motores(), ::testing::ValuesIn(casosCredito())),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).nome)
                                    + (std::get<0>(info.param) == Motor::Sqlite ? "_Sqlite" : "_Firebird");
                         });

// ---------------------------------------------------------------------------------------------
// A note re-emitted the other way round: every registration reverses what the earlier one wrote,
// whichever side it was on, and posts its own side only.

class ReemissaoMudaOSentido : public SentidoBase, public ::testing::WithParamInterface<Motor>
{
protected:
    Motor motor() const override { return GetParam(); }
};

// Credit first (37,36 back, 18,68 new: 8,68 paid in cash and a payable title of 10,00), then the
// client takes 56,04 of new goods instead: he owes 56,04 − 37,36 = 18,68 and pays it with his
// cheque 000777 at sight. The payment and the payable title are reversed; a receipt of 18,68 and
// the client's cheque registered; the limit check counts the cheque as a credit purchase
// (availability 10,00 − 18,68 = −8,68).
TEST_P(ReemissaoMudaOSentido, CreditoReemitidoComoDebito)
{
    abreCaixa(150);
    criaVenda(u"000301"_s, "18.68", "37.36", {{0, "8.68", "DN"}, {30, "10.00", "NP"}});
    ASSERT_TRUE(registra(u"000301"_s)) << mostradas().join(u" | "_s).toStdString();
    const QString nota = numeroNota(u"000301"_s);
    EXPECT_EQ(caixa(nota), QStringList{u"A 8.68"_s});
    EXPECT_EQ(titulos(u"N_CTAPAG.TITULOS"_s, nota), QStringList{u"10.00 2021-04-14"_s});

    executa(u"UPDATE N_VENDAS.FATURAC SET \"Valor Mercadoria\" = 56.04, \"Valor Mercadoria Liquido\" = 56.04, "
            u"\"Valor Nota Fiscal\" = 56.04, \"Valor DebitoCredito\" = -18.68, \"Valor Recebimento\" = 18.68, "
            u"\"Forma de Pagamento\" = 'CH' WHERE \"Numero da OF\" = '000301'"_s);
    executa(u"UPDATE N_VENDAS.FATURAI SET \"Preco Unitario\" = 56.04, \"Preco Total\" = 56.04 "
            u"WHERE \"Numero da OF\" = '000301'"_s);
    poeParcelas(u"000301"_s, {{0, "18.68", "CH", "000777"}});

    posiciona(u"000301"_s);
    const sarvel::TPosicaoLimite p = sarvel::CalculaPosicaoLimite(*m_dm);
    EXPECT_EQ(p.APrazo, R("18.68"));
    EXPECT_EQ(p.Indisponibilidade, R("-8.68"));

    ASSERT_TRUE(registra(u"000301"_s)) << mostradas().join(u" | "_s).toStdString();
    EXPECT_EQ(numeroNota(u"000301"_s), nota);
    EXPECT_EQ(caixa(nota), QStringList{u"I 18.68"_s});
    EXPECT_EQ(titulos(u"N_CTAPAG.TITULOS"_s, nota), QStringList());
    EXPECT_EQ(titulos(u"N_CTAREC.DUPLIC"_s, nota), QStringList());
    EXPECT_EQ(cheques(), QStringList{u"000777 18.68 EM ABERTO"_s});
    EXPECT_EQ(lancamentosCheque(), 1);
    EXPECT_EQ(vendasDoCaixa(), QStringList{u"CH 18.68"_s});
}

// The other way: the client owes 18,68 (56,04 new, 37,36 back) and pays with his cheque 000777,
// registered as received; then the note is re-emitted as a credit (18,68 new: the firm owes
// 18,68) paid with the firm's cheque 000778. The client's cheque is reversed and the firm's is not
// registered: only the payment of 18,68 remains.
TEST_P(ReemissaoMudaOSentido, DebitoComChequeReemitidoComoCredito)
{
    criaVenda(u"000301"_s, "56.04", "37.36", {{0, "18.68", "CH", "000777"}});
    ASSERT_TRUE(registra(u"000301"_s)) << mostradas().join(u" | "_s).toStdString();
    const QString nota = numeroNota(u"000301"_s);
    EXPECT_EQ(caixa(nota), QStringList{u"I 18.68"_s});
    EXPECT_EQ(cheques(), QStringList{u"000777 18.68 EM ABERTO"_s});

    executa(u"UPDATE N_VENDAS.FATURAC SET \"Valor Mercadoria\" = 18.68, \"Valor Mercadoria Liquido\" = 18.68, "
            u"\"Valor Nota Fiscal\" = 18.68, \"Valor DebitoCredito\" = 18.68, \"Valor Recebimento\" = 0 "
            u"WHERE \"Numero da OF\" = '000301'"_s);
    executa(u"UPDATE N_VENDAS.FATURAI SET \"Preco Unitario\" = 18.68, \"Preco Total\" = 18.68 "
            u"WHERE \"Numero da OF\" = '000301'"_s);
    poeParcelas(u"000301"_s, {{0, "18.68", "CH", "000778"}});
    ASSERT_TRUE(registra(u"000301"_s)) << mostradas().join(u" | "_s).toStdString();
    EXPECT_EQ(caixa(nota), QStringList{u"A 18.68"_s});
    EXPECT_EQ(cheques(), QStringList());
    EXPECT_EQ(lancamentosCheque(), 0);
    const sarvel::PosicaoCredito posicao =
        sarvel::ConsultaPosicaoCredito(m_dm->conexao(u"N_CADASTRO"_s), u"0002"_s, QDateTime(QDate(2021, 3, 16), QTime(9, 0)));
    EXPECT_DOUBLE_EQ(posicao.chequesADescontar, 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ReemissaoMudaOSentido, sarveltest::motores(), sarveltest::nomeMotor);

// ---------------------------------------------------------------------------------------------
// The till of a day of company 0002: float 150,00, "Sangria" 30,00, "Suprimento" 20,00; a
// romaneio of 228,54 in cash; a sale of 138,77 with 38,77 down in cash and 100,00 in three notes
// (33,33, 33,33, 33,34); two exchanges leaving client 0002 18,68 (37,36 back, 18,68 new), one
// paid as a payable title in 30 days, one in cash. By hand: the drawer's "DN" sales are 228,54 +
// 38,77 − 18,68 = 248,63, and so is the cash book (receipts 228,54 and 38,77, payment 18,68);
// "NP" sales 100,00. The "DN" line: 248,63 + 20,00 − 30,00 + 150,00 = 388,63. A return of 32,03
// with nothing new, paid in cash, takes the drawer's sales to 248,63 − 32,03 = 216,60.

class CaixaDoDia : public SentidoBase, public ::testing::WithParamInterface<Motor>
{
protected:
    Motor motor() const override { return GetParam(); }

    // The day's cash book of company 0002: receipts less payments, in cents.
    Currency caixaDoDia()
    {
        Currency soma;
        for (const QVariantList& m : linhas(u"SELECT \"Tipo do Lancamento\", \"Valor\" FROM N_CTACOR.MOVCONT "
                                           u"WHERE \"Sistema Gerador\" = 'BA' AND \"Empresa Gerador\" = '0002'"_s)) {
            const Currency v(m.value(1).toDouble());
            soma += m.value(0).toString() == u"I"_s ? v : -v;
        }
        return soma;
    }
};

TEST_P(CaixaDoDia, VendasSeguemOSentidoDeCadaNota)
{
    abreCaixa(150);
    for (const auto& [id, tipo, descricao, valor] :
         {std::tuple{1, u"SAIDA"_s, u"SANGRIA"_s, 30.0}, std::tuple{2, u"ENTRADA"_s, u"SUPRIMENTO"_s, 20.0}}) {
        insere(u"N_VENDAS.BALCXI"_s, {{u"Id_BalCxI"_s, id},
                                      {u"Id_BalCxC"_s, 1},
                                      {u"Tipo"_s, tipo},
                                      {u"Descricao"_s, descricao},
                                      {u"Valor"_s, valor},
                                      {u"Forma_de_Pagamento"_s, u"DN"_s}});
    }
    criaVenda(u"000301"_s, "228.54", "0", {{0, "228.54", "DN"}});
    criaVenda(u"000302"_s, "138.77", "0",
              {{0, "38.77", "DN"}, {30, "33.33", "NP"}, {60, "33.33", "NP"}, {90, "33.34", "NP"}});
    criaVenda(u"000303"_s, "18.68", "37.36", {{30, "18.68", "NP"}});
    criaVenda(u"000304"_s, "18.68", "37.36", {{0, "18.68", "DN"}});
    for (const char* of : {"000301", "000302", "000303", "000304"}) {
        ASSERT_TRUE(registra(QString::fromLatin1(of))) << of << " " << mostradas().join(u" | "_s).toStdString();
    }
    EXPECT_EQ(vendasDoCaixa(), (QStringList{u"DN 248.63"_s, u"NP 100.00"_s}));
    EXPECT_EQ(caixaDoDia(), R("248.63"));
    const sarvel::CaixaDoDia dia = sarvel::LeCaixa(QDate(2021, 3, 15));
    ASSERT_FALSE(dia.totais.linhas.empty());
    const sarvel::LinhaTotalizador& dn = dia.totais.linhas.front();
    EXPECT_EQ(dn.forma, u"DN"_s);
    EXPECT_EQ(dn.entradas, R("20.00"));
    EXPECT_EQ(dn.saidas, R("30.00"));
    EXPECT_EQ(dn.fundo, R("150.00"));
    EXPECT_EQ(dn.total, R("388.63"));
    EXPECT_EQ(dia.saldo(), R("488.63"));   // 150,00 + 348,63 sold + 20,00 − 30,00

    criaVenda(u"000305"_s, "0", "32.03", {{0, "32.03", "DN"}});
    ASSERT_TRUE(registra(u"000305"_s)) << mostradas().join(u" | "_s).toStdString();
    EXPECT_EQ(vendasDoCaixa(), (QStringList{u"DN 216.60"_s, u"NP 100.00"_s}));
    EXPECT_EQ(caixaDoDia(), R("216.60"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CaixaDoDia, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
