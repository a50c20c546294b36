/*
 * Tests of the postings a note registration writes. Each test writes a sale or a scrap purchase
 * straight into the sale tables, calls TEmissaoDocumento::FinalizaNota through registra, and reads
 * back the bill, receivables, payables, cash, month-balance and cheque tables. LancamentosBase
 * owns the emission object, resets the global Sys and Param state in SetUp, deletes the demo rows
 * that would shift expected numbers, and offers SQL helpers and table snapshots. LancamentosCasos,
 * LancamentosTest and the instantiations run the cases on both engines. The order the tests rely
 * on is SetUp, then criaVenda or criaCompraSucata (which leave FaturaC on the sale), then
 * registra, once or several times. Later groups inject engine errors through triggers and kill a
 * child process mid-registration, then check that the tables show either nothing or the whole
 * registration.
 */
#include "sarvel/closing/EmissaoDocumento.h"
#include "sarvel/closing/LancamentosComum.h"

#include "sarvel/core/SarvelFixture.h"
#include "CabecalhoVenda.h"
#include "LeituraTabelas.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include <functional>

namespace {

using namespace Qt::StringLiterals;
using sarvel::TEmissaoDocumento;
using sarvel::TTipoDestinacao;
using sarveltest::Motor;
using sarveltest::N;
using sarveltest::comoTexto;
using sarveltest::ehNumero;
using sarveltest::junta;

// Sale number handed to cabecalhoVenda. The child process of the killed-station tests locates
// FaturaC by "Numero da OF" with this value, so it has to stay equal to the header's key.
const QString Venda = u"000301"_s;
// Note number that registra passes as NOTAFISC by default. With series M-1 and code NF1 it makes
// up the "NF1/001234" texts and the "/A", "/B" bill suffixes that the expected rows spell out.
const QString Nota = u"001234"_s;
const QString CR(QChar(13));

// Compares a row with the expected columns: every column the map does not name must be null.
void confere(const QString& onde, const QVariantMap& real, const QVariantMap& esperado,
             const QStringList& ignorar = {})
{
    // First pass walks the real row, so every column the table has gets checked. A column listed
    // in `ignorar` is skipped whatever its value, which lets callers drop drawn keys such as
    // launch numbers.
    for (auto it = real.constBegin(); it != real.constEnd(); ++it) {
        const QString coluna = it.key();
        if (ignorar.contains(coluna)) {
            continue;
        }
        // QVariantMap::value gives an invalid, null QVariant for an absent key. Because of that,
        // an absent column and one explicitly mapped to a null value both demand a null in the
        // row.
        const QVariant e = esperado.value(coluna);
        if (!esperado.contains(coluna) || e.isNull()) {
            EXPECT_TRUE(it.value().isNull()) << onde.toStdString() << " \"" << coluna.toStdString()
                                             << "\" = " << comoTexto(it.value()).toStdString() << " (esperado nulo)";
        } else if (ehNumero(e)) {
            // Checked before the NEAR comparison because a null converts to 0.0, and a null row
            // value would otherwise pass against an expected 0.
            EXPECT_FALSE(it.value().isNull()) << onde.toStdString() << " \"" << coluna.toStdString() << "\" nulo";
            EXPECT_NEAR(it.value().toDouble(), e.toDouble(), 1e-9) << onde.toStdString() << " \"" << coluna.toStdString() << "\"";
        } else {
            // Dates, times and codes are compared as the text comoTexto gives for both sides, so a
            // QDate on one side and a stored string on the other can still agree.
            EXPECT_EQ(comoTexto(it.value()), comoTexto(e)) << onde.toStdString() << " \"" << coluna.toStdString() << "\"";
        }
    }
    // Second pass catches expected keys that the row lacks, typically a misspelled column name.
    // The first pass only visits real columns and would let such a key go unchecked.
    for (auto it = esperado.constBegin(); it != esperado.constEnd(); ++it) {
        EXPECT_TRUE(real.contains(it.key())) << onde.toStdString() << ": coluna desconhecida " << it.key().toStdString();
    }
}

// Stamp columns expected on each posted row. The user code and the daily control number equal the
// values SetUp puts into Sys.Chapa_Usuario and Sys.Numero_ContrDia, so changing one side without
// the other breaks most expected rows.
const QVariantMap Carimbo{{u"Codigo_Usuario"_s, u"0002"_s},
                          {u"Data_Inclusao"_s, u"2021-03-15"_s},
                          {u"Hora_Inclusao"_s, u"09:30"_s},
                          {u"Numero_Controle_Dia"_s, u"000123"_s}};

// The receivable title a note's instalment leaves: number 000007 (the demo holds 000001 to
// 000006), due 14/04/2021, 2 % a month, the seller's 2,00, collected by the firm; `proprios` gives
// the instalment's own columns.
QVariantMap tituloEsperado(const QVariantMap& proprios)
{
    // Builds the whole expected DUPLIC row as three layers: Carimbo, the columns shared by the
    // note's titles, and `proprios`. None of the callers repeat a shared key. "Data de Entrada"
    // carries a time here, while the stamp carries date and hour apart.
    return junta(junta(Carimbo,
                       {{u"Numero do Lancamento"_s, u"000007"_s},
                        {u"Codigo da Empresa"_s, u"0001"_s},
                        {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                        {u"Codigo do Documento"_s, u"DUP"_s},
                        {u"Tipo"_s, u"C"_s},
                        {u"Data de Emissao"_s, u"2021-03-15"_s},
                        {u"Data de Vencimento"_s, u"2021-04-14"_s},
                        {u"Data a Receber"_s, u"2021-04-14"_s},
                        {u"Tipo do Documento"_s, u"DUP"_s},
                        {u"Serie do Documento"_s, u"1"_s},
                        {u"Sistema Gerador"_s, u"BA"_s},
                        {u"Tipo Docto Gerador"_s, u"NF1"_s},
                        {u"Numero Docto Gerador"_s, Nota},
                        {u"Taxa de Juros"_s, N(2)},
                        {u"Tipo Taxa de Juros"_s, u"M"_s},
                        {u"NDias Taxa de Juros"_s, N(30)},
                        {u"Codigo do Representante"_s, u"0002"_s},
                        {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                        {u"Valor da Comissao"_s, N(2)},
                        {u"Saldo da Comissao"_s, N(2)},
                        {u"Data de Entrada"_s, u"2021-03-15 09:30:05"_s},
                        {u"Codigo do Cobrador"_s, u"01"_s},
                        {u"Descricao do Cobrador"_s, u"CARTEIRA"_s}}),
                 proprios);
}

// An instalment of the sale.
QVariantMap parcela(const QString& seq, const QDate& data, double valor, const QString& forma, QVariantMap mais = {})
{
    // "Numero de Dias" is derived from the date as days from the emission day. The 30-day note
    // gives 30 and a cash-down instalment on the emission day gives 0. `mais` adds cheque or card
    // columns. The per-instalment commission of 2.0 is what the expected titles show as "Valor da
    // Comissao" 2.
    return junta({{u"Sequencia"_s, seq},
                  {u"Numero de Dias"_s, int(QDate(2021, 3, 15).daysTo(data))},
                  {u"Data"_s, data},
                  {u"Valor"_s, valor},
                  {u"Forma de Pagamento"_s, forma},
                  {u"Valor da Comissao"_s, 2.0}},
                 mais);
}

// Bank columns of a cheque instalment. Only the cheque number varies, so two cheques of one sale
// differ just by it. ChequeWithoutNumberGetsNoLaunch removes that key to test the missing-number
// case.
QVariantMap cheque(const QString& numero)
{
    return {{u"Codigo_Banco"_s, u"001"_s},
            {u"Nome_Banco"_s, u"BANCO DO BRASIL"_s},
            {u"Agencia"_s, u"3344"_s},
            {u"Numero_Conta"_s, u"0102030"_s},
            {u"Numero_Cheque"_s, numero},
            {u"CPF"_s, u"123.456.789-09"_s},
            {u"Tipo_Emitente"_s, u"FISICA"_s},
            {u"Titular_Cheque"_s, u"GABRIEL COSTA SOUZA"_s},
            {u"Cidade"_s, u"SUMARE"_s},
            {u"UF"_s, u"SP"_s},
            {u"Observacao"_s, u"CHEQUE DO CLIENTE"_s},
            {u"Codigo CMC7"_s, u"<00133448<0180850010>001020300004:"_s}};
}

// The note's registration on a sale written straight into the tree.
template <class Base>
class LancamentosBase : public sarveltest::SarvelBase<Base>
{
protected:
    using Pai = sarveltest::SarvelBase<Base>;
    using Pai::m_dm;

    // The order matters. The base SetUp opens the session, Sys is filled before the company
    // parameters load, and Param is replaced by a default object first. Without that reset, flags
    // a previous test set (Gera_Duplicatas_AVista, Gera_Duplicatas_Numero) would carry over into
    // this one.
    void SetUp() override
    {
        Pai::SetUp();
        sarvel::Sys.Chapa_Usuario = u"0002"_s;
        sarvel::Sys.Numero_ContrDia = u"000123"_s;
        sarvel::Sys.Cod_Empresa = u"0001"_s;
        sarvel::Param = sarvel::TParametrosBalcao();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        // The note takes the sale's number chosen here; the counter stays out of these tests.
        sarvel::Param.Gera_Fatura_Igual_OF = u"S"_s;
        // Every registration in these tests is a sale-destination note with bill generation
        // switched on. MissingBillCounterLeavesTheNoteWithoutReceivables checks that the emission
        // turns GeraDuplicataDestino to "N" when it cannot number the bills.
        m_emissao.TipoDestinacao = TTipoDestinacao::tdVenda;
        m_emissao.GeraDuplicataDestino = u"S"_s;
        // The numbers these tests expect follow the demo's other titles and cheques: the rows of
        // the credit-check example (client 0035) go.
        executa(u"DELETE FROM N_CTAREC.DUPLIC WHERE \"Codigo do Destinatario\" = '0035'"_s);
        // The cheque launch tables are keyed by launch number, so header and items of launch 35
        // leave together. Without this, the expected next launch 2 would come out differently.
        executa(u"DELETE FROM N_CHEQREC.CHEQUEI WHERE \"Numero do Lancamento\" = 35"_s);
        executa(u"DELETE FROM N_CHEQREC.CHEQUEC WHERE \"Numero do Lancamento\" = 35"_s);
    }

    void TearDown() override
    {
        // Param is process-wide, so it is reset before the base teardown closes the session. The
        // next fixture then starts from defaults even if this test changed a flag.
        sarvel::Param = sarvel::TParametrosBalcao();
        Pai::TearDown();
    }

    // Runs raw SQL on the fixture's session. Tests use it to damage rows, drop instalments or
    // create and drop triggers between registrations.
    void executa(const QString& sql, const db::Params& params = {}) { m_dm->sessao().execute(sql, params); }

    void insere(const QString& tabela, const QVariantMap& valores) { sarveltest::insereLinha(m_dm->sessao(), tabela, valores); }

    // Returns the result rows as maps from column name to value. confere and the count helpers
    // build on it.
    QList<QVariantMap> linhas(const QString& sql) { return sarveltest::linhasDe(m_dm->sessao(), sql); }
    // Expects exactly one row and records a failure on any other count, but still returns the
    // first row. An empty result returns an empty map, so the caller's checks fail column by
    // column instead of crashing.
    QVariantMap um(const QString& sql)
    {
        const QList<QVariantMap> l = linhas(sql);
        EXPECT_EQ(l.size(), 1) << sql.toStdString();
        return l.value(0);
    }
    // Builds "SELECT count(*) AS n FROM table" and appends " WHERE " plus the condition only when
    // one is given. The single column of the single row is read with first().
    int conta(const QString& tabela, const QString& onde = {})
    {
        return linhas(u"SELECT count(*) AS n FROM %1%2"_s.arg(tabela, onde.isEmpty() ? QString() : u" WHERE "_s + onde))
            .value(0)
            .first()
            .toInt();
    }

    // The sale: company 0001, client 0002, destination 001 (VENDA), 180,00.
    QVariantMap cabecalho() const
    {
        // Sale header for these tests. Three instalments, and the goods and note value of 180
        // equal the demo instalments 50 + 30 + 100.
        return sarveltest::cabecalhoVenda(Venda,
                                          {{u"Numero do Pedido"_s, u"000055"_s},
                                           {u"Condicao de Pagamento"_s, u"05"_s},
                                           {u"Descricao CondPagto"_s, u"ENTRADA + 30 DIAS"_s},
                                           {u"Forma de Pagamento"_s, u"NP"_s},
                                           {u"Numero de Parcelas"_s, 3},
                                           {u"Tipo de Pagamento"_s, u"P"_s},
                                           {u"Valor Mercadoria"_s, 180.0},
                                           {u"Valor Mercadoria Liquido"_s, 180.0},
                                           {u"Valor Nota Fiscal"_s, 180.0}});
    }

    // The three instalments of the demo sale: cash down, a cheque and a 30-day note.
    QList<QVariantMap> parcelasDemo() const
    {
        // Cash 50 and a cheque of 30 on the emission day, and a promissory note of 100 due after
        // 30 days. The tests expect one bill and one title for the note, a cash entry of 80, and
        // one cheque launch of 30.
        return {parcela(u"01"_s, QDate(2021, 3, 15), 50.0, u"DN"_s),
                parcela(u"02"_s, QDate(2021, 3, 15), 30.0, u"CH"_s, cheque(u"850010"_s)),
                parcela(u"03"_s, QDate(2021, 4, 14), 100.0, u"NP"_s)};
    }

    // Writes the four tables of a sale: header, billing address, one item (2 × 90 = 180) and the
    // instalments. All of them are keyed by the header's "Numero da OF".
    void criaVenda(const QVariantMap& cab, const QList<QVariantMap>& parcelas)
    {
        insere(u"N_VENDAS.FATURAC"_s, cab);
        insere(u"N_VENDAS.FATURACC"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                                        {u"Endereco de Cobranca"_s, u"CAIXA POSTAL 77"_s},
                                        {u"Bairro de Cobranca"_s, u"CENTRO"_s},
                                        {u"CEP de Cobranca"_s, u"13170-970"_s},
                                        {u"Cidade de Cobranca"_s, u"SUMARE"_s},
                                        {u"UF de Cobranca"_s, u"SP"_s}});
        insere(u"N_VENDAS.FATURAI"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                                       {u"Item da OF"_s, 1},
                                       {u"Tipo do Item"_s, u"P"_s},
                                       {u"Codigo do Item"_s, u"0000000011"_s},
                                       {u"Descricao do Item"_s, u"MARTELO UNHA 27MM"_s},
                                       {u"Quantidade"_s, 2.0},
                                       {u"Preco Unitario"_s, 90.0},
                                       {u"Preco Total"_s, 180.0},
                                       {u"CFO"_s, u"5102"_s}});
        for (const QVariantMap& p : parcelas) {
            insere(u"N_VENDAS.FATURAV"_s, junta({{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)}}, p));
        }
        // The table is closed and reopened so it sees the rows just written through SQL, then
        // positioned on the sale. registra reads the company from FaturaC's current record, so
        // criaVenda has to run before it. The ASSERT only leaves this helper, not the calling
        // test.
        db::Table& c = *m_dm->FaturaC;
        c.close();
        c.open();
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, cab.value(u"Numero da OF"_s)));
    }

    // Registers the sale's document under (company 0001, `numero`, `serie`) with code `codigo`.
    bool registra(const QString& codigo = u"NF1"_s, const QString& serie = u"M-1"_s, const QString& numero = Nota)
    {
        // The company comes from whatever record FaturaC is on, which is why each test positions
        // it before registering.
        m_emissao.EMPRESAFISC = m_dm->FaturaC->fieldByName(u"Codigo da Empresa"_s).asString();
        m_emissao.CODFISC = codigo;
        m_emissao.SERIEFISC = serie;
        m_emissao.NOTAFISC = numero;
        // The cash account is whatever CarregaParametrosEmpresa loaded for company 0001. The
        // expected cash rows show it as account 0001.
        m_emissao.ContaCaixaDocumento = sarvel::Param.Codigo_Conta_Caixa;
        m_emissao.NumeracaoControlada = true;
        m_emissao.DocumentoEscolhido = u"NOTAFISCAL"_s;
        // Every emission field is set again on each call, so repeated registrations in one test
        // start alike. A false return means the whole registration was refused, as in the failure
        // and foreign-key tests.
        return m_emissao.FinalizaNota();
    }

    // The rows these postings write, without the claimed numbers and the stamps, sorted.
    QString postagens()
    {
        // Snapshot of the posting tables without launch numbers, entry dates and inclusion stamps.
        // A re-registration that draws fresh numbers or runs at another time can then compare
        // equal to the first one.
        return sarveltest::retratoDe(m_dm->sessao(),
                                     {u"N_VENDAS.DUPC"_s, u"N_VENDAS.DUPNF"_s, u"N_VENDAS.DUPI"_s, u"N_CTAREC.DUPLIC"_s,
                                      u"N_CTAPAG.TITULOS"_s, u"N_CTACOR.MOVCONT"_s, u"N_CTACOR.SALDCONT"_s,
                                      u"N_CHEQREC.CHEQUEC"_s, u"N_CHEQREC.CHEQUEI"_s, u"N_VENDAS.NUMERODP"_s},
                                     {u"Numero do Lancamento"_s, u"Data de Entrada"_s, u"Data_Inclusao"_s,
                                      u"Hora_Inclusao"_s});
    }

    // The scrap purchase: destination 009 (goods in), 120,00 in cash and two notes.
    void criaCompraSucata()
    {
        // Reuses the sale header, switched to destination 009 with stock movement "E" and a note
        // value of 120 = 20 cash + 50 + 50. The tests expect a cash payment of 20 and two payable
        // titles, and no receivables.
        QVariantMap cab = cabecalho();
        cab.insert(u"Codigo da Destinacao"_s, u"009"_s);
        cab.insert(u"Descricao da Destinacao"_s, u"COMPRA SUCATA"_s);
        cab.insert(u"Tipo Movimento Estoque"_s, u"E"_s);
        cab.insert(u"Valor Nota Fiscal"_s, 120.0);
        criaVenda(cab, {parcela(u"01"_s, QDate(2021, 3, 15), 20.0, u"DN"_s),
                        parcela(u"02"_s, QDate(2021, 4, 14), 50.0, u"NP"_s),
                        parcela(u"03"_s, QDate(2021, 5, 14), 50.0, u"NP"_s)});
    }

    // Every row of the tables, sorted, numbers and stamps included.
    QString retrato(const QStringList& tabelas) { return sarveltest::retratoDe(m_dm->sessao(), tabelas); }

    // Registers again after `dano`, expecting the refusal `mensagem` (as shown); the tables
    // `intactas` keep every row.
    void recusa(const QString& dano, const QString& mensagem, const QStringList& intactas)
    {
        // The damage is applied before the snapshot. The comparison after the second registration
        // then shows that the refusing kind of records kept the damaged rows instead of being
        // reversed.
        executa(dano);
        const QString antes = retrato(intactas);
        // The dialog titled "Mensagens" is matched on the message's first line and answered with
        // Ok. The full multi-line text is checked afterwards against the shown messages.
        this->m_script.expect(u"Mensagens"_s, mensagem.section(u'\n', 0, 0)).press(u"&Ok"_s);
        // A refusal of one kind of record does not fail the registration: FinalizaNota still
        // returns true and rewrites the other kinds.
        ASSERT_TRUE(registra());
        EXPECT_EQ(retrato(intactas), antes);
        EXPECT_TRUE(this->mostradas().contains(mensagem)) << this->mostradas().join(u"\n--\n"_s).toStdString();
    }

    // One emission object per test. registra refills its fields on each call, but
    // GeraDuplicataDestino is set only in SetUp and can be changed by the emission itself.
    TEmissaoDocumento m_emissao;
};

