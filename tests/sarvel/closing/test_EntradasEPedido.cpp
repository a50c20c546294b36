// The registration's stock entry notes (returned goods of an exchange, transfer to another
// company) and the future-delivery order, on both engines: rows column by column against rows
// written by hand, the stock arithmetic, refusals, repeated registrations and failures.
#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/core/SarvelFixture.h"
#include "CabecalhoVenda.h"
#include "LeituraTabelas.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/Table.h"
#include "platform/os/Paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ostream>

// Texts as text in the failure messages.
static void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

using namespace Qt::StringLiterals;
using sarvel::TEmissaoDocumento;
using sarvel::TTipoDestinacao;
using sarveltest::Motor;
using sarveltest::N;
using sarveltest::junta;

// The sale's number, the key that FATURAC, FATURAI, FATURAID and FATURACC are written under and
// that abreVenda locates in FaturaC.
const QString Venda = u"000201"_s;
// The number the sale already carries as its generated document. The tests expect it again as the
// entry notes' "Numero do Documento" and as the future-delivery order's "Numero do Pedido".
const QString Nota = u"000031"_s;
const QString CRLF = u"\r\n"_s;
// The depot of the tests: a company of the firm and a client of kind "E".
const QString Deposito = u"9907"_s;

// A value as the tests compare it: dates as "yyyy-MM-dd", the rest as text.
QString comoTexto(const QVariant& v)
{
    // Dates and date-times both become a bare "yyyy-MM-dd". A stored date-time therefore matches
    // an expected date string whatever its time of day.
    if (v.typeId() == QMetaType::QDate) {
        return v.toDate().toString(u"yyyy-MM-dd"_s);
    }
    if (v.typeId() == QMetaType::QDateTime) {
        return v.toDateTime().date().toString(u"yyyy-MM-dd"_s);
    }
    // Everything else goes through QVariant::toString. confere sends only double expectations
    // around this path.
    return v.toString();
}

// QMap::value on a missing key gives an invalid QVariant. So a column absent from a row counts as
// empty, the same as a stored SQL null.
bool ehNulo(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

// Compares a stored row with the expected columns: every column the map does not name must be
// empty (null); numbers compare as numbers, the rest as text.
void confere(const QString& onde, const QVariantMap& real, const QVariantMap& esperado,
             const QStringList& ignorar = {})
{
    // The loop walks the stored row, not the expectation, so every column the table has is
    // checked. A column the map leaves out must be null. For example, a stray "Valor Frete"
    // written on an entry note fails here even if no test names it.
    for (auto it = real.constBegin(); it != real.constEnd(); ++it) {
        const QString& coluna = it.key();
        // Columns in ignorar are skipped entirely, neither required nor required empty.
        if (ignorar.contains(coluna)) {
            continue;
        }
        const QVariant e = esperado.value(coluna);
        // An expected null and an absent key mean the same thing: the stored value must be empty.
        if (!esperado.contains(coluna) || e.isNull()) {
            EXPECT_TRUE(ehNulo(it.value())) << onde.toStdString() << " \"" << coluna.toStdString()
                                            << "\" = " << comoTexto(it.value()).toStdString() << " (esperado nulo)";
        } else if (e.typeId() == QMetaType::Double) {
            EXPECT_FALSE(ehNulo(it.value())) << onde.toStdString() << " \"" << coluna.toStdString() << "\" nulo";
            EXPECT_NEAR(it.value().toDouble(), e.toDouble(), 1e-9)
                << onde.toStdString() << " \"" << coluna.toStdString() << "\"";
        } else {
            // Texts and dates compare as strings through comoTexto, so an expected "2021-03-15"
            // matches a stored QDate.
            EXPECT_EQ(comoTexto(it.value()).toStdString(), comoTexto(e).toStdString()) << onde.toStdString() << " \"" << coluna.toStdString() << "\"";
        }
    }
    // The first loop never visits expected keys the table lacks. This loop catches a misspelled
    // expected column that would otherwise be silently unchecked.
    for (auto it = esperado.constBegin(); it != esperado.constEnd(); ++it) {
        EXPECT_TRUE(real.contains(it.key())) << onde.toStdString() << ": coluna desconhecida " << it.key().toStdString();
    }
}

// The audit stamp the tests expect on rows written by the registration. Its user and day control
// number are the values SetUp puts in Sys.Chapa_Usuario and Sys.Numero_ContrDia.
QVariantMap carimbo()
{
    return {{u"Codigo_Usuario"_s, u"0002"_s},
            {u"Data_Inclusao"_s, u"2021-03-15"_s},
            {u"Hora_Inclusao"_s, u"09:30"_s},
            {u"Numero_Controle_Dia"_s, u"000123"_s}};
}

// The sale's totals as the documents it leads to copy them: goods 160,00 less 8,00 of discount,
// ICMS 18 % on 152,00, ST 1,98, freight 20,00 added to the note.
QVariantMap totaisDaVenda()
{
    // Merged into the expected transfer entry note and into the expected order, so both are
    // checked against the same sale figures: 160 − 8 = 152, and 152 × 18 % = 27.36.
    return {{u"Valor Mercadoria"_s, N(160)},
            {u"Valor Servico"_s, N(0)},
            {u"Valor Desconto"_s, N(8)},
            {u"Valor Mercadoria Liquido"_s, N(152)},
            {u"Valor BCICMS"_s, N(152)},
            {u"Valor ICMS"_s, N(27.36)},
            {u"Valor IPI"_s, N(0)},
            {u"Valor Nota Fiscal"_s, N(152)},
            {u"Valor Despesas Acessorias"_s, N(0)},
            {u"Valor Substituicao ICMS"_s, N(1.98)},
            {u"Frete Incluso na Nota"_s, u"+"_s},
            {u"Valor do Frete"_s, N(20)},
            {u"Valor do Seguro"_s, N(0)}};
}

// Base fixture, parameterised by engine for most suites and used directly by TEST_F for the
// trigger and killed-station cases. Every test drives m_emissao through registra() after building
// a sale with criaVenda.
class EntradasTest : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        // When the base fixture failed or skipped the test, nothing below runs.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The clerk and day control number set here are what carimbo expects on the written rows;
        // company 0001 is the issuing company.
        sarvel::Sys.Chapa_Usuario = u"0002"_s;
        sarvel::Sys.Numero_ContrDia = u"000123"_s;
        sarvel::Sys.Cod_Empresa = u"0001"_s;
        // Param is reset before loading company 0001's parameters, so nothing from an earlier test
        // survives. The transfer flag is forced after the load so the loaded value cannot override
        // it.
        sarvel::Param = sarvel::TParametrosBalcao();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        sarvel::Param.Utiliza_Transferencia = u"S"_s;
        // The transfer destination is offered at the counter (the note's handlers look it up there).
        executa(u"UPDATE DESTIN SET \"Utiliza_Balcao\" = 'S' WHERE \"Codigo da Destinacao\" = '008'"_s);
        // Defaults for every suite. DevolucaoTest and TodasTest switch to tdTroca, and TodasTest
        // turns the destination duplicate on.
        m_emissao.TipoDestinacao = TTipoDestinacao::tdVenda;
        m_emissao.GeraDuplicataDestino = u"N"_s;
        // The depot must exist both as a company (EMPRESAS) and as a client of kind "E"
        // (DESTINAT). A sale whose client is 9907 with Tipo "E" is the transfer case;
        // NaoTransferenciaTest changes Tipo to "C" to break it.
        insere(u"EMPRESAS"_s, {{u"Codigo da Empresa"_s, Deposito}, {u"Nome Fantasia Empresa"_s, u"DEPOSITO CENTRAL"_s},
                               {u"Razao Social Empresa"_s, u"FERRAGENS BOA VISTA DEPOSITO"_s},
                               {u"Atividade"_s, u"COMERCIO"_s}});
        insere(u"DESTINAT"_s, {{u"Codigo"_s, Deposito}, {u"Tipo"_s, u"E"_s}, {u"Nome Fantasia EmitDest"_s, u"DEPOSITO CENTRAL"_s},
                               {u"Razao Social"_s, u"FERRAGENS BOA VISTA DEPOSITO"_s}, {u"UF"_s, u"SP"_s}});
    }

    // Param is a global, so it is reset here to keep this suite's transfer flag and loaded
    // parameters out of later tests in the same process.
    void TearDown() override
    {
        sarvel::Param = sarvel::TParametrosBalcao();
        SarvelMotorTest::TearDown();
    }

    void executa(const QString& sql, const db::Params& params = {}) { m_dm->sessao().execute(sql, params); }

    void insere(const QString& tabela, const QVariantMap& valores) { sarveltest::insereLinha(m_dm->sessao(), tabela, valores); }

    // Each row becomes a map keyed by column name. Because QVariantMap sorts its keys, anything
    // built from these maps lists columns alphabetically, whatever order the engine returns them
    // in.
    QList<QVariantMap> linhas(const QString& sql, const db::Params& params = {})
    {
        auto r = m_dm->sessao().select(sql, params);
        QList<QVariantMap> resultado;
        while (r->next()) {
            QVariantMap linha;
            for (int i = 0; i < r->columns().size(); ++i) {
                linha.insert(r->columns().at(i).name, r->value(i));
            }
            resultado << linha;
        }
        return resultado;
    }
    // Expects exactly one row. On zero rows it still returns an empty map (value(0)), so confere
    // then reports every expected column as unknown instead of the test crashing.
    QVariantMap um(const QString& sql, const db::Params& params = {})
    {
        const QList<QVariantMap> l = linhas(sql, params);
        EXPECT_EQ(l.size(), 1) << sql.toStdString();
        return l.value(0);
    }
    // The argument is pasted after FROM, so callers pass "TABLE WHERE ..." to count a filtered
    // set. The count is read from the first column of the first row.
    int conta(const QString& tabela)
    {
        return linhas(u"SELECT count(*) AS N FROM %1"_s.arg(tabela)).value(0).first().toInt();
    }

    // The rows of the tables these postings write, each table sorted, without the claimed
    // numbers (which may differ between two runs).
    QString registro(const QStringList& tabelas, bool semNumeros = true)
    {
        // Each row is rendered as "column=value|..." with nulls as <null>, and each table's rows
        // are sorted. Two snapshots then compare equal regardless of engine row order or of the
        // launch numbers a re-registration claims anew.
        QString texto;
        for (const QString& tabela : tabelas) {
            QStringList linhasTexto;
            for (QVariantMap l : linhas(u"SELECT * FROM %1"_s.arg(tabela))) {
                if (semNumeros) {
                    // Only the entry notes' launch number is dropped. Orders are keyed by the
                    // fixed note number, so they need no such removal.
                    l.remove(u"Numero do Lancamento"_s);
                }
                QStringList valores;
                for (auto it = l.constBegin(); it != l.constEnd(); ++it) {
                    valores << it.key() + u"="_s + (ehNulo(it.value()) ? u"<null>"_s : comoTexto(it.value()));
                }
                linhasTexto << valores.join(u"|"_s);
            }
            std::sort(linhasTexto.begin(), linhasTexto.end());
            texto += u"## "_s + tabela + u"\n"_s + linhasTexto.join(u"\n"_s) + u"\n"_s;
        }
        return texto;
    }
    // Snapshot of every table a registration may touch, including the numbering, cash and sale
    // tables, with launch numbers kept. A failed registration must leave even the claimed numbers
    // exactly as they were.
    QString retrato()
    {
        return registro({u"FATURAC"_s, u"NUMERONF"_s, u"NOTAC"_s, u"NOTAI"_s, u"NOTAV"_s, u"NOTAIC"_s, u"MOVCONT"_s,
                         u"SALDCONT"_s, u"NOTAEC"_s, u"NOTAEI"_s, u"SDESTQ"_s, u"ESTQPRM"_s, u"PEDIDOC"_s,
                         u"PEDIDOI"_s, u"PEDIDOV"_s},
                        false);
    }

    // The sale header: company 0001, issued as romaneio RO 000031 series "1" (the sale already
    // carries its number, so every registration is a re-emission of the same document).
    QVariantMap cabecalho() const
    {
        // The figures agree with one another: 160 − 8 = 152 of net goods; ICMS 152 × 18 % = 27.36;
        // ST 11 × 18 % = 1.98. The stamp here (user 0004, control 000099) is the sale's own,
        // distinct from the current clerk's in carimbo.
        return sarveltest::cabecalhoVenda(Venda, junta(sarveltest::vendaAVistaAoConsumidor(),
                    {{u"Data de Saida"_s, QDate(2021, 3, 16)},
                     {u"Hora de Saida"_s, u"10:00"_s},
                     {u"Taxa de Desconto"_s, 0.0},
                     {u"Valor do Desconto"_s, 8.0},
                     {u"Valor Desconto"_s, 8.0},
                     {u"Valor Mercadoria Liquido"_s, 152.0},
                     {u"Valor BCICMS"_s, 152.0},
                     {u"Valor ICMS"_s, 27.36},
                     {u"Valor IPI"_s, 0.0},
                     {u"Valor BCSubstituicao ICMS"_s, 11.0},
                     {u"Valor Substituicao ICMS"_s, 1.98},
                     {u"Valor Devolucao"_s, 0.0},
                     {u"Valor Nota Fiscal"_s, 152.0},
                     {u"Valor Despesas Acessorias"_s, 0.0},
                     {u"Valor do Frete"_s, 20.0},
                     {u"Aliquota BCICMS Frete"_s, 0.0},
                     {u"Aliquota de ICMS Frete"_s, 12.0},
                     {u"Valor do Seguro"_s, 0.0},
                     {u"Numero Nota Gerada"_s, Nota},
                     {u"Docto Nota Gerada"_s, u"RO"_s},
                     {u"Serie Nota Gerada"_s, u"1"_s},
                     {u"Codigo_Usuario"_s, u"0004"_s},
                     {u"Data_Inclusao"_s, QDate(2021, 3, 14)},
                     {u"Hora_Inclusao"_s, u"17:45"_s},
                     {u"Numero_Controle_Dia"_s, u"000099"_s}}));
    }

    // Total and ICMS are derived from quantity and price. For example, 2 × 40 = 80 with ICMS 80 ×
    // 0.18 = 14.4, which is what the first order line expects.
    QVariantMap linhaVenda(int item, const QString& codigo, double quantidade, double preco) const
    {
        return {{u"Numero da OF"_s, Venda},
                {u"Item da OF"_s, item},
                {u"Tipo do Item"_s, u"P"_s},
                {u"Codigo do Item"_s, codigo},
                {u"Descricao do Item"_s, u"ITEM "_s + codigo},
                {u"Quantidade"_s, quantidade},
                {u"Unidade Fiscal"_s, u"UN"_s},
                {u"Preco Unitario"_s, preco},
                {u"Preco Total"_s, quantidade * preco},
                {u"Preco Unitario Tabela"_s, preco},
                {u"Tributacao de ICMS"_s, u"T"_s},
                {u"Aliquota de ICMS"_s, 18.0},
                {u"Aliquota Reduzida BCICMS"_s, 0.0},
                {u"Valor do ICMS"_s, quantidade * preco * 0.18},
                {u"Tipo Tributacao"_s, u"000"_s},
                {u"CSOSN"_s, u"102"_s},
                {u"CFO"_s, u"5102"_s},
                {u"Comissao do Item"_s, 2.0}};
    }

    // The sale with its lines; returned lines (FATURAID) when given.
    void criaVenda(const QVariantMap& cab, const QList<QVariantMap>& itens, const QList<QVariantMap>& devolvidos = {})
    {
        // Header, lines, then returned lines are written by SQL, and only then is the data module
        // positioned on the sale.
        insere(u"FATURAC"_s, cab);
        for (const QVariantMap& l : itens) {
            insere(u"FATURAI"_s, l);
        }
        for (const QVariantMap& l : devolvidos) {
            insere(u"FATURAID"_s, l);
        }
        abreVenda(cab);
    }

    // The data module on the sale, and the emission fields of the document it carries.
    void abreVenda(const QVariantMap& cab)
    {
        // FaturaC is closed and reopened so it sees the rows just inserted by SQL. A failed ASSERT
        // here returns only from this helper, not from the calling test.
        db::Table& c = *m_dm->FaturaC;
        c.close();
        c.open();
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, Venda));
        // The emission fields are copied from the sale's generated document, so every registration
        // re-emits RO 000031 series "1" of company 0001.
        m_emissao.EMPRESAFISC = cab.value(u"Codigo da Empresa"_s).toString();
        m_emissao.CODFISC = cab.value(u"Docto Nota Gerada"_s).toString();
        m_emissao.SERIEFISC = cab.value(u"Serie Nota Gerada"_s).toString();
        m_emissao.NOTAFISC = cab.value(u"Numero Nota Gerada"_s).toString();
        m_emissao.DocumentoEscolhido = u"ROMANEIO"_s;
        m_emissao.ContaCaixaDocumento = sarvel::Param.Codigo_Conta_Caixa;
        m_emissao.NumeracaoControlada = false;
    }

    // An exchange with a returned line, sold to the depot, for future delivery: every posting.
    QVariantMap cabecalhoCompleto() const
    {
        // One sale that triggers every posting. The depot client of kind "E" makes it a transfer,
        // the destination description names both the transfer and the future delivery, and a
        // returned value of 10 gives the exchange its entry note.
        QVariantMap c = cabecalho();
        c[u"Codigo"_s] = Deposito;
        c[u"Tipo"_s] = u"E"_s;
        c[u"Descricao da Destinacao"_s] = u"TRANSFENTREGA FUTURA"_s;
        c[u"Valor Devolucao"_s] = 10.0;
        return c;
    }
    void vendaCompleta()
    {
        // Lines of 10 × 16 and 1 × 5, plus one returned unit of item 0000000011 at 10.00. The
        // tests expect 2 entry notes with 3 lines (1 returned, 2 transferred), and the depot's
        // stock of item 0000000012 rising by 10.
        criaVenda(cabecalhoCompleto(), {linhaVenda(1, u"0000000012"_s, 10, 16), linhaVenda(2, u"0000000014"_s, 1, 5)},
                  {{{u"Numero da OF"_s, Venda}, {u"Item da OF"_s, 1}, {u"Codigo do Item"_s, u"0000000011"_s},
                    {u"Tipo do Item"_s, u"P"_s}, {u"Quantidade"_s, 1.0}, {u"Preco Unitario"_s, 10.0},
                    {u"Preco Total"_s, 10.0}}});
    }

    // One registration of the document as the closing screen runs it after the choice and check.
    bool registra() { return m_emissao.FinalizaNota(); }

    TEmissaoDocumento m_emissao;
};

