/*
 * Runs the combo-box register loaders for customers, companies and families against two database
 * engines, each filled with the same rows so that one set of expectations serves both. The fixture
 * takes a bool parameter: false builds a SQLite session whose table and column names hold blanks
 * and need quoting, and true builds a Firebird connection with plain names. SetUp installs the
 * chosen engine's SELECT statements as the kit profile that the loaders read, and TearDown resets
 * it to an empty profile. Each test calls one TComboBoxTolm loader over the engine's connection
 * and checks the items, values and selection it leaves in the wrapped QComboBox.
 */
#include "kit/Programa.h"
#include "kit/TComboBoxTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FieldType.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/FbTestDatabase.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The register loaders over each program's own engine: Sarvel's data tree (SQLite, the firm's
// table and column names with blanks) and Quintor's Firebird database. The same rows go into
// both, so that the expectations are shared.
struct Registro
{
    // The key column; the tests expect it back as each item's value.
    const char* codigo;
    // The name column; each loader builds it into the item text in its own layout.
    const char* nome;
};
// Not in name order, so the expected key order 000001, 000003, 000002 (ARMAZEM, MERCADO, ZULMIRA)
// can only come from the ORDER BY in the customer statement.
const Registro clientes[] = {{"000002", "ZULMIRA PRESENTES"}, {"000001", "ARMAZEM BOA VISTA"}, {"000003", "MERCADO DO POVO"}};
// Already in key order, which is the order the company test expects from a statement that has no
// ORDER BY.
const Registro empresas[] = {{"0001", "TOLM COMERCIO LTDA"}, {"0002", "TOLM FILIAL CENTRO"}};
// Two-character keys fit the size-2 key columns; the "99" in the family test matches none of them.
const Registro familias[] = {{"01", "BEBIDAS"}, {"02", "LIMPEZA"}, {"03", "MERCEARIA"}};

// Hides which database backs a test: the fixture only needs a connection, the statements written
// for that engine's own table names, and a way to delete every row.
class Engine
{
public:
    virtual ~Engine() = default;
    // The engine owns the connection; loaders only borrow it for the duration of a call.
    virtual db::Connection& conexao() = 0;
    // The statements the program registers for its own tables.
    virtual kit::PerfilPrograma perfil() const = 0;
    // Empties the three registers.
    virtual void esvazia() = 0;
};

// Tables are addressed by alias-qualified names such as ":N_CADASTRO:Destinat", and their column
// names contain blanks.
class SarvelEngine : public Engine
{
public:
    SarvelEngine()
    {
        // The folder tree under the temporary root is created before the session is constructed
        // with that root.
        for (const char* pasta : {"Sistemas/CADASTRO", "Sistemas/ESTOQUE"}) {
            QDir(m_dir.path()).mkpath(QString::fromLatin1(pasta));
        }
        db::SqliteSession::Options options;
        options.root = m_dir.path();
        // Every table name used below carries one of these aliases between colons, e.g.
        // ":N_ESTOQUE:Familia".
        options.aliases = {QStringLiteral("N_CADASTRO"), QStringLiteral("N_ESTOQUE")};
        m_session = std::make_unique<db::SqliteSession>(options);
        // Column names such as "Razao Social" contain blanks, so every statement on these tables
        // double-quotes them.
        cria(":N_CADASTRO:Destinat", "Codigo", 6, "Razao Social", 40, clientes);
        cria(":N_CADASTRO:Empresas", "Codigo da Empresa", 4, "Razao Social Empresa", 40, empresas);
        cria(":N_ESTOQUE:Familia", "Codigo da Familia", 2, "Descricao da Familia", 30, familias);
    }
    db::Connection& conexao() override { return *m_session; }
    kit::PerfilPrograma perfil() const override
    {
        kit::PerfilPrograma perfil;
        // Only the customer statement has an ORDER BY; the company and family statements carry
        // none.
        perfil.sqlClientes = QStringLiteral("SELECT Destinat.\"Codigo\", Destinat.\"Razao Social\" "
                                            "FROM \":N_CADASTRO:Destinat\" Destinat ORDER BY Destinat.\"Razao Social\"");
        perfil.sqlEmpresas = QStringLiteral("SELECT Empresas.\"Codigo da Empresa\", Empresas.\"Razao Social Empresa\" "
                                            "FROM \":N_CADASTRO:Empresas\" Empresas");
        perfil.sqlFamilias = QStringLiteral("SELECT Familia.\"Codigo da Familia\", Familia.\"Descricao da Familia\" "
                                            "FROM \":N_ESTOQUE:Familia\" Familia");
        return perfil;
    }
    void esvazia() override
    {
        // Deletes the rows but keeps the tables, so the loaders still run valid statements and
        // simply get empty results.
        for (const char* tabela : {":N_CADASTRO:Destinat", ":N_CADASTRO:Empresas", ":N_ESTOQUE:Familia"}) {
            m_session->execute(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(tabela)));
        }
    }