// Tables a receivables refusal must leave untouched. The invoice, its note link and its bills are
// included alongside the titles.
const QStringList TabelasReceber{u"N_VENDAS.DUPC"_s, u"N_VENDAS.DUPNF"_s, u"N_VENDAS.DUPI"_s, u"N_CTAREC.DUPLIC"_s};
// Every table a registration reads or writes. The failure and foreign-key tests compare snapshots
// of all of them to prove nothing was written.
const QStringList TodasAsTabelas{u"N_VENDAS.FATURAC"_s, u"N_VENDAS.NOTAC"_s,  u"N_VENDAS.NOTAI"_s,
                                 u"N_VENDAS.NOTAV"_s,   u"N_VENDAS.NOTAIC"_s, u"N_VENDAS.NUMERODP"_s,
                                 u"N_VENDAS.DUPC"_s,    u"N_VENDAS.DUPNF"_s,  u"N_VENDAS.DUPI"_s,
                                 u"N_CTAREC.DUPLIC"_s,  u"N_CTAPAG.TITULOS"_s, u"N_CTACOR.MOVCONT"_s,
                                 u"N_CTACOR.SALDCONT"_s, u"N_CHEQREC.CHEQUEC"_s, u"N_CHEQREC.CHEQUEI"_s};

// A suite of cases, each on both engines.
template <class Caso>
class LancamentosCasos : public LancamentosBase<::testing::TestWithParam<std::tuple<Motor, Caso>>>
{
protected:
    // The engine is the first element of the parameter tuple, and the case is the second.
    Motor motor() const override { return std::get<0>(this->GetParam()); }
    const Caso& caso() const { return std::get<1>(this->GetParam()); }
};

// Prefixes a case name with its engine, e.g. "Sqlite_Saturday" or "Firebird_NF2A", so each case ×
// engine pair gets its own test name.
template <class Caso>
std::string comMotor(const ::testing::TestParamInfo<std::tuple<Motor, Caso>>& info, const std::string& nome)
{
    return std::string(std::get<0>(info.param) == Motor::Sqlite ? "Sqlite_" : "Firebird_") + nome;
}

// Both engines.
class LancamentosTest : public LancamentosBase<::testing::TestWithParam<Motor>>
{
protected:
    // GetParam is valid only inside a value-parameterized test, so motor() first checks the
    // current test info. Without a running parameterized test it answers SQLite.
    Motor motor() const override
    {
        const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        return teste != nullptr && teste->value_param() != nullptr ? GetParam() : Motor::Sqlite;
    }
};

// ---------------------------------------------------------------------------------------------
// The demo sale: cash down payment, a cheque and a 30-day note.

