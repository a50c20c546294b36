// The firm's tables in one Firebird database: the programs' statements as they are written for
// the SQLite data tree, run through FbSession (on the server of build/firebird-server.env, or the
// embedded engine when none is configured).

#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"

#include "EngineFixture.h"
#include "FbTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fills a ColumnInfo. Size, precision and scale default to 0 for types such as Date and Float that
// do not use them.
db::ColumnInfo coluna(const QString& nome, db::FieldType tipo, int tamanho = 0, int precisao = 0, int escala = 0)
{
    db::ColumnInfo c;
    c.name = nome;
    c.type = tipo;
    c.size = tamanho;
    c.precision = precisao;
    c.scale = escala;
    return c;
}

// Each test gets a fresh database and session. m_base is declared before m_sessao, so the session
// is destroyed before the database.
class FbSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sessao = abre();
        const QList<db::ColumnInfo> tppagto = {coluna(u"Codigo"_s, db::FieldType::String, 2),
                                               coluna(u"Descricao"_s, db::FieldType::String, 20),
                                               coluna(u"Utiliza_Quintor"_s, db::FieldType::String, 1)};
        const QList<db::ColumnInfo> faturac = {coluna(u"Numero da OF"_s, db::FieldType::String, 6),
                                               coluna(u"Razao Social"_s, db::FieldType::String, 40),
                                               coluna(u"Data de Emissao"_s, db::FieldType::Date),
                                               coluna(u"Valor Total"_s, db::FieldType::Currency, 0, 15, 4),
                                               coluna(u"Comissao"_s, db::FieldType::Float)};
        // The same TPPAGTO layout is created under two aliases. As the translate cases show, these
        // become the tables CADASTRO_TPPAGTO and ESTOQUE_TPPAGTO, so the shared name does not
        // clash.
        for (const char* alias : {"N_CADASTRO", "N_ESTOQUE"}) {
            cria(QString::fromLatin1(alias), u"TPPAGTO"_s, tppagto, {u"Codigo"_s});
        }
        // Spellings are recorded only for FATURAC, before it is created.
        // ColunasVoltamComaGrafiaDeclarada relies on this: FATURAC columns come back as declared
        // while TPPAGTO columns come back uppercase.
        m_sessao->recordSpellings(faturac);
        cria(u"N_VENDAS"_s, u"FATURAC"_s, faturac, {u"Numero da OF"_s});
    }

    // Opens another session on the same database settings, which acts as a second station.
    std::unique_ptr<db::FbSession> abre()
    {
        db::FbSession::Options opcoes;
        opcoes.settings = m_base.settings();
        return std::make_unique<db::FbSession>(opcoes);
    }

    // The CREATE TABLE goes through executeNative. The key trigger goes through the connection's
    // executeImmediate, and only when createKeyTriggerSql returns non-empty text.
    void cria(const QString& alias, const QString& tabela, const QList<db::ColumnInfo>& colunas,
              const QStringList& chave)
    {
        m_sessao->executeNative(db::FbSession::createTableSql(alias, tabela, colunas, chave));
        const QString gatilho = db::FbSession::createKeyTriggerSql(alias, tabela, colunas, chave);
        if (!gatilho.isEmpty()) {
            m_sessao->connection().executeImmediate(gatilho);
        }
    }

    // Returns the first column of the first row, or an invalid QVariant when the query yields no
    // row.
    QVariant valor(db::Connection& c, const QString& sql, const db::Params& p = {})
    {
        auto r = c.select(sql, p);
        return r->next() ? r->value(0) : QVariant();
    }

    testsupport::FbTestDatabase m_base{testsupport::fbServer()};
    std::unique_ptr<db::FbSession> m_sessao;
};