private:
    // Creates a two-column table keyed on its first column, then inserts every row of the array; N
    // is deduced from the array, so no count has to be passed.
    template <size_t N>
    void cria(const char* tabela, const char* chave, int tamanhoChave, const char* nome, int tamanhoNome,
              const Registro (&linhas)[N])
    {
        db::ColumnInfo c1;
        c1.name = QString::fromLatin1(chave);
        c1.type = db::FieldType::String;
        c1.size = tamanhoChave;
        db::ColumnInfo c2;
        c2.name = QString::fromLatin1(nome);
        c2.type = db::FieldType::String;
        c2.size = tamanhoNome;
        // createTableSql builds the DDL from the column list, with c1 as the only primary-key
        // column.
        m_session->execute(db::SqliteSession::createTableSql(QString::fromLatin1(tabela), {c1, c2}, {c1.name}));
        for (const Registro& r : linhas) {
            // Table and column names are spliced in quoted through %1..%3; only the values go
            // through the :pCodigo and :pNome bindings.
            m_session->execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (:pCodigo, :pNome)")
                                   .arg(QString::fromLatin1(tabela), c1.name, c2.name),
                               {{QStringLiteral("pCodigo"), QString::fromLatin1(r.codigo)},
                                {QStringLiteral("pNome"), QString::fromLatin1(r.nome)}});
        }
    }

    // Declared before m_session, so the session is destroyed first and the directory it works in
    // outlives it.
    testsupport::TempDir m_dir;
    std::unique_ptr<db::SqliteSession> m_session;
};

// Firebird tables use plain upper-case identifiers, so none of these statements needs quoting.
class QuintorEngine : public Engine
{
public:
    // m_db is declared before m_conn, so the test database already exists when connect() runs in
    // the initializer list.
    QuintorEngine()
        : m_conn(m_db.connect())
    {
        cria("CAD_DESTINAT", "CODIGO", 6, "RAZAO_SOCIAL", 60, clientes);
        cria("CAD_EMPRESAS", "CODIGO_DA_EMPRESA", 4, "RAZAO_SOCIAL_EMPRESA", 60, empresas);
        cria("EST_FAMILIA", "CODIGO_DA_FAMILIA", 2, "DESCRICAO_DA_FAMILIA", 40, familias);
    }
    db::Connection& conexao() override { return *m_conn; }
    kit::PerfilPrograma perfil() const override
    {
        kit::PerfilPrograma perfil;
        perfil.sqlClientes = QStringLiteral("SELECT CAD_DESTINAT.CODIGO, CAD_DESTINAT.RAZAO_SOCIAL FROM CAD_DESTINAT "
                                            "ORDER BY CAD_DESTINAT.RAZAO_SOCIAL");
        perfil.sqlEmpresas = QStringLiteral(
            "SELECT CAD_EMPRESAS.CODIGO_DA_EMPRESA, CAD_EMPRESAS.RAZAO_SOCIAL_EMPRESA FROM CAD_EMPRESAS ");
        perfil.sqlFamilias = QStringLiteral(
            "SELECT EST_FAMILIA.CODIGO_DA_FAMILIA, EST_FAMILIA.DESCRICAO_DA_FAMILIA FROM EST_FAMILIA ");
        return perfil;
    }
    void esvazia() override
    {
        for (const char* tabela : {"CAD_DESTINAT", "CAD_EMPRESAS", "EST_FAMILIA"}) {
            m_conn->execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        }
    }

private:
    template <size_t N>
    void cria(const char* tabela, const char* chave, int tamanhoChave, const char* nome, int tamanhoNome,
              const Registro (&linhas)[N])
    {
        // The chained arg calls fill the lowest remaining marker each time: the first call fills
        // %1 and %2 with the table and key, then %3 gets the key size, %4 the name column and %5
        // its size.
        m_conn->execute(QStringLiteral("CREATE TABLE %1 (%2 VARCHAR(%3) NOT NULL PRIMARY KEY, %4 VARCHAR(%5))")
                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave))
                            .arg(tamanhoChave)
                            .arg(QString::fromLatin1(nome))
                            .arg(tamanhoNome));
        for (const Registro& r : linhas) {
            m_conn->execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:pCodigo, :pNome)")
                                .arg(QString::fromLatin1(tabela), QString::fromLatin1(chave), QString::fromLatin1(nome)),
                            {{QStringLiteral("pCodigo"), QString::fromLatin1(r.codigo)},
                             {QStringLiteral("pNome"), QString::fromLatin1(r.nome)}});
        }
    }

    // Built before m_conn and destroyed after it, so the connection never outlives its database.
    testsupport::FbTestDatabase m_db;
    std::unique_ptr<db::FbConnection> m_conn;
};