TEST_P(LancamentosTest, SaleWithCashChequeAndNoteWritesEveryRowColumnByColumn)
{
    // The demo sale registered once, then checked row by row in each posting table.
    criaVenda(cabecalho(), parcelasDemo());
    ASSERT_TRUE(registra());

    // The invoice's series is "1" while the note's is M-1: the bill series follows the note code's
    // rule, which LancamentosCodigo tests. "Pedido Cliente" joins the note's code and number.
    const QVariantMap dupc = um(u"SELECT * FROM N_VENDAS.DUPC"_s);
    confere(u"DUPC"_s, dupc,
            junta(Carimbo,
                  {{u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Numero do Documento"_s, Nota},
                   {u"Serie do Documento"_s, u"1"_s},
                   {u"Codigo do Documento"_s, u"DUP"_s},
                   {u"Tipo do Documento"_s, u"DUP"_s},
                   {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                   {u"Data de Emissao"_s, u"2021-03-15"_s},
                   {u"Tipo"_s, u"C"_s},
                   {u"Codigo"_s, u"0002"_s},
                   {u"Nome Fantasia EmitDest"_s, u"GABRIEL COSTA"_s},
                   {u"Razao Social Fatura"_s, u"GABRIEL COSTA SOUZA"_s},
                   {u"Endereco Fatura"_s, u"RUA DAS FLORES, 10"_s},
                   {u"Bairro Fatura"_s, u"CENTRO"_s},
                   {u"CEP Fatura"_s, u"13170-000"_s},
                   {u"Cidade Fatura"_s, u"SUMARE"_s},
                   {u"UF Fatura"_s, u"SP"_s},
                   {u"CGC Fatura"_s, u"123.456.789-09"_s},
                   {u"IE Fatura"_s, u"ISENTO"_s},
                   {u"Endereco de Cobranca"_s, u"CAIXA POSTAL 77"_s},
                   {u"Bairro de Cobranca"_s, u"CENTRO"_s},
                   {u"CEP de Cobranca"_s, u"13170-970"_s},
                   {u"Cidade de Cobranca"_s, u"SUMARE"_s},
                   {u"UF de Cobranca"_s, u"SP"_s},
                   {u"Numero do Pedido"_s, u"000055"_s},
                   {u"Pedido Cliente"_s, u"NF1/001234"_s},
                   {u"Codigo da Destinacao"_s, u"001"_s},
                   {u"Descricao da Destinacao"_s, u"VENDA"_s},
                   {u"Codigo do Representante"_s, u"0002"_s},
                   {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                   {u"Comissao do Representante"_s, N(2)},
                   {u"Valor Nota Fiscal"_s, N(180)},
                   {u"Codigo da Conta"_s, u"0001"_s},
                   {u"Descricao da Conta"_s, u"CAIXA LOJA MATRIZ"_s},
                   {u"Duplicata Emitida"_s, u"S"_s},
                   {u"Boleta Emitida"_s, u"S"_s},
                   {u"Cta Receber Atualizado"_s, u"S"_s},
                   {u"Carne Emitido"_s, u"S"_s},
                   {u"Sistema Gerador"_s, u"BA"_s},
                   {u"Tipo Docto Gerador"_s, u"NF1"_s},
                   {u"Numero Docto Gerador"_s, Nota}}));

    // The link row ties invoice 001234 to the note with its own series M-1 and code NF1, unlike
    // the invoice's DUP code and series 1.
    confere(u"DUPNF"_s, um(u"SELECT * FROM N_VENDAS.DUPNF"_s),
            {{u"Codigo da Empresa"_s, u"0001"_s},
             {u"Numero do Documento"_s, Nota},
             {u"Serie do Documento"_s, u"1"_s},
             {u"Sequencia"_s, u"01"_s},
             {u"Numero da Nota"_s, Nota},
             {u"Serie da Nota"_s, u"M-1"_s},
             {u"Valor da Nota Fiscal"_s, N(180)},
             {u"Codigo do Documento"_s, u"NF1"_s},
             {u"Tipo do Documento"_s, u"NF1"_s}});

    // One bill: its order is empty.
    confere(u"DUPI"_s, um(u"SELECT * FROM N_VENDAS.DUPI"_s),
            {{u"Codigo da Empresa"_s, u"0001"_s},
             {u"Numero do Documento"_s, Nota},
             {u"Serie do Documento"_s, u"1"_s},
             {u"Ordem do Documento"_s, u""_s},
             {u"Valor Duplicata"_s, N(100)},
             {u"Data Vencimento"_s, u"2021-04-14"_s},
             {u"Taxa de Juros"_s, N(2)},
             {u"Tipo Taxa de Juros"_s, u"M"_s},
             {u"NDias Taxa de Juros"_s, N(30)},
             {u"Valor da Comissao"_s, N(2)},
             {u"Codigo_Sacado"_s, u"0002"_s},
             {u"Codigo da Conta"_s, u"0001"_s},
             {u"Sequencia Gerador Nota"_s, u"03"_s},
             {u"Forma de Pagamento"_s, u"NP"_s}});

    // The demo holds titles 000001 to 000006: the note's title is the next one.
    confere(u"DUPLIC"_s, um(u"SELECT * FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s),
            tituloEsperado({{u"Numero do Documento"_s, Nota},
                            {u"Codigo do Destinatario"_s, u"0002"_s},
                            {u"Nome Fantasia EmitDest"_s, u"GABRIEL COSTA"_s},
                            {u"Razao Social"_s, u"GABRIEL COSTA SOUZA"_s},
                            {u"Tipo do Lancamento"_s, u"E"_s},
                            {u"Descricao do Lancamento"_s, u"CARTEIRA"_s},
                            {u"Sequencia Gerador"_s, u"03"_s},
                            {u"Documento Referente"_s, u"NF1/001234-03"_s},
                            {u"Valor do Documento"_s, N(100)},
                            {u"Saldo do Documento"_s, N(100)},
                            {u"Tipo do Pagamento"_s, u"NP"_s},
                            {u"Descricao Tipo Pagamento"_s, u"NOTA PROMISSORIA"_s},
                            {u"Codigo da Conta"_s, u"0001"_s},
                            {u"Descricao da Conta"_s, u"CAIXA LOJA MATRIZ"_s},
                            {u"Observacoes"_s, u"NF1/001234 * VENDA"_s},
                            {u"Codigo Plano_Conta"_s, u"3.1.01.002"_s},
                            {u"Descricao Plano_Conta"_s, u"VENDAS DE MERCADORIAS A PRAZO"_s}}));

    // The cash entry holds the down payment and the cheque.
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Valor\" FROM N_CTACOR.MOVCONT WHERE \"Sistema Gerador\" = 'BA'"_s)
                         .value(u"Valor"_s).toDouble(), 80.0);

    // The demo holds launch 1: the note's cheques are launch 2, an integer key.
    const QVariantMap chequeC = um(u"SELECT * FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL'"_s);
    // The launch key must come back as a number. A text key would still compare equal to N(2)
    // through comoTexto in some cases, so its type is checked on its own.
    EXPECT_TRUE(ehNumero(chequeC.value(u"Numero do Lancamento"_s)));
    confere(u"CHEQUEC"_s, chequeC,
            junta(Carimbo,
                  {{u"Numero do Lancamento"_s, N(2)},
                   {u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Codigo"_s, u"0002"_s},
                   {u"Razao Social"_s, u"GABRIEL COSTA SOUZA"_s},
                   {u"Codigo do Representante"_s, u"0002"_s},
                   {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                   {u"Data de Entrada"_s, u"2021-03-15"_s},
                   {u"Observacao do Lancamento"_s, u"REF. 0001/NF1/001234"_s},
                   {u"Valor Total"_s, N(30)},
                   {u"Sistema Gerador"_s, u"SL"_s},
                   {u"Tipo Docto Gerador"_s, u"NF1"_s},
                   {u"Numero Docto Gerador"_s, Nota},
                   {u"Serie Docto Gerador"_s, u"M-1"_s}}));
    confere(u"CHEQUEI"_s, um(u"SELECT * FROM N_CHEQREC.CHEQUEI WHERE \"Numero do Lancamento\" = 2"_s),
            junta(Carimbo,
                  {{u"Numero do Lancamento"_s, N(2)},
                   {u"Sequencia do Cheque"_s, N(2)},
                   {u"Codigo_Banco"_s, u"001"_s},
                   {u"Agencia"_s, u"3344"_s},
                   {u"Numero_Conta"_s, u"0102030"_s},
                   {u"Numero_Cheque"_s, u"850010"_s},
                   {u"CPF"_s, u"123.456.789-09"_s},
                   {u"Tipo_Emitente"_s, u"FISICA"_s},
                   {u"Titular_Cheque"_s, u"GABRIEL COSTA SOUZA"_s},
                   {u"Cidade"_s, u"SUMARE"_s},
                   {u"UF"_s, u"SP"_s},
                   {u"Data Vencimento"_s, u"2021-03-15"_s},
                   {u"Valor"_s, N(30)},
                   {u"Observacao do Cheque"_s, u"CHEQUE DO CLIENTE"_s},
                   {u"Sistema Origem"_s, u"SL"_s},
                   {u"Tipo do Documento"_s, u"NF1"_s},
                   {u"Numero do Documento"_s, Nota},
                   {u"Situacao"_s, u"EM ABERTO"_s},
                   {u"Codigo_Cliente"_s, u"0002"_s},
                   {u"Data_Entrada"_s, u"2021-03-15"_s},
                   {u"Codigo CMC7"_s, u"<00133448<0180850010>001020300004:"_s},
                   {u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Codigo da Conta"_s, u"0001"_s}}));
    // A sale writes no payable titles.
    EXPECT_EQ(conta(u"N_CTAPAG.TITULOS"_s), 0);
}

// ---------------------------------------------------------------------------------------------
// Bills, letters and receipt dates.

TEST_P(LancamentosTest, ThreeBillsAreLetteredAThroughCAndTitlesCarryTheLetter)
{
    // Three promissory notes of 60 each, due 30, 60 and 90 days after emission, give three bills.
    criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 4, 14), 60.0, u"NP"_s),
                            parcela(u"02"_s, QDate(2021, 5, 14), 60.0, u"NP"_s),
                            parcela(u"03"_s, QDate(2021, 6, 14), 60.0, u"NP"_s)});
    ASSERT_TRUE(registra());
    const QList<QVariantMap> dupi = linhas(u"SELECT \"Ordem do Documento\", \"Sequencia Gerador Nota\" FROM N_VENDAS.DUPI "
                                           u"ORDER BY \"Ordem do Documento\""_s);
    ASSERT_EQ(dupi.size(), 3);
    // With more than one bill, each is lettered by position. The letter becomes the title's
    // suffix, e.g. "001234/B".
    EXPECT_EQ(dupi[0].value(u"Ordem do Documento"_s).toString(), u"A"_s);
    EXPECT_EQ(dupi[1].value(u"Ordem do Documento"_s).toString(), u"B"_s);
    EXPECT_EQ(dupi[2].value(u"Ordem do Documento"_s).toString(), u"C"_s);
    const QList<QVariantMap> titulos =
        linhas(u"SELECT \"Numero do Documento\", \"Documento Referente\", \"Sequencia Gerador\" FROM N_CTAREC.DUPLIC "
               u"WHERE \"Sistema Gerador\" = 'BA' ORDER BY \"Numero do Lancamento\""_s);
    ASSERT_EQ(titulos.size(), 3);
    const QStringList numeros{u"001234/A"_s, u"001234/B"_s, u"001234/C"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(titulos[i].value(u"Numero do Documento"_s).toString(), numeros[i]);
        // The reference carries the instalment sequence padded to two digits. The literal "0%1"
        // builds "-01" to "-03" for i = 0..2.
        EXPECT_EQ(titulos[i].value(u"Documento Referente"_s).toString(), u"NF1/001234-0%1"_s.arg(i + 1));
    }
}

// One due-date case: `nome` names the test, `vencimento` is the instalment's due date, and
// `aReceber` is the receipt date the title must carry.
struct CasoData
{
    const char* nome;
    QDate vencimento;
    QDate aReceber;
};

class LancamentosData : public LancamentosCasos<CasoData>
{
};

TEST_P(LancamentosData, ReceiptAndPaymentDatesMoveOffWeekendsAndHolidays)
{
    const CasoData& caso = this->caso();
    // Three holidays: a midweek one with 1 day to receive, a Saturday with 3 days and a Saturday
    // with 0 days. The cases with those names rely on them.
    insere(u"N_CADASTRO.FERIADOS"_s, {{u"Data do Feriado"_s, QDate(2021, 4, 21)}, {u"Dias a Receber"_s, 1}});
    insere(u"N_CADASTRO.FERIADOS"_s, {{u"Data do Feriado"_s, QDate(2021, 4, 3)}, {u"Dias a Receber"_s, 3}});
    insere(u"N_CADASTRO.FERIADOS"_s, {{u"Data do Feriado"_s, QDate(2021, 4, 10)}, {u"Dias a Receber"_s, 0}});
    // A single promissory note, so exactly one "BA" title is read back.
    criaVenda(cabecalho(), {parcela(u"01"_s, caso.vencimento, 100.0, u"NP"_s)});
    ASSERT_TRUE(registra());
    const QVariantMap titulo = um(u"SELECT \"Data de Vencimento\", \"Data a Receber\" FROM N_CTAREC.DUPLIC "
                                  u"WHERE \"Sistema Gerador\" = 'BA'"_s);
    // The due date is stored unchanged; only "Data a Receber" moves.
    EXPECT_EQ(comoTexto(titulo.value(u"Data de Vencimento"_s)), caso.vencimento.toString(Qt::ISODate));
    EXPECT_EQ(comoTexto(titulo.value(u"Data a Receber"_s)), caso.aReceber.toString(Qt::ISODate));
    // The shared rule, as the payable titles use it.
    EXPECT_EQ(sarvel::lancamentos::DataAReceber(caso.vencimento), caso.aReceber);
}

// A Saturday moves 2 days to the Monday and a Sunday 1 day. A weekday that is not a holiday stays.
// A midweek holiday with 1 day moves to the Thursday. The Saturday holiday with 3 days lands on
// the Tuesday instead of the Monday.
const CasoData casosData[] = {
    {"Saturday", QDate(2021, 3, 20), QDate(2021, 3, 22)},
    {"Sunday", QDate(2021, 3, 21), QDate(2021, 3, 22)},
    {"Monday", QDate(2021, 3, 22), QDate(2021, 3, 22)},
    {"Wednesday", QDate(2021, 4, 14), QDate(2021, 4, 14)},
    {"HolidayWednesday", QDate(2021, 4, 21), QDate(2021, 4, 22)},
    // A holiday with its own days replaces the weekend's shift; with 0 days the weekend's holds.
    {"HolidaySaturday", QDate(2021, 4, 3), QDate(2021, 4, 6)},
    {"HolidayWithoutDays", QDate(2021, 4, 10), QDate(2021, 4, 12)},
};

// Every date case × both engines, named by engine and case.
INSTANTIATE_TEST_SUITE_P(Casos, LancamentosData, ::testing::Combine(sarveltest::motores(), ::testing::ValuesIn(casosData)),
                         [](const ::testing::TestParamInfo<std::tuple<Motor, CasoData>>& info) {
                             return comMotor(info, std::get<1>(info.param).nome);
                         });

// ---------------------------------------------------------------------------------------------
// Bill code and series by the note's code.

struct CasoCodigo
{
    // The note's code and series passed to registra. The next three fields are the code, type and
    // series expected on the invoice and the title.
    const char* codigoNota;
    const char* serieNota;
    const char* codigo;
    const char* tipo;   // "" none
    const char* serie;
};

class LancamentosCodigo : public LancamentosCasos<CasoCodigo>
{
};

TEST_P(LancamentosCodigo, BillsTakeTheCodeAndSeriesOfTheNotesCode)
{
    const CasoCodigo& caso = this->caso();
    criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 4, 14), 100.0, u"NP"_s)});
    // The note's code and series replace the NF1 / M-1 defaults, and the note number stays the
    // same.
    ASSERT_TRUE(registra(QString::fromLatin1(caso.codigoNota), QString::fromLatin1(caso.serieNota)));
    const QVariantMap dupc = um(u"SELECT \"Codigo do Documento\", \"Tipo do Documento\", \"Serie do Documento\" "
                                u"FROM N_VENDAS.DUPC"_s);
    EXPECT_EQ(dupc.value(u"Codigo do Documento"_s).toString(), QString::fromLatin1(caso.codigo));
    // QVariant::toString gives an empty string for a null, so an expected "" accepts both an empty
    // and a null "Tipo do Documento".
    EXPECT_EQ(dupc.value(u"Tipo do Documento"_s).toString(), QString::fromLatin1(caso.tipo));
    EXPECT_EQ(dupc.value(u"Serie do Documento"_s).toString(), QString::fromLatin1(caso.serie));
    const QVariantMap titulo = um(u"SELECT \"Codigo do Documento\", \"Serie do Documento\", \"Tipo Docto Gerador\" "
                                  u"FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s);
    EXPECT_EQ(titulo.value(u"Codigo do Documento"_s).toString(), QString::fromLatin1(caso.codigo));
    EXPECT_EQ(titulo.value(u"Serie do Documento"_s).toString(), QString::fromLatin1(caso.serie));
    // Whatever the bill code becomes, the title keeps the note's own code as its generator type.
    EXPECT_EQ(titulo.value(u"Tipo Docto Gerador"_s).toString(), QString::fromLatin1(caso.codigoNota));
}

// NF1 bills as DUP, type DUP, series 1. NF2 and NF2A bill as DPS1 with series DPS1, and NFS2 as
// DPS2. RO uses the register's own entry. An unlisted code such as XYZ keeps its code and takes
// the note's series 9.
const CasoCodigo casosCodigo[] = {
    {"NF1", "M-1", "DUP", "DUP", "1"},
    {"NF2", "2", "DPS1", "", "DPS1"},
    {"NF2A", "2", "DPS1", "", "DPS1"},
    {"NFS2", "S2", "DPS2", "", "DPS2"},
    // The demo's register gives the romaneio's bills their own series.
    {"RO", "1", "RO", "ROM", "RO"},
    {"XYZ", "9", "XYZ", "", "9"},
};

INSTANTIATE_TEST_SUITE_P(Casos, LancamentosCodigo, ::testing::Combine(sarveltest::motores(), ::testing::ValuesIn(casosCodigo)),
                         [](const ::testing::TestParamInfo<std::tuple<Motor, CasoCodigo>>& info) {
                             // Cases are named by the note code, which is unique in the table.
                             return comMotor(info, std::get<1>(info.param).codigoNota);
                         });

// ---------------------------------------------------------------------------------------------
// Cards, negative balance, qualifying instalments.

TEST_P(LancamentosTest, DebitCardDueOnTheEmissionDayBillsTheAdministratorNetOfItsFee)
{
    // Two debit-card instalments of the card named ELO. The first falls on the emission day and
    // the second 30 days later.
    criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 3, 15), 100.0, u"CD"_s, {{u"Nome do Cartao"_s, u"ELO"_s}}),
                            parcela(u"02"_s, QDate(2021, 4, 14), 123.45, u"CD"_s, {{u"Nome do Cartao"_s, u"ELO"_s}})});
    ASSERT_TRUE(registra());
    const QList<QVariantMap> dupi = linhas(u"SELECT * FROM N_VENDAS.DUPI ORDER BY \"Ordem do Documento\""_s);
    ASSERT_EQ(dupi.size(), 2);
    // The bill is drawn on the card administrator 9203 and account 0003, not on the client and the
    // cash account.
    EXPECT_EQ(dupi[0].value(u"Codigo_Sacado"_s).toString(), u"9203"_s);
    EXPECT_EQ(dupi[0].value(u"Codigo da Conta"_s).toString(), u"0003"_s);
    // 100 - 100 x 3,2 % and 123,45 - 3,9504: the fee is not cut to cents.
    EXPECT_NEAR(dupi[0].value(u"Valor Duplicata"_s).toDouble(), 96.8, 1e-9);
    EXPECT_NEAR(dupi[1].value(u"Valor Duplicata"_s).toDouble(), 119.4996, 1e-9);
    // Both bills fall due 30 days after emission, including the first instalment that was due on
    // the emission day.
    EXPECT_EQ(comoTexto(dupi[0].value(u"Data Vencimento"_s)), u"2021-04-14"_s);
    EXPECT_EQ(comoTexto(dupi[1].value(u"Data Vencimento"_s)), u"2021-04-14"_s);

    const QVariantMap titulo = um(u"SELECT * FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA' "
                                  u"AND \"Sequencia Gerador\" = '01'"_s);
    confere(u"DUPLIC cartão"_s, titulo,
            tituloEsperado({{u"Numero do Documento"_s, u"001234/A"_s},
                            {u"Codigo do Destinatario"_s, u"9203"_s},
                            {u"Nome Fantasia EmitDest"_s, u"GETNET"_s},
                            {u"Razao Social"_s, u"GETNET ADMINISTRADORA DE CARTOES S.A."_s},
                            {u"Tipo do Lancamento"_s, u"G"_s},
                            {u"Descricao do Lancamento"_s, u"CARTAO CRED/DEB"_s},
                            {u"Sequencia Gerador"_s, u"01"_s},
                            {u"Documento Referente"_s, u"NF1/001234-01"_s},
                            {u"Valor do Documento"_s, N(96.8)},
                            {u"Saldo do Documento"_s, N(96.8)},
                            {u"Tipo do Pagamento"_s, u"CD"_s},
                            {u"Descricao Tipo Pagamento"_s, u"CARTAO DE DEBITO"_s},
                            {u"Codigo da Conta"_s, u"0003"_s},
                            {u"Descricao da Conta"_s, u"BANCO DO BRASIL C/C 12345-6"_s},
                            {u"Observacoes"_s, u"GABRIEL COSTA SOUZA * NF1/001234, Vr: 100,00"_s},
                            {u"Codigo Plano_Conta"_s, u"1.1.03.002"_s},
                            {u"Descricao Plano_Conta"_s, u"CARTOES DE DEBITO A RECEBER"_s}}));
    const QVariantMap segundo = um(u"SELECT \"Observacoes\", \"Valor do Documento\" FROM N_CTAREC.DUPLIC "
                                   u"WHERE \"Sistema Gerador\" = 'BA' AND \"Sequencia Gerador\" = '02'"_s);
    // The note text names the gross instalment 123,45 with a decimal comma, while the title's
    // value is the net 119.4996.
    EXPECT_EQ(segundo.value(u"Observacoes"_s).toString(), u"GABRIEL COSTA SOUZA * NF1/001234, Vr: 123,45"_s);
    EXPECT_NEAR(segundo.value(u"Valor do Documento"_s).toDouble(), 119.4996, 1e-9);
}

