// Registrations of documents that share a number: two companies (both romaneio counters start at
// 1) and two kinds of document of one company (romaneio 000001 and note 000001). Each registration
// and re-emission touches only its own rows: cash book and monthly totals, invoice of bills and
// titles, future-delivery order, note lines.

#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/core/SarvelFixture.h"
#include "CabecalhoVenda.h"
#include "LeituraTabelas.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/Table.h"

namespace {

using namespace Qt::StringLiterals;
using sarvel::TEmissaoDocumento;
using sarvel::TTipoDestinacao;
using sarveltest::Motor;
using sarveltest::junta;

// The sales of the table, written straight into the tree; the clerk is 0003 (companies 0001 and
// 0002, own cash account 0001).
class DocumentosVizinhos : public sarveltest::SarvelBase<::testing::TestWithParam<Motor>>
{
protected:
    Motor motor() const override { return GetParam(); }

    void SetUp() override
    {
        SarvelBase::SetUp();
        sarvel::Sys.Chapa_Usuario = u"0003"_s;
        sarvel::Sys.Numero_ContrDia = u"000123"_s;
    }

    void TearDown() override
    {
        sarvel::Param = sarvel::TParametrosBalcao();
        SarvelBase::TearDown();
    }

    void executa(const QString& sql, const db::Params& params = {}) { m_dm->sessao().execute(sql, params); }
    void insere(const QString& tabela, const QVariantMap& valores) { sarveltest::insereLinha(m_dm->sessao(), tabela, valores); }
    QList<QVariantMap> linhas(const QString& sql) { return sarveltest::linhasDe(m_dm->sessao(), sql); }
    int conta(const QString& sql) { return linhas(sql).value(0).first().toInt(); }
    // The rows in the statement's order; each row's values by column name (sorted, ignoring case,
    // so that neither the engine's spelling of a name nor the order it returns the columns in
    // matters).
    QString texto(const QString& sql)
    {
        QStringList l;
        for (const QVariantMap& r : linhas(sql)) {
            QStringList colunas = r.keys();
            colunas.sort(Qt::CaseInsensitive);
            QStringList v;
            for (const QString& coluna : colunas) {
                v << sarveltest::comoTexto(r.value(coluna));
            }
            l << v.join(u'/');
        }
        return l.join(u" | "_s);
    }

    // A sale of `empresa`: client 0002, one line of `valor`, paid `aVista` in money today and
    // `aPrazo` by note in 30 days; `futura` makes it a sale for future delivery; `hora` its stamp.
    void criaVenda(const QString& of, const QString& empresa, double aVista, double aPrazo, bool futura,
                   const QString& hora)
    {
        const double valor = aVista + aPrazo;
        insere(u"N_VENDAS.FATURAC"_s,
               sarveltest::cabecalhoVenda(
                   of, {{u"Codigo da Empresa"_s, empresa},
                        {u"Codigo da Destinacao"_s, futura ? u"007"_s : u"001"_s},
                        {u"Descricao da Destinacao"_s, futura ? u"VENDA ENTREGA FUTURA"_s : u"VENDA"_s},
                        {u"Tipo de Pagamento"_s, aPrazo > 0 ? u"P"_s : u"V"_s},
                        {u"Forma de Pagamento"_s, u"DN"_s},
                        {u"Valor Mercadoria"_s, valor},
                        {u"Valor Mercadoria Liquido"_s, valor},
                        {u"Valor Nota Fiscal"_s, valor},
                        {u"Codigo_Usuario"_s, u"0003"_s},
                        {u"Data_Inclusao"_s, QDate(2021, 3, 15)},
                        {u"Hora_Inclusao"_s, hora},
                        {u"Numero_Controle_Dia"_s, u"000123"_s}}));
        insere(u"N_VENDAS.FATURAI"_s, {{u"Numero da OF"_s, of},
                                       {u"Item da OF"_s, 1},
                                       {u"Tipo do Item"_s, u"P"_s},
                                       {u"Codigo do Item"_s, u"0000000011"_s},
                                       {u"Descricao do Item"_s, u"MARTELO UNHA 27MM"_s},
                                       {u"Quantidade"_s, 1.0},
                                       {u"Preco Unitario"_s, valor},
                                       {u"Preco Total"_s, valor},
                                       {u"CFO"_s, u"5102"_s}});
        int seq = 0;
        auto parcela = [&](const QDate& data, double v, const QString& forma) {
            insere(u"N_VENDAS.FATURAV"_s, {{u"Numero da OF"_s, of},
                                           {u"Sequencia"_s, u"%1"_s.arg(++seq, 2, 10, QChar(u'0'))},
                                           {u"Data"_s, data},
                                           {u"Valor"_s, v},
                                           {u"Forma de Pagamento"_s, forma}});
        };
        if (aVista > 0) {
            parcela(QDate(2021, 3, 15), aVista, u"DN"_s);
        }
        if (aPrazo > 0) {
            parcela(QDate(2021, 4, 14), aPrazo, u"NP"_s);
        }
    }