// The parameter selects the engine: false gives SQLite, true gives Firebird, with the readable
// names set by the instantiation at the end.
class ComboLoaders : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // Building an engine runs DDL and inserts; a DbError is reported as a test failure
        // carrying both the message and the failing SQL.
        try {
            if (GetParam()) {
                engine = std::make_unique<QuintorEngine>();
            } else {
                engine = std::make_unique<SarvelEngine>();
            }
        } catch (const db::DbError& e) {
            FAIL() << "DbError: " << e.message().toStdString() << "\nSQL: " << e.sql().toStdString();
        }
        // The loaders take their SELECT from this global profile; TearDown resets it so that later
        // suites see an empty one.
        kit::definePerfil(engine->perfil());
    }
    void TearDown() override { kit::definePerfil(kit::PerfilPrograma()); }

    // combo is declared before tolm, which wraps it, so the combo is built before the wrapper and
    // destroyed after it.
    std::unique_ptr<Engine> engine;
    QComboBox combo;
    kit::TComboBoxTolm tolm{&combo};
};

TEST_P(ComboLoaders, CustomersByNameWithTheParameterDefault)
{
    tolm.CarregaClientes(engine->conexao(), QString(), QString(), true);
    ASSERT_EQ(tolm.Items().size(), 4);
    EXPECT_EQ(tolm.Items()[0], QStringLiteral("Todos"));
    // The customer text is the name, padded with blanks, followed by "- " and the key.
    EXPECT_EQ(tolm.Items()[1], QStringLiteral("ARMAZEM BOA VISTA                        - 000001"));
    // Values follow name order rather than key order: ARMAZEM 000001, MERCADO 000003, ZULMIRA
    // 000002.
    EXPECT_EQ(tolm.Values(), (QStringList{"%", "000001", "000003", "000002"}));
    EXPECT_EQ(tolm.Value(), QStringLiteral("%"));

    tolm.CarregaClientes(engine->conexao(), QStringLiteral("Param"), QString(), false, QStringLiteral("000003"));
    EXPECT_EQ(tolm.Values(), (QStringList{"000001", "000003", "000002"}));
    EXPECT_EQ(tolm.Value(), QStringLiteral("000003"));
    // IndexItem points at the selected item; its first 15 characters are the bare name, before the
    // padding.
    EXPECT_EQ(tolm.Items()[tolm.IndexItem()].left(15), QStringLiteral("MERCADO DO POVO"));
}