TEST_P(LancamentosTest, NegativeDebitCreditBillsItsAbsoluteValue)
{
    QVariantMap cab = cabecalho();
    // A debit/credit value of -40 on the header. The invoice and its note link are expected to
    // carry 40, its absolute value, instead of the header's 180.
    cab.insert(u"Valor DebitoCredito"_s, -40.0);
    criaVenda(cab, {parcela(u"01"_s, QDate(2021, 4, 14), 40.0, u"NP"_s)});
    ASSERT_TRUE(registra());
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Valor Nota Fiscal\" FROM N_VENDAS.DUPC"_s).value(u"Valor Nota Fiscal"_s).toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Valor da Nota Fiscal\" FROM N_VENDAS.DUPNF"_s).value(u"Valor da Nota Fiscal"_s).toDouble(),
                     40.0);
}

TEST_P(LancamentosTest, CashOnTheEmissionDayIsNoBillUnlessCashIsBilledToo)
{
    // Cash on the emission day, a promissory note on the emission day, and a DP instalment 30 days
    // later. Only the two non-cash ones become bills, and the first bill is sequence 02.
    criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 3, 15), 50.0, u"DN"_s),
                            parcela(u"02"_s, QDate(2021, 3, 15), 20.0, u"NP"_s),
                            parcela(u"03"_s, QDate(2021, 4, 14), 110.0, u"DP"_s)});
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"N_VENDAS.DUPI"_s), 2);
    EXPECT_EQ(linhas(u"SELECT \"Sequencia Gerador Nota\" FROM N_VENDAS.DUPI ORDER BY \"Ordem do Documento\""_s)
                  .value(0).value(u"Sequencia Gerador Nota"_s).toString(),
              u"02"_s);

    // With cash billing switched on, registering again gives three bills and three titles. The
    // earlier two are replaced, not added to.
    sarvel::Param.Gera_Duplicatas_AVista = u"S"_s;
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"N_VENDAS.DUPI"_s), 3);
    EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 3);
}

// ---------------------------------------------------------------------------------------------
// Purchase side.