TEST_F(FbSessionTest, NomesDosAliasViramTabelasDaBase)
{
    struct Caso
    {
        const char* alias;
        const char* sql;
        const char* esperado;
    };
    // As the cases show, ":N_VENDAS:FaturaC" and N_ESTOQUE.TPPAGTO become tables named after the
    // alias without its "N_", joined to the uppercased table name. The old table name is added as
    // a correlation name, so FaturaC."..." still resolves; an explicit correlation such as pd, f
    // or t suppresses it. The second argument is the alias for bare table names. Quoted column
    // names are uppercased, and the qualifier is removed from an INSERT column list. IS NULL and
    // <> '' become COALESCE(...,'') comparisons, so a null and a blank compare alike.
    const Caso casos[] = {
        {"", R"(select * from ":N_VENDAS:FaturaC" where FaturaC."Numero da OF" = :p)",
         R"(select * from "VENDAS_FATURAC" "FATURAC" where FaturaC."NUMERO DA OF" = :p)"},
        {"", R"(select pd."Codigo" from ":N_CADASTRO:TpPagto" pd)", R"(select pd."CODIGO" from "CADASTRO_TPPAGTO" pd)"},
        {"", R"(SELECT COUNT(*) FROM N_ESTOQUE.TPPAGTO)", R"(SELECT COUNT(*) FROM "ESTOQUE_TPPAGTO" "TPPAGTO")"},
        {"N_ESTOQUE", R"(select * from TpPagto where Codigo = 'A')",
         R"(select * from "ESTOQUE_TPPAGTO" "TPPAGTO" where Codigo = 'A')"},
        {"N_CADASTRO", R"(INSERT INTO TpPagto (TpPagto."Codigo") VALUES (:c))",
         R"(INSERT INTO "CADASTRO_TPPAGTO" ("CODIGO") VALUES (:c))"},
        {"", R"(UPDATE ":N_VENDAS:FaturaC" SET FaturaC."Razao Social" = :r WHERE "Razao Social" IS NULL)",
         R"(UPDATE "VENDAS_FATURAC" "FATURAC" SET "RAZAO SOCIAL" = :r WHERE COALESCE("RAZAO SOCIAL",'') = '')"},
        {"", R"(select * from ":N_VENDAS:FaturaC" f join ":N_CADASTRO:TpPagto" t on t."Codigo" <> '')",
         R"(select * from "VENDAS_FATURAC" f join "CADASTRO_TPPAGTO" t on COALESCE(t."CODIGO",'') <> '')"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(m_sessao->translate(QString::fromUtf8(c.sql), QString::fromLatin1(c.alias)), QString::fromUtf8(c.esperado))
            << c.sql;
    }
}

TEST_F(FbSessionTest, TabelasDeMesmoNomeEmDoisAliasFicamSeparadas)
{
    // Both inserts of key '01' succeed because each alias has its own table. The uppercase
    // ":N_ESTOQUE:TPPAGTO" maps to the same table as the mixed-case spelling.
    m_sessao->execute(uR"(INSERT INTO ":N_CADASTRO:TpPagto" ("Codigo", "Descricao") VALUES ('01', 'CADASTRO'))"_s);
    m_sessao->execute(uR"(INSERT INTO ":N_ESTOQUE:TPPAGTO" ("Codigo", "Descricao") VALUES ('01', 'ESTOQUE'))"_s);
    const std::unique_ptr<db::Connection> estoque = m_sessao->onAlias(u"N_ESTOQUE"_s);
    const std::unique_ptr<db::Connection> cadastro = m_sessao->onAlias(u"N_CADASTRO"_s);
    // Through onAlias, bare table names resolve in that alias. An unquoted name and a lowercase
    // quoted "descricao" both find the column.
    EXPECT_EQ(valor(*estoque, u"select Descricao from TpPagto"_s).toString(), u"ESTOQUE"_s);
    EXPECT_EQ(valor(*cadastro, u"select \"descricao\" from TPPAGTO"_s).toString(), u"CADASTRO"_s);
    db::Table tabela(*estoque, u"TPPAGTO"_s);
    tabela.open();
    ASSERT_EQ(tabela.recordCount(), 1);
    EXPECT_EQ(tabela.fieldByName(u"Descricao"_s).asString(), u"ESTOQUE"_s);
}

TEST_F(FbSessionTest, BrancoNuloCaixaEAcentosComoNaArvore)
{
    m_sessao->execute(uR"(INSERT INTO ":N_VENDAS:FaturaC" ("Numero da OF", "Razao Social") VALUES ('000001', NULL))"_s);
    m_sessao->execute(uR"(INSERT INTO ":N_VENDAS:FaturaC" ("Numero da OF", "Razao Social") VALUES ('000002', ''))"_s);
    m_sessao->execute(uR"(INSERT INTO ":N_VENDAS:FaturaC" ("Numero da OF", "Razao Social") VALUES ('000003', 'Ação Ltda'))"_s);
    struct Caso
    {
        const char* sql;
        qlonglong esperado;
    };
    // Is null and = '' each count both the null and the blank row. LIKE and = are case- and
    // accent-sensitive, so 'AÇÃO%' and 'ação ltda' find nothing. upper() uppercases the accented
    // letters, so 'AÇÃO LTDA' matches. A lowercase quoted column still resolves.
    const Caso casos[] = {
        {R"(select count(*) from ":N_VENDAS:FaturaC" where "Razao Social" is null)", 2},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where "Razao Social" = '')", 2},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where "Razao Social" is not null)", 1},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where "Razao Social" like 'Ação%')", 1},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where "Razao Social" like 'AÇÃO%')", 0},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where upper("Razao Social") = 'AÇÃO LTDA')", 1},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where "Razao Social" = 'ação ltda')", 0},
        {R"(select count(*) from ":N_VENDAS:FaturaC" where FaturaC."numero da of" = '000003')", 1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(valor(*m_sessao, QString::fromUtf8(c.sql)).toLongLong(), c.esperado) << c.sql;
    }
}

