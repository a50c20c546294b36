/*
 * Runs the sample template over real database tables, once on SQLite and once on an embedded
 * Firebird database. SetUp creates the PEDIDOS and ITENS tables with quoted upper-case columns and
 * inserts three orders of three items each. Any DbError during setup fails the test. The tests
 * open db::Table objects on those tables, link the items to the current order through a master
 * source, and bind both under the data set names the template uses. They then check the PDF text
 * in order and the text grid, or the exact message given for an unknown column.
 */
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportVariables.h"
#include "platform/report/TextExport.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/FbTestDatabase.h"

#include "ReportTestSupport.h"
#include "support/TempDir.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum class Engine { Sqlite, Firebird };

// Columns are declared in upper case, as Firebird keeps them; the template names them as it
// likes (fields are matched without regard to case).
// The sample template over order tables of a real database: SQLite (Sarvel's alias files) or an
// embedded Firebird database (Quintor's).
class ReportOnTablesTest : public ::testing::TestWithParam<Engine>
{
protected:
    void SetUp() override
    {
        try {
            if (GetParam() == Engine::Sqlite) {
                // For SQLite, the folder of the alias file is created under the temporary
                // directory before the session is opened on that root and alias.
                const QString file = db::SqliteSession::aliasFilePath(m_dir.path(), u"N_VENDAS"_s);
                QDir().mkpath(QFileInfo(file).path());
                db::SqliteSession::Options options;
                options.root = m_dir.path();
                options.aliases = {u"N_VENDAS"_s};
                m_connection = std::make_unique<db::SqliteSession>(options);
            } else {
                m_firebird = std::make_unique<testsupport::FbTestDatabase>();
                m_connection = m_firebird->connect();
            }
            // On SQLite the table names in CREATE TABLE carry the "N_VENDAS." prefix. Firebird
            // uses the bare names.
            const QString prefix = GetParam() == Engine::Sqlite ? u"N_VENDAS."_s : QString();
            m_connection->execute(u"CREATE TABLE %1PEDIDOS (\"NUMERO\" VARCHAR(6) NOT NULL PRIMARY KEY, \"DATA\" DATE, "
                                  "\"CLIENTE\" VARCHAR(40), \"VALOR\" NUMERIC(15,2))"_s.arg(prefix));
            m_connection->execute(u"CREATE TABLE %1ITENS (\"NUMERO\" VARCHAR(6) NOT NULL, \"ITEM\" VARCHAR(3) NOT NULL, "
                                  "\"CODIGO\" VARCHAR(10), \"DESCRICAO DO ITEM\" VARCHAR(60), \"QUANTIDADE\" DOUBLE PRECISION, "
                                  "\"PRECO UNITARIO\" NUMERIC(15,2), \"TOTAL\" NUMERIC(15,2), PRIMARY KEY (\"NUMERO\", \"ITEM\"))"_s
                                      .arg(prefix));
            const struct
            {
                const char* numero;
                const char* cliente;
                int day;
            } orders[] = {{"000001", "Comercial Boa Vista", 4}, {"000002", "Padaria D'Ávila", 5}, {"000003", "Comercial Boa Vista", 6}};
            for (const auto& order : orders) {
                // total adds up the item totals, so each order's VALOR equals the sum of its three
                // items.
                double total = 0;
                for (int line = 1; line <= 3; ++line) {
                    const double quantity = line + 0.5;
                    const double price = 1000.20 * line;
                    total += quantity * price;
                    m_connection->execute(
                        u"INSERT INTO ITENS (\"NUMERO\", \"ITEM\", \"CODIGO\", \"DESCRICAO DO ITEM\", \"QUANTIDADE\", "
                        "\"PRECO UNITARIO\", \"TOTAL\") VALUES (:n, :i, :c, :d, :q, :p, :t)"_s,
                        {{u"n"_s, QString::fromLatin1(order.numero)}, {u"i"_s, u"00%1"_s.arg(line)}, {u"c"_s, u"P%1"_s.arg(line)},
                         {u"d"_s, u"Peça nº %1"_s.arg(line)}, {u"q"_s, quantity}, {u"p"_s, price}, {u"t"_s, quantity * price}});
                }
                m_connection->execute(u"INSERT INTO PEDIDOS (\"NUMERO\", \"DATA\", \"CLIENTE\", \"VALOR\") VALUES (:n, :d, :c, :v)"_s,
                                      {{u"n"_s, QString::fromLatin1(order.numero)}, {u"d"_s, QDate(2024, 3, order.day)},
                                       {u"c"_s, QString::fromUtf8(order.cliente)}, {u"v"_s, total}});
            }
        } catch (const db::DbError& error) {
            FAIL() << error.message().toStdString();
        }
    }