TEST_P(LancamentosTest, ScrapPurchasePostsThePaymentAndThePayableTitles)
{
    criaCompraSucata();
    ASSERT_TRUE(registra());
    // A purchase (stock movement "E") writes no receivables and no invoice.
    EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 0);
    EXPECT_EQ(conta(u"N_VENDAS.DUPC"_s), 0);

    // The cash payment of 20 is an outgoing ("S") movement of operation 06. The drawn launch
    // number is ignored.
    confere(u"MOVCONT"_s, um(u"SELECT * FROM N_CTACOR.MOVCONT WHERE \"Tipo do Lancamento\" = 'A'"_s),
            junta(Carimbo,
                  {{u"Codigo da Conta"_s, u"0001"_s},
                   {u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                   {u"Tipo da Conta"_s, u"D"_s},
                   {u"Descricao da Conta"_s, u"CAIXA LOJA MATRIZ"_s},
                   {u"Tipo de Operacao"_s, u"06"_s},
                   {u"Descricao Operacao"_s, u"PAGTO C/ DINHEIRO"_s},
                   {u"Tipo Movimento"_s, u"S"_s},
                   {u"Data"_s, u"2021-03-15"_s},
                   {u"Data Competencia"_s, u"2021-03-15"_s},
                   {u"Valor"_s, N(20)},
                   {u"Codigo do Documento"_s, u"NF1"_s},
                   {u"Tipo do Documento"_s, u"NF1"_s},
                   {u"Numero do Documento"_s, Nota},
                   {u"Descricao do Historico"_s, u"PAG. NF1 001234 VENCTO COMO ENTRADA"_s},
                   {u"Tipo"_s, u"F"_s},
                   {u"Codigo do EmitDest"_s, u"0002"_s},
                   {u"Nome Fantasia EmitDest"_s, u"GABRIEL COSTA"_s},
                   {u"Tipo do Lancamento"_s, u"A"_s},
                   {u"Descricao do Lancamento"_s, u"COMPRAS A VISTA"_s},
                   {u"Sistema Gerador"_s, u"BA"_s},
                   {u"Empresa Gerador"_s, u"0001"_s},
                   {u"Codigo Plano_Conta"_s, u"****"_s}}),
            {u"Numero do Lancamento"_s});
    // A payment lowers the month's "Entradas".
    confere(u"SALDCONT"_s, um(u"SELECT * FROM N_CTACOR.SALDCONT"_s),
            {{u"Codigo da Conta"_s, u"0001"_s},
             {u"Ano Referencia"_s, u"2021"_s},
             {u"Mes Referencia"_s, u"03"_s},
             {u"Entradas"_s, N(-20)}});
    // The note is flagged as exported to cash once its payment is posted.
    EXPECT_EQ(um(u"SELECT \"Exportado_Caixa\" FROM N_VENDAS.NOTAC"_s).value(u"Exportado_Caixa"_s).toString(), u"S"_s);

    // Ordered by launch number, so the title of sequence 2 comes before that of sequence 3.
    const QList<QVariantMap> titulos = linhas(u"SELECT * FROM N_CTAPAG.TITULOS ORDER BY \"Numero do Lancamento\""_s);
    ASSERT_EQ(titulos.size(), 2);
    // The payable titles are lettered "/A" and "/B" by position, while their reference carries the
    // unpadded sequence ("-2", "-3"). The receivables pad it ("-03").
    const QVariantMap primeiro =
        junta(Carimbo,
              {{u"Numero do Lancamento"_s, u"000001"_s},
               {u"Codigo da Conta"_s, u"0001"_s},
               {u"Descricao da Conta"_s, u"CAIXA LOJA MATRIZ"_s},
               {u"Codigo da Empresa"_s, u"0001"_s},
               {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
               {u"Codigo do Documento"_s, u"NF1"_s},
               {u"Numero do Documento"_s, u"001234/A"_s},
               {u"Codigo do Emitente"_s, u"0002"_s},
               {u"Tipo"_s, u"C"_s},
               {u"Razao Social"_s, u"GABRIEL COSTA SOUZA"_s},
               {u"Nome Fantasia EmitDest"_s, u"GABRIEL COSTA"_s},
               {u"Data de Emissao"_s, u"2021-03-15"_s},
               {u"Data de Vencimento"_s, u"2021-04-14"_s},
               {u"Data a Pagar"_s, u"2021-04-14"_s},
               {u"Data Competencia"_s, u"2021-03-15"_s},
               {u"Data de Entrada"_s, u"2021-03-15"_s},
               {u"Sistema Gerador"_s, u"BA"_s},
               {u"Lancamento Gerador"_s, Nota},
               {u"Sequencia Gerador"_s, N(2)},
               {u"Documento Referente"_s, u"NF1/001234-2"_s},
               {u"Valor do Documento"_s, N(50)},
               {u"Saldo do Documento"_s, N(50)},
               {u"Observacoes"_s, u"NF1/001234 * COMPRA SUCATA"_s},
               {u"Codigo Plano_Conta"_s, u"****"_s},
               {u"Tipo do Pagamento"_s, u"NP"_s},
               {u"Descricao Tipo Pagamento"_s, u"NOTA PROMISSORIA"_s},
               {u"Tipo do Lancamento"_s, u"C"_s},
               {u"Descricao do Lancamento"_s, u"FORNECEDORES"_s},
               {u"Tipo do Documento"_s, u"NF1"_s},
               {u"Serie do Documento"_s, u"M-1"_s}});
    confere(u"TITULOS A"_s, titulos[0], primeiro);
    EXPECT_EQ(titulos[1].value(u"Numero do Documento"_s).toString(), u"001234/B"_s);
    EXPECT_EQ(titulos[1].value(u"Documento Referente"_s).toString(), u"NF1/001234-3"_s);
    EXPECT_EQ(comoTexto(titulos[1].value(u"Data a Pagar"_s)), u"2021-05-14"_s);
}

TEST_P(LancamentosTest, PayableTitleOfACreditExchangeIsOtherPayments)
{
    criaCompraSucata();
    // Turns the 30-day instalment into a credit exchange ("TC") and drops the other note. What
    // remains is the cash payment and a single payable title.
    executa(u"UPDATE N_VENDAS.FATURAV SET \"Forma de Pagamento\" = 'TC' WHERE \"Sequencia\" = '03'"_s);
    executa(u"DELETE FROM N_VENDAS.FATURAV WHERE \"Sequencia\" = '02'"_s);
    ASSERT_TRUE(registra());
    const QVariantMap titulo = um(u"SELECT * FROM N_CTAPAG.TITULOS"_s);
    // A lone title carries the note's number alone.
    EXPECT_EQ(titulo.value(u"Numero do Documento"_s).toString(), Nota);
    // A credit exchange posts as "E" / OUTROS PAGAMENTOS instead of the "C" / FORNECEDORES of a
    // promissory note.
    EXPECT_EQ(titulo.value(u"Tipo do Lancamento"_s).toString(), u"E"_s);
    EXPECT_EQ(titulo.value(u"Descricao do Lancamento"_s).toString(), u"OUTROS PAGAMENTOS"_s);
}

// ---------------------------------------------------------------------------------------------
// Idempotence: two and three registrations give the rows of one.

TEST_P(LancamentosTest, RegisteringAgainGivesTheRowsOfOneRegistration)
{
    QList<QVariantMap> parcelas = parcelasDemo();
    // Adds an emission-day debit card and a cheque due later to the demo sale. After one
    // registration the test expects three "BA" titles and two "SL" cheques.
    parcelas << parcela(u"04"_s, QDate(2021, 3, 15), 40.0, u"CD"_s, {{u"Nome do Cartao"_s, u"ELO"_s}})
             << parcela(u"05"_s, QDate(2021, 5, 14), 25.0, u"CH"_s, cheque(u"850011"_s));
    criaVenda(cabecalho(), parcelas);
    ASSERT_TRUE(registra());
    const QString uma = postagens();
    EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 3);
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Sistema Origem\" = 'SL'"_s), 2);
    // The second and third registrations must reproduce the first one's snapshot exactly, apart
    // from the drawn numbers and stamps that postagens leaves out.
    for (int vez = 2; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        EXPECT_EQ(postagens(), uma) << vez;
    }
    // Both cheques sit in one launch: 30 + 25 = 55.
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Valor Total\" FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL'"_s)
                         .value(u"Valor Total"_s).toDouble(), 55.0);
}

// The firm's other programs keep records under the same document key: a title of the receivables
// program ("CR", 77,00), one of the payables program ("CP", 55,00) and a cheque launch of the cheque
// program (its generator columns and its "REF. " text naming the note). A registration and two
// re-emissions reverse only this system's records ("BA" titles, "SL" launches): the others stay
// as they were, and this system's own come out as one registration.
TEST_P(LancamentosTest, OtherProgramsRecordsOfTheDocumentAreKept)
{
    criaVenda(cabecalho(), parcelasDemo());
    insere(u"N_CTAREC.DUPLIC"_s, {{u"Numero do Lancamento"_s, u"900001"_s}, {u"Codigo da Empresa"_s, u"0001"_s},
                                  {u"Codigo do Documento"_s, u"NF1"_s}, {u"Numero do Documento"_s, Nota},
                                  {u"Tipo Docto Gerador"_s, u"NF1"_s}, {u"Numero Docto Gerador"_s, Nota},
                                  {u"Sequencia Gerador"_s, u"01"_s}, {u"Sistema Gerador"_s, u"CR"_s},
                                  {u"Tipo do Lancamento"_s, u"E"_s}, {u"Codigo da Conta"_s, u"0001"_s},
                                  {u"Valor do Documento"_s, 77.0}, {u"Saldo do Documento"_s, 77.0}});
    insere(u"N_CTAPAG.TITULOS"_s, {{u"Numero do Lancamento"_s, u"900001"_s}, {u"Codigo da Empresa"_s, u"0001"_s},
                                   {u"Codigo do Documento"_s, u"NF1"_s}, {u"Numero do Documento"_s, Nota},
                                   {u"Lancamento Gerador"_s, Nota}, {u"Sequencia Gerador"_s, 1},
                                   {u"Sistema Gerador"_s, u"CP"_s}, {u"Valor do Documento"_s, 55.0},
                                   {u"Saldo do Documento"_s, 55.0}});
    const QString referencia = u"REF. 0001/NF1/"_s + Nota;
    // A cheque launch of another program that names the note through both its generator columns
    // and its "REF. " text, with one open cheque.
    insere(u"N_CHEQREC.CHEQUEC"_s, {{u"Numero do Lancamento"_s, 900}, {u"Codigo da Empresa"_s, u"0001"_s},
                                    {u"Tipo Docto Gerador"_s, u"NF1"_s}, {u"Numero Docto Gerador"_s, Nota},
                                    {u"Sistema Gerador"_s, u"CQ"_s}, {u"Observacao do Lancamento"_s, referencia},
                                    {u"Valor Total"_s, 12.0}});
    insere(u"N_CHEQREC.CHEQUEI"_s, {{u"Numero do Lancamento"_s, 900}, {u"Sequencia do Cheque"_s, 1},
                                    {u"Situacao"_s, u"EM ABERTO"_s}, {u"Sistema Origem"_s, u"CQ"_s},
                                    {u"Valor"_s, 12.0}});
    // A second foreign launch that names the note only by its "REF. " text, with no items. Its
    // "CQ" mark is what keeps it.
    insere(u"N_CHEQREC.CHEQUEC"_s, {{u"Numero do Lancamento"_s, 901}, {u"Codigo da Empresa"_s, u"0001"_s},
                                    {u"Sistema Gerador"_s, u"CQ"_s}, {u"Observacao do Lancamento"_s, referencia},
                                    {u"Valor Total"_s, 0.0}});
    // Rows whose generator is neither this system's "BA" titles nor its "SL" launches.
    const QString alheios = u"\"Sistema Gerador\" NOT IN ('BA', 'SL')"_s;
    // Run after each registration. It checks that the foreign receivable, payable and two launches
    // keep their count and values, and that this system's own records appear once.
    const auto conferirOutros = [&](int vez) {
        SCOPED_TRACE(vez);
        const QList<QVariantMap> receber = linhas(
            u"SELECT \"Numero do Lancamento\", \"Valor do Documento\" FROM N_CTAREC.DUPLIC WHERE "_s + alheios
            + u" AND \"Numero Docto Gerador\" = '"_s + Nota + u"'"_s);
        ASSERT_EQ(receber.size(), 1);
        EXPECT_EQ(receber[0].value(u"Numero do Lancamento"_s).toString(), u"900001"_s);
        EXPECT_DOUBLE_EQ(receber[0].value(u"Valor do Documento"_s).toDouble(), 77.0);
        const QList<QVariantMap> pagar = linhas(
            u"SELECT \"Numero do Lancamento\", \"Valor do Documento\" FROM N_CTAPAG.TITULOS WHERE "_s + alheios
            + u" AND \"Lancamento Gerador\" = '"_s + Nota + u"'"_s);
        ASSERT_EQ(pagar.size(), 1);
        EXPECT_DOUBLE_EQ(pagar[0].value(u"Valor do Documento"_s).toDouble(), 55.0);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEC"_s, u"\"Numero do Lancamento\" IN (900, 901)"_s), 2);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Numero do Lancamento\" = 900"_s), 1);
        // This system's own: the NP title (the down payment and the cheque are paid on the spot)
        // and one launch with its cheque.
        EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
        EXPECT_EQ(conta(u"N_CTAPAG.TITULOS"_s, u"\"Sistema Gerador\" = 'BA'"_s), 0);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEC"_s, u"\"Sistema Gerador\" = 'SL'"_s), 1);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Sistema Origem\" = 'SL'"_s), 1);
    };
    // Three registrations in a row. Each must leave the foreign records as inserted and this
    // system's records at one registration's count.
    for (int vez = 1; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        conferirOutros(vez);
    }
}