    // Closes the sale `of` of its company as the closing screen does: romaneio ("R") or note
    // ("N"); `mensagens` are the notices expected on the way (answered Ok). Answers EmiteDocumento.
    bool emite(const QString& of, const QString& documento, const QStringList& mensagens = {})
    {
        db::Table& c = *m_dm->FaturaC;
        c.close();
        c.open();
        EXPECT_TRUE(c.locate(u"Numero da OF"_s, of));
        const QString empresa = c.fieldByName(u"Codigo da Empresa"_s).asString();
        sarvel::Sys.Cod_Empresa = empresa;
        sarvel::Param = sarvel::TParametrosBalcao();
        m_dm->CarregaParametrosEmpresa(empresa);
        sarvel::Param.Script_Impressao_NF = u"NFISCAL"_s;
        const bool reemissao = !c.fieldByName(u"Numero Nota Gerada"_s).asString().isEmpty();
        m_script.expect(u"Mensagens"_s).press(documento == u"N"_s ? u"opcao1"_s : u"opcao0"_s).key(Qt::Key_Return);
        m_script.expect(u"Mensagens"_s, reemissao ? u"Deseja emití-la novamente?"_s : u"Confirma Geração Nº"_s)
            .press(u"&Sim"_s);
        for (const QString& m : mensagens) {
            m_script.expect(u"Mensagens"_s, m).press(u"&Ok"_s);
        }
        TEmissaoDocumento emissao;
        emissao.TipoDestinacao = TTipoDestinacao::tdVenda;
        emissao.GeraDuplicataDestino = u"S"_s;
        const bool ok = emissao.EmiteDocumento();
        EXPECT_FALSE(m_script.hasSteps()) << of.toStdString();
        return ok;
    }

public:
    // What the table compares after each step.
    struct Retrato
    {
        QString movcont;      // the cash entries: account/company of the note/document/number/value
        QString entradas;     // "Entradas" of account 0001, March 2021
        QString dupc;         // the invoices of bills: company/number/series/generating document
        int dupi = 0, dupnf = 0, duplic = 0;
        QString pedido;       // order 000001: company/value, and its lines
        bool operator==(const Retrato&) const = default;
    };

protected:
    Retrato retrato()
    {
        return {texto(u"SELECT \"Codigo da Conta\", \"Empresa Gerador\", \"Tipo do Documento\", \"Numero do Documento\", "
                      u"CAST(\"Valor\" AS INTEGER) AS v FROM N_CTACOR.MOVCONT ORDER BY \"Empresa Gerador\", "
                      u"\"Tipo do Documento\", \"Numero do Documento\""_s),
                texto(u"SELECT CAST(\"Entradas\" AS INTEGER) AS e FROM N_CTACOR.SALDCONT WHERE \"Codigo da Conta\" = '0001' "
                      u"AND \"Ano Referencia\" = '2021' AND \"Mes Referencia\" = '03'"_s),
                texto(u"SELECT \"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Tipo Docto Gerador\", "
                      u"\"Numero Docto Gerador\" FROM N_VENDAS.DUPC ORDER BY \"Codigo da Empresa\", \"Numero do Documento\", "
                      u"\"Serie do Documento\""_s),
                conta(u"SELECT count(*) AS n FROM N_VENDAS.DUPI"_s),
                conta(u"SELECT count(*) AS n FROM N_VENDAS.DUPNF"_s),
                conta(u"SELECT count(*) AS n FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s),
                texto(u"SELECT c.\"Codigo da Empresa\", CAST(c.\"Valor Nota Fiscal\" AS INTEGER) AS v, c.\"Hora_Inclusao\", "
                      u"CAST(i.\"Preco Total\" AS INTEGER) AS p FROM N_VENDAS.PEDIDOC c JOIN N_VENDAS.PEDIDOI i "
                      u"ON i.\"Numero do Pedido\" = c.\"Numero do Pedido\" WHERE c.\"Numero do Pedido\" = '000001'"_s)};
    }
};

void PrintTo(const DocumentosVizinhos::Retrato& r, std::ostream* os)
{
    *os << "\n  MOVCONT  " << r.movcont.toStdString() << "\n  Entradas " << r.entradas.toStdString() << "\n  DUPC     "
        << r.dupc.toStdString() << "\n  DUPI " << r.dupi << " DUPNF " << r.dupnf << " DUPLIC " << r.duplic
        << "\n  PEDIDO   " << r.pedido.toStdString();
}

const char* const JaExistePedido = "Já existe pedido de entrega!";

// Hand-counted, step by step. Romaneio (RO, series "1") 000001 of 0002 paid 50,00 in money;
// romaneio 000001 of 0001 for future delivery, 30,00 in money and 60,00 in 30 days; note (NF1,
// "M-1") 000001 of 0001 for future delivery, 20,00 and 100,00; each re-emitted; then romaneio
// 000002 of 0001 (10,00) over note lines left without their header. Every cash entry goes to the
// clerk's account 0001 (company 0001): its "Codigo da Empresa" is 0001 for all of them.
TEST_P(DocumentosVizinhos, EachRegistrationTouchesOnlyItsOwnDocumentsRows)
{
    criaVenda(u"000201"_s, u"0002"_s, 50, 0, false, u"09:01"_s);
    criaVenda(u"000202"_s, u"0001"_s, 30, 60, true, u"09:02"_s);
    criaVenda(u"000203"_s, u"0001"_s, 20, 100, true, u"09:03"_s);
    criaVenda(u"000204"_s, u"0001"_s, 10, 0, false, u"09:04"_s);
    executa(u"DELETE FROM N_VENDAS.PEDIDOC WHERE \"Numero do Pedido\" = '000001'"_s);
    executa(u"DELETE FROM N_VENDAS.PEDIDOI WHERE \"Numero do Pedido\" = '000001'"_s);

    // Values by column name: MOVCONT account, generating company, number, kind, value; DUPC
    // company, number, generating document's number, series, generating kind; the order's
    // company, stamp time, line total, note total.
    const QString ro2 = u"0001/0002/000001/RO/50"_s;
    const QString ro1 = u"0001/0001/000001/RO/30"_s;
    const QString nf1 = u"0001/0001/000001/NF1/20"_s;
    const QString faturaRo = u"0001/000001/000001/RO/RO"_s;
    const QString faturaNf = u"0001/000001/000001/1/NF1"_s;
    const QString pedidoRo = u"0001/09:02/90/90"_s;

    struct Passo
    {
        const char* nome;
        QString of, documento;
        QStringList mensagens;
        Retrato depois;
    };
    // Rows sorted: MOVCONT by generating company, document kind and number; DUPC by key.
    const QString caixa3 = nf1 + u" | "_s + ro1 + u" | "_s + ro2;
    const QString faturas = faturaNf + u" | "_s + faturaRo;
    const QList<Passo> passos = {
        {"romaneio 000001 da 0002", u"000201"_s, u"R"_s, {}, {ro2, u"50"_s, {}, 0, 0, 0, {}}},
        {"romaneio 000001 da 0001", u"000202"_s, u"R"_s, {}, {ro1 + u" | "_s + ro2, u"80"_s, faturaRo, 1, 1, 1, pedidoRo}},
        {"nota 000001 da 0001", u"000203"_s, u"N"_s, {QString::fromUtf8(JaExistePedido)},
         {caixa3, u"100"_s, faturas, 2, 2, 2, pedidoRo}},
        {"reemissão do romaneio da 0002", u"000201"_s, u"R"_s, {}, {caixa3, u"100"_s, faturas, 2, 2, 2, pedidoRo}},
        {"reemissão do romaneio da 0001", u"000202"_s, u"R"_s, {}, {caixa3, u"100"_s, faturas, 2, 2, 2, pedidoRo}},
        {"reemissão da nota da 0001", u"000203"_s, u"N"_s, {QString::fromUtf8(JaExistePedido)},
         {caixa3, u"100"_s, faturas, 2, 2, 2, pedidoRo}},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        ASSERT_TRUE(emite(p.of, p.documento, p.mensagens));
        EXPECT_EQ(retrato(), p.depois);
    }

    // Lines of romaneio 000002 of 0001 left without their header do not stall the counter: they
    // go with the registration of that number, which writes its own.
    insere(u"N_VENDAS.NOTAI"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000002"_s},
                                 {u"Serie do Documento"_s, u"1"_s}, {u"Item do Documento"_s, 1},
                                 {u"Codigo do Item"_s, u"0000000099"_s}, {u"Preco Total"_s, 999.0}});
    insere(u"N_VENDAS.NOTAV"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000002"_s},
                                 {u"Serie do Documento"_s, u"1"_s}, {u"Sequencia"_s, u"01"_s}, {u"Valor"_s, 999.0}});
    ASSERT_TRUE(emite(u"000204"_s, u"R"_s));
    EXPECT_EQ(texto(u"SELECT \"Codigo do Item\", CAST(\"Preco Total\" AS INTEGER) AS p FROM N_VENDAS.NOTAI "
                    u"WHERE \"Codigo da Empresa\" = '0001' AND \"Numero do Documento\" = '000002'"_s),
              u"0000000011/10"_s);
    EXPECT_EQ(texto(u"SELECT CAST(\"Valor\" AS INTEGER) AS v FROM N_VENDAS.NOTAV "
                    u"WHERE \"Codigo da Empresa\" = '0001' AND \"Numero do Documento\" = '000002'"_s),
              u"10"_s);
    EXPECT_EQ(retrato().entradas, u"110"_s);
    // The other documents' lines are where they were: one line each.
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAI WHERE \"Numero do Documento\" = '000001'"_s), 3);
}

