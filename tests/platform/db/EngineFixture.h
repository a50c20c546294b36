#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include "FbTestDatabase.h"
#include "support/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dbtest {

enum class Engine { Sqlite, Firebird };

std::string engineName(const ::testing::TestParamInfo<Engine>& info);

// A fresh database on one engine in a temporary folder: a SQLite data tree with one alias
// (N_TESTE, tables named ":N_TESTE:ITENS" as the programs write them), or an embedded Firebird
// file. connection() is the first session; openSession() opens another one
// on the same data (another station).
class EngineTest : public ::testing::TestWithParam<Engine>
{
protected:
    void SetUp() override;
    void TearDown() override;

    Engine engine() const { return GetParam(); }
    db::Connection& connection() { return *m_connection; }
    std::unique_ptr<db::Connection> openSession();
    // A table name as the programs write it on this engine.
    QString table(const QString& name) const;

    void exec(const QString& sql, const db::Params& params = {});
    QVariant scalar(const QString& sql, const db::Params& params = {});
    // Tables the tests share: ITENS (key "Codigo do Item"), PEDIDOC/PEDIDOI (master-detail).
    void createSchema();
    void createIndex(const QString& name, const QString& tableName, const QString& columns);
    void addItem(const QString& code, const QVariant& description, const QVariant& group, double price);

    testsupport::TempDir m_dir;
    std::unique_ptr<testsupport::FbTestDatabase> m_firebird;
    std::unique_ptr<db::Connection> m_connection;
};

// Runs the statement and expects it to raise DbError of the kind; prints the engine's text
// otherwise.
#define EXPECT_DB_ERROR(statement, errorKind)                                                       \
    do {                                                                                            \
        try {                                                                                       \
            statement;                                                                              \
            ADD_FAILURE() << "no DbError raised by " #statement;                                    \
        } catch (const db::DbError& error_) {                                                       \
            EXPECT_EQ(int(error_.kind()), int(errorKind)) << error_.message().toStdString() << "\n" \
                                                          << error_.sql().toStdString();            \
        }                                                                                           \
    } while (false)

// Runs the statement and fails with the engine's text and SQL when it raises DbError.
#define ASSERT_NO_DB_ERROR(statement)                                                               \
    do {                                                                                            \
        try {                                                                                       \
            statement;                                                                              \
        } catch (const db::DbError& error_) {                                                       \
            FAIL() << error_.message().toStdString() << "\n" << error_.sql().toStdString();         \
        }                                                                                           \
    } while (false)

} // namespace dbtest
