/*
 * Tests how TEmissaoDocumento::EmiteDocumento turns a sale into a note (a ROMANEIO) and checks the
 * rows it writes. Each test writes a sale straight into FATURAC, FATURAI, FATURAV and FATURAIC,
 * then queues scripted answers to the dialogs the emission opens, then calls EmiteDocumento. Bruto
 * reads the tables back through a connection of its own, and confere checks every column. Most
 * suites run on both engines, the SQLite tree and the Firebird server. The cases cover the
 * cash-book postings, re-emission, a failure injected at each write, refusals, the note and bill
 * counters, another station writing at the same time, and a station killed part-way, run in a
 * child process of this same executable.
 */
#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/core/SarvelFixture.h"
#include "CabecalhoVenda.h"
#include "LeituraTabelas.h"

#include "sarvel/core/ParametrosBalcao.h"

#include "kit/FilaMensagens.h"
#include "platform/db/FbSession.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCoreApplication>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <functional>

#include <sqlite3.h>

namespace {

using namespace Qt::StringLiterals;
using sarvel::TEmissaoDocumento;
using sarvel::TTipoDestinacao;
using sarveltest::Motor;
using sarveltest::N;
using sarveltest::comoTexto;
using sarveltest::junta;

// The sale number ("Numero da OF") that cabecalho builds. abreVenda, the other stations and the
// raw queries locate the sale by it.
const QString Sale = u"000101"_s;

// Reads the data tree through a connection of its own, straight on the alias files.
// On the Firebird server it reads through a session of its own (another attachment: what is
// committed), the rows of each table sorted.
class Bruto
{
public:
    // Server mode: Bruto takes ownership of the connection. m_nome and m_aliases stay empty, and
    // each method checks m_servidor first.
    explicit Bruto(std::unique_ptr<db::Connection> servidor)
        : m_servidor(std::move(servidor))
    {
    }
    // SQLite mode: a private in-memory database under a unique connection name, so several Bruto
    // objects can sit in Qt's named-connection registry at once.
    explicit Bruto(const QString& raiz)
        : m_nome(u"bruto-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        // Qt keeps named connections in a global registry, and m_nome is the key that linhas and
        // the destructor use to look this one up again.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_nome);
        db.setDatabaseName(u":memory:"_s);
        db.open();
        // The firm's text order, which the tree's indexes use.
        db::SqliteFunctions::registerAll(*static_cast<sqlite3**>(db.driver()->handle().data()));
        QSqlQuery q(db);
        // Each alias file is attached under its own name, so the queries can say "N_VENDAS.NOTAC"
        // just as the tests write them.
        for (const QString& alias : db::SqliteSession::defaultAliases()) {
            // Neither the ATTACH result nor the open is checked. A bad path shows up later, as a
            // failed query in linhas.
            q.exec(u"ATTACH DATABASE '%1' AS %2"_s.arg(db::SqliteSession::aliasFilePath(raiz, alias), alias));
            m_aliases << alias;
        }
    }
    // The server connection is freed by its unique_ptr. Only the SQLite mode has a named Qt
    // connection to drop.
    ~Bruto()
    {
        if (m_servidor) {
            return;
        }
        // The QSqlDatabase returned by database() is a temporary that dies at the end of this
        // statement. So removeDatabase runs with no handle to the connection still alive.
        QSqlDatabase::database(m_nome).close();
        QSqlDatabase::removeDatabase(m_nome);
    }

    // Every row of the query, column name -> value.
    QList<QVariantMap> linhas(const QString& sql) const
    {
        // Server rows come from sarveltest::linhasDe, reading only what other attachments have
        // committed.
        if (m_servidor) {
            return sarveltest::linhasDe(*m_servidor, sql);
        }
        // A fresh QSqlQuery on the named connection. Forward-only mode avoids caching the whole
        // result, which is enough for one pass.
        QSqlQuery q(QSqlDatabase::database(m_nome));
        q.setForwardOnly(true);
        // A failed query is recorded as a non-fatal failure, and the empty list is returned, so
        // the caller goes on.
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        QList<QVariantMap> resultado;
        // Each row becomes a map from column name to value. Two columns with the same name
        // collapse into one key, the later one winning.
        while (q.next()) {
            QVariantMap linha;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i) {
                linha.insert(r.fieldName(i), q.value(i));
            }
            resultado << linha;
        }
        return resultado;
    }

    // Column names in the table's own order. This is the full list confere walks, so any column
    // left out of the expected map must be null.
    QStringList colunas(const QString& alias, const QString& tabela) const
    {
        QStringList nomes;
        // On the server, columns come from tableColumns with the qualified name "ALIAS.TABLE".
        if (m_servidor) {
            for (const db::ColumnInfo& c : m_servidor->tableColumns(alias + u"."_s + tabela)) {
                nomes << c.name;
            }
            return nomes;
        }
        for (const QVariantMap& l : linhas(u"PRAGMA %1.table_info(\"%2\")"_s.arg(alias, tabela))) {
            nomes << l.value(u"name"_s).toString();
        }
        return nomes;
    }

    // The whole tree as text: every table of every alias, rows in rowid order.
    QString retrato() const
    {
        QString texto;
        // Server branch: every user table (RDB$SYSTEM_FLAG = 0), with names trimmed of the padding
        // the catalogue stores.
        if (m_servidor) {
            QStringList tabelas;
            std::unique_ptr<db::ResultSet> r = m_servidor->selectNative(
                u"SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"_s);
            while (r->next()) {
                // Names are quoted so that mixed-case or spaced names survive in the SELECT below.
                tabelas << u"\""_s + r->value(0).toString() + u"\""_s;
            }
            for (const QString& tabela : tabelas) {
                QStringList rows;
                // Each row is rendered as "column=value|column=value" in result-column order,
                // through comoTexto.
                std::unique_ptr<db::ResultSet> l = m_servidor->selectNative(u"SELECT * FROM "_s + tabela);
                while (l->next()) {
                    QStringList valores;
                    for (int i = 0; i < l->columns().size(); ++i) {
                        valores << l->columns().at(i).name + u"="_s + comoTexto(l->value(i));
                    }
                    rows << valores.join(u"|"_s);
                }
                // Firebird has no rowid order, so the rendered rows are sorted. Two reads of the
                // same data then give the same text whatever order the server returns.
                rows.sort();
                // Server headings carry the table name only. The SQLite branch prefixes the alias.
                texto += u"## "_s + tabela + u"\n"_s + rows.join(u"\n"_s) + u"\n"_s;
            }
            return texto;
        }
        // SQLite branch: alias by alias in attach order, each alias's tables by name from its own
        // sqlite_master, and rows in rowid order.
        for (const QString& alias : m_aliases) {
            for (const QVariantMap& t : linhas(u"SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name"_s.arg(alias))) {
                const QString tabela = t.value(u"name"_s).toString();
                texto += u"## "_s + alias + u"."_s + tabela + u"\n"_s;
                for (const QVariantMap& l : linhas(u"SELECT * FROM %1.\"%2\" ORDER BY rowid"_s.arg(alias, tabela))) {
                    QStringList valores;
                    // QVariantMap iterates keys in sorted order, so columns come out
                    // alphabetically. Nulls print as "<null>", so a null and an empty text never
                    // look the same.
                    for (auto it = l.constBegin(); it != l.constEnd(); ++it) {
                        valores << it.key() + u"="_s + (it.value().isNull() ? u"<null>"_s : it.value().toString());
                    }
                    texto += valores.join(u"|"_s) + u"\n"_s;
                }
            }
        }
        return texto;
    }

private:
    // Set only in server mode, and owned here for the life of the object.
    std::unique_ptr<db::Connection> m_servidor;
    // Connection name in Qt's registry, SQLite mode only.
    QString m_nome;
    // The aliases attached, in the order retrato walks them.
    QStringList m_aliases;
};

// Compares a raw row with the expected columns: every column the map does not name must be
// null; texts compare as texts, numbers as numbers (and must be stored as numbers).
void confere(const QString& onde, const QVariantMap& bruta, const QStringList& colunas, const QVariantMap& esperado,
             const QStringList& ignorar = {})
{
    // Walks the table's real columns, not the expected map, which is how an unnamed column is
    // caught as non-null. The columns in ignorar are skipped entirely.
    for (const QString& coluna : colunas) {
        if (ignorar.contains(coluna)) {
            continue;
        }
        const QVariant real = bruta.value(coluna);
        const QVariant e = esperado.value(coluna);
        // A missing key or an expected null both require SQL NULL. For example, "Situacao" = "" is
        // not null, so it falls to the text branch and an empty text is required.
        if (!esperado.contains(coluna) || e.isNull()) {
            EXPECT_TRUE(real.isNull()) << onde.toStdString() << " \"" << coluna.toStdString() << "\" = "
                                       << real.toString().toStdString() << " (esperado nulo)";
        } else if (e.typeId() == QMetaType::Double) {
            EXPECT_FALSE(real.isNull()) << onde.toStdString() << " \"" << coluna.toStdString() << "\" nulo";
            EXPECT_NE(real.typeId(), QMetaType::QString) << onde.toStdString() << " \"" << coluna.toStdString()
                                                         << "\" gravado como texto";
            // The 1e-9 tolerance absorbs binary rounding. For example, 13.5 and 6.25 are exact,
            // while a computed 150 × 0.18 might not be.
            EXPECT_NEAR(real.toDouble(), e.toDouble(), 1e-9) << onde.toStdString() << " \"" << coluna.toStdString() << "\"";
        } else {
            // A null actual compares as an empty QString against the expected text, so the failure
            // message shows both sides.
            EXPECT_EQ(real.isNull() ? QString() : comoTexto(real), comoTexto(e)) << onde.toStdString() << " \"" << coluna.toStdString() << "\"";
        }
    }
    // A second pass over the expected keys catches a misspelled column. The first loop never
    // visits it, so it would otherwise pass silently.
    for (auto it = esperado.constBegin(); it != esperado.constEnd(); ++it) {
        EXPECT_TRUE(colunas.contains(it.key())) << onde.toStdString() << ": coluna desconhecida " << it.key().toStdString();
    }
}

const QStringList Carimbo{u"Codigo_Usuario"_s, u"Data_Inclusao"_s, u"Hora_Inclusao"_s, u"Numero_Controle_Dia"_s};

// The stamp expected on NOTAC and MOVCONT. The user and the daily number match the sarvel::Sys
// values SetUp assigns.
QVariantMap carimbo()
{
    return {{u"Codigo_Usuario"_s, u"0002"_s},
            {u"Data_Inclusao"_s, u"2021-03-15"_s},
            {u"Hora_Inclusao"_s, u"09:30"_s},
            {u"Numero_Controle_Dia"_s, u"000123"_s}};
}

// The note's registration of a sale written straight into the tables. The SQLite tree unless a
// suite below chooses the engine.
class EmissaoComum : public sarveltest::SarvelBase<::testing::Test>
{
protected:
    // Every test starts as user 0002, daily number 000123 and company 0001, with Param rebuilt
    // from company 0001's stored parameters.
    void SetUp() override
    {
        SarvelBase::SetUp();
        sarvel::Sys.Chapa_Usuario = u"0002"_s;
        sarvel::Sys.Numero_ContrDia = u"000123"_s;
        sarvel::Sys.Cod_Empresa = u"0001"_s;
        // Param is reset before loading, so values a previous test set cannot survive in fields
        // the company's row does not fill.
        sarvel::Param = sarvel::TParametrosBalcao();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        // The sale type and "S" for the destination's titles are the defaults. EmissaoCaixa
        // overrides them per case, before the sale is written.
        m_emissao.TipoDestinacao = TTipoDestinacao::tdVenda;
        m_emissao.GeraDuplicataDestino = u"S"_s;
        // Collects each step's status text in order, for the check at the end of the cash-sale
        // test.
        m_emissao.Status = [this](const QString& texto) { m_status << texto; };
    }

    void TearDown() override
    {
        // Param is a global that cases change (for example Codigo_Conta_Caixa,
        // Gera_Fatura_Igual_OF, the script fields). It is reset so the next test starts clean.
        sarvel::Param = sarvel::TParametrosBalcao();
        SarvelBase::TearDown();
    }

    // Runs on the data module's own session, the one the registration uses, so the emission sees
    // the change at once.
    void executa(const QString& sql, const db::Params& params = {}) { m_dm->sessao().execute(sql, params); }

    // Inserts one row through the same session, with the table given bare ("FATURAC") or with its
    // alias ("N_VENDAS.FATURAC").
    void insere(const QString& tabela, const QVariantMap& valores) { sarveltest::insereLinha(m_dm->sessao(), tabela, valores); }