// The receivables program's invoice 000100 (mark "CR") groups this note among others (its DUPNF
// row names the note): a registration and two re-emissions leave it and its link whole, and
// reverse this system's own invoice 001234 each time (one invoice, one bill, one title).
TEST_P(LancamentosTest, AnotherProgramsInvoiceListingTheNoteIsKeptAndOursReplaced)
{
    criaVenda(cabecalho(), parcelasDemo());
    // Another program's invoice 000100 of 900, marked "CR", whose link row names this note. The
    // receivables side must not treat it as this system's invoice to reverse.
    insere(u"N_VENDAS.DUPC"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000100"_s},
                                {u"Serie do Documento"_s, u"1"_s}, {u"Codigo do Documento"_s, u"DUP"_s},
                                {u"Sistema Gerador"_s, u"CR"_s}, {u"Valor Nota Fiscal"_s, 900.0}});
    insere(u"N_VENDAS.DUPNF"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000100"_s},
                                 {u"Serie do Documento"_s, u"1"_s}, {u"Sequencia"_s, u"01"_s},
                                 {u"Numero da Nota"_s, Nota}, {u"Serie da Nota"_s, u"M-1"_s},
                                 {u"Codigo do Documento"_s, u"NF1"_s}, {u"Tipo do Documento"_s, u"NF1"_s},
                                 {u"Valor da Nota Fiscal"_s, 180.0}});
    insere(u"N_VENDAS.DUPI"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000100"_s},
                                {u"Serie do Documento"_s, u"1"_s}, {u"Ordem do Documento"_s, u"A"_s},
                                {u"Valor Duplicata"_s, 900.0}});
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_TRUE(registra());
        // The foreign invoice, its link and its bill survive each pass. This system's invoice
        // 001234 exists once with one link, one bill and one title.
        EXPECT_EQ(conta(u"N_VENDAS.DUPC"_s, u"\"Numero do Documento\" = '000100' AND \"Sistema Gerador\" = 'CR'"_s), 1);
        EXPECT_EQ(conta(u"N_VENDAS.DUPNF"_s, u"\"Numero do Documento\" = '000100'"_s), 1);
        EXPECT_EQ(conta(u"N_VENDAS.DUPI"_s, u"\"Numero do Documento\" = '000100'"_s), 1);
        EXPECT_EQ(conta(u"N_VENDAS.DUPC"_s, u"\"Numero do Documento\" = '001234' AND \"Sistema Gerador\" = 'BA'"_s), 1);
        EXPECT_EQ(conta(u"N_VENDAS.DUPNF"_s, u"\"Numero do Documento\" = '001234'"_s), 1);
        EXPECT_EQ(conta(u"N_VENDAS.DUPI"_s, u"\"Numero do Documento\" = '001234'"_s), 1);
        EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
    }
}

TEST_P(LancamentosTest, RegisteringAScrapPurchaseAgainKeepsTheMonthTotal)
{
    // A purchase registered three times must produce the same snapshot each time.
    criaCompraSucata();
    ASSERT_TRUE(registra());
    const QString uma = postagens();
    for (int vez = 2; vez <= 3; ++vez) {
        ASSERT_TRUE(registra()) << vez;
        EXPECT_EQ(postagens(), uma) << vez;
    }
    // The month's "Entradas" stays at -20 rather than -40 or -60, so each re-registration reverses
    // the earlier payment before posting it again.
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT"_s).value(u"Entradas"_s).toDouble(), -20.0);
    EXPECT_EQ(conta(u"N_CTAPAG.TITULOS"_s), 2);
}

// ---------------------------------------------------------------------------------------------
// Refusals: the message, that kind untouched (the invoice included), the rest rewritten.

TEST_P(LancamentosTest, SettledTitleFreezesTheReceivablesAndTheirInvoice)
{
    criaVenda(cabecalho(), parcelasDemo());
    ASSERT_TRUE(registra());
    // The title's launch number, kept so the test can show it is not redrawn after the refusal.
    const QString lancamento = um(u"SELECT \"Numero do Lancamento\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s)
                                   .value(u"Numero do Lancamento"_s).toString();
    // A balance of 60 against a value of 100 marks a partial settlement.
    recusa(u"UPDATE N_CTAREC.DUPLIC SET \"Saldo do Documento\" = 60 WHERE \"Sistema Gerador\" = 'BA'"_s,
           u"O estorno ou atualização no Contas a Receber,\nReferente a este documento: 0001/NF1/001234\n"
           u"não foi efetuado, pois já teve baixa(s) !\nVerificar o documento  0001 / DUP / 001234 /  no Contas a Receber!"_s,
           TabelasReceber);
    // The settled title keeps its launch number: it was neither reversed nor posted again.
    EXPECT_EQ(um(u"SELECT \"Numero do Lancamento\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s)
                  .value(u"Numero do Lancamento"_s).toString(), lancamento);
    // The cash entry and the cheques were rewritten.
    EXPECT_EQ(conta(u"N_CTACOR.MOVCONT"_s), 1);
    // The month balance is 80 = 50 cash + 30 cheque, so the rewritten cash entry replaced the
    // first one instead of adding to it.
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT"_s).value(u"Entradas"_s).toDouble(), 80.0);
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEC"_s, u"\"Sistema Gerador\" = 'SL'"_s), 1);
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Sistema Origem\" = 'SL'"_s), 1);
}

TEST_P(LancamentosTest, TitleInABankAccountRefusesTheReversal)
{
    criaVenda(cabecalho(), parcelasDemo());
    ASSERT_TRUE(registra());
    // Moving the title to account 0003 puts it in a bank and blocks its reversal.
    recusa(u"UPDATE N_CTAREC.DUPLIC SET \"Codigo da Conta\" = '0003' WHERE \"Sistema Gerador\" = 'BA'"_s,
           u"O estorno ou atualização no Contas a Receber,\nReferente a este documento: 0001/NF1/001234\n"
           u"não será efetuado, pois a CONTA do Título já está em Banco !\n"
           u"Verificar o documento  0001 / DUP / 001234 /  no Contas a Receber!"_s,
           TabelasReceber);
}

TEST_P(LancamentosTest, TitleMovedOutOfItsPortfolioRefusesTheReversal)
{
    criaVenda(cabecalho(), parcelasDemo());
    ASSERT_TRUE(registra());
    // Changing the title's launch type from the "E" it was posted with to "B" counts as leaving
    // its portfolio.
    recusa(u"UPDATE N_CTAREC.DUPLIC SET \"Tipo do Lancamento\" = 'B' WHERE \"Sistema Gerador\" = 'BA'"_s,
           u"O estorno ou atualização no Contas a Receber,\nReferente a este documento: 0001/NF1/001234\n"
           u"não será efetuado, pois a CARTEIRA do Título já foi alterada !\n"
           u"Verificar o documento  0001 / DUP / 001234 /  no Contas a Receber!"_s,
           TabelasReceber);
}

TEST_P(LancamentosTest, SettledPayableFreezesThePayables)
{
    criaCompraSucata();
    ASSERT_TRUE(registra());
    // Settling the second payable title freezes the payables. The message names that title's code
    // and lettered number.
    recusa(u"UPDATE N_CTAPAG.TITULOS SET \"Saldo do Documento\" = 0 WHERE \"Numero do Documento\" = '001234/B'"_s,
           u"O estorno ou atualização no Contas a Pagar,\nReferente a este documento: 0001/NF1/001234\n"
           u"não foi efetuado, pois já teve baixa(s) !\nVerificar o documento  0001 / NF1 / 001234/B /  no Contas a Pagar!"_s,
           {u"N_CTAPAG.TITULOS"_s});
    // The cash side was rewritten: one payment row and the same -20 in the month.
    EXPECT_EQ(conta(u"N_CTACOR.MOVCONT"_s, u"\"Tipo do Lancamento\" = 'A'"_s), 1);
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT"_s).value(u"Entradas"_s).toDouble(), -20.0);
}

TEST_P(LancamentosTest, ChequeNoLongerOpenFreezesTheCheques)
{
    criaVenda(cabecalho(), parcelasDemo());
    ASSERT_TRUE(registra());
    // Any cheque of the launch that is no longer "EM ABERTO" blocks reversing the launch. Both
    // cheque tables are kept as they are.
    recusa(u"UPDATE N_CHEQREC.CHEQUEI SET \"Situacao\" = 'LIQUIDADO' WHERE \"Numero do Lancamento\" = 2"_s,
           u"Já xistem cheques liquidados p/ esta Nota.\nOs Cheques não podem ser estornados\n"
           u"Verificar no Lançamento de Cheques !\nLançamento: 2  CH: REF. 0001/NF"_s,
           {u"N_CHEQREC.CHEQUEC"_s, u"N_CHEQREC.CHEQUEI"_s});
    // The receivables were rewritten (a new title number).
    EXPECT_EQ(um(u"SELECT \"Numero do Lancamento\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s)
                  .value(u"Numero do Lancamento"_s).toString(), u"000007"_s);
    // One title after the rewrite, so the earlier title was reversed before the new one was
    // posted.
    EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
}

TEST_P(LancamentosTest, LaunchNamedOnlyByItsReferenceTextIsReplaced)
{
    criaVenda(cabecalho(), parcelasDemo());
    // A launch with no generator mark, found only by its "REF. " text naming this note, with one
    // open cheque. The registration is expected to remove it and post its own.
    insere(u"N_CHEQREC.CHEQUEC"_s, {{u"Numero do Lancamento"_s, 9},
                                    {u"Codigo da Empresa"_s, u"0001"_s},
                                    {u"Observacao do Lancamento"_s, u"REF. 0001/NF1/001234"_s},
                                    {u"Valor Total"_s, 30.0}});
    insere(u"N_CHEQREC.CHEQUEI"_s, {{u"Numero do Lancamento"_s, 9},
                                    {u"Sequencia do Cheque"_s, 2},
                                    {u"Situacao"_s, u"EM ABERTO"_s},
                                    {u"Valor"_s, 30.0}});
    ASSERT_TRUE(registra());
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEC"_s, u"\"Numero do Lancamento\" = 9"_s), 0);
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Numero do Lancamento\" = 9"_s), 0);
    // The earlier launch is gone before the new one draws its number: the highest is the demo's 1.
    EXPECT_EQ(um(u"SELECT \"Numero do Lancamento\" FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL'"_s)
                  .value(u"Numero do Lancamento"_s).toInt(), 2);
}

// The launch key is a number: after launch 9 comes 10 (the six-character code sequence would
// read "9" as its last code and move on to letters).
TEST_P(LancamentosTest, ChequeLaunchAfterNineIsTen)
{
    criaVenda(cabecalho(), parcelasDemo());
    // Launch 9 names another note, so it stays. Its number is still the highest, so the new launch
    // draws 10.
    insere(u"N_CHEQREC.CHEQUEC"_s, {{u"Numero do Lancamento"_s, 9},
                                    {u"Codigo da Empresa"_s, u"0001"_s},
                                    {u"Observacao do Lancamento"_s, u"REF. 0001/NF1/000999"_s},
                                    {u"Valor Total"_s, 10.0}});
    ASSERT_TRUE(registra());
    EXPECT_EQ(um(u"SELECT \"Numero do Lancamento\" FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL'"_s)
                  .value(u"Numero do Lancamento"_s).toInt(), 10);
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Numero do Lancamento\" = 10"_s), 1);
}

TEST_P(LancamentosTest, ChequeWithoutNumberGetsNoLaunch)
{
    // A cheque instalment whose row has no cheque number column at all. The empty QString given to
    // cheque() is discarded by the remove.
    QVariantMap semNumero = cheque(QString());
    semNumero.remove(u"Numero_Cheque"_s);
    criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 3, 15), 80.0, u"CH"_s, semNumero),
                            parcela(u"02"_s, QDate(2021, 4, 14), 100.0, u"NP"_s)});
    ASSERT_TRUE(registra());
    // Without a cheque number no launch is written.
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEC"_s, u"\"Sistema Gerador\" = 'SL'"_s), 0);
}

TEST_P(LancamentosTest, MissingBillCounterLeavesTheNoteWithoutReceivables)
{
    // "D" asks for bill numbers from the N_VENDAS.NUMERODP counter, and this test leaves the
    // counter without a row for DUP.
    sarvel::Param.Gera_Duplicatas_Numero = u"D"_s;
    criaVenda(cabecalho(), parcelasDemo());
    // Matched on the first line. The full two-line text is checked after the registration.
    this->esperaMensagem(u"Controle da numeração para duplicatas DUP não informado!"_s);
    ASSERT_TRUE(registra());
    EXPECT_TRUE(this->mostradas().contains(u"Controle da numeração para duplicatas DUP não informado!\nDuplicatas não foram geradas!"_s));
    // The emission switches its own bill generation off, which is why no invoice or title follows.
    EXPECT_EQ(m_emissao.GeraDuplicataDestino, u"N"_s);
    EXPECT_EQ(conta(u"N_VENDAS.DUPC"_s), 0);
    EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 0);
    // The cash entry came before, the cheques come whatever the titles do.
    EXPECT_EQ(conta(u"N_CTACOR.MOVCONT"_s), 1);
    EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEC"_s, u"\"Sistema Gerador\" = 'SL'"_s), 1);
}