TEST_P(ComboLoaders, CompaniesWithTheSessionsCompany)
{
    // "Padrao" with the session's company 0002 selects that company; company items read key, then
    // name.
    tolm.CarregaEmpresa(engine->conexao(), QStringLiteral("Padrao"), QString(), false, QStringLiteral("0002"));
    EXPECT_EQ(tolm.Items(), (QStringList{"0001 TOLM COMERCIO LTDA", "0002 TOLM FILIAL CENTRO"}));
    EXPECT_EQ(tolm.Value(), QStringLiteral("0002"));
    // A reload with "all" and no default puts "%" first and selects index 0, replacing the earlier
    // selection.
    tolm.CarregaEmpresa(engine->conexao(), QString(), QString(), true);
    EXPECT_EQ(tolm.Values(), (QStringList{"%", "0001", "0002"}));
    EXPECT_EQ(tolm.IndexItem(), 0);
}

TEST_P(ComboLoaders, FamiliesAllOrTheOneNamed)
{
    // "Todas" with "all" on selects the added "Todas" entry, whose value is "%".
    tolm.CarregaFamilia(engine->conexao(), QStringLiteral("Todas"), QString(), true);
    EXPECT_EQ(tolm.Items(), (QStringList{"Todas", "01 BEBIDAS", "02 LIMPEZA", "03 MERCEARIA"}));
    EXPECT_EQ(tolm.Value(), QStringLiteral("%"));
    // A first argument that matches an existing key selects that family.
    tolm.CarregaFamilia(engine->conexao(), QStringLiteral("02"), QString(), true);
    EXPECT_EQ(tolm.Value(), QStringLiteral("02"));
    // An unknown key with "all" off leaves nothing selected: index -1 and an empty value.
    tolm.CarregaFamilia(engine->conexao(), QStringLiteral("99"), QString(), false);
    EXPECT_EQ(tolm.IndexItem(), -1);
    EXPECT_EQ(tolm.Value(), QString());
}

TEST_P(ComboLoaders, EmptyRegistersAddNothingNotEvenTodos)
{
    engine->esvazia();
    tolm.CarregaClientes(engine->conexao(), QStringLiteral("Param"), QString(), true, QStringLiteral("000001"));
    EXPECT_TRUE(tolm.Items().isEmpty());
    EXPECT_TRUE(tolm.Values().isEmpty());
    EXPECT_EQ(tolm.Value(), QString());
    tolm.CarregaEmpresa(engine->conexao(), QStringLiteral("Padrao"), QString(), true, QStringLiteral("0001"));
    EXPECT_TRUE(tolm.Items().isEmpty());
    tolm.CarregaFamilia(engine->conexao(), QStringLiteral("Todas"), QString(), true);
    EXPECT_TRUE(tolm.Items().isEmpty());
    EXPECT_EQ(tolm.IndexItem(), -1);
}

// The kit names no program's tables: without a profile's statement a loader adds nothing.
TEST_P(ComboLoaders, PerfilSemComandosNaoCarregaNada)
{
    // Replaces the profile SetUp installed with an empty one, so every loader has no statement to
    // run.
    kit::definePerfil(kit::PerfilPrograma());
    // This leftover item shows that each loader empties the combo even when it then loads nothing.
    combo.addItem(QStringLiteral("antigo"));
    tolm.CarregaClientes(engine->conexao(), QString(), QString(), true);
    EXPECT_TRUE(tolm.Items().isEmpty());
    tolm.CarregaEmpresa(engine->conexao(), QStringLiteral("Padrao"), QString(), true, QStringLiteral("0001"));
    EXPECT_TRUE(tolm.Items().isEmpty());
    tolm.CarregaFamilia(engine->conexao(), QStringLiteral("Todas"), QString(), true);
    EXPECT_TRUE(tolm.Items().isEmpty());
    EXPECT_EQ(tolm.Value(), QString());
    EXPECT_EQ(tolm.IndexItem(), -1);
}

// Runs every test once per engine; the generator names the runs SarvelSqlite and QuintorFirebird
// instead of the bare parameter values.
INSTANTIATE_TEST_SUITE_P(Engines, ComboLoaders, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("QuintorFirebird") : std::string("SarvelSqlite");
                         });

} // namespace