    // The header of the cash sale: company 0001, client 0002, destination 001 (VENDA).
    QVariantMap cabecalho() const
    {
        // The two lines below total 80 + 80 = 160. A 6.25% discount on 160 is 10, leaving 150 net.
        // ICMS at 18% of 150 is 27, and 200 received leaves 50 change.
        return sarveltest::cabecalhoVenda(Sale, junta(sarveltest::vendaAVistaAoConsumidor(),
                    {{u"Numero do Orcamento"_s, u"000007"_s},
                     {u"IndPres"_s, u"1"_s},
                     {u"Taxa de Desconto"_s, 6.25},
                     {u"Valor do Desconto"_s, 10.0},
                     {u"Valor Desconto"_s, 10.0},
                     {u"Valor Mercadoria Liquido"_s, 150.0},
                     {u"Valor Mercadoria_Servico"_s, 150.0},
                     {u"Valor BCICMS"_s, 150.0},
                     {u"Valor ICMS"_s, 27.0},
                     {u"Valor Recebimento"_s, 200.0},
                     {u"Valor Troco"_s, 50.0},
                     {u"Valor Nota Fiscal"_s, 150.0},
                     {u"Numero de Volumes"_s, 2},
                     {u"Peso Bruto"_s, 3.5},
                     {u"Entrega"_s, u"N"_s}}));
    }

    // Writes a whole sale: header, one product line, one service line, the given instalments and
    // two commission splits, then positions FaturaC on it. EmiteDocumento works on that current
    // record.
    void criaVenda(const QVariantMap& cab, const QList<QVariantMap>& parcelas)
    {
        insere(u"FATURAC"_s, cab);
        // Product line: 2 × 40 = 80. The discount of 5 is 6.25% of 80, and the ICMS of 13.5 is 18%
        // of the remaining 75.
        insere(u"FATURAI"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                              {u"Item da OF"_s, 1},
                              {u"Tipo do Item"_s, u"P"_s},
                              {u"Codigo do Item"_s, u"0000000011"_s},
                              {u"Descricao do Item"_s, u"MARTELO UNHA 27MM"_s},
                              {u"Quantidade"_s, 2.0},
                              {u"Unidade Fiscal"_s, u"UN"_s},
                              {u"Preco Unitario"_s, 40.0},
                              {u"Preco Total"_s, 80.0},
                              {u"Preco Unitario Tabela"_s, 40.0},
                              {u"Taxa Desconto Total"_s, 6.25},
                              {u"Valor Desconto Total"_s, 5.0},
                              {u"Tributacao de ICMS"_s, u"T"_s},
                              {u"Aliquota de ICMS"_s, 18.0},
                              {u"Aliquota Reduzida BCICMS"_s, 0.0},
                              {u"Valor do ICMS"_s, 13.5},
                              {u"Tipo Tributacao"_s, u"000"_s},
                              {u"CFO"_s, u"5102"_s},
                              {u"Comissao do Item"_s, 2.0}});
        // Service line of 80. It carries an ISSQN rate of 2.5 but no ISSQN value; the note is
        // expected to hold 80 × 2.5 / 100 = 2.
        insere(u"FATURAI"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                              {u"Item da OF"_s, 2},
                              {u"Tipo do Item"_s, u"C"_s},
                              {u"Codigo do Item"_s, u"0000000902"_s},
                              {u"Descricao do Item"_s, u"MONTAGEM"_s},
                              {u"Quantidade"_s, 1.0},
                              {u"Preco Unitario"_s, 80.0},
                              {u"Preco Total"_s, 80.0},
                              {u"Taxa Desconto Total"_s, 6.25},
                              {u"Valor Desconto Total"_s, 5.0},
                              {u"Tributacao de ICMS"_s, u"T"_s},
                              {u"Aliquota de ICMS"_s, 18.0},
                              {u"Valor do ICMS"_s, 13.5},
                              {u"Tributacao de ISSQN"_s, u"T"_s},
                              {u"Aliquota de ISSQN"_s, 2.5},
                              {u"CFO"_s, u"5102"_s}});
        // Each instalment gets the sale's number joined in, so the cases only need to give their
        // own columns.
        for (const QVariantMap& p : parcelas) {
            insere(u"FATURAV"_s, junta({{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)}}, p));
        }
        // Both splits hang on item 1, with 1.5 and 0.5. The note is expected to copy them as two
        // NOTAIC rows.
        insere(u"FATURAIC"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                               {u"Item da OF"_s, 1},
                               {u"Codigo do Representante"_s, u"0002"_s},
                               {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
                               {u"Comissao do Representante"_s, 1.5}});
        insere(u"FATURAIC"_s, {{u"Numero da OF"_s, cab.value(u"Numero da OF"_s)},
                               {u"Item da OF"_s, 1},
                               {u"Codigo do Representante"_s, u"0003"_s},
                               {u"Nome Fantasia Represent"_s, u"JOSE ROBERTO"_s},
                               {u"Comissao do Representante"_s, 0.5}});
        // Reopens FaturaC last, after every insert, so the record it lands on is the one just
        // written.
        abreVenda(cab.value(u"Numero da OF"_s).toString());
    }

    // FaturaC is a dataset opened earlier. Closing and opening it again lets it see rows written
    // through the session since then.
    void abreVenda(const QString& numero)
    {
        db::Table& c = *m_dm->FaturaC;
        c.close();
        c.open();
        // An ASSERT inside a helper ends only the helper. The calling test goes on with whatever
        // record FaturaC holds.
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, numero));
    }

    // One instalment due on the sale date for the whole 150, paid DN. The commission of 3 is 2% of
    // 150.
    QList<QVariantMap> parcelasAVista() const
    {
        return {{{u"Sequencia"_s, u"01"_s},
                 {u"Numero de Dias"_s, 0},
                 {u"Data"_s, QDate(2021, 3, 15)},
                 {u"Valor"_s, 150.0},
                 {u"Forma de Pagamento"_s, u"DN"_s},
                 {u"Codigo CMC7"_s, u"<23712345<0180012345>123456789012:"_s},
                 {u"Valor da Comissao"_s, 3.0}}};
    }

    // Romaneio chosen in the option list (its first line) and the generation confirmed.
    void escolheRomaneio(const QString& numero = u"000001"_s)
    {
        // Answers are queued before EmiteDocumento runs, in the order the dialogs open. This first
        // one accepts the option list's first line (Romaneio) with Enter.
        m_script.expect(u"Mensagens"_s).key(Qt::Key_Return);
        // The confirmation quotes the number the counter will give. The default 000001 is what a
        // counter at 1 gives, and tests with another counter pass their number.
        m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº "_s + numero + u" ?"_s).press(u"&Sim"_s);
    }
    // The second emission of an already registered sale: the option list, then the question
    // whether to emit it again, answered yes.
    void confirmaReemissao()
    {
        m_script.expect(u"Mensagens"_s).key(Qt::Key_Return);
        m_script.expect(u"Mensagens"_s, u"Deseja emití-la novamente?"_s).press(u"&Sim"_s);
    }

    // Expects exactly one row. With none, the failure is recorded and an empty map comes back, so
    // every value read from it is invalid.
    QVariantMap um(const QString& sql)
    {
        const QList<QVariantMap> l = m_bruto->linhas(sql);
        EXPECT_EQ(l.size(), 1) << sql.toStdString();
        return l.value(0);
    }
    // The first column of the first row as an int, meant for count(*) queries.
    int conta(const QString& sql) { return m_bruto->linhas(sql).value(0).first().toInt(); }

    // Firebird is read through another station's connection, so only committed rows count. SQLite
    // is read through Bruto's own attachment of the tree's alias files.
    void SetUpBruto()
    {
        m_bruto = ehFirebird() ? std::make_unique<Bruto>(outraEstacao()) : std::make_unique<Bruto>(raiz());
    }

    // One emission object per test. Tests that retry call EmiteDocumento on it again, so its state
    // carries over between calls.
    TEmissaoDocumento m_emissao;
    // Status texts in the order the emission reported them.
    QStringList m_status;
    // Created by SetUpBruto. um and conta dereference it, so a test must call SetUpBruto before
    // using them.
    std::unique_ptr<Bruto> m_bruto;
};

// Both engines (a TEST_F of it runs on the SQLite tree).
class EmissaoTest : public EmissaoComum, public ::testing::WithParamInterface<Motor>
{
protected:
    // TEST_F tests of this class carry no value parameter, and GetParam would fail there. They
    // fall back to the SQLite tree.
    Motor motor() const override
    {
        const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        // value_param() is null for TEST_F and set for each TEST_P instance.
        return teste != nullptr && teste->value_param() != nullptr ? GetParam() : Motor::Sqlite;
    }
};

// A suite of cases on both engines.
template <class Caso>
class EmissaoCasos : public EmissaoComum, public ::testing::WithParamInterface<std::tuple<Motor, Caso>>
{
protected:
    // The engine is the first element of the (engine, case) tuple.
    Motor motor() const override { return std::get<0>(this->GetParam()); }
    // The case is the tuple's second element, held by gtest for the whole test.
    const Caso& caso() const { return std::get<1>(this->GetParam()); }
};

// Names each instance by engine plus its overall index in the combination, for example "Sqlite_0"
// or "Firebird_7". gtest requires these names to be unique.
template <class Caso>
std::string nomeCaso(const ::testing::TestParamInfo<std::tuple<Motor, Caso>>& info)
{
    return std::string(std::get<0>(info.param) == Motor::Sqlite ? "Sqlite_" : "Firebird_") + std::to_string(info.index);
}

// ---------------------------------------------------------------------------------------------