TEST_P(LancamentosTest, BillCounterNumbersTheInvoiceAndAdvancesOnEveryRegistration)
{
    // Counter numbering with a row for DUP, series 1, holding 41 as the next number.
    sarvel::Param.Gera_Duplicatas_Numero = u"D"_s;
    insere(u"N_VENDAS.NUMERODP"_s, {{u"Codigo da Empresa"_s, u"0001"_s},
                                    {u"Codigo do Documento"_s, u"DUP"_s},
                                    {u"Tipo do Documento"_s, u"DUP"_s},
                                    {u"Serie do Documento"_s, u"1"_s},
                                    {u"Proximo Numero"_s, 41}});
    criaVenda(cabecalho(), parcelasDemo());
    ASSERT_TRUE(registra());
    // The counter's 41 is padded to six digits.
    EXPECT_EQ(um(u"SELECT \"Numero do Documento\" FROM N_VENDAS.DUPC"_s).value(u"Numero do Documento"_s).toString(),
              u"000041"_s);
    // With a single bill the title carries the invoice number with no letter.
    EXPECT_EQ(um(u"SELECT \"Numero do Documento\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s)
                  .value(u"Numero do Documento"_s).toString(), u"000041"_s);
    // The earlier invoice is found through its note link and replaced under the next number.
    ASSERT_TRUE(registra());
    EXPECT_EQ(um(u"SELECT \"Numero do Documento\" FROM N_VENDAS.DUPC"_s).value(u"Numero do Documento"_s).toString(),
              u"000042"_s);
    EXPECT_EQ(conta(u"N_VENDAS.DUPNF"_s), 1);
    EXPECT_EQ(conta(u"N_VENDAS.DUPI"_s), 1);
    // The counter moved 41 → 42 on the first registration and 42 → 43 on the second, so each
    // registration consumes one number.
    EXPECT_EQ(um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERODP WHERE \"Codigo da Empresa\" = '0001' "
                 u"AND \"Codigo do Documento\" = 'DUP'"_s).value(u"Proximo Numero"_s).toInt(), 43);
}

TEST_P(LancamentosTest, CardWithoutAdministratorIsBilledWithoutOne)
{
    // A credit card instalment whose card name has no parameters. The test expects the message to
    // be shown twice.
    criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 4, 14), 100.0, u"CT"_s, {{u"Nome do Cartao"_s, u"XPTO"_s}})});
    this->esperaMensagem(u"Cartão: XPTO parametros não cadastrado !"_s);
    this->esperaMensagem(u"Cartão: XPTO parametros não cadastrado !"_s);
    ASSERT_TRUE(registra());
    const QVariantMap dupi = um(u"SELECT * FROM N_VENDAS.DUPI"_s);
    // The bill is written, but with no drawee, no account and no value.
    EXPECT_TRUE(dupi.value(u"Codigo_Sacado"_s).isNull());
    EXPECT_TRUE(dupi.value(u"Codigo da Conta"_s).isNull());
    EXPECT_TRUE(dupi.value(u"Valor Duplicata"_s).isNull());
    // A title is still posted for the bill.
    EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
}

// A bill key that another note holds fails the registration: never bills under another invoice.
TEST_P(LancamentosTest, BillKeyOfAnotherNoteFailsTheRegistrationWhole)
{
    criaVenda(cabecalho(), parcelasDemo());
    // An invoice under the key this note would use (company 0001, number 001234, series 1) that
    // belongs to a romaneio document RO 000777.
    insere(u"N_VENDAS.DUPC"_s, {{u"Codigo da Empresa"_s, u"0001"_s},
                                {u"Numero do Documento"_s, Nota},
                                {u"Serie do Documento"_s, u"1"_s},
                                {u"Codigo do Documento"_s, u"DUP"_s},
                                {u"Sistema Gerador"_s, u"BA"_s},
                                {u"Tipo Docto Gerador"_s, u"RO"_s},
                                {u"Numero Docto Gerador"_s, u"000777"_s}});
    const QString antes = retrato(TodasAsTabelas);
    // Refused with the document that holds the key, before any bill is written.
    this->m_script.expect(u"Mensagens"_s, u"A fatura de duplicatas 0001/001234/1 já pertence ao documento RO/000777."_s)
        .press(u"&Ok"_s);
    // After the key message, the emission reports that the note was not registered.
    this->esperaMensagem(TEmissaoDocumento::MensagemNaoRegistrada);
    // The registration fails and every table matches the snapshot, so nothing was written.
    EXPECT_FALSE(registra());
    EXPECT_EQ(retrato(TodasAsTabelas), antes);
}

// Every LancamentosTest case on both engines, named by engine.
INSTANTIATE_TEST_SUITE_P(Motores, LancamentosTest, sarveltest::motores(), sarveltest::nomeMotor);


// ---------------------------------------------------------------------------------------------
// The installations' variants.

// What a variant's check reads: a column of the one row of a statement, and a count.
struct Leitura
{
    // `valor` returns a column of the single row of a statement as comoTexto text, and `quantos`
    // counts a table's rows under an optional condition.
    std::function<QString(const QString&, const QString&)> valor;
    std::function<int(const QString&, const QString&)> quantos;
};

struct CasoVariante
{
    const char* instalacao;
    bool compra;  // the scrap purchase, else a sale with cheques, a note and a card
    // Checks one installation's result. It reads only through the Leitura it is given, since the
    // case table is static and has no fixture.
    std::function<void(const Leitura&)> confere;
};

class LancamentosVariante : public LancamentosCasos<CasoVariante>
{
};

TEST_P(LancamentosVariante, PostsAsTheInstallationAsks)
{
    const CasoVariante& caso = this->caso();
    // The installation code in Sys.Codigo_Cliente is what selects the variant behaviour being
    // checked.
    sarvel::Sys.Codigo_Cliente = QString::fromLatin1(caso.instalacao);
    if (caso.compra) {
        criaCompraSucata();
    } else {
        // A cheque, a promissory note and a VISA credit card due 30 days after emission, plus a
        // "CP" instalment with a cheque 60 days after. That is 40 + 50 + 60 + 30 = 180.
        criaVenda(cabecalho(), {parcela(u"01"_s, QDate(2021, 4, 14), 40.0, u"CH"_s, cheque(u"850020"_s)),
                                parcela(u"02"_s, QDate(2021, 4, 14), 50.0, u"NP"_s),
                                parcela(u"03"_s, QDate(2021, 4, 14), 60.0, u"CT"_s, {{u"Nome do Cartao"_s, u"VISA"_s}}),
                                parcela(u"04"_s, QDate(2021, 5, 14), 30.0, u"CP"_s, cheque(u"850021"_s))});
    }
    ASSERT_TRUE(registra());
    Leitura l;
    // The lambdas capture `this` so the case table can use the fixture's helpers. `valor` goes
    // through um, so a multi-row result also records a failure.
    l.valor = [this](const QString& sql, const QString& coluna) { return comoTexto(um(sql).value(coluna)); };
    l.quantos = [this](const QString& tabela, const QString& onde) { return conta(tabela, onde); };
    caso.confere(l);
}

// Ledger-plan code of the purchase's cash payment row.
const QString PlanoCaixa = u"SELECT \"Codigo Plano_Conta\" FROM N_CTACOR.MOVCONT WHERE \"Tipo do Lancamento\" = 'A'"_s;
const QString RazaoCaixa = u"SELECT \"Razao Social\" FROM N_CTACOR.MOVCONT WHERE \"Tipo do Lancamento\" = 'A'"_s;
// Ledger-plan code of the payable title of the purchase's sequence 2.
const QString PlanoTitulo = u"SELECT \"Codigo Plano_Conta\" FROM N_CTAPAG.TITULOS WHERE \"Sequencia Gerador\" = 2"_s;