// =============================================================================================
// Returned goods of an exchange

class DevolucaoTest : public EntradasTest
{
protected:
    // Exchange destination 002. Its returned value of 45.50 equals the total of the single
    // returned line.
    QVariantMap cabecalhoTroca() const
    {
        QVariantMap c = cabecalho();
        c[u"Codigo da Destinacao"_s] = u"002"_s;
        c[u"Descricao da Destinacao"_s] = u"VENDA/TROCA"_s;
        c[u"Valor Devolucao"_s] = 45.5;
        return c;
    }
    // 1.50 off 47.00 is 1.5 / 47 = 3.19149 %. ICMS is 45.50 × 18 % = 8.19.
    QVariantMap devolvido() const
    {
        return {{u"Numero da OF"_s, Venda},
                {u"Item da OF"_s, 1},
                {u"Codigo do Item"_s, u"0000000011"_s},
                {u"Tipo do Item"_s, u"P"_s},
                {u"Descricao do Item"_s, u"MARTELO UNHA 27MM DEVOLVIDO"_s},
                {u"Unidade Fiscal"_s, u"UN"_s},
                {u"Quantidade"_s, 1.0},
                // 47,00 less 1,50 off the unit: 45,50.
                {u"Preco Unitario"_s, 47.0},
                {u"Preco Total"_s, 45.5},
                {u"Preco Unitario Tabela"_s, 47.0},
                {u"Taxa Desconto Unitario"_s, 3.19149},
                {u"Valor Desconto Unitario"_s, 1.5},
                {u"Valor Desconto Item"_s, 1.5},
                {u"Custo Medio Unitario"_s, 30.25},
                {u"Tributacao de IPI"_s, u"N"_s},
                {u"Aliquota de IPI"_s, 0.0},
                {u"Valor do IPI"_s, 0.0},
                {u"Tributacao de ICMS"_s, u"T"_s},
                {u"Aliquota Reduzida BCICMS"_s, 0.0},
                {u"Aliquota de ICMS"_s, 18.0},
                {u"Valor do ICMS"_s, 8.19},
                {u"Comissao do Item"_s, 1.5},
                {u"Tamanho"_s, u"U"_s}};
    }
    void SetUp() override
    {
        EntradasTest::SetUp();
        // The fixture's default tdVenda is replaced after the base SetUp, so every test of this
        // suite registers an exchange.
        m_emissao.TipoDestinacao = TTipoDestinacao::tdTroca;
    }
};