TEST_P(EmissaoTest, CashSaleWritesEveryRowColumnByColumn)
{
    // Sale written, reader set up, and the two dialogs queued before the one call that does the
    // whole registration.
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    escolheRomaneio();
    // ASSERT here stops the test, since none of the checks below make sense without a
    // registration.
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(m_emissao.DocumentoEscolhido, u"ROMANEIO"_s);
    EXPECT_EQ(m_emissao.CODFISC, u"RO"_s);
    EXPECT_EQ(m_emissao.SERIEFISC, u"1"_s);
    EXPECT_EQ(m_emissao.NOTAFISC, u"000001"_s);
    // A successful registration must leave the counter dataset out of edit mode. Otherwise its row
    // would stay held.
    EXPECT_FALSE(m_dm->NumeroNF->isEditing());

    // Counter and sale stamp.
    const QVariantMap numero = um(u"SELECT * FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s);
    // The counter started at 1. Taking 000001 moves it to 2, and the last-issue date becomes the
    // sale date.
    EXPECT_EQ(numero.value(u"Proximo Numero"_s).toInt(), 2);
    EXPECT_EQ(numero.value(u"Data Ultima Emissao"_s).toString(), u"2021-03-15"_s);
    // The sale records which note it generated (number, document, series) and its exit date and
    // time.
    const QVariantMap venda = um(u"SELECT * FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000101'"_s);
    EXPECT_EQ(venda.value(u"Numero Nota Gerada"_s).toString(), u"000001"_s);
    EXPECT_EQ(venda.value(u"Docto Nota Gerada"_s).toString(), u"RO"_s);
    EXPECT_EQ(venda.value(u"Serie Nota Gerada"_s).toString(), u"1"_s);
    EXPECT_EQ(venda.value(u"Data de Saida"_s).toString(), u"2021-03-15"_s);
    EXPECT_EQ(venda.value(u"Hora de Saida"_s).toString(), u"09:30"_s);

    // Note header.
    const QVariantMap notaC = junta(
        {{u"Codigo da Empresa"_s, u"0001"_s},
         {u"Numero do Documento"_s, u"000001"_s},
         {u"Serie do Documento"_s, u"1"_s},
         {u"Codigo do Documento"_s, u"RO"_s},
         {u"Tipo do Documento"_s, u"RO"_s},
         {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
         {u"Numero do Orcamento"_s, u"000007"_s},
         {u"Data de Emissao"_s, u"2021-03-15"_s},
         {u"Data de Saida"_s, u"2021-03-15"_s},
         {u"Hora de Saida"_s, u"09:30"_s},
         {u"Tipo Pessoa"_s, u"FISICA"_s},
         {u"Consumidor Final"_s, u"S"_s},
         {u"Telefone"_s, u"(19) 3333-4444"_s},
         {u"Codigo do Representante"_s, u"0002"_s},
         {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s},
         {u"Comissao do Representante"_s, N(2)},
         {u"Condicao de Pagamento"_s, u"01"_s},
         {u"Descricao CondPagto"_s, u"A VISTA"_s},
         {u"Forma de Pagamento"_s, u"DN"_s},
         {u"Numero de Parcelas"_s, N(1)},
         {u"Tipo de Pagamento"_s, u"V"_s},
         {u"Composicao de Dias"_s, u"0"_s},
         {u"Codigo da Destinacao"_s, u"001"_s},
         {u"Descricao da Destinacao"_s, u"VENDA"_s},
         {u"IndPres"_s, u"1"_s},
         {u"CFO"_s, u"5102"_s},
         {u"Atualiza Estoque"_s, u"S"_s},
         {u"Tipo Movimento Estoque"_s, u"S"_s},
         {u"Valor Mercadoria"_s, N(160)},
         {u"Taxa de Desconto"_s, N(6.25)},
         {u"Valor do Desconto"_s, N(10)},
         {u"Valor Desconto"_s, N(10)},
         {u"Valor Mercadoria Liquido"_s, N(150)},
         {u"Valor Servico"_s, N(0)},
         {u"Valor Mercadoria_Servico"_s, N(150)},
         {u"Valor BCICMS"_s, N(150)},
         {u"Valor ICMS"_s, N(27)},
         {u"Valor Recebimento"_s, N(200)},
         {u"Valor Troco"_s, N(50)},
         {u"Valor DebitoCredito"_s, N(0)},
         {u"Valor Nota Fiscal"_s, N(150)},
         {u"Frete Incluso na Nota"_s, u"+"_s},
         {u"Numero de Volumes"_s, N(2)},
         {u"Peso Bruto"_s, N(3.5)},
         {u"Codigo da Tabela"_s, u"00001"_s},
         {u"Numero da OF"_s, u"000101"_s},
         {u"Entrega"_s, u"N"_s},
         {u"Situacao"_s, u""_s},
         {u"Exportado_Caixa"_s, u"S"_s},
         {u"Observacao na Nota Fiscal"_s, u"ENTREGAR NA PORTARIA"_s},
         {u"Sistema Gerador"_s, u"BA"_s}},
        junta(sarveltest::clienteDaVenda(), carimbo()));
    // Every NOTAC column not named in notaC must be null, so any column the registration fills by
    // mistake fails here.
    confere(u"NOTAC"_s, um(u"SELECT * FROM N_VENDAS.NOTAC"_s), m_bruto->colunas(u"N_VENDAS"_s, u"NOTAC"_s), notaC);

    // Note lines: the sale lines' discount and ICMS kept; ISSQN = total x rate / 100.
    const QList<QVariantMap> linhas = m_bruto->linhas(u"SELECT * FROM N_VENDAS.NOTAI ORDER BY \"Item do Documento\""_s);
    // Exactly one note line per sale line. ASSERT, because the indexing below needs both.
    ASSERT_EQ(linhas.size(), 2);
    // The note key shared by every detail row: company, number and series.
    const QVariantMap chave{{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000001"_s},
                            {u"Serie do Documento"_s, u"1"_s}};
    const QStringList colunasI = m_bruto->colunas(u"N_VENDAS"_s, u"NOTAI"_s);
    // The product line has no ISSQN rate and gets an ISSQN value of 0, not null.
    confere(u"NOTAI 1"_s, linhas[0], colunasI,
            junta(chave, {{u"Item do Documento"_s, N(1)},
                          {u"Tipo do Item"_s, u"P"_s},
                          {u"Codigo do Item"_s, u"0000000011"_s},
                          {u"Descricao do Item"_s, u"MARTELO UNHA 27MM"_s},
                          {u"Quantidade"_s, N(2)},
                          {u"Unidade Fiscal"_s, u"UN"_s},
                          {u"Preco Unitario"_s, N(40)},
                          {u"Preco Total"_s, N(80)},
                          {u"Preco Unitario Tabela"_s, N(40)},
                          {u"Taxa Desconto Total"_s, N(6.25)},
                          {u"Valor Desconto Total"_s, N(5)},
                          {u"Tributacao de ICMS"_s, u"T"_s},
                          {u"Aliquota de ICMS"_s, N(18)},
                          {u"Aliquota Reduzida BCICMS"_s, N(0)},
                          {u"Valor do ICMS"_s, N(13.5)},
                          {u"Valor do ISSQN"_s, N(0)},
                          {u"Tipo Tributacao"_s, u"000"_s},
                          {u"CFO"_s, u"5102"_s},
                          {u"Comissao do Item"_s, N(2)}}));
    // The service line gets ISSQN of 80 × 2.5 / 100 = 2. Its missing unit and table price stay
    // null.
    confere(u"NOTAI 2"_s, linhas[1], colunasI,
            junta(chave, {{u"Item do Documento"_s, N(2)},
                          {u"Tipo do Item"_s, u"C"_s},
                          {u"Codigo do Item"_s, u"0000000902"_s},
                          {u"Descricao do Item"_s, u"MONTAGEM"_s},
                          {u"Quantidade"_s, N(1)},
                          {u"Preco Unitario"_s, N(80)},
                          {u"Preco Total"_s, N(80)},
                          {u"Taxa Desconto Total"_s, N(6.25)},
                          {u"Valor Desconto Total"_s, N(5)},
                          {u"Tributacao de ICMS"_s, u"T"_s},
                          {u"Aliquota de ICMS"_s, N(18)},
                          {u"Valor do ICMS"_s, N(13.5)},
                          {u"Tributacao de ISSQN"_s, u"T"_s},
                          {u"Aliquota de ISSQN"_s, N(2.5)},
                          {u"Valor do ISSQN"_s, N(2)},
                          {u"CFO"_s, u"5102"_s}}));

    // The instalment is copied as-is, the CMC7 text included, under the note's key.
    confere(u"NOTAV"_s, um(u"SELECT * FROM N_VENDAS.NOTAV"_s), m_bruto->colunas(u"N_VENDAS"_s, u"NOTAV"_s),
            junta(chave, {{u"Sequencia"_s, u"01"_s},
                          {u"Numero de Dias"_s, N(0)},
                          {u"Data"_s, u"2021-03-15"_s},
                          {u"Valor"_s, N(150)},
                          {u"Forma de Pagamento"_s, u"DN"_s},
                          {u"Valor da Comissao"_s, N(3)},
                          {u"Codigo CMC7"_s, u"<23712345<0180012345>123456789012:"_s}}));

    // Ordered by representative so that the 0002 split is rateio[0].
    const QList<QVariantMap> rateio = m_bruto->linhas(u"SELECT * FROM N_VENDAS.NOTAIC ORDER BY \"Codigo do Representante\""_s);
    ASSERT_EQ(rateio.size(), 2);
    const QStringList colunasIC = m_bruto->colunas(u"N_VENDAS"_s, u"NOTAIC"_s);
    // Each split keeps item 1 and its own share, 1.5 and 0.5, under the note's key.
    confere(u"NOTAIC 1"_s, rateio[0], colunasIC,
            junta(chave, {{u"Item do Documento"_s, N(1)}, {u"Codigo do Representante"_s, u"0002"_s},
                          {u"Nome Fantasia Represent"_s, u"MARIA APARECIDA"_s}, {u"Comissao do Representante"_s, N(1.5)}}));
    confere(u"NOTAIC 2"_s, rateio[1], colunasIC,
            junta(chave, {{u"Item do Documento"_s, N(1)}, {u"Codigo do Representante"_s, u"0003"_s},
                          {u"Nome Fantasia Represent"_s, u"JOSE ROBERTO"_s}, {u"Comissao do Representante"_s, N(0.5)}}));

    // Cash entry: the user's own account 0001; the client registered under the sales account
    // (the first one, 0001 "DIVERSOS"); the plan of the payment form.
    confere(u"MOVCONT"_s, um(u"SELECT * FROM N_CTACOR.MOVCONT"_s), m_bruto->colunas(u"N_CTACOR"_s, u"MOVCONT"_s),
            junta({{u"Numero do Lancamento"_s, u"000001"_s},
                   {u"Codigo da Conta"_s, u"0001"_s},
                   {u"Codigo da Empresa"_s, u"0001"_s},
                   {u"Nome Fantasia Empresa"_s, u"FERRAGENS BOA VISTA"_s},
                   {u"Tipo da Conta"_s, u"D"_s},
                   {u"Descricao da Conta"_s, u"CAIXA LOJA MATRIZ"_s},
                   {u"Tipo de Operacao"_s, u"07"_s},
                   {u"Descricao Operacao"_s, u"RECEBIMENTO DIVERSOS"_s},
                   {u"Tipo Movimento"_s, u"E"_s},
                   {u"Data"_s, u"2021-03-15"_s},
                   {u"Valor"_s, N(150)},
                   {u"Codigo do Documento"_s, u"RO"_s},
                   {u"Tipo do Documento"_s, u"RO"_s},
                   {u"Numero do Documento"_s, u"000001"_s},
                   {u"Descricao do Historico"_s, u"REC. RO 000001"_s},
                   {u"Sistema Gerador"_s, u"BA"_s},
                   {u"Empresa Gerador"_s, u"0001"_s},
                   {u"Lancamento Gerador"_s, u"000001"_s},
                   {u"Tipo"_s, u"C"_s},
                   {u"Codigo do EmitDest"_s, u"0001"_s},
                   {u"Nome Fantasia EmitDest"_s, u"DIVERSOS"_s},
                   {u"Tipo do Lancamento"_s, u"I"_s},
                   {u"Descricao do Lancamento"_s, u"VENDA A VISTA"_s},
                   {u"Codigo Plano_Conta"_s, u"****"_s},
                   {u"Data Competencia"_s, u"2021-03-15"_s}},
                  carimbo()));
    // The month total for account 0001, March 2021, holds the one entry of 150 as Entradas.
    confere(u"SALDCONT"_s, um(u"SELECT * FROM N_CTACOR.SALDCONT"_s), m_bruto->colunas(u"N_CTACOR"_s, u"SALDCONT"_s),
            {{u"Codigo da Conta"_s, u"0001"_s}, {u"Ano Referencia"_s, u"2021"_s}, {u"Mes Referencia"_s, u"03"_s},
             {u"Entradas"_s, N(150)}});

    // Six steps, in this order. A step skipped, repeated or swapped changes the list.
    EXPECT_EQ(m_status, (QStringList{u"Finalizando Nota/Estorno Nota ..."_s, u"Finalizando Nota/Atualiza Próxima Nota ..."_s,
                                     u"Finalizando Nota/Registra Nota ..."_s,
                                     u"Finalizando Nota/Atualiza Ficha Financeira ..."_s,
                                     u"Finalizando Nota/Estorna Financeiro ..."_s,
                                     u"Finalizando Nota/Atualiza Financeiro ..."_s}));
}

// The cash-book rows of each kind of sale, worked from the posting rules.
struct CasoCaixa
{
    // Printed by PrintTo in test output.
    const char* nome;
    // Changes the header and instalments before criaVenda writes them.
    std::function<void(QVariantMap&, QList<QVariantMap>&)> ajusta;
    // Optional. Runs before the sale is written and changes globals such as Sys or Param, which
    // TearDown or the next SetUp resets.
    std::function<void()> prepara;
    // Assigned to the emission before the sale is written.
    TTipoDestinacao tipo;
    int entradas;          // MOVCONT rows
    double valor;          // their "Valor"
    // Checked only when there is exactly one entry.
    QString historico;
    // Expected "Codigo da Conta" of that entry.
    QString conta;
    QString emitDest;      // "Nome Fantasia EmitDest"
    QVariant razao;        // "Razao Social"
    QString sistemaNota;   // NOTAC "Sistema Gerador"
    // Counted in NOTAV whatever the number of entries.
    int parcelasNota;      // NOTAV rows
    bool semTitulos = false; // the destination's "Gera Duplicata" is not "S"
};

// Its own class, so the suite gets its own name for INSTANTIATE_TEST_SUITE_P.
class EmissaoCaixa : public EmissaoCasos<CasoCaixa>
{
};

// For each engine and case, the cash-book rows, the note's system and its instalments, plus the
// fixed payment fields of a return.
TEST_P(EmissaoCaixa, PostsAsTheRulesSay)
{
    const CasoCaixa& caso = this->caso();
    QVariantMap cab = cabecalho();
    QList<QVariantMap> parcelas = parcelasAVista();
    // Cases change copies of the default header and instalments, never the defaults themselves.
    caso.ajusta(cab, parcelas);
    // An empty std::function would throw if called, hence the check.
    if (caso.prepara) {
        caso.prepara();
    }
    m_emissao.TipoDestinacao = caso.tipo;
    // Only the cases marked semTitulos switch the destination's titles off.
    if (caso.semTitulos) {
        m_emissao.GeraDuplicataDestino = u"N"_s;
    }
    // The sale is written after prepara, so globals prepara sets are already in place when FaturaC
    // is reopened.
    criaVenda(cab, parcelas);
    SetUpBruto();
    escolheRomaneio();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    const QList<QVariantMap> mov = m_bruto->linhas(u"SELECT * FROM N_CTACOR.MOVCONT"_s);
    ASSERT_EQ(mov.size(), caso.entradas);
    // Cases with no entry (a return, no titles) only check the count. The details and the month
    // total need a row.
    if (caso.entradas == 1) {
        EXPECT_DOUBLE_EQ(mov[0].value(u"Valor"_s).toDouble(), caso.valor);
        EXPECT_EQ(mov[0].value(u"Descricao do Historico"_s).toString(), caso.historico);
        EXPECT_EQ(mov[0].value(u"Codigo da Conta"_s).toString(), caso.conta);
        EXPECT_EQ(mov[0].value(u"Nome Fantasia EmitDest"_s).toString(), caso.emitDest);
        // A null expected value means the column must be SQL NULL, not an empty text.
        if (caso.razao.isNull()) {
            EXPECT_TRUE(mov[0].value(u"Razao Social"_s).isNull());
        } else {
            EXPECT_EQ(mov[0].value(u"Razao Social"_s).toString(), caso.razao.toString());
        }
        // The month's Entradas equal the one entry's value, since nothing else was posted.
        EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT"_s).value(u"Entradas"_s).toDouble(), caso.valor);
    }
    const QVariantMap nota = um(u"SELECT * FROM N_VENDAS.NOTAC"_s);
    EXPECT_EQ(nota.value(u"Sistema Gerador"_s).toString(), caso.sistemaNota);
    // For example, a return expects 0 instalments and the down-payment case 3.
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAV"_s), caso.parcelasNota);
    // A return is written with payment form OU, condition 08 "OUTROS" and no commission split.
    if (caso.tipo == TTipoDestinacao::tdDevolucao) {
        EXPECT_EQ(nota.value(u"Forma de Pagamento"_s).toString(), u"OU"_s);
        EXPECT_EQ(nota.value(u"Condicao de Pagamento"_s).toString(), u"08"_s);
        EXPECT_EQ(nota.value(u"Descricao CondPagto"_s).toString(), u"OUTROS"_s);
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAIC"_s), 0);
    }
}

// Engine × case combinations. Each case's expected numbers follow from the default 150 sale unless
// its ajusta changes them.
const CasoCaixa casosCaixa[] = {
    {"credit sale with a down payment: only the instalments due by the emission date",
     [](QVariantMap& c, QList<QVariantMap>& p) {
         // Payment type P and condition 05 on the header.
         c[u"Tipo de Pagamento"_s] = u"P"_s;
         c[u"Condicao de Pagamento"_s] = u"05"_s;
         c[u"Descricao CondPagto"_s] = u"ENTRADA + 30 DIAS"_s;
         // 50 DN and 20 CT due on the sale date, and 80 NP 30 days later, total 150. Only one
         // entry is expected, of 50, while all three instalments reach NOTAV.
         p = {{{u"Sequencia"_s, u"01"_s}, {u"Data"_s, QDate(2021, 3, 15)}, {u"Valor"_s, 50.0}, {u"Forma de Pagamento"_s, u"DN"_s}},
              {{u"Sequencia"_s, u"02"_s}, {u"Data"_s, QDate(2021, 3, 15)}, {u"Valor"_s, 20.0}, {u"Forma de Pagamento"_s, u"CT"_s}},
              {{u"Sequencia"_s, u"03"_s}, {u"Data"_s, QDate(2021, 4, 14)}, {u"Valor"_s, 80.0}, {u"Forma de Pagamento"_s, u"NP"_s}}};
     },
     {}, TTipoDestinacao::tdVenda, 1, 50.0, u"REC. RO 000001 VENCTO COMO ENTRADA"_s, u"0001"_s, u"DIVERSOS"_s, QVariant(),
     u"BA"_s, 3},
    {"exchange", [](QVariantMap& c, QList<QVariantMap>&) {
         // Destination 002 with type tdTroca. The note's "Sistema Gerador" is expected as TR and
         // the entry keeps the full 150.
         c[u"Codigo da Destinacao"_s] = u"002"_s;
         c[u"Descricao da Destinacao"_s] = u"VENDA/TROCA"_s;
     },
     {}, TTipoDestinacao::tdTroca, 1, 150.0, u"REC. RO 000001"_s, u"0001"_s, u"DIVERSOS"_s, QVariant(), u"TR"_s, 1},
    {"return: no instalments, no split, no cash", [](QVariantMap& c, QList<QVariantMap>&) {
         // Destination 004 with CFO 1202 and stock movement E.
         c[u"Codigo da Destinacao"_s] = u"004"_s;
         c[u"Descricao da Destinacao"_s] = u"DEVOLUCAO"_s;
         c[u"CFO"_s] = u"1202"_s;
         c[u"Tipo Movimento Estoque"_s] = u"E"_s;
     },
     // Its destination generates no titles (a return would otherwise post the firm's payment).
     {}, TTipoDestinacao::tdDevolucao, 0, 0, {}, {}, {}, QVariant(), u"BA"_s, 0, true},
    {"walk-in client DIVERSOS: the note's company name in both columns", [](QVariantMap& c, QList<QVariantMap>&) {
         // With client 0001 and company name CONSUMIDOR FINAL, both the entry's EmitDest name and
         // its Razao Social are expected to read CONSUMIDOR FINAL.
         c[u"Codigo"_s] = u"0001"_s;
         c[u"Nome Fantasia EmitDest"_s] = u"DIVERSOS"_s;
         c[u"Razao Social"_s] = u"CONSUMIDOR FINAL"_s;
     },
     {}, TTipoDestinacao::tdVenda, 1, 150.0, u"REC. RO 000001"_s, u"0001"_s, u"CONSUMIDOR FINAL"_s,
     QVariant(u"CONSUMIDOR FINAL"_s), u"BA"_s, 1},
    {"installation 7327 writes the company name", [](QVariantMap&, QList<QVariantMap>&) {},
     [] { sarvel::Sys.Codigo_Cliente = u"7327"_s; }, TTipoDestinacao::tdVenda, 1, 150.0, u"REC. RO 000001"_s, u"0001"_s,
     u"DIVERSOS"_s, QVariant(u"GABRIEL COSTA SOUZA"_s), u"BA"_s, 1},
    {"user 9999 posts on the company's cash account", [](QVariantMap&, QList<QVariantMap>&) {},
     [] {
         // User 9999. With the company cash account set to 0003, the entry is expected on account
         // 0003.
         sarvel::Sys.Chapa_Usuario = u"9999"_s;
         // Param is reset in TearDown, so this account does not reach the next case.
         sarvel::Param.Codigo_Conta_Caixa = u"0003"_s;
     },
     TTipoDestinacao::tdVenda, 1, 150.0, u"REC. RO 000001"_s, u"0003"_s, u"DIVERSOS"_s, QVariant(), u"BA"_s, 1},
    {"destination that makes no titles: no cash entry", [](QVariantMap&, QList<QVariantMap>&) {}, {},
     TTipoDestinacao::tdVenda, 0, 0, {}, {}, {}, QVariant(), u"BA"_s, 1, true},
};

// gtest prints a parameter through PrintTo when it is defined, so a failure names the case, not
// raw bytes.
void PrintTo(const CasoCaixa& caso, std::ostream* os)
{
    *os << caso.nome;
}

// Every case runs on each engine sarveltest::motores() yields, named by nomeCaso.
INSTANTIATE_TEST_SUITE_P(Casos, EmissaoCaixa, ::testing::Combine(sarveltest::motores(), ::testing::ValuesIn(casosCaixa)),
                         nomeCaso<CasoCaixa>);


// ---------------------------------------------------------------------------------------------

// Rows of the registration, without what may differ between two runs (the cash entry number).
QString registro(const Bruto& b)
{
    // The registration's tables as text. Two registrations of the same sale must give the same
    // text.
    QString texto;
    // Each query has a fixed ORDER BY, so row order does not depend on how the rows were stored.
    const QStringList consultas{
        u"SELECT * FROM N_VENDAS.NOTAC ORDER BY \"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\""_s,
        u"SELECT * FROM N_VENDAS.NOTAI ORDER BY \"Item do Documento\""_s,
        u"SELECT * FROM N_VENDAS.NOTAV ORDER BY \"Sequencia\""_s,
        u"SELECT * FROM N_VENDAS.NOTAIC ORDER BY \"Codigo do Representante\""_s,
        u"SELECT * FROM N_VENDAS.NUMERONF ORDER BY \"Codigo da Empresa\", \"Codigo do Documento\""_s,
        u"SELECT * FROM N_VENDAS.FATURAC ORDER BY \"Numero da OF\""_s,
        u"SELECT * FROM N_CTACOR.MOVCONT ORDER BY \"Numero do Lancamento\""_s,
        u"SELECT * FROM N_CTACOR.SALDCONT ORDER BY \"Codigo da Conta\", \"Ano Referencia\", \"Mes Referencia\""_s,
    };
    // The SQL text is written as a heading, so a difference points at its table.
    for (const QString& sql : consultas) {
        texto += sql + u"\n"_s;
        // Each row is taken by value, so its entry number can be removed from the copy.
        for (QVariantMap l : b.linhas(sql)) {
            // Removed from every row, although only MOVCONT has this column here.
            l.remove(u"Numero do Lancamento"_s);
            QStringList valores;
            for (auto it = l.constBegin(); it != l.constEnd(); ++it) {
                // Same rendering as retrato's SQLite branch: sorted keys, with nulls as "<null>".
                valores << it.key() + u"="_s + (it.value().isNull() ? u"<null>"_s : it.value().toString());
            }
            texto += valores.join(u"|"_s) + u"\n"_s;
        }
    }
    return texto;
}

// Registering the same sale three times leaves the rows of a single registration, with one cash
// entry and the counter moved once.
TEST_P(EmissaoTest, RegisteringAgainGivesTheRowsOfOneRegistration)
{
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    escolheRomaneio();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // Snapshot after the first registration, compared after the second and third.
    const QString uma = registro(*m_bruto);
    // Two re-emissions. Each one reverses what the last wrote and writes it again.
    for (int vez = 2; vez <= 3; ++vez) {
        confirmaReemissao();
        ASSERT_TRUE(m_emissao.EmiteDocumento()) << vez;
        // Same text means the note, lines, instalments, splits, counter, sale and month total are
        // all back to one registration's values.
        EXPECT_EQ(registro(*m_bruto), uma) << vez;
        // The reversed entry is gone, not left beside the new one.
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_CTACOR.MOVCONT"_s), 1);
    }
    // The reversed entry is deleted before the new one draws its number: the same number again.
    EXPECT_EQ(um(u"SELECT \"Numero do Lancamento\" FROM N_CTACOR.MOVCONT"_s).value(u"Numero do Lancamento"_s).toString(),
              u"000001"_s);
    // Re-emission keeps the note's number, so the counter stays at 2.
    EXPECT_EQ(um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' AND "
                 u"\"Codigo do Documento\" = 'RO'"_s).value(u"Proximo Numero"_s).toInt(), 2);
}

// After the first registration, two more MOVCONT rows of the same document are added. Re-emission
// must remove both receipt entries and keep the other kind.
TEST_P(EmissaoTest, TwoReceiptEntriesOfTheNoteAreBothReversed)
{
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    escolheRomaneio();
    // Entry 000002 is a receipt of the same document on account 0002, company 0002, generating
    // company 0001, system FT, value 30.
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // A second receipt of the same document (its generating company the note's), and one of
    // another kind that stays.
    insere(u"N_CTACOR.MOVCONT"_s, {{u"Numero do Lancamento"_s, u"000002"_s}, {u"Codigo da Conta"_s, u"0002"_s},
                                   {u"Codigo da Empresa"_s, u"0002"_s}, {u"Empresa Gerador"_s, u"0001"_s},
                                   {u"Tipo do Documento"_s, u"RO"_s},
                                   {u"Numero do Documento"_s, u"000001"_s}, {u"Tipo do Lancamento"_s, u"I"_s},
                                   {u"Sistema Gerador"_s, u"FT"_s}, {u"Valor"_s, 30.0}});
    // Entry 000003 is of type T, not a receipt, and must survive.
    insere(u"N_CTACOR.MOVCONT"_s, {{u"Numero do Lancamento"_s, u"000003"_s}, {u"Codigo da Conta"_s, u"0001"_s},
                                   {u"Codigo da Empresa"_s, u"0001"_s}, {u"Tipo do Documento"_s, u"RO"_s},
                                   {u"Numero do Documento"_s, u"000001"_s}, {u"Tipo do Lancamento"_s, u"T"_s},
                                   {u"Sistema Gerador"_s, u"BA"_s}, {u"Valor"_s, 7.0}});
    // Account 0002's March total holds the 30, so its reversal can be seen.
    insere(u"N_CTACOR.SALDCONT"_s, {{u"Codigo da Conta"_s, u"0002"_s}, {u"Ano Referencia"_s, u"2021"_s},
                                    {u"Mes Referencia"_s, u"03"_s}, {u"Entradas"_s, 30.0}});
    // The re-emission reverses every receipt of the document, then posts again.
    confirmaReemissao();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    const QList<QVariantMap> mov = m_bruto->linhas(u"SELECT * FROM N_CTACOR.MOVCONT ORDER BY \"Numero do Lancamento\""_s);
    // Left: 000003 and the new entry.
    ASSERT_EQ(mov.size(), 2);
    // With 000003 still present, the new entry gets 000004.
    EXPECT_EQ(mov[0].value(u"Numero do Lancamento"_s).toString(), u"000003"_s);
    EXPECT_EQ(mov[1].value(u"Numero do Lancamento"_s).toString(), u"000004"_s);
    // Reversing 000002 takes its 30 off account 0002's total, leaving 0. Account 0001 ends at 150
    // again.
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT WHERE \"Codigo da Conta\" = '0002'"_s)
                         .value(u"Entradas"_s).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT WHERE \"Codigo da Conta\" = '0001'"_s)
                         .value(u"Entradas"_s).toDouble(), 150.0);
}