// Two "0000" rows share a code and differ only in `compra`, which the test name's suffix keeps
// apart.
const CasoVariante casosVariante[] = {
    {"0000", false,
     [](const Leitura& t) {
         // Every instalment is due later: four bills, four titles.
         EXPECT_EQ(t.quantos(u"N_VENDAS.DUPI"_s, {}), 4);
         // With the default installation every instalment of the sale, cheques included, gives a
         // bill and a title.
         EXPECT_EQ(t.quantos(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 4);
         // comoTexto renders a null as "<null>": the default installation leaves the commission
         // rate empty.
         EXPECT_EQ(t.valor(u"SELECT \"Taxa Comissao\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA' AND \"Sequencia Gerador\" = '02'"_s,
                         u"Taxa Comissao"_s), u"<null>"_s);
     }},
    {"7320", false,
     [](const Leitura& t) {
         // The cheque forms never bill; a credit card bills but gets no title.
         EXPECT_EQ(t.quantos(u"N_VENDAS.DUPI"_s, {}), 2);
         // The second bill is the credit card's sequence 03, so the card is lettered after the
         // note.
         EXPECT_EQ(t.valor(u"SELECT \"Sequencia Gerador Nota\" FROM N_VENDAS.DUPI WHERE \"Ordem do Documento\" = 'B'"_s,
                         u"Sequencia Gerador Nota"_s), u"03"_s);
         EXPECT_EQ(t.quantos(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
         EXPECT_EQ(t.valor(u"SELECT \"Numero do Documento\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA'"_s,
                         u"Numero do Documento"_s), u"001234/A"_s);
     }},
    {"7341", false,
     [](const Leitura& t) {
         // This installation fills the commission rate with the instalment's 2.
         EXPECT_EQ(t.valor(u"SELECT \"Taxa Comissao\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA' AND \"Sequencia Gerador\" = '02'"_s,
                         u"Taxa Comissao"_s), u"2"_s);
     }},
    {"0000", true,
     [](const Leitura& t) {
         // Default purchase: placeholder "****" plan codes on both the cash payment and the title,
         // and no company name on the cash row.
         EXPECT_EQ(t.valor(PlanoCaixa, u"Codigo Plano_Conta"_s), u"****"_s);
         EXPECT_EQ(t.valor(RazaoCaixa, u"Razao Social"_s), u"<null>"_s);
         EXPECT_EQ(t.valor(PlanoTitulo, u"Codigo Plano_Conta"_s), u"****"_s);
     }},
    {"7327", true,
     [](const Leitura& t) {
         // This installation adds the supplier's company name to the cash payment.
         EXPECT_EQ(t.valor(RazaoCaixa, u"Razao Social"_s), u"GABRIEL COSTA SOUZA"_s);
         EXPECT_EQ(t.valor(PlanoCaixa, u"Codigo Plano_Conta"_s), u"****"_s);
     }},
    {"7339", true,
     [](const Leitura& t) {
         // This installation posts both the payment and the title to plan 2.2.01.01.004.
         EXPECT_EQ(t.valor(PlanoCaixa, u"Codigo Plano_Conta"_s), u"2.2.01.01.004"_s);
         EXPECT_EQ(t.valor(PlanoTitulo, u"Codigo Plano_Conta"_s), u"2.2.01.01.004"_s);
     }},
    {"7343", true,
     [](const Leitura& t) {
         // This installation uses the plan only on the title, and the cash payment keeps "****".
         EXPECT_EQ(t.valor(PlanoCaixa, u"Codigo Plano_Conta"_s), u"****"_s);
         EXPECT_EQ(t.valor(PlanoTitulo, u"Codigo Plano_Conta"_s), u"2.2.01.01.004"_s);
     }},
};

INSTANTIATE_TEST_SUITE_P(Casos, LancamentosVariante,
                         ::testing::Combine(sarveltest::motores(), ::testing::ValuesIn(casosVariante)),
                         [](const ::testing::TestParamInfo<std::tuple<Motor, CasoVariante>>& info) {
                             const CasoVariante& caso = std::get<1>(info.param);
                             // E.g. "Firebird_0000_compra", so both "0000" cases get distinct
                             // names.
                             return comMotor(info, std::string(caso.instalacao) + (caso.compra ? "_compra" : "_venda"));
                         });

// ---------------------------------------------------------------------------------------------
// Failures: an engine error at any write of these postings rolls the whole registration back.

struct CasoFalha
{
    // `alias` is the schema that qualifies the trigger name, and `tabela` and `evento` choose the
    // write to break.
    const char* alias;
    const char* tabela;
    const char* evento;
    bool reemissao;  // injected on the second registration
    // Scrap purchase when true, the demo sale otherwise.
    bool compra;
};

class LancamentosFalha : public LancamentosBase<::testing::TestWithParam<CasoFalha>>
{
};

TEST_P(LancamentosFalha, RollsEverythingBackAndARetryWritesTheWholeRegistration)
{
    const CasoFalha& caso = GetParam();
    // The counter case needs counter numbering and a counter row for the registration to update.
    if (QString::fromLatin1(caso.tabela) == u"NUMERODP"_s) {
        sarvel::Param.Gera_Duplicatas_Numero = u"D"_s;
        insere(u"N_VENDAS.NUMERODP"_s, {{u"Codigo da Empresa"_s, u"0001"_s},
                                        {u"Codigo do Documento"_s, u"DUP"_s},
                                        {u"Proximo Numero"_s, 41}});
    }
    if (caso.compra) {
        criaCompraSucata();
    } else {
        criaVenda(cabecalho(), parcelasDemo());
    }
    // Re-emission cases register once first, so the DELETE triggers fire while the earlier
    // postings are being reversed.
    if (caso.reemissao) {
        ASSERT_TRUE(registra());
    }
    // Snapshot taken before the trigger exists. In re-emission cases it includes the first
    // registration's rows.
    const QString antes = retrato(TodasAsTabelas);
    const QString gatilho = u"falha_%1_%2"_s.arg(QString::fromLatin1(caso.tabela), QString::fromLatin1(caso.evento));
    // SQLite trigger syntax. The trigger aborts the chosen statement before it runs, with the
    // message "falha injetada".
    executa(u"CREATE TRIGGER %1.%2 BEFORE %3 ON \"%4\" BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"_s.arg(
        QString::fromLatin1(caso.alias), gatilho, QString::fromLatin1(caso.evento), QString::fromLatin1(caso.tabela)));
    // The engine error is shown in a dialog whose text is not checked, answered with Ok.
    m_script.expect(u"Mensagens"_s).press(u"&Ok"_s);
    esperaMensagem(TEmissaoDocumento::MensagemNaoRegistrada);
    EXPECT_FALSE(registra());
    // The failed registration leaves no transaction open on the session.
    EXPECT_FALSE(m_dm->sessao().inTransaction());
    // All tables match the snapshot, so the writes that came before the failing one were rolled
    // back too.
    EXPECT_EQ(retrato(TodasAsTabelas), antes);

    // With the trigger gone, a retry on the same session must write a complete registration.
    executa(u"DROP TRIGGER %1.%2"_s.arg(QString::fromLatin1(caso.alias), gatilho));
    ASSERT_TRUE(registra());
    if (caso.compra) {
        // The purchase gives two payable titles and a month balance of -20, with nothing doubled
        // from the failed try.
        EXPECT_EQ(conta(u"N_CTAPAG.TITULOS"_s), 2);
        EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT"_s).value(u"Entradas"_s).toDouble(), -20.0);
    } else {
        // The sale gives one invoice, one bill, one title and one "SL" cheque in a launch of 30.
        EXPECT_EQ(conta(u"N_VENDAS.DUPC"_s), 1);
        EXPECT_EQ(conta(u"N_VENDAS.DUPI"_s), 1);
        EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Sistema Origem\" = 'SL'"_s), 1);
        EXPECT_DOUBLE_EQ(um(u"SELECT \"Valor Total\" FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL'"_s)
                             .value(u"Valor Total"_s).toDouble(), 30.0);
    }
}

// Sale cases break each insert and update of the invoice, title, counter and cheque tables. The
// deletes only happen on re-emission, so those cases set `reemissao`. Purchase cases do the same
// for cash, month balance and payables.
const CasoFalha casosFalha[] = {
    {"N_VENDAS", "DUPC", "INSERT", false, false},
    {"N_VENDAS", "DUPNF", "INSERT", false, false},
    {"N_VENDAS", "DUPI", "INSERT", false, false},
    {"N_CTAREC", "DUPLIC", "INSERT", false, false},
    {"N_CTAREC", "DUPLIC", "UPDATE", false, false},
    {"N_VENDAS", "NUMERODP", "UPDATE", false, false},
    {"N_CHEQREC", "CHEQUEC", "INSERT", false, false},
    {"N_CHEQREC", "CHEQUEC", "UPDATE", false, false},
    {"N_CHEQREC", "CHEQUEI", "INSERT", false, false},
    {"N_CTAREC", "DUPLIC", "DELETE", true, false},
    {"N_VENDAS", "DUPI", "DELETE", true, false},
    {"N_VENDAS", "DUPNF", "DELETE", true, false},
    {"N_VENDAS", "DUPC", "DELETE", true, false},
    {"N_CHEQREC", "CHEQUEI", "DELETE", true, false},
    {"N_CHEQREC", "CHEQUEC", "DELETE", true, false},
    {"N_CTACOR", "MOVCONT", "INSERT", false, true},
    {"N_CTACOR", "MOVCONT", "UPDATE", false, true},
    {"N_CTACOR", "SALDCONT", "INSERT", false, true},
    {"N_CTAPAG", "TITULOS", "INSERT", false, true},
    {"N_CTAPAG", "TITULOS", "UPDATE", false, true},
    {"N_CTACOR", "MOVCONT", "DELETE", true, true},
    {"N_CTACOR", "SALDCONT", "UPDATE", true, true},
    {"N_CTAPAG", "TITULOS", "DELETE", true, true},
};

INSTANTIATE_TEST_SUITE_P(Escritas, LancamentosFalha, ::testing::ValuesIn(casosFalha),
                         [](const ::testing::TestParamInfo<CasoFalha>& info) {
                             // E.g. "DUPLIC_DELETE_reemissao". Each table and event pair appears
                             // once, so the names are unique.
                             return std::string(info.param.tabela) + "_" + info.param.evento
                                 + (info.param.reemissao ? "_reemissao" : "");
                         });


// ---------------------------------------------------------------------------------------------
// A station killed in the middle of these postings: the next session sees the tree as before,
// or the whole registration.

constexpr const char* VarArvore = "TOLM_TESTE_LANCAMENTOS_ARVORE";
// Environment variables through which the parent passes the child its drive folder and the point
// where it must halt.
constexpr const char* VarPonto = "TOLM_TESTE_LANCAMENTOS_PONTO";

// Prints the marker the parent waits for and then sleeps for ever. The process never finishes its
// registration by itself and waits to be killed.
[[noreturn]] void paraAqui()
{
    std::printf("PRONTO\n");
    // Flushed so the marker reaches the parent's pipe before the child blocks. A buffered marker
    // would leave the parent waiting until its timeout.
    std::fflush(stdout);
    for (;;) {
        QThread::sleep(1);
    }
}

class LancamentosEstacao : public LancamentosBase<::testing::Test>
{
};

// Runs only as the child of NextSessionSeesTheTreeBeforeOrTheWholeRegistration. In a normal run
// the variable is empty and the test skips.
TEST_F(LancamentosEstacao, EstacaoQueMorreProcessoFilho)
{
    const QString drives = qEnvironmentVariable(VarArvore);
    if (drives.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    const QString ponto = qEnvironmentVariable(VarPonto);
    // Drops the fixture's own connection and reconnects through drive X, mapped to the parent's
    // folder. The child then registers the sale the parent wrote.
    m_dm.reset();
    os::setDriveMapFolder(drives);
    m_dm = std::make_unique<sarvel::TDM_Cupom>();
    m_dm->ConectaSessao(os::driveRoot(u'X'));
    // The same parameter setup as SetUp, repeated because it belongs to the fresh data module.
    sarvel::Param = sarvel::TParametrosBalcao();
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    sarvel::Param.Gera_Fatura_Igual_OF = u"S"_s;
    db::Table& c = *m_dm->FaturaC;
    c.open();
    ASSERT_TRUE(c.locate(u"Numero da OF"_s, Venda));
    // Each point hooks afterPost of one table, so the child halts right after the first row of
    // that kind is posted, mid-registration. "depois" has no hook and halts after registra
    // returns.
    if (ponto == u"titulo"_s) {
        m_dm->Duplic->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"cheque"_s) {
        m_dm->ChequeI->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"fatura"_s) {
        m_dm->Dupi->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"pagar"_s) {
        m_dm->Titulos->afterPost += [](db::DataSet&) { paraAqui(); };
    }
    ASSERT_TRUE(registra());
    // Reached only for "depois", or when the hooked table got no row.
    paraAqui();
}

class LancamentosEstacaoMorta : public LancamentosBase<::testing::TestWithParam<const char*>>
{
};

TEST_P(LancamentosEstacaoMorta, NextSessionSeesTheTreeBeforeOrTheWholeRegistration)
{
    const QString ponto = QString::fromLatin1(GetParam());
    if (ponto == u"pagar"_s) {
        criaCompraSucata();
    } else {
        criaVenda(cabecalho(), parcelasDemo());
    }
    // Snapshot before the child runs, compared once the child is killed.
    const QString antes = retrato(TodasAsTabelas);

    // Temporary folder for the child's TMPDIR, removed once the child is dead.
    auto temporaria = std::make_unique<QTemporaryDir>();
    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    testsupport::pastasDoFilho(env, pastasDoFilho);
    // The child works on this fixture's own drive tree, so its writes land where this process
    // reads afterwards.
    env.insert(QString::fromLatin1(VarArvore), m_dir.path() + u"/drives"_s);
    env.insert(QString::fromLatin1(VarPonto), ponto);
    env.insert(u"TMPDIR"_s, temporaria->path());
    // Offscreen platform so the child needs no display for its message dialogs.
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    filho.setProcessEnvironment(env);
    // Runs this same test binary, filtered to the child test.
    filho.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=LancamentosEstacao.EstacaoQueMorreProcessoFilho"_s});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    // Reads the child's output until the marker appears or the child stops running. Each wait
    // lasts at most 60 seconds.
    while (!saida.contains("PRONTO\n") && filho.state() == QProcess::Running) {
        filho.waitForReadyRead(60000);
        saida += filho.readAllStandardOutput();
    }
    // If the child ended without the marker, the failure shows its output and error stream.
    ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << filho.readAllStandardError().toStdString();
    // Killed without any chance to commit or roll back, like a station that dies mid-registration.
    filho.kill();
    ASSERT_TRUE(filho.waitForFinished());
    temporaria.reset();

    // A fresh data module and session on the same tree, so nothing of the child's state is carried
    // over.
    m_dm.reset();
    m_dm = std::make_unique<sarvel::TDM_Cupom>();
    m_dm->ConectaSessao(raiz());
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    sarvel::Param.Gera_Fatura_Igual_OF = u"S"_s;
    db::Table& c = *m_dm->FaturaC;
    c.open();
    ASSERT_TRUE(c.locate(u"Numero da OF"_s, Venda));
    // The child finished its registration before halting, so the whole registration must be
    // visible: one title and one cheque.
    if (ponto == u"depois"_s) {
        EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Sistema Origem\" = 'SL'"_s), 1);
        return;
    }
    // Halted mid-registration, so the tree must look as it did before the child started. A new
    // registration then writes it whole.
    EXPECT_EQ(retrato(TodasAsTabelas), antes);
    ASSERT_TRUE(registra());
    if (ponto == u"pagar"_s) {
        EXPECT_EQ(conta(u"N_CTAPAG.TITULOS"_s), 2);
    } else {
        EXPECT_EQ(conta(u"N_CTAREC.DUPLIC"_s, u"\"Sistema Gerador\" = 'BA'"_s), 1);
        EXPECT_EQ(conta(u"N_CHEQREC.CHEQUEI"_s, u"\"Sistema Origem\" = 'SL'"_s), 1);
    }
}

// One hooked point for each posting kind, plus "depois" for a kill after the registration
// returned.
INSTANTIATE_TEST_SUITE_P(Pontos, LancamentosEstacaoMorta,
                         ::testing::Values("fatura", "titulo", "cheque", "pagar", "depois"));

} // namespace