TEST_P(DevolucaoTest, ExchangeWritesItsEntryNoteColumnByColumn)
{
    criaVenda(cabecalhoTroca(), {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    // Stock snapshot taken before registering, so the final comparison shows the exchange leaves
    // SDESTQ and ESTQPRM untouched.
    const QString estoque = registro({u"SDESTQ"_s, u"ESTQPRM"_s});
    ASSERT_TRUE(registra());

    // The unit, entry unit, tax type and description flag are read from the item registers rather
    // than written in the test, so the expected line follows whatever the fixture data holds.
    const QVariantMap item = um(u"SELECT \"Unidade Interna\", \"Unidade Entrada\", \"Tipo Tributacao\" FROM ITENS "
                                u"WHERE \"Codigo do Item\" = '0000000011'"_s);
    const QVariantMap complemento =
        um(u"SELECT \"Edita Descricao do Item\" FROM ITEN_COM WHERE \"Codigo do Item\" = '0000000011'"_s);
    const QVariantMap cabecalhoNota = um(u"SELECT * FROM NOTAEC"_s);
    // Launch 000001 because no entry note exists yet. The client, representative and document come
    // from the sale. The same-state sale with CFO 5102 gives 1949, and the sale's series "1"
    // survives as "Serie Nota Original".
    confere(u"NOTAEC"_s, cabecalhoNota,
            junta({{u"Numero do Lancamento"_s, u"000001"_s},
                   {u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                   {u"Tipo"_s, u"C"_s},
                   {u"Codigo"_s, u"0002"_s},
                   {u"Nome Fantasia EmitDest"_s, u"GABRIEL COSTA"_s},
                   {u"Tipo Pessoa"_s, u"FISICA"_s},
                   {u"Razao Social"_s, u"GABRIEL COSTA SOUZA"_s},
                   {u"Cidade"_s, u"SUMARE"_s},
                   {u"UF"_s, u"SP"_s},
                   {u"CGC"_s, u"123.456.789-09"_s},
                   {u"Numero do Documento"_s, Nota},
                   {u"Codigo do Documento"_s, u"RO"_s},
                   {u"Tipo do Documento"_s, u"ROM"_s},
                   {u"Serie do Documento"_s, u"RO"_s},
                   {u"Tipo de Operacao"_s, u"D"_s},
                   {u"Descricao da Operacao"_s, u"DEVOLUCAO"_s},
                   {u"CFO"_s, u"1949"_s},
                   {u"Data de Emissao"_s, u"2021-03-15"_s},
                   {u"Data de Entrada"_s, u"2021-03-16"_s},
                   {u"Tipo de Pagamento"_s, u"O"_s},
                   {u"Descricao Tipo Pagamento"_s, u"OUTROS"_s},
                   {u"Codigo do Representante"_s, u"0002"_s},
                   {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                   {u"Valor Mercadoria"_s, N(45.5)},
                   {u"Valor Mercadoria Liquido"_s, N(45.5)},
                   {u"Valor Nota Fiscal"_s, N(45.5)},
                   {u"Valor BCICMS"_s, N(11)},
                   {u"Valor ICMS"_s, N(1.98)},
                   {u"Numero Nota Original"_s, Nota},
                   {u"Serie Nota Original"_s, u"1"_s},
                   {u"Sistema Gerador"_s, u"NF"_s}},
                  carimbo()));
    // The converted quantity is quantity × factor: 1 × 1 = 1. The line keeps the returned line's
    // own price, discount and cost.
    confere(u"NOTAEI"_s, um(u"SELECT * FROM NOTAEI"_s),
            {{u"Numero do Lancamento"_s, u"000001"_s},
             {u"Sequencia do Lancamento"_s, N(1)},
             {u"Codigo da Empresa"_s, u"0001"_s},
             {u"Tipo do Item"_s, u"P"_s},
             {u"Codigo do Item"_s, u"0000000011"_s},
             {u"Descricao do Item"_s, u"MARTELO UNHA 27MM DEVOLVIDO"_s},
             {u"Tamanho"_s, u"U"_s},
             {u"Quantidade"_s, N(1)},
             {u"Unidade Fiscal"_s, u"UN"_s},
             {u"Preco Unitario"_s, N(47)},
             {u"Taxa Desconto Unitario"_s, N(3.19149)},
             {u"Valor Desconto Unitario"_s, N(1.5)},
             {u"Preco Total"_s, N(45.5)},
             {u"Preco Unitario Tabela"_s, N(47)},
             {u"Custo Medio Unitario"_s, N(30.25)},
             {u"Tributacao de IPI"_s, u"N"_s},
             {u"Aliquota de IPI"_s, N(0)},
             {u"Valor do IPI"_s, N(0)},
             {u"Tributacao de ICMS"_s, u"T"_s},
             {u"Aliquota Reduzida BCICMS"_s, N(0)},
             {u"Aliquota de ICMS"_s, N(18)},
             {u"Valor do ICMS"_s, N(8.19)},
             {u"Fator de Conversao"_s, N(1)},
             {u"Quantidade Convertida"_s, N(1)},
             {u"Comissao do Item"_s, N(1.5)},
             {u"Conta Contabil"_s, u"1.1.3.01"_s},
             {u"Unidade Interna"_s, item.value(u"Unidade Interna"_s)},
             {u"Unidade Entrada"_s, item.value(u"Unidade Entrada"_s)},
             {u"Tipo Tributacao"_s, item.value(u"Tipo Tributacao"_s)},
             {u"Edita Descricao do Item"_s, complemento.value(u"Edita Descricao do Item"_s)}});
    // The stock system moves the quantities from the note: the ledger is not touched here.
    EXPECT_EQ(registro({u"SDESTQ"_s, u"ESTQPRM"_s}), estoque);
}

// The same exchange sold out of state (CFO 6102, UF MG) must give entry CFO 2949 instead of the
// 1949 of the first test.
TEST_P(DevolucaoTest, ExchangeToAnotherStateTakesCfop2949)
{
    QVariantMap c = cabecalhoTroca();
    c[u"CFO"_s] = u"6102"_s;
    c[u"UF"_s] = u"MG"_s;
    criaVenda(c, {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    ASSERT_TRUE(registra());
    EXPECT_EQ(um(u"SELECT \"CFO\" FROM NOTAEC"_s).value(u"CFO"_s).toString(), u"2949"_s);
}

// Each re-registration must replace the earlier entry note rather than add one. The snapshot
// ignores launch numbers, and the counts confirm one header and one line remain.
TEST_P(DevolucaoTest, RegisteringThreeTimesGivesTheRowsOfOne)
{
    criaVenda(cabecalhoTroca(), {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    ASSERT_TRUE(registra());
    const QString uma = registro({u"NOTAEC"_s, u"NOTAEI"_s});
    for (int vez = 2; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        EXPECT_EQ(registro({u"NOTAEC"_s, u"NOTAEI"_s}), uma) << vez;
        EXPECT_EQ(conta(u"NOTAEC"_s), 1);
        EXPECT_EQ(conta(u"NOTAEI"_s), 1);
    }
}

// The returned lines are removed after the first registration. The next one must leave the earlier
// entry note exactly as it was, launch number included, rather than delete it.
TEST_P(DevolucaoTest, ExchangeWithoutReturnedLinesLeavesAnEarlierEntryNote)
{
    criaVenda(cabecalhoTroca(), {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    ASSERT_TRUE(registra());
    executa(u"DELETE FROM FATURAID"_s);
    // Closed after the delete, as abreVenda closes FaturaC, so the next registration does not read
    // the returned rows the dataset held open.
    m_dm->Faturaid->close();
    const QString antes = registro({u"NOTAEC"_s, u"NOTAEI"_s}, false);
    ASSERT_TRUE(registra());
    EXPECT_EQ(registro({u"NOTAEC"_s, u"NOTAEI"_s}, false), antes);
}

// An "NF1" note is issued as series "M-1" and its entry note is written with the series of the
// document register ("1"): looking for the earlier note by "M-1" never found it, and every
// re-registration added another entry note.
TEST_P(DevolucaoTest, EntryNoteOfAnNf1NoteIsFoundAgainBySeriesAsWritten)
{
    // An "NF1" sale issued as series "M-1". Three registrations must still end with one entry
    // note, typed "NF" and written with series "1", with "M-1" kept as the original series.
    QVariantMap c = cabecalhoTroca();
    c[u"Docto Nota Gerada"_s] = u"NF1"_s;
    c[u"Serie Nota Gerada"_s] = u"M-1"_s;
    criaVenda(c, {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    ASSERT_TRUE(registra());
    ASSERT_TRUE(registra());
    ASSERT_TRUE(registra());
    const QList<QVariantMap> notas = linhas(u"SELECT * FROM NOTAEC"_s);
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0].value(u"Codigo do Documento"_s).toString(), u"NF1"_s);
    EXPECT_EQ(notas[0].value(u"Tipo do Documento"_s).toString(), u"NF"_s);
    EXPECT_EQ(notas[0].value(u"Serie do Documento"_s).toString(), u"1"_s);
    EXPECT_EQ(notas[0].value(u"Serie Nota Original"_s).toString(), u"M-1"_s);
    EXPECT_EQ(conta(u"NOTAEI"_s), 1);
}

// Romaneio RO and note NF1 both write series "1": the same number under the other document code
// is another document, whose entry note stays.
TEST_P(DevolucaoTest, EntryNoteOfAnotherDocumentWithTheSameSeriesIsKept)
{
    // A foreign entry note, launch 000050, with the same number and series "1" under document code
    // NF1. The sale's RO registration must leave it and its line alone, and claim the next number,
    // 000051.
    insere(u"NOTAEC"_s, {{u"Numero do Lancamento"_s, u"000050"_s}, {u"Codigo da Empresa"_s, u"0001"_s},
                         {u"Tipo de Operacao"_s, u"D"_s}, {u"Sistema Gerador"_s, u"NF"_s},
                         {u"Numero do Documento"_s, Nota}, {u"Serie do Documento"_s, u"1"_s},
                         {u"Codigo do Documento"_s, u"NF1"_s}});
    insere(u"NOTAEI"_s, {{u"Numero do Lancamento"_s, u"000050"_s}, {u"Sequencia do Lancamento"_s, 1},
                         {u"Codigo do Item"_s, u"0000000013"_s}, {u"Quantidade"_s, 3.0}});
    criaVenda(cabecalhoTroca(), {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    ASSERT_TRUE(registra());
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"NOTAEC"_s), 2);
    EXPECT_EQ(conta(u"NOTAEC WHERE \"Numero do Lancamento\" = '000050'"_s), 1);
    EXPECT_EQ(conta(u"NOTAEI WHERE \"Numero do Lancamento\" = '000050'"_s), 1);
    EXPECT_EQ(um(u"SELECT \"Numero do Lancamento\" FROM NOTAEC WHERE \"Codigo do Documento\" = 'RO'"_s)
                  .value(u"Numero do Lancamento"_s).toString(),
              u"000051"_s);
}

// The earlier entry note held by another station: the gateway's retries, then the message, and
// nothing of the registration stays.
TEST_P(DevolucaoTest, EarlierEntryNoteHeldByAnotherStationFailsTheRegistrationWhole)
{
    // The first registration writes launch 000001. Another station then holds that row in edit, so
    // the second registration cannot remove it.
    criaVenda(cabecalhoTroca(), {linhaVenda(1, u"0000000012"_s, 2, 40)}, {devolvido()});
    ASSERT_TRUE(registra());
    const QString antes = retrato();
    auto outra = outraEstacao();
    auto nota = std::make_unique<db::Table>(*outra, u"NOTAEC"_s);
    nota->open();
    ASSERT_TRUE(nota->locate(u"Numero do Lancamento"_s, u"000001"_s));
    nota->edit();

    // Both messages are queued before registra, in the order they must appear: the lock message,
    // then the "not registered" one.
    esperaMensagem(u"Estornar devolução ! O registro está sendo utilizado por outro usuáio.[Nota de Entrada] \n"
                   u"Finalize e refaça novamente a operação !"_s);
    esperaMensagem(TEmissaoDocumento::MensagemNaoRegistrada);
    EXPECT_FALSE(registra());
    // The table, built on *outra, is released before that session. The tree must then match the
    // snapshot, and a new registration must succeed with a single entry note.
    nota->cancel();
    nota.reset();
    outra.reset();
    EXPECT_EQ(retrato(), antes);
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"NOTAEC"_s), 1);
}

// Each suite is instantiated once per engine that sarveltest::motores() yields.
INSTANTIATE_TEST_SUITE_P(Motores, DevolucaoTest, sarveltest::motores(), sarveltest::nomeMotor);

// =============================================================================================
// Transfer to another company

class TransferenciaTest : public EntradasTest
{
protected:
    // Transfer destination 008, offered at the counter by SetUp, with CFO 5152. The 10 % freight
    // base rate feeds the 2.16 of freight ICMS the entry note expects.
    QVariantMap cabecalhoTransferencia() const
    {
        QVariantMap c = cabecalho();
        c[u"Codigo"_s] = Deposito;
        c[u"Tipo"_s] = u"E"_s;
        c[u"Nome Fantasia EmitDest"_s] = u"DEPOSITO CENTRAL"_s;
        c[u"Razao Social"_s] = u"FERRAGENS BOA VISTA DEPOSITO"_s;
        c[u"Codigo da Destinacao"_s] = u"008"_s;
        c[u"Descricao da Destinacao"_s] = u"TRANSFERENCIA"_s;
        c[u"CFO"_s] = u"5152"_s;
        c[u"Aliquota BCICMS Frete"_s] = 10.0;
        return c;
    }
    // Item A has a March row in the depot (5 units, cost 50.00, cost price of 01/03); item B has
    // none.
    void SetUp() override
    {
        // The March row of item A, at 5 units costing 50.00, is the balance the transfer adds to.
        EntradasTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Item A's line is stored at four places on purpose (see itens()).
        m_conferirLinhas = false;
        insere(u"SDESTQ"_s, {{u"Codigo da Empresa"_s, Deposito}, {u"Codigo do Item"_s, u"0000000021"_s},
                             {u"Ano Referencia"_s, u"2021"_s}, {u"Mes Referencia"_s, u"03"_s},
                             {u"Saldo Inicial"_s, 5.0}, {u"Custo Total Inicial"_s, 50.0}, {u"Saldo Atual"_s, 5.0},
                             {u"Custo Total Atual"_s, 50.0}, {u"Ultimo Custo Atual"_s, 10.0},
                             {u"Preco de Custo"_s, 9.0}, {u"Data do Preco de Custo"_s, QDate(2021, 3, 1)}});
    }
    // Item A is 3 × 3.3333 = 9.9999, with ICMS 9.5 × 18 % = 1.71 on its stored base. Item B is 2 ×
    // 7.50 = 15.00, with ICMS 15 × 18 % = 2.70.
    QList<QVariantMap> itens() const
    {
        // A line as an older version stored it, its total at four places: the stock takes it cut
        // to cents.
        QVariantMap a = linhaVenda(1, u"0000000021"_s, 3, 3.3333);
        a[u"Preco Total"_s] = 9.9999;
        a[u"IPI_CST"_s] = u"53"_s;
        a[u"IPI_BC"_s] = 0.0;
        a[u"ICMS_BC"_s] = 9.5;
        a[u"ICMS_ST_BC"_s] = 0.0;
        a[u"ICMS_ST_Valor"_s] = 0.0;
        a[u"Valor do ICMS"_s] = 1.71;
        QVariantMap b = linhaVenda(2, u"0000000022"_s, 2, 7.5);
        b[u"Valor do ICMS"_s] = 2.7;
        return {a, b};
    }
    // um requires exactly one depot row for the item, so a second month row would also fail here.
    QVariantMap saldo(const QString& item)
    {
        return um(u"SELECT * FROM SDESTQ WHERE \"Codigo da Empresa\" = :e AND \"Codigo do Item\" = :i"_s,
                  {{u"e"_s, Deposito}, {u"i"_s, item}});
    }
};

TEST_P(TransferenciaTest, TransferWritesTheDepotsEntryNoteAndStock)
{
    criaVenda(cabecalhoTransferencia(), itens());
    // The entry note is written under the depot (9907) with the issuing company 0001 as its
    // client. The sale's CFO 5152 becomes 1152, and the operation is "T".
    ASSERT_TRUE(registra());

    // The issuing company's columns come from its client row (0001).
    const QVariantMap emissora = um(u"SELECT \"Nome Fantasia EmitDest\", \"Tipo Pessoa\", \"Razao Social\", \"Cidade\", "
                                    u"\"CGC\" FROM DESTINAT WHERE \"Codigo\" = '0001'"_s);
    confere(u"NOTAEC"_s, um(u"SELECT * FROM NOTAEC"_s),
            junta(junta({{u"Numero do Lancamento"_s, u"000001"_s},
                         {u"Codigo da Empresa"_s, Deposito},
                         {u"Nome Fantasia Empresa"_s, u"DEPOSITO CENTRAL"_s},
                         {u"Codigo"_s, u"0001"_s},
                         {u"Nome Fantasia EmitDest"_s, emissora.value(u"Nome Fantasia EmitDest"_s)},
                         {u"Tipo Pessoa"_s, emissora.value(u"Tipo Pessoa"_s)},
                         {u"Razao Social"_s, emissora.value(u"Razao Social"_s)},
                         {u"Cidade"_s, emissora.value(u"Cidade"_s)},
                         {u"CGC"_s, emissora.value(u"CGC"_s)},
                         {u"UF"_s, u"SP"_s},
                         {u"Numero do Documento"_s, Nota},
                         {u"Codigo do Documento"_s, u"RO"_s},
                         {u"Tipo do Documento"_s, u"ROM"_s},
                         {u"Serie do Documento"_s, u"RO"_s},
                         {u"Tipo de Operacao"_s, u"T"_s},
                         {u"Descricao da Operacao"_s, u"TRANSFERENCIA"_s},
                         {u"CFO"_s, u"1152"_s},
                         {u"Data de Emissao"_s, u"2021-03-15"_s},
                         {u"Data de Entrada"_s, u"2021-03-16"_s},
                         {u"Tipo de Pagamento"_s, u"O"_s},
                         {u"Descricao Tipo Pagamento"_s, u"OUTROS"_s},
                         // 12 x (20 - 10 x 20 / 100) / 100 = 2.16
                         {u"Valor ICMS Frete"_s, N(2.16)},
                         {u"Sistema Gerador"_s, u"BA"_s}},
                        totaisDaVenda()),
                  carimbo()));

    // Ordered by sequence so l[0] is item A and l[1] is item B.
    const QList<QVariantMap> l = linhas(u"SELECT * FROM NOTAEI ORDER BY \"Sequencia do Lancamento\""_s);
    ASSERT_EQ(l.size(), 2);
    // Goods discount rate 8 / 160 x 100 = 5 %: 9.9999 x 5 / 100 = 0.499995, cut to 5 places 0.49999,
    // held by the money column at its four places: 0.5000.
    confere(u"NOTAEI 1"_s, l[0],
            {{u"Numero do Lancamento"_s, u"000001"_s},
             {u"Sequencia do Lancamento"_s, N(1)},
             {u"Codigo da Empresa"_s, Deposito},
             {u"Codigo do Item"_s, u"0000000021"_s},
             {u"Tipo do Item"_s, u"P"_s},
             {u"Descricao do Item"_s, u"ITEM 0000000021"_s},
             {u"Quantidade"_s, N(3)},
             {u"Unidade Fiscal"_s, u"UN"_s},
             {u"Preco Unitario"_s, N(3.3333)},
             {u"Preco Total"_s, N(9.9999)},
             {u"Preco Unitario Tabela"_s, N(3.3333)},
             {u"Custo Medio Unitario"_s, N(3.3333)},
             {u"Valor Desconto Total"_s, N(0.5)},
             {u"IPI_CST"_s, u"53"_s},
             {u"IPI_BC"_s, N(0)},
             {u"Tributacao de ICMS"_s, u"T"_s},
             {u"Aliquota Reduzida BCICMS"_s, N(0)},
             {u"Aliquota de ICMS"_s, N(18)},
             {u"Valor do ICMS"_s, N(1.71)},
             {u"ICMS_BC"_s, N(9.5)},
             {u"ICMS_ST_BC"_s, N(0)},
             {u"ICMS_ST_Valor"_s, N(0)},
             {u"Tipo Tributacao"_s, u"000"_s},
             {u"CSOSN"_s, u"102"_s},
             {u"Fator de Conversao"_s, N(1)},
             {u"Quantidade Convertida"_s, N(3)},
             {u"Comissao do Item"_s, N(2)},
             {u"CFO"_s, u"1152"_s}});
    // Item B's discount at the same 5 %: 15.00 × 5 / 100 = 0.75.
    EXPECT_NEAR(l[1].value(u"Valor Desconto Total"_s).toDouble(), 0.75, 1e-9);
    EXPECT_EQ(l[1].value(u"CFO"_s).toString(), u"1152"_s);

    // Item A: 5 + 3 = 8 units; 50.00 + 3 x 3.3333 (9.9999 cut to 9.99) = 59.99; 59.99 / 8 =
    // 7.49875 (held at four places: 7.4988); the cost price of 01/03 is not after the emission:
    // replaced.
    confere(u"SDESTQ A"_s, saldo(u"0000000021"_s),
            {{u"Codigo da Empresa"_s, Deposito}, {u"Codigo do Item"_s, u"0000000021"_s},
             {u"Ano Referencia"_s, u"2021"_s}, {u"Mes Referencia"_s, u"03"_s}, {u"Saldo Inicial"_s, N(5)},
             {u"Custo Total Inicial"_s, N(50)}, {u"Saldo Atual"_s, N(8)}, {u"Custo Total Atual"_s, N(59.99)},
             {u"Ultimo Custo Atual"_s, N(7.4988)}, {u"Preco de Custo"_s, N(3.3333)},
             {u"Data do Preco de Custo"_s, u"2021-03-15"_s}});
    // Item B: its March row is created, then 2 x 7.50.
    confere(u"SDESTQ B"_s, saldo(u"0000000022"_s),
            {{u"Codigo da Empresa"_s, Deposito}, {u"Codigo do Item"_s, u"0000000022"_s},
             {u"Ano Referencia"_s, u"2021"_s}, {u"Mes Referencia"_s, u"03"_s}, {u"Saldo Atual"_s, N(2)},
             {u"Custo Total Atual"_s, N(15)}, {u"Ultimo Custo Atual"_s, N(7.5)}, {u"Preco de Custo"_s, N(7.5)},
             {u"Data do Preco de Custo"_s, u"2021-03-15"_s}});
    // Item B, new to the depot, must get exactly one ESTQPRM row along with its new SDESTQ row.
    EXPECT_EQ(conta(u"ESTQPRM WHERE \"Codigo da Empresa\" = '9907' AND \"Codigo do Item\" = '0000000022'"_s), 1);
}

// Registered three times, the depot holds the goods of one registration: +3, not +9; and the
// cost total goes back exactly, cent for cent, on every reversal.
TEST_P(TransferenciaTest, RegisteringThreeTimesMovesTheDepotsStockOnce)
{
    // The snapshot covers the stock tables too. Each re-registration must reverse the earlier
    // movement before adding its own, so the rows match those of a single registration.
    criaVenda(cabecalhoTransferencia(), itens());
    ASSERT_TRUE(registra());
    const QString uma = registro({u"NOTAEC"_s, u"NOTAEI"_s, u"SDESTQ"_s, u"ESTQPRM"_s});
    for (int vez = 2; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        EXPECT_EQ(registro({u"NOTAEC"_s, u"NOTAEI"_s, u"SDESTQ"_s, u"ESTQPRM"_s}), uma) << vez;
    }
    // 5 + 3 = 8 units and 50.00 + 9.99 = 59.99, the same after three registrations as after one.
    EXPECT_NEAR(saldo(u"0000000021"_s).value(u"Saldo Atual"_s).toDouble(), 8, 1e-9);
    EXPECT_NEAR(saldo(u"0000000021"_s).value(u"Custo Total Atual"_s).toDouble(), 59.99, 1e-9);
    EXPECT_EQ(conta(u"NOTAEC"_s), 1);
}

TEST_P(TransferenciaTest, CostPriceDatedAfterTheEmissionIsKept)
{
    // The stored cost-price date is moved after the sale's emission, so the registration must keep
    // the old price of 9.00 and its date while still adding the 3 units.
    executa(u"UPDATE SDESTQ SET \"Data do Preco de Custo\" = :d WHERE \"Codigo do Item\" = '0000000021' "
            u"AND \"Codigo da Empresa\" = '9907'"_s,
            {{u"d"_s, QDate(2021, 3, 20)}});
    criaVenda(cabecalhoTransferencia(), itens());
    ASSERT_TRUE(registra());
    const QVariantMap a = saldo(u"0000000021"_s);
    EXPECT_NEAR(a.value(u"Preco de Custo"_s).toDouble(), 9.0, 1e-9);
    EXPECT_EQ(comoTexto(a.value(u"Data do Preco de Custo"_s)), u"2021-03-20"_s);
    EXPECT_NEAR(a.value(u"Saldo Atual"_s).toDouble(), 8, 1e-9);
}

TEST_P(TransferenciaTest, EmptyExitDateTakesTheMonthOfTheEmission)
{
    // With no exit date, the stock month comes from the emission date, in April. Two registrations
    // must still leave one April row per item, holding only this sale's 3 units and 9.99. The
    // March row stays at 5.
    QVariantMap c = cabecalhoTransferencia();
    c[u"Data de Emissao"_s] = QDate(2021, 4, 2);
    c.remove(u"Data de Saida"_s);
    criaVenda(c, itens());
    ASSERT_TRUE(registra());
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"SDESTQ WHERE \"Codigo da Empresa\" = '9907' AND \"Mes Referencia\" = '04'"_s), 2);
    const QVariantMap a = um(u"SELECT * FROM SDESTQ WHERE \"Codigo da Empresa\" = '9907' AND \"Codigo do Item\" = "
                             u"'0000000021' AND \"Mes Referencia\" = '04'"_s);
    EXPECT_NEAR(a.value(u"Saldo Atual"_s).toDouble(), 3, 1e-9);
    EXPECT_NEAR(a.value(u"Custo Total Atual"_s).toDouble(), 9.99, 1e-9);
    EXPECT_NEAR(um(u"SELECT \"Saldo Atual\" FROM SDESTQ WHERE \"Codigo da Empresa\" = '9907' AND \"Codigo do Item\" = "
                   u"'0000000021' AND \"Mes Referencia\" = '03'"_s).value(u"Saldo Atual"_s).toDouble(), 5, 1e-9);
    EXPECT_EQ(conta(u"NOTAEC"_s), 1);
}

TEST_P(TransferenciaTest, TransferBetweenStatesTakesCfop2152)
{
    // An interstate transfer (CFO 6152) must give entry CFO 2152.
    QVariantMap c = cabecalhoTransferencia();
    c[u"CFO"_s] = u"6152"_s;
    criaVenda(c, itens());
    ASSERT_TRUE(registra());
    EXPECT_EQ(um(u"SELECT \"CFO\" FROM NOTAEC"_s).value(u"CFO"_s).toString(), u"2152"_s);
}

// One way a sale fails to be a transfer: a header column and the value that breaks it. A null
// column stands for the company-wide flag case instead.
struct CasoNaoTransferencia
{
    const char* nome;
    const char* coluna;
    const char* valor;
};

class NaoTransferenciaTest : public TransferenciaTest
{
};

// Sales that are no transfer (or a company without transfers) write no entry note, and the
// registration goes on.
TEST_P(NaoTransferenciaTest, WritesNothing)
{
    // Each case changes one thing against cabecalhoTransferencia. The last turns the company's
    // transfer flag off instead of changing a column.
    const CasoNaoTransferencia casos[] = {
        {"client is the issuing company", "Codigo", "0001"},
        {"client is not a company", "Tipo", "C"},
        {"movement is an entry", "Tipo Movimento Estoque", "E"},
        {"destination is not a transfer", "Descricao da Destinacao", "VENDA"},
        {"company without transfers", nullptr, nullptr},
    };
    for (const CasoNaoTransferencia& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Only the sale and its note are cleared between cases. The entry and stock tables are
        // compared against a snapshot instead.
        executa(u"DELETE FROM FATURAI"_s);
        executa(u"DELETE FROM FATURAC"_s);
        executa(u"DELETE FROM NOTAC"_s);
        executa(u"DELETE FROM NOTAI"_s);
        QVariantMap c = cabecalhoTransferencia();
        // The flag is restored on every pass, so a case that turns it off cannot affect the next
        // one.
        sarvel::Param.Utiliza_Transferencia = u"S"_s;
        if (caso.coluna != nullptr) {
            c[QString::fromUtf8(caso.coluna)] = QString::fromUtf8(caso.valor);
        } else {
            sarvel::Param.Utiliza_Transferencia = u"N"_s;
        }
        const QString antes = registro({u"NOTAEC"_s, u"NOTAEI"_s, u"SDESTQ"_s, u"ESTQPRM"_s});
        criaVenda(c, itens());
        ASSERT_TRUE(registra());
        // One note in NOTAC shows the registration went on to write the sale's own document, while
        // the entry and stock tables stayed as they were.
        EXPECT_EQ(conta(u"NOTAC"_s), 1);
        EXPECT_EQ(registro({u"NOTAEC"_s, u"NOTAEI"_s, u"SDESTQ"_s, u"ESTQPRM"_s}), antes);
    }
}

// The depot's stock row held by another station: the whole registration goes back.
TEST_P(TransferenciaTest, StockRowHeldByAnotherStationFailsTheRegistrationWhole)
{
    criaVenda(cabecalhoTransferencia(), itens());
    ASSERT_TRUE(registra());
    const QString antes = retrato();
    auto outra = outraEstacao();
    auto ficha = std::make_unique<db::Table>(*outra, u"SDESTQ"_s);
    ficha->open();
    // Two key fields, joined by ";", matched against a list of values: the depot's row for item B.
    ASSERT_TRUE(ficha->locate(u"Codigo da Empresa;Codigo do Item"_s, QVariantList{Deposito, u"0000000022"_s}));
    ficha->edit();
    esperaMensagem(u"Não foi possível atualizar o estoque do item 0000000022 na empresa 9907 (transferência)."_s);
    esperaMensagem(TEmissaoDocumento::MensagemNaoRegistrada);
    EXPECT_FALSE(registra());
    ficha->cancel();
    ficha.reset();
    outra.reset();
    EXPECT_EQ(retrato(), antes);
    ASSERT_TRUE(registra());
    EXPECT_NEAR(saldo(u"0000000022"_s).value(u"Saldo Atual"_s).toDouble(), 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Motores, TransferenciaTest, sarveltest::motores(), sarveltest::nomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, NaoTransferenciaTest, sarveltest::motores(), sarveltest::nomeMotor);

// =============================================================================================
// Future-delivery order

class EntregaFuturaTest : public EntradasTest
{
protected:
    // Future-delivery destination 007 with CFO 5922, plus carrier, volume and PIS/COFINS values.
    // The tests expect these copied onto the order.
    QVariantMap cabecalhoEntrega() const
    {
        QVariantMap c = cabecalho();
        c[u"Codigo da Destinacao"_s] = u"007"_s;
        c[u"Descricao da Destinacao"_s] = u"VENDA ENTREGA FUTURA"_s;
        c[u"CFO"_s] = u"5922"_s;
        c[u"Codigo da Transportadora"_s] = u"0002"_s;
        c[u"Nome Fantasia Transport"_s] = u"RODOCAMP"_s;
        c[u"Frete por Conta"_s] = u"1"_s;
        c[u"Numero de Volumes"_s] = 3;
        c[u"Especie de Volumes"_s] = u"CAIXA"_s;
        c[u"Peso Bruto"_s] = 12.5;
        c[u"Peso Liquido"_s] = 11.0;
        c[u"Valor PIS"_s] = 0.99;
        c[u"Valor COFINS"_s] = 4.56;
        return c;
    }
    void criaEntrega(const QVariantMap& c = {})
    {
        // The delivery and billing addresses the order takes from FATURACC.
        insere(u"FATURACC"_s, {{u"Numero da OF"_s, Venda}, {u"Endereco de Entrega"_s, u"RUA DOS IPES, 300"_s},
                               {u"Bairro de Entrega"_s, u"JARDIM DO LAGO"_s}, {u"CEP de Entrega"_s, u"13270-120"_s},
                               {u"Cidade de Entrega"_s, u"VALINHOS"_s}, {u"UF de Entrega"_s, u"SP"_s},
                               {u"Endereco de Cobranca"_s, u"AV. DAS AMOREIRAS, 1200"_s},
                               {u"Bairro de Cobranca"_s, u"CENTRO"_s}, {u"CEP de Cobranca"_s, u"13270-005"_s},
                               {u"Cidade de Cobranca"_s, u"VALINHOS"_s}, {u"UF de Cobranca"_s, u"SP"_s}});
        // An empty map means the default future-delivery header.
        criaVenda(c.isEmpty() ? cabecalhoEntrega() : c,
                  {linhaVenda(1, u"0000000012"_s, 2, 40), linhaVenda(2, u"0000000013"_s, 4, 20)});
    }
    // An order under the note's number, as the firm's programs may have left it. Unchanged, it is
    // the one this sale's earlier registration wrote: the sale's company, client and audit stamp.
    void criaPedido(const QVariantMap& mudancas, double faturada = 0)
    {
        // Left unchanged, the order carries the sale's company, client and stamp, and so counts as
        // this sale's. Each entry of mudancas overrides one column to make it someone else's.
        // faturada sets the billed quantity of its single line.
        insere(u"PEDIDOC"_s, junta({{u"Numero do Pedido"_s, Nota}, {u"Codigo da Empresa"_s, u"0001"_s},
                                    {u"Codigo"_s, u"0002"_s}, {u"Situacao do Pedido"_s, u"ABERTO"_s},
                                    {u"Sistema Gerador"_s, u"BA"_s}, {u"Valor Nota Fiscal"_s, 99.0},
                                    {u"Codigo_Usuario"_s, u"0004"_s}, {u"Data_Inclusao"_s, QDate(2021, 3, 14)},
                                    {u"Hora_Inclusao"_s, u"17:45"_s}, {u"Numero_Controle_Dia"_s, u"000099"_s}},
                                   mudancas));
        insere(u"PEDIDOI"_s, {{u"Numero do Pedido"_s, Nota}, {u"Item do Pedido"_s, 1},
                              {u"Codigo do Item"_s, u"0000000099"_s}, {u"Quantidade"_s, 5.0},
                              {u"Quantidade Faturada"_s, faturada}});
        faturadoFora(Nota, 1, faturada);
        insere(u"PEDIDOV"_s, {{u"Numero do Pedido"_s, Nota}, {u"Sequencia"_s, u"01"_s}, {u"Valor"_s, 99.0}});
    }
};

TEST_P(EntregaFuturaTest, FutureDeliverySaleOpensItsOrderColumnByColumn)
{
    criaEntrega();
    ASSERT_TRUE(registra());
    // The expected CFO is read from the remittance destination rather than written in the test.
    // The order is written under that destination (006), not the sale's 007.
    const QVariantMap destino =
        um(u"SELECT * FROM DESTIN WHERE \"Descricao da Destinacao\" = 'SIMPLES REMESSA ENTR.FUTURA'"_s);
    confere(u"PEDIDOC"_s, um(u"SELECT * FROM PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s),
            junta({{u"Numero do Pedido"_s, Nota},
                   {u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                   {u"Data de Emissao"_s, u"2021-03-15"_s},
                   {u"Data de Entrega"_s, u"2021-03-15"_s},
                   {u"Tipo Pessoa"_s, u"FISICA"_s},
                   {u"Consumidor Final"_s, u"S"_s},
                   {u"Telefone"_s, u"(19) 3333-4444"_s},
                   {u"Endereco de Entrega"_s, u"RUA DOS IPES, 300"_s},
                   {u"Bairro de Entrega"_s, u"JARDIM DO LAGO"_s},
                   {u"CEP de Entrega"_s, u"13270-120"_s},
                   {u"Cidade de Entrega"_s, u"VALINHOS"_s},
                   {u"UF de Entrega"_s, u"SP"_s},
                   {u"Endereco de Cobranca"_s, u"AV. DAS AMOREIRAS, 1200"_s},
                   {u"Bairro de Cobranca"_s, u"CENTRO"_s},
                   {u"CEP de Cobranca"_s, u"13270-005"_s},
                   {u"Cidade de Cobranca"_s, u"VALINHOS"_s},
                   {u"UF de Cobranca"_s, u"SP"_s},
                   {u"Codigo do Representante"_s, u"0002"_s},
                   {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                   {u"Comissao do Representante"_s, N(2)},
                   {u"Condicao de Pagamento"_s, u"08"_s},
                   {u"Descricao CondPagto"_s, u"OUTROS"_s},
                   {u"Tipo de Pagamento"_s, u"O"_s},
                   {u"Forma de Pagamento"_s, u"OU"_s},
                   {u"Codigo da Destinacao"_s, u"006"_s},
                   // The order's column holds 20 characters.
                   {u"Descricao da Destinacao"_s, u"SIMPLES REMESSA ENTR"_s},
                   {u"CFO"_s, destino.value(u"CFO"_s)},
                   {u"Codigo da Transportadora"_s, u"0002"_s},
                   {u"Nome Fantasia Transport"_s, u"RODOCAMP"_s},
                   {u"Frete por Conta"_s, u"1"_s},
                   {u"Taxa de Desconto"_s, N(0)},
                   {u"Valor do Desconto"_s, N(8)},
                   {u"Valor BCSubstituicao ICMS"_s, N(11)},
                   {u"Aliquota BCICMS Frete"_s, N(0)},
                   {u"Aliquota de ICMS Frete"_s, N(12)},
                   {u"Numero de Volumes"_s, N(3)},
                   {u"Especie de Volumes"_s, u"CAIXA"_s},
                   {u"Peso Bruto"_s, N(12.5)},
                   {u"Peso Liquido"_s, N(11)},
                   {u"Observacao na Nota Fiscal"_s, u"ENTREGAR NA PORTARIA"_s},
                   {u"Observacao do Pedido"_s, u"ENTREGAR NA PORTARIA"_s},
                   {u"Situacao do Pedido"_s, u"ABERTO"_s},
                   {u"Codigo da Tabela"_s, u"00001"_s},
                   {u"Sistema Gerador"_s, u"BA"_s},
                   // The sale's own stamp.
                   {u"Codigo_Usuario"_s, u"0004"_s},
                   {u"Data_Inclusao"_s, u"2021-03-14"_s},
                   {u"Hora_Inclusao"_s, u"17:45"_s},
                   {u"Numero_Controle_Dia"_s, u"000099"_s},
                   {u"Valor PIS"_s, N(0.99)},
                   {u"Valor COFINS"_s, N(4.56)}},
                  junta(sarveltest::clienteDaVenda(), totaisDaVenda())));
    // Both sale lines become order lines numbered by item, each with the destination's CFO in
    // place of the sale's 5102.
    const QList<QVariantMap> l = linhas(u"SELECT * FROM PEDIDOI WHERE \"Numero do Pedido\" = '000031' ORDER BY \"Item do Pedido\""_s);
    ASSERT_EQ(l.size(), 2);
    confere(u"PEDIDOI 1"_s, l[0],
            {{u"Numero do Pedido"_s, Nota},
             {u"Item do Pedido"_s, N(1)},
             {u"Codigo do Item"_s, u"0000000012"_s},
             {u"Tipo do Item"_s, u"P"_s},
             {u"Descricao do Item"_s, u"ITEM 0000000012"_s},
             {u"Quantidade"_s, N(2)},
             {u"Unidade Fiscal"_s, u"UN"_s},
             {u"Preco Unitario"_s, N(40)},
             {u"Preco Total"_s, N(80)},
             {u"Preco Unitario Tabela"_s, N(40)},
             {u"Tributacao de ICMS"_s, u"T"_s},
             {u"Aliquota Reduzida BCICMS"_s, N(0)},
             {u"Aliquota de ICMS"_s, N(18)},
             {u"Valor do ICMS"_s, N(14.4)},
             {u"Tipo Tributacao"_s, u"000"_s},
             {u"CFO"_s, destino.value(u"CFO"_s)}});
    // New order lines carry no billed quantity, and the order gets no instalments.
    EXPECT_TRUE(ehNulo(l[1].value(u"Quantidade Faturada"_s)));
    EXPECT_EQ(conta(u"PEDIDOV WHERE \"Numero do Pedido\" = '000031'"_s), 0);
}

// Re-registering rebuilds the same order: header, lines and instalments identical to one
// registration.
TEST_P(EntregaFuturaTest, RegisteringAgainRebuildsTheSameOrder)
{
    criaEntrega();
    ASSERT_TRUE(registra());
    const QString uma = registro({u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOV"_s});
    for (int vez = 2; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        EXPECT_EQ(registro({u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOV"_s}), uma) << vez;
    }
}

// An open order that matches this sale is deleted with its line and instalment. It is then rebuilt
// from the sale's two lines.
TEST_P(EntregaFuturaTest, OwnOpenOrderIsReplacedWithItsInstalments)
{
    criaPedido({});
    criaEntrega();
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s), 1);
    EXPECT_EQ(conta(u"PEDIDOV WHERE \"Numero do Pedido\" = '000031'"_s), 0);
    EXPECT_EQ(conta(u"PEDIDOI WHERE \"Numero do Pedido\" = '000031' AND \"Codigo do Item\" = '0000000099'"_s), 0);
    EXPECT_EQ(conta(u"PEDIDOI WHERE \"Numero do Pedido\" = '000031'"_s), 2);
}


// The refusal shown for an order that is not this sale's or is no longer open; Entregue is the one
// for an order with a delivered line.
const QString JaExiste = u"Já existe pedido de entrega! \nVerificar pedido e o estorno.\nPedido não foi gerado !"_s;
const QString Entregue =
    u"Já existe item do pedido entregue! \nVerificar pedido e o estorno.\nPedido não foi gerado !"_s;

// An order that the firm has acted on, or that is not this sale's, is kept as it is; the rest of
// the registration commits.
TEST_P(EntregaFuturaTest, RefusedOrdersAreKeptAndTheRestCommits)
{
    // Each case makes the pre-existing order untouchable in one way. The registration must still
    // return true, show the case's message, keep the order tables as they were, and write the
    // sale's note with its 2 lines.
    const struct
    {
        const char* nome;
        QVariantMap pedido;
        double faturada;
        QString mensagem;
    } casos[] = {
        {"order billed", {{u"Situacao do Pedido"_s, u"FATURADO"_s}}, 0, JaExiste},
        {"a line delivered", {}, 1.0, Entregue},
        {"order of the firm's order program", {{u"Sistema Gerador"_s, u"PV"_s}}, 0, JaExiste},
        {"order of another client", {{u"Codigo"_s, u"0031"_s}}, 0, JaExiste},
        {"order of another company", {{u"Codigo da Empresa"_s, u"0002"_s}}, 0, JaExiste},
        {"order of another sale of the same client", {{u"Numero_Controle_Dia"_s, u"000098"_s}}, 0, JaExiste},
        {"order of another clerk's sale", {{u"Codigo_Usuario"_s, u"0003"_s}}, 0, JaExiste},
        {"order of a sale of another day", {{u"Data_Inclusao"_s, QDate(2021, 3, 13)}}, 0, JaExiste},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Order, sale and note tables are emptied between cases, so each case starts from only its
        // own order.
        for (const QString& t : {u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOV"_s, u"FATURAC"_s, u"FATURAI"_s, u"FATURACC"_s,
                                 u"NOTAC"_s, u"NOTAI"_s}) {
            executa(u"DELETE FROM "_s + t);
        }
        criaPedido(caso.pedido, caso.faturada);
        const QString antes = registro({u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOV"_s}, false);
        criaEntrega();
        // The message is queued before registra, which shows it during the registration.
        esperaMensagem(caso.mensagem);
        ASSERT_TRUE(registra());
        EXPECT_EQ(registro({u"PEDIDOC"_s, u"PEDIDOI"_s, u"PEDIDOV"_s}, false), antes);
        EXPECT_EQ(conta(u"NOTAC"_s), 1);
        EXPECT_EQ(conta(u"NOTAI"_s), 2);
    }
}

// Installation code 7320 writes no order. After it is cleared, an entry movement writes none
// either.
TEST_P(EntregaFuturaTest, Installation7320AndEntryMovementMakeNoOrder)
{
    sarvel::Sys.Codigo_Cliente = u"7320"_s;
    criaEntrega();
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s), 0);

    sarvel::Sys.Codigo_Cliente.clear();
    executa(u"UPDATE FATURAC SET \"Tipo Movimento Estoque\" = 'E'"_s);
    // The SQL update changed FATURAC behind the data module, so the table is refreshed and the
    // sale located again before the second registration.
    m_dm->FaturaC->refresh();
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, Venda));
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s), 0);
}

TEST_P(EntregaFuturaTest, WithoutRemittanceDestinationOrOthersConditionCodesStayEmpty)
{
    // With the remittance destination and the "OTHERS" condition renamed, the order's destination,
    // CFO and condition columns, on the header and on each line, stay null. The payment form "OU"
    // is still written.
    executa(u"UPDATE DESTIN SET \"Descricao da Destinacao\" = 'REMESSA' WHERE \"Codigo da Destinacao\" = '006'"_s);
    executa(u"UPDATE CONDPGTO SET \"Descricao CondPagto\" = 'DIVERSOS' WHERE \"Condicao de Pagamento\" = '08'"_s);
    criaEntrega();
    ASSERT_TRUE(registra());
    const QVariantMap p = um(u"SELECT * FROM PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s);
    for (const QString& c : {u"Codigo da Destinacao"_s, u"Descricao da Destinacao"_s, u"CFO"_s,
                             u"Condicao de Pagamento"_s, u"Descricao CondPagto"_s}) {
        EXPECT_TRUE(ehNulo(p.value(c))) << c.toStdString();
    }
    EXPECT_EQ(p.value(u"Forma de Pagamento"_s).toString(), u"OU"_s);
    EXPECT_EQ(conta(u"PEDIDOI WHERE \"Numero do Pedido\" = '000031' AND \"CFO\" IS NULL"_s), 2);
}

// The old order held by another station: nothing of the registration stays.
TEST_P(EntregaFuturaTest, OrderHeldByAnotherStationFailsTheRegistrationWhole)
{
    // The first registration writes the order. Another station then holds its second line, so the
    // re-registration cannot delete the old order.
    criaEntrega();
    ASSERT_TRUE(registra());
    const QString antes = retrato();
    auto outra = outraEstacao();
    auto pedido = std::make_unique<db::Table>(*outra, u"PEDIDOI"_s);
    pedido->open();
    ASSERT_TRUE(pedido->locate(u"Numero do Pedido;Item do Pedido"_s, QVariantList{Nota, 2}));
    pedido->edit();
    esperaMensagem(u"Não foi possível excluir o pedido de entrega 000031."_s);
    esperaMensagem(TEmissaoDocumento::MensagemNaoRegistrada);
    EXPECT_FALSE(registra());
    pedido->cancel();
    pedido.reset();
    outra.reset();
    // No retry follows. The test only requires the tree, numbers included, to be as before the
    // failed attempt.
    EXPECT_EQ(retrato(), antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, EntregaFuturaTest, sarveltest::motores(), sarveltest::nomeMotor);

// =============================================================================================
// Every posting at once: the cash receipt, the exchange's entry note, the transfer and the order

class TodasTest : public EntradasTest
{
};

// The automatic cash receipt is on, as are the destination duplicate and the exchange. So one sale
// posts the cash movement, two entry notes and the order.
TEST_P(TodasTest, ThreeRegistrationsGiveTheRowsOfOne)
{
    sarvel::Param.Gera_VendasVista_Automat = u"S"_s;
    m_emissao.GeraDuplicataDestino = u"S"_s;
    m_emissao.TipoDestinacao = TTipoDestinacao::tdTroca;
    // The depot's row of item 0000000012 starts at zero, so after any number of registrations it
    // must read 10.
    insere(u"SDESTQ"_s, {{u"Codigo da Empresa"_s, Deposito}, {u"Codigo do Item"_s, u"0000000012"_s},
                         {u"Ano Referencia"_s, u"2021"_s}, {u"Mes Referencia"_s, u"03"_s}, {u"Saldo Atual"_s, 0.0},
                         {u"Custo Total Atual"_s, 0.0}});
    // One cash instalment of 142.00, equal to the net 152.00 less the 10.00 returned. SALDCONT's
    // entries must show 142 once, not three times.
    insere(u"FATURAV"_s, {{u"Numero da OF"_s, Venda}, {u"Sequencia"_s, u"01"_s}, {u"Data"_s, QDate(2021, 3, 15)},
                          {u"Valor"_s, 142.0}, {u"Forma de Pagamento"_s, u"DN"_s}});
    vendaCompleta();
    ASSERT_TRUE(registra());
    const QStringList tabelas{u"NOTAC"_s,   u"NOTAI"_s,  u"NOTAV"_s,   u"MOVCONT"_s, u"SALDCONT"_s,
                              u"NOTAEC"_s,  u"NOTAEI"_s, u"SDESTQ"_s,  u"ESTQPRM"_s, u"PEDIDOC"_s,
                              u"PEDIDOI"_s, u"PEDIDOV"_s};
    const QString uma = registro(tabelas);
    EXPECT_EQ(conta(u"NOTAEC"_s), 2);
    EXPECT_EQ(conta(u"PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s), 1);
    EXPECT_EQ(conta(u"MOVCONT"_s), 1);
    for (int vez = 2; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        EXPECT_EQ(registro(tabelas), uma) << vez;
    }
    // +10, not +30.
    EXPECT_NEAR(um(u"SELECT \"Saldo Atual\" FROM SDESTQ WHERE \"Codigo da Empresa\" = '9907' AND \"Codigo do Item\" "
                   u"= '0000000012'"_s).value(u"Saldo Atual"_s).toDouble(),
                10, 1e-9);
    EXPECT_NEAR(um(u"SELECT \"Entradas\" FROM SALDCONT"_s).value(u"Entradas"_s).toDouble(), 142, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Motores, TodasTest, sarveltest::motores(), sarveltest::nomeMotor);

// =============================================================================================
// A failure at each write of these postings rolls the whole registration back (SQLite tree: the
// failure is injected by a trigger).

struct CasoFalha
{
    // The table and the SQL event the injected trigger aborts.
    const char* tabela;
    const char* evento;
    bool reemissao;  // injected on the second registration
};

// The sale of every posting at once: an exchange with a returned line, sold to the depot, for
// future delivery.
TEST_F(EntradasTest, FailureAtEachWriteRollsEverythingBackAndARetryWritesAWholeRegistration)
{
    // Deletes and the stock reversal happen only when an earlier registration exists, so those
    // cases register once before the trigger is created.
    const CasoFalha casos[] = {
        {"NOTAEC", "INSERT", false},  {"NOTAEC", "UPDATE", false},  {"NOTAEI", "INSERT", false},
        {"SDESTQ", "UPDATE", false},  {"SDESTQ", "INSERT", false},  {"ESTQPRM", "INSERT", false},
        {"PEDIDOC", "INSERT", false}, {"PEDIDOI", "INSERT", false}, {"NOTAEC", "DELETE", true},
        {"NOTAEI", "DELETE", true},   {"SDESTQ", "UPDATE", true},   {"PEDIDOC", "DELETE", true},
        {"PEDIDOI", "DELETE", true},
    };
    m_emissao.TipoDestinacao = TTipoDestinacao::tdTroca;
    for (const CasoFalha& caso : casos) {
        const QString tabela = QString::fromLatin1(caso.tabela);
        const QString evento = QString::fromLatin1(caso.evento);
        SCOPED_TRACE((tabela + u" "_s + evento + (caso.reemissao ? u" reemissao"_s : QString())).toStdString());
        // Every case starts from an empty sale and empty postings. The stock tables are cleared
        // only for the depot, so other companies' rows stay.
        for (const QString& t : {u"FATURAC"_s, u"FATURAI"_s, u"FATURAID"_s, u"NOTAC"_s, u"NOTAI"_s, u"NOTAEC"_s,
                                 u"NOTAEI"_s, u"PEDIDOC"_s, u"PEDIDOI"_s}) {
            executa(u"DELETE FROM "_s + t);
        }
        executa(u"DELETE FROM SDESTQ WHERE \"Codigo da Empresa\" = '9907'"_s);
        executa(u"DELETE FROM ESTQPRM WHERE \"Codigo da Empresa\" = '9907'"_s);
        // Item 0000000012 starts at 1 unit costing 16.00, so a whole registration leaves 1 + 10 =
        // 11.
        insere(u"SDESTQ"_s, {{u"Codigo da Empresa"_s, Deposito}, {u"Codigo do Item"_s, u"0000000012"_s},
                             {u"Ano Referencia"_s, u"2021"_s}, {u"Mes Referencia"_s, u"03"_s},
                             {u"Saldo Atual"_s, 1.0}, {u"Custo Total Atual"_s, 16.0}});
        vendaCompleta();
        if (caso.reemissao) {
            ASSERT_TRUE(registra());
        }
        const QString antes = retrato();
        // PEDIDO tables are reached under schema N_VENDAS and the others under N_ESTOQUE. The
        // trigger is created in the same schema, as SQLite requires for a trigger on that schema's
        // table.
        const QString alias = tabela.startsWith(u"PEDIDO"_s) ? u"N_VENDAS"_s : u"N_ESTOQUE"_s;
        const QString gatilho = u"falha_%1_%2"_s.arg(tabela, evento);
        // RAISE(ABORT) fails the statement that fires the trigger, so that single write fails and
        // the registration must undo everything before it.
        executa(u"CREATE TRIGGER %1.%2 BEFORE %3 ON \"%4\" BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"_s.arg(
            alias, gatilho, evento, tabela));
        // Two dialogs are expected in order: the failing write's message, whatever its text, then
        // the "not registered" one. hasSteps being false afterwards shows both appeared.
        m_script.expect(u"Mensagens"_s).press(u"&Ok"_s);
        m_script.expect(u"Mensagens"_s, TEmissaoDocumento::MensagemNaoRegistrada).press(u"&Ok"_s);
        EXPECT_FALSE(registra());
        EXPECT_FALSE(m_script.hasSteps());
        // No transaction may stay open after the failure, and the snapshot, numbers included, must
        // match.
        EXPECT_FALSE(m_dm->sessao().inTransaction());
        EXPECT_EQ(retrato(), antes);

        // With the trigger dropped, a retry must write the whole registration: 2 entry notes, 3
        // lines, the order's 2 lines, and 11 units.
        executa(u"DROP TRIGGER "_s + alias + u"."_s + gatilho);
        ASSERT_TRUE(registra());
        EXPECT_EQ(conta(u"NOTAEC"_s), 2);
        EXPECT_EQ(conta(u"NOTAEI"_s), 3);
        EXPECT_EQ(conta(u"PEDIDOC WHERE \"Numero do Pedido\" = '000031'"_s), 1);
        EXPECT_EQ(conta(u"PEDIDOI WHERE \"Numero do Pedido\" = '000031'"_s), 2);
        EXPECT_NEAR(um(u"SELECT \"Saldo Atual\" FROM SDESTQ WHERE \"Codigo da Empresa\" = '9907' AND "
                       u"\"Codigo do Item\" = '0000000012'"_s).value(u"Saldo Atual"_s).toDouble(),
                    11, 1e-9);
    }
}

// =============================================================================================
// A station killed in the middle of these postings leaves the tree as it was (SQLite tree).

constexpr const char* VarArvore = "TOLM_TESTE_ENTRADAS_ARVORE";
// The point where the child stops: after its first post to NotaEI ("entrada"), Sdestq ("estoque")
// or PedidoI ("pedido"). Any other value stops it only after the whole registration.
constexpr const char* VarPonto = "TOLM_TESTE_ENTRADAS_PONTO";

// The flush makes "PRONTO" reach the parent's pipe at once. The endless sleep then holds the
// process in that state until the parent kills it.
[[noreturn]] void paraAqui()
{
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;) {
        QThread::sleep(1);
    }
}

// The station that registers the sale the parent wrote and stops at the point it is told.
TEST_F(EntradasTest, EstacaoQueMorreProcessoFilho)
{
    // The child reads the parent's tree from this variable. In an ordinary run it is unset and the
    // test skips.
    const QString drives = qEnvironmentVariable(VarArvore);
    if (drives.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    const QString ponto = qEnvironmentVariable(VarPonto);
    // The fixture's module is dropped before the drive map points at the parent's folder. The new
    // module then connects through drive X to the parent's tree.
    m_dm.reset();
    os::setDriveMapFolder(drives);
    m_dm = std::make_unique<sarvel::TDM_Cupom>();
    m_dm->ConectaSessao(os::driveRoot(u'X'));
    sarvel::Param = sarvel::TParametrosBalcao();
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    sarvel::Param.Utiliza_Transferencia = u"S"_s;
    m_emissao.TipoDestinacao = TTipoDestinacao::tdTroca;
    abreVenda(cabecalhoCompleto());
    if (ponto == u"entrada"_s) {
        // The handler never returns, so the process stops inside the registration, right after
        // that table's first post.
        m_dm->NotaEI->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"estoque"_s) {
        m_dm->Sdestq->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"pedido"_s) {
        m_dm->PedidoI->afterPost += [](db::DataSet&) { paraAqui(); };
    }
    // Reached only when no stop point was set: the registration returns, and then the process
    // stops.
    ASSERT_TRUE(registra());
    paraAqui();
}

TEST_F(EntradasTest, KilledStationLeavesTheTreeBeforeOrTheWholeRegistration)
{
    // "depois" kills the child after a completed registration. The other points kill it midway
    // through.
    for (const QString& ponto : {u"entrada"_s, u"estoque"_s, u"pedido"_s, u"depois"_s}) {
        SCOPED_TRACE(ponto.toStdString());
        for (const QString& t : {u"FATURAC"_s, u"FATURAI"_s, u"FATURAID"_s, u"NOTAC"_s, u"NOTAI"_s, u"NOTAEC"_s,
                                 u"NOTAEI"_s, u"PEDIDOC"_s, u"PEDIDOI"_s}) {
            executa(u"DELETE FROM "_s + t);
        }
        executa(u"DELETE FROM SDESTQ WHERE \"Codigo da Empresa\" = '9907'"_s);
        executa(u"DELETE FROM ESTQPRM WHERE \"Codigo da Empresa\" = '9907'"_s);
        vendaCompleta();
        const QString antes = retrato();

        // The child gets its own temporary directory, removed once the child is dead.
        auto temporaria = std::make_unique<QTemporaryDir>();
        testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
        QProcess filho;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        testsupport::pastasDoFilho(env, pastasDoFilho);
        // The child is pointed at the parent's drives folder, so both processes work on the same
        // tree.
        env.insert(QString::fromLatin1(VarArvore), m_dir.path() + u"/drives"_s);
        env.insert(QString::fromLatin1(VarPonto), ponto);
        env.insert(u"TMPDIR"_s, temporaria->path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        filho.setProcessEnvironment(env);
        // The same test binary is run with a filter, so only the child test runs.
        filho.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=EntradasTest.EstacaoQueMorreProcessoFilho"_s});
        ASSERT_TRUE(filho.waitForStarted());
        QByteArray saida;
        // Output is read until "PRONTO" arrives or the child exits. Each wait is bounded at 60
        // seconds.
        while (!saida.contains("PRONTO\n") && filho.state() == QProcess::Running) {
            filho.waitForReadyRead(60000);
            saida += filho.readAllStandardOutput();
        }
        ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << filho.readAllStandardError().toStdString();
        // Killed without any chance to clean up, as a station that dies would be.
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished());
        temporaria.reset();

        // A new session on the tree.
        m_dm.reset();
        // A fresh module and session on the tree, with the parameters and the sale set up again as
        // a new station would.
        m_dm = std::make_unique<sarvel::TDM_Cupom>();
        m_dm->ConectaSessao(raiz());
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        sarvel::Param.Utiliza_Transferencia = u"S"_s;
        m_emissao.TipoDestinacao = TTipoDestinacao::tdTroca;
        abreVenda(cabecalhoCompleto());
        // The child had finished, so the whole registration must be there: 2 entry notes, 3 lines
        // and the order's 2 lines.
        if (ponto == u"depois"_s) {
            EXPECT_EQ(conta(u"NOTAEC"_s), 2);
            EXPECT_EQ(conta(u"NOTAEI"_s), 3);
            EXPECT_EQ(conta(u"PEDIDOI WHERE \"Numero do Pedido\" = '000031'"_s), 2);
            continue;
        }
        // Killed midway, the child must have left the tree exactly as before, and a new
        // registration from here must write the whole set.
        EXPECT_EQ(retrato(), antes);
        ASSERT_TRUE(registra());
        EXPECT_EQ(conta(u"NOTAEC"_s), 2);
        EXPECT_EQ(conta(u"NOTAEI"_s), 3);
        EXPECT_EQ(conta(u"PEDIDOI WHERE \"Numero do Pedido\" = '000031'"_s), 2);
    }
}

} // namespace