// ---------------------------------------------------------------------------------------------
// Failures: an engine error at each write rolls the whole registration back.

struct CasoFalha
{
    // Printed by PrintTo.
    const char* nome;
    // Schema that holds the table, for the trigger's name.
    const char* alias;
    // Table the trigger watches.
    const char* tabela;
    // INSERT, UPDATE or DELETE, used both in the trigger and in the test name.
    const char* evento;
    bool reemissao;  // injected on the second registration
    int mensagens;   // queued messages before the final one
};

// The fault is injected by a trigger of the SQLite tree.
class EmissaoFalha : public EmissaoComum, public ::testing::WithParamInterface<CasoFalha>
{
};

// For each write of the registration, an engine error at that write leaves the tables exactly as
// before, holds no lock and no transaction, keeps the object's state, and lets a retry write one
// whole registration.
TEST_P(EmissaoFalha, RollsEverythingBackAndARetryWritesAWholeRegistration)
{
    const CasoFalha& caso = GetParam();
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    // Cases marked reemissao fail the second registration, so a clean first one comes before the
    // trigger exists.
    if (caso.reemissao) {
        escolheRomaneio();
        ASSERT_TRUE(m_emissao.EmiteDocumento());
    }
    // Taken after the optional first registration and before the trigger, so it is the state a
    // failed attempt must return to.
    const QString retratoAntes = m_bruto->retrato();
    // For example, "falha_NOTAC_INSERT", unique per case.
    const QString gatilho = u"falha_%1_%2"_s.arg(QString::fromLatin1(caso.tabela), QString::fromLatin1(caso.evento));
    // A BEFORE trigger in the alias's schema that aborts the statement. It fires on the first such
    // write of the registration and fails it.
    executa(u"CREATE TRIGGER %1.%2 BEFORE %3 ON \"%4\" BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"_s.arg(
        QString::fromLatin1(caso.alias), gatilho, QString::fromLatin1(caso.evento), QString::fromLatin1(caso.tabela)));

    // One entry per dialog the failing attempt shows.
    QList<bool> emTransacao;
    // Records whether the session is inside a transaction at the moment each dialog opens.
    auto anota = [&](QDialog&) { emTransacao << m_dm->sessao().inTransaction(); };
    // The dialogs before the registration begins: the option list, then either the re-emission
    // question or the confirmation of 000001.
    if (caso.reemissao) {
        m_script.expect(u"Mensagens"_s).run(anota).key(Qt::Key_Return);
        m_script.expect(u"Mensagens"_s, u"Deseja emití-la novamente?"_s).run(anota).press(u"&Sim"_s);
    } else {
        m_script.expect(u"Mensagens"_s).run(anota).key(Qt::Key_Return);
        m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº 000001 ?"_s).run(anota).press(u"&Sim"_s);
    }
    // Error boxes shown before the final message. For example, 0 for the counter cases and 1 for
    // the note header.
    for (int i = 0; i < caso.mensagens; ++i) {
        m_script.expect(u"Mensagens"_s).run(anota).press(u"&Ok"_s);
    }
    // Every failure ends with this message, the last dialog of the attempt.
    m_script.expect(u"Mensagens"_s, TEmissaoDocumento::MensagemNaoRegistrada).run(anota).press(u"&Ok"_s);
    // After a first registration this holds its number, which a retried re-emission must keep.
    const QString numeroAntes = m_emissao.NOTAFISC;
    // Kept to show that the failed call leaves ModoFinanceiro unchanged.
    const QString modoAntes = m_emissao.ModoFinanceiro;
    EXPECT_FALSE(m_emissao.EmiteDocumento());
    // The object's state is as before the registration, so the retry runs as the first did.
    EXPECT_EQ(m_emissao.ModoFinanceiro, modoAntes);
    // No dialog may wait for the clerk while a transaction, and its locks, is open.
    for (bool t : emTransacao) {
        EXPECT_FALSE(t);
    }
    // The failed call must also end its transaction, not only roll back the rows.
    EXPECT_FALSE(m_dm->sessao().inTransaction());
    // The whole tree, every table, reads as before the attempt.
    EXPECT_EQ(m_bruto->retrato(), retratoAntes);
    // The counter dataset must not be left editing, which would keep its row.
    EXPECT_FALSE(m_dm->NumeroNF->isEditing());

    // No record lock left: another station edits the counter and the sale at once.
    {
        // A second session on the same tree, standing in for another station.
        db::SqliteSession outra(raiz());
        auto alias = outra.onAlias(u"N_VENDAS"_s);
        db::Table numero(*alias, u"NUMERONF"_s);
        numero.open();
        // The counter row of company 0001, document RO.
        ASSERT_TRUE(numero.locate(u"Codigo da Empresa;Codigo do Documento"_s, QVariantList{u"0001"_s, u"RO"_s}));
        // edit() throws if the row is still held. Passing means the failed attempt left no lock on
        // the counter.
        EXPECT_NO_THROW(numero.edit());
        numero.cancel();
        db::Table venda(*alias, u"FATURAC"_s);
        venda.open();
        ASSERT_TRUE(venda.locate(u"Numero da OF"_s, Sale));
        EXPECT_NO_THROW(venda.edit());
        venda.cancel();
    }

    // The retry from the same screen writes the rows of a clean run.
    executa(u"DROP TRIGGER %1.%2"_s.arg(QString::fromLatin1(caso.alias), gatilho));
    // The retry asks the same dialogs its failed attempt asked.
    if (caso.reemissao) {
        confirmaReemissao();
    } else {
        escolheRomaneio();
    }
    // The retry must succeed with no further boxes.
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // Counts of a single clean run: 1 header, 2 lines, 1 instalment, 2 splits, 1 cash entry.
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAC"_s), 1);
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAI"_s), 2);
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAV"_s), 1);
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAIC"_s), 2);
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_CTACOR.MOVCONT"_s), 1);
    EXPECT_EQ(um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' AND "
                 u"\"Codigo do Documento\" = 'RO'"_s).value(u"Proximo Numero"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(um(u"SELECT \"Entradas\" FROM N_CTACOR.SALDCONT"_s).value(u"Entradas"_s).toDouble(), 150.0);
    EXPECT_EQ(um(u"SELECT \"Exportado_Caixa\" FROM N_VENDAS.NOTAC"_s).value(u"Exportado_Caixa"_s).toString(), u"S"_s);
    // A retried re-emission keeps the number of the first registration. A fresh registration takes
    // 000001.
    EXPECT_EQ(m_emissao.NOTAFISC, caso.reemissao ? numeroAntes : u"000001"_s);
}

// One case per write the registration makes. Those marked true hit the deletions that only
// re-emission performs on the earlier rows.
const CasoFalha casosFalha[] = {
    {"counter", "N_VENDAS", "NUMERONF", "UPDATE", false, 0},
    {"sale stamp", "N_VENDAS", "FATURAC", "UPDATE", false, 0},
    {"note header", "N_VENDAS", "NOTAC", "INSERT", false, 1},
    {"note line", "N_VENDAS", "NOTAI", "INSERT", false, 1},
    {"note instalment", "N_VENDAS", "NOTAV", "INSERT", false, 1},
    {"note split", "N_VENDAS", "NOTAIC", "INSERT", false, 1},
    {"cash entry claim", "N_CTACOR", "MOVCONT", "INSERT", false, 1},
    {"cash entry", "N_CTACOR", "MOVCONT", "UPDATE", false, 1},
    {"month total", "N_CTACOR", "SALDCONT", "INSERT", false, 1},
    {"note exported mark", "N_VENDAS", "NOTAC", "UPDATE", false, 1},
    {"erase instalments", "N_VENDAS", "NOTAV", "DELETE", true, 1},
    {"erase split", "N_VENDAS", "NOTAIC", "DELETE", true, 1},
    {"erase lines", "N_VENDAS", "NOTAI", "DELETE", true, 1},
    {"erase header", "N_VENDAS", "NOTAC", "DELETE", true, 1},
    {"reverse month total", "N_CTACOR", "SALDCONT", "UPDATE", true, 1},
    {"delete cash entry", "N_CTACOR", "MOVCONT", "DELETE", true, 1},
};

void PrintTo(const CasoFalha& caso, std::ostream* os)
{
    *os << caso.nome;
}

// Names are built from table, event and mode, for example "NOTAC_DELETE_reemissao". Each pair in
// the table differs, so gtest gets unique names.
INSTANTIATE_TEST_SUITE_P(Passos, EmissaoFalha, ::testing::ValuesIn(casosFalha),
                         [](const ::testing::TestParamInfo<CasoFalha>& info) {
                             // The three parts together are unique; table and event alone are not
                             // (NOTAC has INSERT, UPDATE and DELETE).
                             return std::string(info.param.tabela) + "_" + info.param.evento
                                 + (info.param.reemissao ? "_reemissao" : "");
                         });

// A row that another station holds fails the registration after the gateway's retries.
TEST_P(EmissaoTest, RowHeldByAnotherStationFailsTheRegistrationWhole)
{
    // The snapshot is taken before another station takes the sale's row.
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    const QString antes = m_bruto->retrato();
    // A second connection, as a separate station.
    std::unique_ptr<db::Connection> outra = outraEstacao();
    // The sale's row, opened through the other station's connection.
    auto venda = std::make_unique<db::Table>(*outra, u":N_VENDAS:FATURAC"_s);
    venda->open();
    ASSERT_TRUE(venda->locate(u"Numero da OF"_s, Sale));
    // Editing holds the sale's row until cancel.
    venda->edit();

    escolheRomaneio();
    // The emission reports the sale as in use by another station, then the final "not registered"
    // message.
    m_script.expect(u"Mensagens"_s, u"A venda 000101 está em uso por outra estação."_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, TEmissaoDocumento::MensagemNaoRegistrada).press(u"&Ok"_s);
    EXPECT_FALSE(m_emissao.EmiteDocumento());
    // Nothing was written while the row was held.
    EXPECT_EQ(m_bruto->retrato(), antes);

    // Once the other station lets go, the same emission object registers.
    venda->cancel();
    escolheRomaneio();
    EXPECT_TRUE(m_emissao.EmiteDocumento());
    // Frees the table before its connection goes at the end of the scope.
    venda.reset();
}

// ---------------------------------------------------------------------------------------------
// Choice and check

TEST_P(EmissaoTest, DialogsNeverShowInsideTheTransactionAndTheCounterStaysLockedAcrossThem)
{
    // Checks that no dialog opens inside a transaction, while the counter row is already held when
    // the confirmation shows.
    criaVenda(cabecalho(), parcelasAVista());
    QList<bool> emTransacao;
    bool contadorPreso = false;
    // The option list opens outside any transaction.
    m_script.expect(u"Mensagens"_s).run([&](QDialog&) { emTransacao << m_dm->sessao().inTransaction(); }).key(Qt::Key_Return);
    // While the confirmation is open, another station tries the counter and writes elsewhere.
    m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº 000001 ?"_s)
        .run([&](QDialog&) {
            // Must still be false at the confirmation, after the counter is locked.
            emTransacao << m_dm->sessao().inTransaction();
            // A connection of its own, closed when the lambda ends.
            std::unique_ptr<db::Connection> outra = outraEstacao();
            db::Table numero(*outra, u":N_VENDAS:NUMERONF"_s);
            numero.open();
            numero.locate(u"Codigo da Empresa;Codigo do Documento"_s, QVariantList{u"0001"_s, u"RO"_s});
            try {
                // If edit() succeeds the counter was free, and contadorPreso stays false, failing
                // the test.
                numero.edit();
                numero.cancel();
            } catch (const db::DbError& e) {
                // Only a record-lock error counts. Any other DbError leaves the flag false.
                contadorPreso = e.kind() == db::ErrorKind::RecordLocked;
            }
            // Another station's write goes through while the clerk reads the question.
            outra->execute(u"UPDATE \":N_CADASTRO:USUARIOS\" SET \"Nome\" = 'X' WHERE \"Chapa\" = '0004'"_s);
        })
        .press(u"&Sim"_s);
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // One reading per dialog, both outside a transaction.
    EXPECT_EQ(emTransacao, (QList<bool>{false, false}));
    // The choice locks the counter before the confirmation, so no other station can take the
    // number meanwhile.
    EXPECT_TRUE(contadorPreso);
}

struct CasoRecusa
{
    // Printed by PrintTo.
    const char* nome;
    // Runs after the sale is written and before FaturaC is reopened.
    std::function<void(EmissaoComum&)> prepara;
    QStringList mensagens;   // texts the boxes contain, in order (answered Ok; the option list Enter)
    // For example, true with SUSPENDE for a counter refusal, false with ROMANEIO for a number
    // clash.
    bool resultado;          // EmiteDocumento's answer
    // The choice the emission ends with.
    QString documento;       // DocumentoEscolhido afterwards
};

// The using-declarations make executa and insere public. The case lambdas receive an EmissaoComum&
// and reach them after a static_cast to this class.
class EmissaoRecusa : public EmissaoCasos<CasoRecusa>
{
public:
    using EmissaoComum::executa;
    using EmissaoComum::insere;
};

// For each refusal, the emission shows its message, returns the case's result, and writes nothing.
TEST_P(EmissaoRecusa, RefusesWithItsMessageAndWritesNothing)
{
    const CasoRecusa& caso = this->caso();
    criaVenda(cabecalho(), parcelasAVista());
    // Runs after criaVenda, on rows already in the tree.
    caso.prepara(*this);
    // Reopens FaturaC so it sees what prepara changed on the sale.
    abreVenda(Sale);
    SetUpBruto();
    const QString antes = m_bruto->retrato();
    for (const QString& texto : caso.mensagens) {
        // An empty text stands for the option list, accepted with Enter. Every other text must
        // appear in a box answered Ok.
        if (texto.isEmpty()) {
            m_script.expect(u"Mensagens"_s).key(Qt::Key_Return);
        } else {
            m_script.expect(u"Mensagens"_s, texto).press(u"&Ok"_s);
        }
    }
    EXPECT_EQ(m_emissao.EmiteDocumento(), caso.resultado);
    EXPECT_EQ(m_emissao.DocumentoEscolhido, caso.documento);
    // A refusal writes nothing anywhere in the tree.
    EXPECT_EQ(m_bruto->retrato(), antes);
    // Either the counter dataset is closed or it is not editing. Both leave its row free.
    EXPECT_FALSE(m_dm->NumeroNF->isActive() && m_dm->NumeroNF->isEditing());
}

// The refusals, each run on both engines.
const CasoRecusa casosRecusa[] = {
    {"last issue later than the sale",
     [](EmissaoComum& t) {
         // Last issue on the 16th and the sale on the 15th. The date would go backwards, so the
         // emission suspends.
         static_cast<EmissaoRecusa&>(t).executa(u"UPDATE N_VENDAS.NUMERONF SET \"Data Ultima Emissao\" = '2021-03-16'"_s);
     },
     {u""_s, u"ROMANEIO com Data de Emissão inferior a data da última emissão!"_s}, true, u"SUSPENDE"_s},
    {"counter past six digits",
     [](EmissaoComum& t) { static_cast<EmissaoRecusa&>(t).executa(u"UPDATE N_VENDAS.NUMERONF SET \"Proximo Numero\" = 1000000"_s); },
     {u""_s, u"com próximo número inválido!"_s}, true, u"SUSPENDE"_s},
    {"empty counter",
     [](EmissaoComum& t) { static_cast<EmissaoRecusa&>(t).executa(u"UPDATE N_VENDAS.NUMERONF SET \"Proximo Numero\" = NULL"_s); },
     {u""_s, u"com próximo número inválido!"_s}, true, u"SUSPENDE"_s},
    {"no counter row",
     [](EmissaoComum& t) { static_cast<EmissaoRecusa&>(t).executa(u"DELETE FROM N_VENDAS.NUMERONF"_s); },
     {u""_s, u"Empresa sem controle de numeração de ROMANEIO!"_s}, true, u"SUSPENDE"_s},
    {"number of another sale",
     [](EmissaoComum& t) {
         // Sale 000090 already points to note RO 000001 series 1, the number this sale would take.
         static_cast<EmissaoRecusa&>(t).insere(u"N_VENDAS.FATURAC"_s,
                                               {{u"Numero da OF"_s, u"000090"_s}, {u"Codigo da Empresa"_s, u"0001"_s},
                                                {u"Numero Nota Gerada"_s, u"000001"_s}, {u"Docto Nota Gerada"_s, u"RO"_s},
                                                {u"Serie Nota Gerada"_s, u"1"_s}});
     },
     {u""_s, u"Ordem de faturamento nº 000090"_s}, false, u"ROMANEIO"_s},
    {"cancelled note under the number",
     [](EmissaoComum& t) {
         // A cancelled note (Situacao C) still occupies number 000001.
         static_cast<EmissaoRecusa&>(t).insere(u"N_VENDAS.NOTAC"_s,
                                               {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000001"_s},
                                                {u"Serie do Documento"_s, u"1"_s}, {u"Situacao"_s, u"C"_s},
                                                {u"Numero da OF"_s, u"000090"_s}});
     },
     {u""_s, u"Nº 000001 já existe no sistema"_s}, false, u"ROMANEIO"_s},
    {"note of another sale under the sale's own number",
     [](EmissaoComum& t) {
         // The sale itself says it generated note 000005.
         auto& r = static_cast<EmissaoRecusa&>(t);
         // Only sale 000101 is changed.
         r.executa(u"UPDATE N_VENDAS.FATURAC SET \"Numero Nota Gerada\" = '000005', \"Docto Nota Gerada\" = 'RO', "
                   u"\"Serie Nota Gerada\" = '1' WHERE \"Numero da OF\" = '000101'"_s);
         // But NOTAC 000005 belongs to sale 000090, so the emission refuses to reuse it.
         r.insere(u"N_VENDAS.NOTAC"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000005"_s},
                                        {u"Serie do Documento"_s, u"1"_s}, {u"Numero da OF"_s, u"000090"_s}});
     },
     {u""_s, u"E esta foi gerada pela ordem de fatura 000090."_s}, false, u"ROMANEIO"_s},
    {"installation 7320, no scripts and no sale destination: empty list",
     [](EmissaoComum& t) {
         // CONSIGNADO is not a sale destination.
         static_cast<EmissaoRecusa&>(t).executa(u"UPDATE N_VENDAS.FATURAC SET \"Descricao da Destinacao\" = 'CONSIGNADO'"_s);
         // Installation 7320, no print scripts and no sale destination leave the option list
         // empty, and the emission suspends.
         sarvel::Sys.Codigo_Cliente = u"7320"_s;
         // Both scripts cleared. Param is reset in TearDown.
         sarvel::Param.Script_Impressao_Romaneio.clear();
         sarvel::Param.Script_Impressao_NF.clear();
     },
     {u"Lista de Opções sem Itens !"_s}, true, u"SUSPENDE"_s},
};