    QString table(const QString& name) const
    {
        // SQLite tables are opened as ":N_VENDAS:" plus the name. Firebird takes the plain table
        // name.
        return GetParam() == Engine::Sqlite ? u":N_VENDAS:"_s + name : name;
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<testsupport::FbTestDatabase> m_firebird;
    std::unique_ptr<db::Connection> m_connection;
};

TEST_P(ReportOnTablesTest, MasterDetailGroupAndSummaryRenderToPdf)
{
    db::Table pedidos(*m_connection, table(u"PEDIDOS"_s));
    db::Table itens(*m_connection, table(u"ITENS"_s));
    // Sorting by customer and then number keeps each customer's orders together for the group
    // band. Both customers' orders therefore come out in the order the expected list checks.
    pedidos.setIndexFieldNames(u"Cliente;Numero"_s);
    itens.setIndexFieldNames(u"Numero;Item"_s);
    // Each order's NUMERO selects its item rows, so the detail band shows only the current order's
    // items.
    itens.setMasterSource(&pedidos, u"Numero"_s, u"Numero"_s);
    pedidos.open();
    itens.open();
    // The cursor is left on order 000002 so the check after prepare can confirm the position was
    // restored.
    pedidos.locate(u"Numero"_s, u"000002"_s);

    report::Report report;
    report.loadFromFile(reporttest::sampleTemplatePath());
    report.setDataSet(u"qryPedidos"_s, &pedidos);
    report.setDataSet(u"qryItens"_s, &itens);
    // The string goes through quotedToFR before it is stored. The PDF must then show the plain
    // text with its apostrophes.
    report.variables().setFRVariable(u"P_EMPRESA"_s, report::ReportVariables::quotedToFR(u"Loja 'Central'"_s), u"Parametros"_s);
    report.variables().setFRVariable(u"P_NOME_USUARIO"_s, report::ReportVariables::quotedToFR(u"JOSÉ"_s), u"Parametros"_s);
    report::PreparedReport prepared;
    try {
        prepared = report.prepare();
    } catch (const report::ReportError& error) {
        FAIL() << error.message().toStdString();
    }
    EXPECT_EQ(pedidos.fieldByName(u"Numero"_s).asString(), u"000002"_s);

    const QString pdf = m_dir.file(u"pedidos.pdf"_s);
    report::PdfExport::exportToFile(prepared, pdf);
    // simplified() collapses line breaks and runs of spaces, so pieces that span a line break
    // still match with single spaces.
    const QString text = reporttest::pdfText(pdf).simplified();
    // Each order: 1,5 x 1.000,20 + 2,5 x 2.000,40 + 3,5 x 3.000,60 = 17.003,40.
    const QStringList expected = {
        u"Loja 'Central'"_s, u"por JOSÉ"_s,
        u"Cliente: Comercial Boa Vista"_s, u"Pedido 000001 de 04/03/2024 Valor do pedido: 17.003,40"_s,
        u"P1 Peça nº 1 1,500 1.000,20 1.500,30"_s, u"P3 Peça nº 3 3,500 3.000,60 10.502,10"_s,
        u"3 item(ns), total dos itens: 17.003,40"_s, u"Pedido 000003 de 06/03/2024"_s,
        u"Total do cliente (2 pedido(s)): R$ 34.006,80"_s,
        u"Cliente: Padaria D'Ávila"_s, u"Total do cliente (1 pedido(s)): R$ 17.003,40"_s,
        u"Total geral R$ 51.010,20"_s, u"Página 1 de 1"_s,
    };
    qsizetype from = 0;
    for (const QString& piece : expected) {
        // Each piece is searched for from the start of the previous match, so the pieces must
        // appear in list order. A missing piece leaves from unchanged, so the later pieces are
        // still checked.
        const qsizetype at = text.indexOf(piece, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << piece.toStdString() << "\n" << text.toStdString();
        from = at < 0 ? from : at;
    }

    // The text export lays the same report on the grid.
    const QString grid = report::TextExport::toText(prepared);
    EXPECT_TRUE(grid.contains(u"Cliente: Padaria D'Ávila"_s));
    EXPECT_TRUE(grid.contains(u"R$ 51.010,20"_s));
}

TEST_P(ReportOnTablesTest, UnknownColumnNamesTheFieldAndTheDataSet)
{
    db::Table pedidos(*m_connection, table(u"PEDIDOS"_s));
    pedidos.open();
    report::Report report(reporttest::templateWith(
        uR"(<band type="masterData" name="Pedidos" dataset="qryPedidos" height="5"><text name="Nome" width="50" height="5">[qryPedidos."Nome do Cliente"]</text></band>)"_s));
    report.setDataSet(u"qryPedidos"_s, &pedidos);
    try {
        report.prepare();
        ADD_FAILURE() << "no error";
    } catch (const report::ReportError& error) {
        // The message must name the report, band, object and expression, then the missing field
        // and its data set, exactly as written here.
        EXPECT_EQ(error.message(), u"Erro no relatório \"Teste\", banda \"Pedidos\", objeto \"Nome\", expressão "
                                   "[qryPedidos.\"Nome do Cliente\"]: o campo \"Nome do Cliente\" não existe no conjunto de "
                                   "dados \"qryPedidos\"."_s);
    }
}

// The name generator makes every test name end in Sqlite or Firebird.
INSTANTIATE_TEST_SUITE_P(Engines, ReportOnTablesTest, ::testing::Values(Engine::Sqlite, Engine::Firebird),
                         [](const ::testing::TestParamInfo<Engine>& info) {
                             return std::string(info.param == Engine::Sqlite ? "Sqlite" : "Firebird");
                         });

} // namespace
