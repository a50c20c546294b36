#pragma once

#include "platform/db/FbConnection.h"

#include <QString>

namespace sarvel {

// Which engine holds the firm's tables, from Sarvel.ini section [BANCO]:
//
//   SERVIDOR  host name of the Firebird server (a port as "host/3051"); empty or absent: the
//             SQLite data tree on the data drive, as always;
//   BASE      the database on that server: its path on the server's disk or an alias of the
//             server's databases.conf;
//   USUARIO   the user the stations attach as (default "SYSDBA").
//
// The password never goes into the file: it is kept in the desktop's secret store (service
// "Sarvel", key "BANCO/Senha"), written there by GravaSenhaServidor ("sarvel --senha-servidor").
// Where no store answers (a station without a desktop session), the Firebird client's own
// ISC_PASSWORD environment variable is read instead.
//
// The data drive stays the place of the firm's files (access log, exports, mail files) on both
// engines: only the tables move.
struct ServidorBanco
{
    QString servidor;
    QString base;
    QString usuario;

    bool configurado() const { return !servidor.trimmed().isEmpty(); }
    // "host:base", as the messages name the server.
    QString descricao() const;
    // The attachment settings, with the password read from the secret store.
    db::FbConnection::Settings settings() const;

    static ServidorBanco DoIni();
};

// Reads / writes the server password in the secret store. LeSenhaServidor answers ISC_PASSWORD
// when the store has none or does not answer; GravaSenhaServidor answers false when the store
// did not take it.
QString LeSenhaServidor();
bool GravaSenhaServidor(const QString& senha);

} // namespace sarvel