// Printed by PrintTo.
void PrintTo(const CasoRecusa& caso, std::ostream* os)
{
    *os << caso.nome;
}

// Every refusal on each engine.
INSTANTIATE_TEST_SUITE_P(Casos, EmissaoRecusa, ::testing::Combine(sarveltest::motores(), ::testing::ValuesIn(casosRecusa)),
                         nomeCaso<CasoRecusa>);

// The option list ends with Suspende. Under installation 7320 Suspende appears only when the
// sale's destination is a sale.
TEST_P(EmissaoTest, SuspendIsTheLastOptionAndIn7320OnlyForSales)
{
    criaVenda(cabecalho(), parcelasAVista());
    // A print script for notes makes the "Nota Fiscal" option appear.
    sarvel::Param.Script_Impressao_NF = u"NFISCAL"_s;
    QStringList opcoes;
    auto le = [&](QDialog& d) {
        opcoes.clear();
        for (QRadioButton* b : d.findChildren<QRadioButton*>()) {
            opcoes << b->text();
        }
    };
    // The radio button named opcao2 is chosen, then Enter. The choice ends as SUSPENDE with no
    // confirmation.
    m_script.expect(u"Mensagens"_s).run(le).press(u"opcao2"_s).key(Qt::Key_Return);
    EXPECT_TRUE(m_emissao.EmiteDocumento());
    // The option texts, read in child order from the dialog's radio buttons.
    EXPECT_EQ(opcoes, (QStringList{u"Romaneio"_s, u"Nota Fiscal"_s, u"Suspende"_s}));
    EXPECT_EQ(m_emissao.DocumentoEscolhido, u"SUSPENDE"_s);

    // With installation 7320 and a sale destination, the list is unchanged.
    sarvel::Sys.Codigo_Cliente = u"7320"_s;
    m_script.expect(u"Mensagens"_s).run(le).press(u"opcao2"_s).key(Qt::Key_Return);
    EXPECT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(opcoes, (QStringList{u"Romaneio"_s, u"Nota Fiscal"_s, u"Suspende"_s}));

    // Destination CONSIGNADO, with FaturaC reopened to see it.
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Descricao da Destinacao\" = 'CONSIGNADO'"_s);
    abreVenda(Sale);
    m_script.expect(u"Mensagens"_s).run(le).key(Qt::Key_Return);
    // Under 7320 the list loses Suspende. Enter takes Romaneio, and refusing the confirmation
    // returns false.
    m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº 000001 ?"_s).press(u"&Não"_s);
    EXPECT_FALSE(m_emissao.EmiteDocumento());
    EXPECT_EQ(opcoes, (QStringList{u"Romaneio"_s, u"Nota Fiscal"_s}));
    EXPECT_EQ(m_emissao.DocumentoEscolhido, u"SUSPENDE"_s);
}