// An invoice key that another document already holds (here the romaneio's, when the register
// gives the romaneio's bills the series of the note's) is refused before the confirmation, with
// the document that holds it and what to change; nothing is written and the number stays free.
TEST_P(DocumentosVizinhos, InvoiceKeyOfAnotherDocumentIsRefusedBeforeAnythingIsWritten)
{
    executa(u"UPDATE N_CADASTRO.TPDOCTOS SET \"Serie do Documento\" = '1' WHERE \"Codigo do Documento\" = 'RO'"_s);
    criaVenda(u"000202"_s, u"0001"_s, 30, 60, false, u"09:02"_s);
    criaVenda(u"000203"_s, u"0001"_s, 20, 100, false, u"09:03"_s);
    ASSERT_TRUE(emite(u"000202"_s, u"R"_s));
    const Retrato antes = retrato();
    const QString tabelas = sarveltest::retratoDe(m_dm->sessao(), {u"N_VENDAS.NOTAC"_s, u"N_VENDAS.NUMERONF"_s,
                                                                  u"N_VENDAS.FATURAC"_s});

    db::Table& c = *m_dm->FaturaC;
    c.close();
    c.open();
    ASSERT_TRUE(c.locate(u"Numero da OF"_s, u"000203"_s));
    sarvel::Param = sarvel::TParametrosBalcao();
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    sarvel::Param.Script_Impressao_NF = u"NFISCAL"_s;
    m_script.expect(u"Mensagens"_s).press(u"opcao1"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"A fatura de duplicatas 0001/000001/1 já pertence ao documento RO/000001."_s)
        .press(u"&Ok"_s);
    TEmissaoDocumento emissao;
    emissao.GeraDuplicataDestino = u"S"_s;
    EXPECT_FALSE(emissao.EmiteDocumento());
    EXPECT_TRUE(mostradas().join(u"\n"_s).contains(u"Verificar no cadastro de tipos de documento a série do documento DUP"_s))
        << mostradas().join(u"\n--\n"_s).toStdString();
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(sarveltest::retratoDe(m_dm->sessao(), {u"N_VENDAS.NOTAC"_s, u"N_VENDAS.NUMERONF"_s, u"N_VENDAS.FATURAC"_s}),
              tabelas);
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosVizinhos, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