TEST_F(FbSessionTest, DatasDinheiroEChaveNula)
{
    m_sessao->execute(uR"(INSERT INTO ":N_VENDAS:FaturaC" ("Numero da OF", "Data de Emissao", "Valor Total")
                          VALUES (:n, :d, :v))"_s,
                      {{u"n"_s, u"000007"_s}, {u"d"_s, QDate(2021, 3, 15)}, {u"v"_s, 1234.5678}});
    // The date literal in day.month.year form matches the QDate(2021, 3, 15) parameter. The
    // scale-4 currency column returns 1234.5678 exactly.
    EXPECT_EQ(valor(*m_sessao, uR"(select count(*) from ":N_VENDAS:FaturaC" where "Data de Emissao" = '15.03.2021')"_s)
                  .toLongLong(),
              1);
    EXPECT_EQ(valor(*m_sessao, uR"(select "Valor Total" from ":N_VENDAS:FaturaC")"_s).toDouble(), 1234.5678);
    // Columns come back in declared order. Index 3, Valor Total, keeps Currency with precision 15
    // and scale 4.
    const QList<db::ColumnInfo> colunas = m_sessao->onAlias(u"N_VENDAS"_s)->tableColumns(u"FaturaC"_s);
    ASSERT_EQ(colunas.size(), 5);
    EXPECT_EQ(colunas[3].type, db::FieldType::Currency);
    EXPECT_EQ(colunas[3].precision, 15);
    EXPECT_EQ(colunas[3].scale, 4);
    // A null key takes '' as on the data tree, so the second one is a duplicate.
    m_sessao->execute(uR"(INSERT INTO ":N_CADASTRO:TpPagto" ("Codigo", "Descricao") VALUES (NULL, 'X'))"_s);
    EXPECT_EQ(valor(*m_sessao, uR"(select count(*) from ":N_CADASTRO:TpPagto" where "Codigo" = '')"_s).toLongLong(), 1);
    // A second null key becomes '' again, so the insert fails with KeyViolation.
    EXPECT_DB_ERROR(m_sessao->execute(uR"(INSERT INTO ":N_CADASTRO:TpPagto" ("Codigo") VALUES (NULL))"_s),
                    db::ErrorKind::KeyViolation);
}

TEST_F(FbSessionTest, ColunasVoltamComaGrafiaDeclarada)
{
    const std::unique_ptr<db::FbSession> outra = abre();
    // The freshly opened session returns the same declared spellings, so they are not held only by
    // the session that recorded them. The unquoted alias total comes back uppercase. primaryKey
    // and tableColumns accept both the ":N_VENDAS:FaturaC" and N_VENDAS.FATURAC forms.
    for (db::FbSession* sessao : {m_sessao.get(), outra.get()}) {
        auto linhas = sessao->select(uR"(select f."numero da of", "Valor Total" as total from ":N_VENDAS:FaturaC" f)"_s);
        ASSERT_EQ(linhas->columns().size(), 2);
        EXPECT_EQ(linhas->columns()[0].name, u"Numero da OF"_s);
        EXPECT_EQ(linhas->columns()[1].name, u"TOTAL"_s);
        EXPECT_EQ(sessao->primaryKey(u":N_VENDAS:FaturaC"_s), QStringList{u"Numero da OF"_s});
        EXPECT_EQ(sessao->tableColumns(u"N_VENDAS.FATURAC"_s).value(1).name, u"Razao Social"_s);
    }
    // Columns never given a spelling come back as the engine keeps them.
    EXPECT_EQ(m_sessao->tableColumns(u":N_CADASTRO:TpPagto"_s).value(0).name, u"CODIGO"_s);
}