// A last issue on the sale date is accepted, and the counter at 41 gives note 000041 and moves to
// 42.
TEST_P(EmissaoTest, LastIssueOnTheSaleDateIsAccepted)
{
    // Written before the sale, so criaVenda's reopen picks it up.
    executa(u"UPDATE N_VENDAS.NUMERONF SET \"Data Ultima Emissao\" = '2021-03-15', \"Proximo Numero\" = 41"_s);
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    escolheRomaneio(u"000041"_s);
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' AND "
                 u"\"Codigo do Documento\" = 'RO'"_s).value(u"Proximo Numero"_s).toInt(), 42);
}

// With Gera_Fatura_Igual_OF "S" the note takes the sale's number, leaving the counter alone.
TEST_P(EmissaoTest, NoteNumberEqualToTheSaleLeavesTheCounterAlone)
{
    criaVenda(cabecalho(), parcelasAVista());
    // Set after the sale is written. The emission reads Param when it runs.
    sarvel::Param.Gera_Fatura_Igual_OF = u"S"_s;
    // A last-issue date after the sale's, which the earlier case refuses, does not stop this mode.
    executa(u"UPDATE N_VENDAS.NUMERONF SET \"Data Ultima Emissao\" = '2021-12-31'"_s);
    SetUpBruto();
    escolheRomaneio(Sale);
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(um(u"SELECT \"Numero do Documento\" FROM N_VENDAS.NOTAC"_s).value(u"Numero do Documento"_s).toString(), Sale);
    const QVariantMap numero = um(u"SELECT * FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s);
    // Counter and last-issue date untouched: still 1 and 2021-12-31.
    EXPECT_EQ(numero.value(u"Proximo Numero"_s).toInt(), 1);
    EXPECT_EQ(numero.value(u"Data Ultima Emissao"_s).toString(), u"2021-12-31"_s);
    EXPECT_EQ(um(u"SELECT \"Numero Nota Gerada\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000101'"_s)
                  .value(u"Numero Nota Gerada"_s).toString(), Sale);
}

// The clerk waited at the confirmation while another station registered a note under the
// number: the registration finds it under its transaction and writes nothing.
TEST_P(EmissaoTest, NumberTakenWhileTheClerkConfirmsFailsTheRegistration)
{
    // Another station registers note 000001 while the confirmation is open, so the registration
    // must find it and write nothing.
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    QString antes;
    m_script.expect(u"Mensagens"_s).key(Qt::Key_Return);
    // The insert happens during the dialog, after the number was chosen.
    m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº 000001 ?"_s)
        .run([&](QDialog&) {
            // The note another station took, for sale 000090.
            insere(u"N_VENDAS.NOTAC"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Numero do Documento"_s, u"000001"_s},
                                         {u"Serie do Documento"_s, u"1"_s}, {u"Numero da OF"_s, u"000090"_s}});
            // The snapshot includes the other station's note, so equality below means this
            // registration added nothing.
            antes = m_bruto->retrato();
        })
        .press(u"&Sim"_s);
    // The check made after confirming finds the number taken.
    m_script.expect(u"Mensagens"_s, u"ROMANEIO Nº 000001 já existe no Sistema !"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, TEmissaoDocumento::MensagemNaoRegistrada).press(u"&Ok"_s);
    // The failed call writes nothing, and the other station's note is left in place.
    EXPECT_FALSE(m_emissao.EmiteDocumento());
    EXPECT_EQ(m_bruto->retrato(), antes);
    EXPECT_EQ(um(u"SELECT \"Numero da OF\" FROM N_VENDAS.NOTAC"_s).value(u"Numero da OF"_s).toString(), u"000090"_s);
}

// The bill counter (NUMERODP 0001/RO, "Gera_Duplicatas_Numero" "D") at 999999: the first credit
// sale's invoice takes 999999 and the counter goes to 1000000; the second sale is refused before
// anything is written (a seventh digit cut to six would repeat invoice 100000), the note counter
// is free for the next station, and once the counter is put right the sale registers.
class ContadorDuplicatas : public EmissaoTest
{
protected:
    // Each test starts with the bill counter for company 0001, RO at 999999, with bill numbering
    // by document ("D").
    void SetUp() override
    {
        EmissaoTest::SetUp();
        // Set after EmissaoTest::SetUp, which reloads Param. TearDown resets it.
        sarvel::Param.Gera_Duplicatas_Numero = u"D"_s;
        // The last six-digit number.
        insere(u"N_VENDAS.NUMERODP"_s, {{u"Codigo da Empresa"_s, u"0001"_s}, {u"Codigo do Documento"_s, u"RO"_s},
                                        {u"Tipo do Documento"_s, u"ROM"_s}, {u"Serie do Documento"_s, u"1"_s},
                                        {u"Proximo Numero"_s, 999999}});
    }

    // A credit sale `numero` of 150,00 due in 30 days (a note, NP): one bill.
    void vendaAPrazo(const QString& numero)
    {
        // Same header, another number and payment type P. One instalment of 150 in 30 days, paid
        // NP.
        QVariantMap cab = cabecalho();
        cab[u"Numero da OF"_s] = numero;
        cab[u"Tipo de Pagamento"_s] = u"P"_s;
        criaVenda(cab, {{{u"Sequencia"_s, u"01"_s}, {u"Numero de Dias"_s, 30}, {u"Data"_s, QDate(2021, 4, 14)},
                         {u"Valor"_s, 150.0}, {u"Forma de Pagamento"_s, u"NP"_s}}});
    }

