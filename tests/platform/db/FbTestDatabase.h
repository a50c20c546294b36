#pragma once

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// The server the server-mode tests run against (scripts/firebird-server.sh writes it), or empty.
inline QString fbServer()
{
    return qEnvironmentVariable("TOLM_FB_SERVER");
}

inline QString fbUser()
{
    const QString user = qEnvironmentVariable("TOLM_FB_USER");
    return user.isEmpty() ? QStringLiteral("SYSDBA") : user;
}

// The embedded engine checks no password; the server tests use the configured one.
inline QString fbPassword()
{
    return qEnvironmentVariable("TOLM_FB_PASSWORD");
}

// A fresh Firebird database in a temporary folder, created as Quintor creates its database.
// With a server, the folder is opened to the server's user, which creates and owns the file.
class FbTestDatabase
{
public:
    explicit FbTestDatabase(const QString& server = {})
        : m_server(server)
    {
        if (!server.isEmpty()) {
            QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
        }
        m_path = m_dir.file(QStringLiteral("TESTE.FDB"));
        db::FbConnection::CreateOptions options;
        options.database = m_path;
        options.server = server;
        options.lines = {QStringLiteral("USER '%1'").arg(fbUser()),
                         QStringLiteral("PASSWORD '%1'").arg(fbPassword()),
                         QStringLiteral("PAGE_SIZE 8192"),
                         QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
        options.dialect = 3;
        db::FbConnection::createDatabase(options);
    }

    const QString& path() const { return m_path; }

    db::FbConnection::Settings settings() const
    {
        db::FbConnection::Settings s;
        s.database = m_path;
        s.user = fbUser();
        s.password = fbPassword();
        s.server = m_server;
        return s;
    }

    std::unique_ptr<db::FbConnection> connect() const { return std::make_unique<db::FbConnection>(settings()); }

private:
    TempDir m_dir{TempDir::Servidor};
    QString m_server;
    QString m_path;
};

} // namespace testsupport

// Runs a statement and fails the test with the engine's message when it raises.
#define FB_EXPECT_OK(statement)                                                                    \
    try {                                                                                          \
        statement;                                                                                 \
    } catch (const db::DbError& e) {                                                               \
        ADD_FAILURE() << "DbError: " << e.message().toStdString() << "\nSQL: " << e.sql().toStdString(); \
    }