TEST_F(FbSessionTest, RegistroEmEdicaoNaOutraEstacaoRecusaSemEsperar)
{
    m_sessao->execute(uR"(INSERT INTO ":N_CADASTRO:TpPagto" ("Codigo", "Descricao") VALUES ('01', 'A'))"_s);
    const std::unique_ptr<db::Connection> minha = m_sessao->onAlias(u"N_CADASTRO"_s);
    db::Table tabela(*minha, u"TpPagto"_s);
    tabela.open();
    ASSERT_TRUE(tabela.locate(u"Codigo"_s, u"01"_s));
    // The open edit holds the record. The other session's edit and its UPDATE fail at once with
    // RecordLocked instead of waiting.
    tabela.edit();
    tabela.fieldByName(u"Descricao"_s).setAsString(u"B"_s);

    const std::unique_ptr<db::FbSession> outraSessao = abre();
    const std::unique_ptr<db::Connection> outra = outraSessao->onAlias(u"N_CADASTRO"_s);
    db::Table dela(*outra, u"TPPAGTO"_s);
    dela.open();
    ASSERT_TRUE(dela.locate(u"Codigo"_s, u"01"_s));
    EXPECT_DB_ERROR(dela.edit(), db::ErrorKind::RecordLocked);
    EXPECT_DB_ERROR(outra->execute(u"UPDATE TpPagto SET Descricao = 'C'"_s), db::ErrorKind::RecordLocked);

    // Once post ends the edit, the other session's refresh and edit succeed and see the posted
    // 'B'. cancel then ends that edit.
    tabela.post();
    dela.refresh();
    ASSERT_NO_DB_ERROR(dela.edit());
    EXPECT_EQ(dela.fieldByName(u"Descricao"_s).asString(), u"B"_s);
    dela.cancel();
}

TEST_F(FbSessionTest, GravacaoEmDoisAliasVoltaInteira)
{
    const std::unique_ptr<db::Connection> vendas = m_sessao->onAlias(u"N_VENDAS"_s);
    {
        // One guard spans both aliases on the vendas connection. Leaving the block without a
        // commit rolls back both inserts, so both counts are 0.
        db::TransactionGuard transacao(*vendas, {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        vendas->execute(uR"(INSERT INTO FaturaC ("Numero da OF") VALUES ('000009'))"_s);
        vendas->execute(uR"(INSERT INTO ":N_ESTOQUE:TpPagto" ("Codigo") VALUES ('09'))"_s);
        // No commit: the guard rolls both back.
    }
    EXPECT_EQ(valor(*m_sessao, uR"(select count(*) from ":N_VENDAS:FaturaC")"_s).toLongLong(), 0);
    EXPECT_EQ(valor(*m_sessao, uR"(select count(*) from ":N_ESTOQUE:TpPagto")"_s).toLongLong(), 0);
}

// A value beyond its column's length or range, in a program's statement, is refused in Portuguese naming the column and the table as the database keeps them.
TEST_F(FbSessionTest, ValorAlemDaColunaDitoEmPortugues)
{
    const std::unique_ptr<db::Connection> vendas = m_sessao->onAlias(u"N_VENDAS"_s);
    // The text is 48 characters, beyond the column's 40. The message names the column and table as
    // the engine keeps them, with kind Other.
    const QString longo = u"Comércio de Ferragens e Materiais Elétricos Ltda"_s;   // 48 letters
    try {
        vendas->execute(uR"(INSERT INTO FaturaC ("Numero da OF", "Razao Social") VALUES (:n, :r))"_s,
                        {{u"n"_s, u"000001"_s}, {u"r"_s, longo}});
        ADD_FAILURE() << "sem erro";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Other);
        EXPECT_EQ(e.message().toStdString(), "Valor maior que o tamanho da coluna RAZAO SOCIAL da tabela VENDAS_FATURAC "
                                             "(máximo de 40 caracteres).");
    }

    vendas->execute(uR"(INSERT INTO FaturaC ("Numero da OF", "Valor Total") VALUES ('000002', 10))"_s);
    try {
        // At four decimal places, 1e16 needs 1e20 as a scaled integer, beyond the 64-bit limit of
        // about 9.22e18. The failed update leaves 10 and a single row.
        m_sessao->execute(uR"(UPDATE ":N_VENDAS:FaturaC" SET FaturaC."Valor Total" = :v WHERE "Numero da OF" = :n)"_s,
                          {{u"v"_s, 1e16}, {u"n"_s, u"000002"_s}});   // beyond 64 bits at four places
        ADD_FAILURE() << "sem erro";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Other);
        EXPECT_EQ(e.message().toStdString(),
                  "Valor numérico fora da faixa aceita pela coluna VALOR TOTAL da tabela VENDAS_FATURAC.");
    }
    EXPECT_EQ(valor(*m_sessao, uR"(select "Valor Total" from ":N_VENDAS:FaturaC")"_s).toDouble(), 10.0);
    EXPECT_EQ(valor(*m_sessao, uR"(select count(*) from ":N_VENDAS:FaturaC")"_s).toLongLong(), 1);
}

} // namespace