    // The bill counter's next number as a 64-bit integer.
    qlonglong contador()
    {
        return um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERODP WHERE \"Codigo da Empresa\" = '0001' AND "
                  u"\"Codigo do Documento\" = 'RO'"_s)
            .value(u"Proximo Numero"_s)
            .toLongLong();
    }

    // Another station can take the note counter and the bill counter at once.
    void outraEstacaoTomaOsContadores()
    {
        // Another connection stands in for a second station.
        std::unique_ptr<db::Connection> outra = outraEstacao();
        // The note counter and the bill counter, same key.
        for (const char* tabela : {":N_VENDAS:NUMERONF", ":N_VENDAS:NUMERODP"}) {
            SCOPED_TRACE(tabela);
            db::Table t(*outra, QString::fromLatin1(tabela));
            t.open();
            ASSERT_TRUE(t.locate(u"Codigo da Empresa;Codigo do Documento"_s, QVariantList{u"0001"_s, u"RO"_s}));
            // Passing means neither row is held by this station.
            EXPECT_NO_THROW(t.edit());
            t.cancel();
        }
    }
};

// The first sale takes bill 999999 and moves the counter to 1000000. The second is refused before
// any write, with both counters left free. Once the counter is put right, the sale registers.
TEST_P(ContadorDuplicatas, PassadoDe999999RecusadoAntesDeGravarEOContadorLivre)
{
    vendaAPrazo(Sale);
    SetUpBruto();
    escolheRomaneio();
    // Bill 999999 is the last number that still fits six digits.
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(um(u"SELECT \"Numero do Documento\" FROM N_VENDAS.DUPC"_s).value(u"Numero do Documento"_s).toString(),
              u"999999"_s);
    // The counter now holds 1000000.
    EXPECT_EQ(contador(), 1000000);

    // A second sale, 000102, written as another credit sale.
    vendaAPrazo(u"000102"_s);
    // Snapshot before the refused attempt.
    const QString antes = m_bruto->retrato();
    // Only the option list and the error. The refusal comes before the confirmation.
    m_script.expect(u"Mensagens"_s).key(Qt::Key_Return);
    m_script.expect(u"Mensagens"_s, u"Controle de numeração de duplicatas RO com próximo número inválido!"_s)
        .press(u"&Ok"_s);
    EXPECT_FALSE(m_emissao.EmiteDocumento());
    EXPECT_EQ(m_bruto->retrato(), antes);
    EXPECT_FALSE(m_dm->NumeroNF->isActive() && m_dm->NumeroNF->isEditing());
    outraEstacaoTomaOsContadores();

    // Counter put right by hand.
    executa(u"UPDATE N_VENDAS.NUMERODP SET \"Proximo Numero\" = 5 WHERE \"Codigo do Documento\" = 'RO'"_s);
    escolheRomaneio(u"000002"_s);
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // The note is 000002, since 000001 went to the first sale, and the bill takes the corrected 5.
    EXPECT_EQ(conta(u"SELECT count(*) FROM N_VENDAS.DUPC WHERE \"Numero do Documento\" = '000005'"_s), 1);
    EXPECT_EQ(contador(), 6);
}

// The counter passes 999999 while the clerk reads the confirmation (another station's sale): the
// registration fails whole, says why, and frees both counters.
TEST_P(ContadorDuplicatas, PassadoDuranteAConfirmacaoFalhaORegistroInteiro)
{
    // The counter reaches 1000000 through another station while the confirmation is open, and the
    // registration fails whole.
    vendaAPrazo(Sale);
    SetUpBruto();
    QString antes;
    m_script.expect(u"Mensagens"_s).key(Qt::Key_Return);
    // Inside the dialog, after the choice and before the registration.
    m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº 000001 ?"_s)
        .run([&](QDialog&) {
            std::unique_ptr<db::Connection> outra = outraEstacao();
            // The other station's write, committed on its own connection.
            outra->execute(u"UPDATE \":N_VENDAS:NUMERODP\" SET \"Proximo Numero\" = 1000000 "
                           u"WHERE \"Codigo do Documento\" = 'RO'"_s);
            antes = m_bruto->retrato();
        })
        .press(u"&Sim"_s);
    // The check inside the registration finds the bad counter, then the final message.
    m_script.expect(u"Mensagens"_s, u"Controle de numeração de duplicatas RO com próximo número inválido!"_s)
        .press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s, TEmissaoDocumento::MensagemNaoRegistrada).press(u"&Ok"_s);
    EXPECT_FALSE(m_emissao.EmiteDocumento());
    EXPECT_EQ(m_bruto->retrato(), antes);
    // The other station's value stays. The failed registration neither writes nor reverts it.
    EXPECT_EQ(contador(), 1000000);
    outraEstacaoTomaOsContadores();
}

INSTANTIATE_TEST_SUITE_P(Motores, ContadorDuplicatas, sarveltest::motores(), sarveltest::nomeMotor);

TEST_P(EmissaoTest, NoteOfCompany0002UsesItsOwnCounter)
{
    // Param rebuilt from company 0002's parameters.
    sarvel::Param = sarvel::TParametrosBalcao();
    m_dm->CarregaParametrosEmpresa(u"0002"_s);
    QVariantMap cab = cabecalho();
    cab[u"Codigo da Empresa"_s] = u"0002"_s;
    cab[u"Nome Fantasia Empresa"_s] = u"BOA VISTA SUMARE"_s;
    criaVenda(cab, parcelasAVista());
    SetUpBruto();
    escolheRomaneio();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    const QVariantMap nota = um(u"SELECT * FROM N_VENDAS.NOTAC"_s);
    EXPECT_EQ(nota.value(u"Codigo da Empresa"_s).toString(), u"0002"_s);
    EXPECT_EQ(nota.value(u"Nome Fantasia Empresa"_s).toString(), u"BOA VISTA SUMARE"_s);
    EXPECT_EQ(um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0002' AND "
                 u"\"Codigo do Documento\" = 'RO'"_s).value(u"Proximo Numero"_s).toInt(), 2);
    // Company 0001's counter is untouched at 1.
    EXPECT_EQ(um(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' AND "
                 u"\"Codigo do Documento\" = 'RO'"_s).value(u"Proximo Numero"_s).toInt(), 1);
    const QVariantMap mov = um(u"SELECT * FROM N_CTACOR.MOVCONT"_s);
    // The entry is generated for company 0002.
    EXPECT_EQ(mov.value(u"Empresa Gerador"_s).toString(), u"0002"_s);
    // The clerk's own account (0001) wins over the company's (0002).
    EXPECT_EQ(mov.value(u"Codigo da Conta"_s).toString(), u"0001"_s);
}


// ---------------------------------------------------------------------------------------------
// A station killed in the middle of a registration.

constexpr const char* VarArvore = "TOLM_TESTE_REGISTRO_ARVORE";
// Where the child stops: "linhas", "caixa", "commit" or "qualquer". Any other value, such as
// "depois", stops after EmiteDocumento returns.
constexpr const char* VarPonto = "TOLM_TESTE_REGISTRO_PONTO";
// The station registers on this database of the Firebird server instead of the SQLite tree.
constexpr const char* VarBase = "TOLM_TESTE_REGISTRO_BASE";

// Stops the process for good at the point: the parent kills it there.
[[noreturn]] void paraAqui()
{
    // The parent reads the child's standard output for this line. The flush makes sure it leaves
    // the buffer before the child blocks.
    std::printf("PRONTO\n");
    std::fflush(stdout);
    // The child never returns. Only the parent's kill ends it, so the registration is cut exactly
    // at this point.
    for (;;) {
        QThread::sleep(1);
    }
}

