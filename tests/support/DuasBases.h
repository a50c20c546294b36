#pragma once

// Header only: the including test links platform_db.

#include "platform/db/Connection.h"
#include "platform/db/FbTestDatabase.h"
#include "platform/db/SqliteSession.h"
#include "support/TempDir.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// One of the two engines the programs run on, for tests written once and run over both: Sarvel's
// data tree (SQLite, the firm's names with blanks, tables as ":ALIAS:Name") and Quintor's
// Firebird database (embedded).
class Base
{
public:
    virtual ~Base() = default;
    virtual db::Connection& conexao() = 0;
    virtual bool ehFirebird() const = 0;
    // A name as the engine writes it: the firm's spelling on SQLite ("Razao Social"), upper case
    // with "_" on Firebird ("RAZAO_SOCIAL").
    virtual QString coluna(const QString& nome) const = 0;
    // The column quoted for a statement.
    virtual QString colunaSql(const QString& nome) const = 0;
    // A table of the registers (alias N_CADASTRO on SQLite) in a statement / for db::Table.
    virtual QString tabela(const QString& nome) const = 0;
    // Creates a table of text columns (name, size); the first is the key.
    virtual void criaTabela(const QString& nome, const QList<QPair<QString, int>>& colunas) = 0;
};

class BaseSqlite final : public Base
{
public:
    BaseSqlite()
    {
        for (const char* pasta : {"Sistemas/CADASTRO", "Sistemas/ESTOQUE", "Sistemas/VENDAS"}) {
            QDir(m_dir.path()).mkpath(QString::fromLatin1(pasta));
        }
        db::SqliteSession::Options options;
        options.root = m_dir.path();
        options.aliases = {QStringLiteral("N_CADASTRO"), QStringLiteral("N_ESTOQUE"), QStringLiteral("N_VENDAS")};
        m_session = std::make_unique<db::SqliteSession>(options);
    }
    db::Connection& conexao() override { return *m_session; }
    bool ehFirebird() const override { return false; }
    QString coluna(const QString& nome) const override { return nome; }
    QString colunaSql(const QString& nome) const override { return QLatin1Char('"') + nome + QLatin1Char('"'); }
    QString tabela(const QString& nome) const override { return QStringLiteral(":N_CADASTRO:") + nome; }
    void criaTabela(const QString& nome, const QList<QPair<QString, int>>& colunas) override
    {
        QList<db::ColumnInfo> infos;
        for (const auto& [c, tamanho] : colunas) {
            db::ColumnInfo info;
            info.name = c;
            info.type = db::FieldType::String;
            info.size = tamanho;
            infos << info;
        }
        m_session->execute(db::SqliteSession::createTableSql(tabela(nome), infos, {infos.first().name}));
    }

private:
    TempDir m_dir;
    std::unique_ptr<db::SqliteSession> m_session;
};

class BaseFirebird final : public Base
{
public:
    BaseFirebird()
        : m_conn(m_db.connect())
    {
    }
    db::Connection& conexao() override { return *m_conn; }
    bool ehFirebird() const override { return true; }
    QString coluna(const QString& nome) const override { return QString(nome).replace(QLatin1Char(' '), QLatin1Char('_')).toUpper(); }
    QString colunaSql(const QString& nome) const override { return coluna(nome); }
    QString tabela(const QString& nome) const override { return nome.toUpper(); }
    void criaTabela(const QString& nome, const QList<QPair<QString, int>>& colunas) override
    {
        QStringList defs;
        for (const auto& [c, tamanho] : colunas) {
            defs << QStringLiteral("%1 VARCHAR(%2)").arg(coluna(c)).arg(tamanho)
                        + (defs.isEmpty() ? QStringLiteral(" NOT NULL PRIMARY KEY") : QString());
        }
        m_conn->execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela(nome), defs.join(QStringLiteral(", "))));
    }

private:
    FbTestDatabase m_db;
    std::unique_ptr<db::FbConnection> m_conn;
};

inline std::unique_ptr<Base> criaBase(bool firebird)
{
    if (firebird) {
        return std::make_unique<BaseFirebird>();
    }
    return std::make_unique<BaseSqlite>();
}

} // namespace testsupport