// The station that registers the sale the parent wrote, and stops where it is told.
TEST_F(EmissaoTest, EstacaoQueMorreProcessoFilho)
{
    // Run by itself, this test skips. It works only under the environment the parent gives it.
    const QString drives = qEnvironmentVariable(VarArvore);
    if (drives.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    const QString ponto = qEnvironmentVariable(VarPonto);
    // The data module is dropped before the drive map changes, so the new one connects through the
    // parent's tree.
    m_dm.reset();
    // The parent's "drives" folder.
    os::setDriveMapFolder(drives);
    m_dm = std::make_unique<sarvel::TDM_Cupom>();
    // With VarBase set the child registers on the Firebird server database. Otherwise it uses the
    // SQLite tree under drive X.
    if (qEnvironmentVariableIsSet(VarBase)) {
        db::FbConnection::Settings s;
        s.database = qEnvironmentVariable(VarBase);
        s.server = testsupport::fbServer();
        s.user = testsupport::fbUser();
        s.password = testsupport::fbPassword();
        m_dm->ConectaServidor(s);
    } else {
        // Drive X's root under the mapped folder.
        m_dm->ConectaSessao(os::driveRoot(u'X'));
    }
    sarvel::Param = sarvel::TParametrosBalcao();
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    abreVenda(Sale);
    int postsDaNota = 0;
    // Stops after the first note line is stored, inside the registration's transaction.
    if (ponto == u"linhas"_s) {
        // Hooks are attached before the registration starts.
        m_dm->NotaI->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"caixa"_s) {
        // Stops after the cash entry is stored.
        m_dm->MovCont->afterPost += [](db::DataSet&) { paraAqui(); };
    } else if (ponto == u"commit"_s) {
        // The note's second store (its cash mark) is the last write before the commit.
        m_dm->NotaC->afterPost += [&](db::DataSet&) {
            // NotaC's first post is the header and its second is the cash mark. Stopping on the
            // second leaves only the commit undone.
            if (++postsDaNota == 2) {
                paraAqui();
            }
        };
    }
    escolheRomaneio();
    // With "qualquer", PRONTO is printed before the registration, and the parent kills it after a
    // random delay.
    if (ponto == u"qualquer"_s) {
        // The parent kills at a moment of its own choosing from here on.
        std::printf("PRONTO\n");
        std::fflush(stdout);
    }
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // Reached only when no hook stopped the child, which is the "depois" point: the registration
    // has committed.
    paraAqui();
}

// Parameter: the point at which the child is killed.
class EstacaoMorta : public EmissaoComum, public ::testing::WithParamInterface<const char*>
{
};

// A child registers the parent's sale and is killed at a point. A new session then finds either
// the tree as before or the whole registration, never part of it.
TEST_P(EstacaoMorta, NextSessionSeesTheTreeBeforeOrTheWholeRegistration)
{
    const QString ponto = QString::fromLatin1(GetParam());
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    const QString antes = m_bruto->retrato();

    // The child's temporary files go here, separate from the parent's, and are removed once it is
    // dead.
    auto temporaria = std::make_unique<QTemporaryDir>();
    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    testsupport::pastasDoFilho(env, pastasDoFilho);
    env.insert(QString::fromLatin1(VarArvore), m_dir.path() + u"/drives"_s);
    env.insert(QString::fromLatin1(VarPonto), ponto);
    env.insert(u"TMPDIR"_s, temporaria->path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    filho.setProcessEnvironment(env);
    // The same test executable, limited to the child test.
    filho.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=EmissaoTest.EstacaoQueMorreProcessoFilho"_s});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    // Reads the child's output until PRONTO arrives or the child exits, waiting up to 60 s for
    // each read.
    while (!saida.contains("PRONTO\n") && filho.state() == QProcess::Running) {
        filho.waitForReadyRead(60000);
        saida += filho.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << filho.readAllStandardError().toStdString();
    // Killed, not ended, so nothing after the stop point runs.
    filho.kill();
    ASSERT_TRUE(filho.waitForFinished());
    // A killed child reports a crash exit.
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);
    // The child's temporary folder is removed after it is dead.
    temporaria.reset();

    // A new session on the tree.
    m_dm.reset();
    // A new data module on the tree, as the program started again.
    m_dm = std::make_unique<sarvel::TDM_Cupom>();
    m_dm->ConectaSessao(raiz());
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    abreVenda(Sale);
    // Killed after the commit: the whole registration is there, and the sale points to note
    // 000001.
    if (ponto == u"depois"_s) {
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAC"_s), 1);
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAI"_s), 2);
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAV"_s), 1);
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAIC"_s), 2);
        EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_CTACOR.MOVCONT"_s), 1);
        EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero Nota Gerada"_s).asString(), u"000001"_s);
        return;
    }
    // Killed before the commit: the tree is exactly as before, and the next registration still
    // takes 000001 with one cash entry.
    EXPECT_EQ(m_bruto->retrato(), antes);
    escolheRomaneio();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(m_emissao.NOTAFISC, u"000001"_s);
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_CTACOR.MOVCONT"_s), 1);
}

// Three points inside the registration and one after it, on the SQLite tree.
INSTANTIATE_TEST_SUITE_P(Pontos, EstacaoMorta, ::testing::Values("linhas", "caixa", "commit", "depois"));

// The same on the Firebird server: a station killed at any moment of its registration, inside the
// commit included, leaves no transaction in limbo (every row of the tables reads) and the note
// whole or absent; the next registration takes the number the dead one did not keep. A few
// rounds here at fixed points and at random moments; tolm_bench_registro --servidor runs many.
class EstacaoMortaServidor : public EmissaoComum, public ::testing::WithParamInterface<const char*>
{
protected:
    // This suite runs on the server only.
    Motor motor() const override { return Motor::Firebird; }
};

TEST_P(EstacaoMortaServidor, NoLimboAndTheNoteWholeOrAbsent)
{
    // Skipped when no server is configured.
    if (testsupport::fbServer().isEmpty()) {
        GTEST_SKIP() << "só com o servidor Firebird (TOLM_FB_SERVER)";
    }
    const QString ponto = QString::fromLatin1(GetParam());
    criaVenda(cabecalho(), parcelasAVista());
    // Random timing gets four rounds. A fixed point gets one.
    const int rodadas = ponto == u"qualquer"_s ? 4 : 1;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        SCOPED_TRACE(rodada);
        // The parent's data module is dropped for each round. reconecta restores it after the
        // loop.
        m_dm.reset();
        testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
        QProcess filho;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        testsupport::pastasDoFilho(env, pastasDoFilho);
        env.insert(QString::fromLatin1(VarArvore), m_dir.path() + u"/drives"_s);
        env.insert(QString::fromLatin1(VarPonto), ponto);
        // The child registers on the same server database as the parent.
        env.insert(QString::fromLatin1(VarBase), servidor().database);
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        filho.setProcessEnvironment(env);
        filho.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=EmissaoTest.EstacaoQueMorreProcessoFilho"_s});
        ASSERT_TRUE(filho.waitForStarted());
        QByteArray saida;
        while (!saida.contains("PRONTO\n") && filho.state() == QProcess::Running) {
            filho.waitForReadyRead(60000);
            saida += filho.readAllStandardOutput();
        }
        ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << filho.readAllStandardError().toStdString();
        // A delay of 0 to 119 ms after PRONTO, so the kill lands somewhere in the registration,
        // commit included.
        if (ponto == u"qualquer"_s) {
            // Somewhere in the registration.
            QThread::msleep(QRandomGenerator::global()->bounded(120));
        }
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished());
        // The server rolls the dead station's work back once it sees its connection gone.
        std::unique_ptr<db::Connection> livre = outraEstacao();
        // Waits until the counter row can be written, which shows the server has dropped the dead
        // attachment's work. It tries at most 200 times, 50 ms apart, about 10 s.
        for (int espera = 0;; ++espera) {
            try {
                // A no-op update that needs the row lock, rolled back either way.
                livre->beginTransaction();
                livre->execute(u"UPDATE N_VENDAS.NUMERONF SET \"Mensagem\" = \"Mensagem\" "
                               u"WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s);
                // Rolled back on success too, so the probe changes nothing.
                livre->rollback();
                break;
            } catch (const db::DbError& e) {
                livre->rollback();
                // After about 10 s without the lock, the test fails with the last engine message.
                ASSERT_LT(espera, 200) << e.message().toStdString();
                QThread::msleep(50);
            }
        }
        livre.reset();

        // Another station reads every row of the registration's tables: a record of a transaction
        // in limbo would refuse the read ("stuck in limbo").
        std::unique_ptr<db::Connection> outra = outraEstacao();
        QString erro;
        // Every table the registration writes.
        for (const char* tabela : {"N_VENDAS.NUMERONF", "N_VENDAS.FATURAC", "N_VENDAS.NOTAC", "N_VENDAS.NOTAI",
                                   "N_VENDAS.NOTAV", "N_VENDAS.NOTAIC", "N_CTACOR.MOVCONT", "N_CTACOR.SALDCONT"}) {
            try {
                sarveltest::linhasDe(*outra, u"SELECT * FROM "_s + QString::fromLatin1(tabela));
            } catch (const db::DbError& e) {
                erro += QString::fromLatin1(tabela) + u": "_s + e.message() + u"\n"_s;
            }
        }
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        // The note count decides which of the two states to check.
        const int notas = sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_VENDAS.NOTAC"_s).value(0).first().toInt();
        const int proximo = sarveltest::linhasDe(*outra, u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF "
                                                          u"WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s)
                                .value(0).first().toInt();
        const QString gerada = sarveltest::linhasDe(*outra, u"SELECT \"Numero Nota Gerada\" FROM N_VENDAS.FATURAC "
                                                             u"WHERE \"Numero da OF\" = '000101'"_s)
                                   .value(0).first().toString();
        // No note: the counter still at 1, the sale without a generated number, no lines and no
        // cash entry.
        if (notas == 0) {
            // Absent: nothing of it, the number not consumed.
            EXPECT_EQ(proximo, 1);
            EXPECT_TRUE(gerada.isEmpty());
            EXPECT_EQ(sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_VENDAS.NOTAI"_s).value(0).first().toInt(), 0);
            EXPECT_EQ(sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_CTACOR.MOVCONT"_s).value(0).first().toInt(), 0);
        } else {
            // Whole: the note, its lines, instalment and split, its cash entry, the counter moved.
            EXPECT_EQ(notas, 1);
            EXPECT_EQ(proximo, 2);
            EXPECT_EQ(gerada, u"000001"_s);
            EXPECT_EQ(sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_VENDAS.NOTAI"_s).value(0).first().toInt(), 2);
            EXPECT_EQ(sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_VENDAS.NOTAV"_s).value(0).first().toInt(), 1);
            EXPECT_EQ(sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_VENDAS.NOTAIC"_s).value(0).first().toInt(), 2);
            EXPECT_EQ(sarveltest::linhasDe(*outra, u"SELECT count(*) AS n FROM N_CTACOR.MOVCONT"_s).value(0).first().toInt(), 1);
            // Back to a sale without its note for the next round.
            for (const char* sql : {"DELETE FROM N_VENDAS.NOTAI", "DELETE FROM N_VENDAS.NOTAV", "DELETE FROM N_VENDAS.NOTAIC",
                                    "DELETE FROM N_VENDAS.NOTAC", "DELETE FROM N_CTACOR.MOVCONT", "DELETE FROM N_CTACOR.SALDCONT",
                                    "UPDATE N_VENDAS.NUMERONF SET \"Proximo Numero\" = 1, \"Data Ultima Emissao\" = NULL",
                                    "UPDATE N_VENDAS.FATURAC SET \"Numero Nota Gerada\" = NULL, \"Docto Nota Gerada\" = NULL, "
                                    "\"Serie Nota Gerada\" = NULL, \"Data de Emissao\" = '2021-03-15'"}) {
                // Removes the note and its rows and restores the counter and the sale through the
                // other connection, so the next round starts from the same sale.
                outra->execute(QString::fromLatin1(sql));
            }
        }
    }

    // The program started again registers the note under the first number.
    reconecta();
    // Company 0001's parameters on the new connection.
    m_dm->CarregaParametrosEmpresa(u"0001"_s);
    abreVenda(Sale);
    escolheRomaneio();
    // After every round, the next registration takes 000001.
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    EXPECT_EQ(m_emissao.NOTAFISC, u"000001"_s);
}

// Two fixed points and random timing.
INSTANTIATE_TEST_SUITE_P(Pontos, EstacaoMortaServidor, ::testing::Values("linhas", "commit", "qualquer"));

// On the server the counter's row, locked by the choice before the registration, is written in
// the registration's own transaction: when it commits, the station holds no other transaction
// that writes (a second one would commit in two phases, and a station dying between them leaves
// it in limbo).
TEST_P(EmissaoTest, OnTheServerTheCounterCommitsWithTheNoteInOneTransaction)
{
    // Skipped on the SQLite tree.
    if (!ehFirebird()) {
        GTEST_SKIP() << "só no Firebird";
    }
    criaVenda(cabecalho(), parcelasAVista());
    QVariant estacao;
    {
        // This station's attachment id on the server.
        std::unique_ptr<db::ResultSet> r = m_dm->sessao().select(u"SELECT CURRENT_CONNECTION AS c FROM RDB$DATABASE"_s);
        ASSERT_TRUE(r->next());
        estacao = r->value(0);
    }
    // The station's transactions that write, as another station sees them.
    auto escrevendo = [&] {
        // Counted from another connection: the writing transactions this attachment has open.
        std::unique_ptr<db::Connection> outra = outraEstacao();
        std::unique_ptr<db::ResultSet> r = outra->select(
            u"SELECT count(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = :a AND MON$READ_ONLY = 0"_s,
            {{u"a"_s, estacao}});
        // -1 when the count returns no row.
        return r->next() ? r->value(0).toInt() : -1;
    };
    // Writing transactions open before the registration.
    const int antes = escrevendo();
    QList<int> escritas;
    int postsDaNota = 0;
    // Checked at NotaC's second post, the last write before the commit.
    m_dm->NotaC->afterPost += [&](db::DataSet&) {
        // The last write before the commit: the registration's transaction only.
        if (++postsDaNota == 2) {
            // The increase over the baseline at that moment.
            escritas << escrevendo() - antes;
        }
    };
    escolheRomaneio();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // One more writing transaction. The counter lock and the note share it, so the commit needs a
    // single phase.
    EXPECT_EQ(escritas, QList<int>{1});
    // Another connection reads 2, so the counter's change was committed with the note.
    EXPECT_EQ(valorOutra(u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF WHERE \"Codigo da Empresa\" = '0001' "
                         u"AND \"Codigo do Documento\" = 'RO'"_s)
                  .toInt(),
              2);
}


// ---------------------------------------------------------------------------------------------
// Another station writing while a registration runs.

constexpr const char* VarOutraEstacao = "TOLM_TESTE_OUTRA_ESTACAO";

// The other station: one write of its own, which waits while the registration holds the files.
TEST(OutraEstacao, ProcessoFilho)
{
    // The tree's root, given by the parent. Run by itself, the test skips.
    const QString raiz = qEnvironmentVariable(VarOutraEstacao);
    if (raiz.isEmpty()) {
        GTEST_SKIP() << "só roda como processo filho";
    }
    db::SqliteSession::Options opcoes;
    opcoes.root = raiz;
    // A write blocked by the registration waits up to 60 s instead of failing at once.
    opcoes.busyTimeoutMs = 60000;
    db::SqliteSession sessao(opcoes);
    // Tells the parent the session is open and the write comes next.
    std::printf("INICIO\n");
    std::fflush(stdout);
    // Blocks while the registration holds the files, then goes through.
    sessao.execute(u"UPDATE \":N_CADASTRO:USUARIOS\" SET \"Nome\" = 'GRAVADO PELA OUTRA' WHERE \"Chapa\" = '0004'"_s);
    std::printf("GRAVADO\n");
    std::fflush(stdout);
}

// Another station's write, started during the registration, waits until the commit and then goes
// through.
TEST_F(EmissaoTest, AnotherStationsWriteWaitsOutTheRegistrationThenGoesThrough)
{
    criaVenda(cabecalho(), parcelasAVista());
    SetUpBruto();
    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess outra;
    QByteArray saida;
    bool gravouDurante = true;
    // The first note line is stored inside the registration's transaction, which is where the
    // other station is started.
    m_dm->NotaI->afterPost += [&](db::DataSet&) {
        // Only the first post starts the child. Later posts find it running and return.
        if (outra.state() != QProcess::NotRunning) {
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        testsupport::pastasDoFilho(env, pastasDoFilho);
        env.insert(QString::fromLatin1(VarOutraEstacao), raiz());
        outra.setProcessEnvironment(env);
        // The same executable, limited to the child test.
        outra.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=OutraEstacao.ProcessoFilho"_s});
        outra.waitForStarted();
        // Waits until the child says its session is open.
        while (!saida.contains("INICIO\n") && outra.state() == QProcess::Running) {
            outra.waitForReadyRead(60000);
            saida += outra.readAllStandardOutput();
        }
        // Give its write the time to reach the files, which this registration holds.
        outra.waitForReadyRead(300);
        saida += outra.readAllStandardOutput();
        // Must be false. The child could not finish its write while the registration held the
        // files.
        gravouDurante = saida.contains("GRAVADO");
    };
    escolheRomaneio();
    ASSERT_TRUE(m_emissao.EmiteDocumento());
    // After the commit, the child's write can finish, and it has up to 120 s.
    ASSERT_TRUE(outra.waitForFinished(120000));
    saida += outra.readAllStandardOutput();
    EXPECT_EQ(outra.exitCode(), 0) << outra.readAllStandardError().toStdString();
    // GRAVADO did not arrive in the 300 ms inside the registration.
    EXPECT_FALSE(gravouDurante);
    EXPECT_TRUE(saida.contains("GRAVADO\n"));
    // The other station's write is stored after all, and the note is there too.
    EXPECT_EQ(um(u"SELECT \"Nome\" FROM N_CADASTRO.USUARIOS WHERE \"Chapa\" = '0004'"_s).value(u"Nome"_s).toString(),
              u"GRAVADO PELA OUTRA"_s);
    EXPECT_EQ(conta(u"SELECT count(*) AS n FROM N_VENDAS.NOTAC"_s), 1);
}

// EmissaoTest's TEST_P tests run once per engine. Its TEST_F tests run on the SQLite tree through
// motor().
INSTANTIATE_TEST_SUITE_P(Motores, EmissaoTest, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
