#pragma once

#include "platform/db/FbConnection.h"
#include "platform/secrets/SecretStore.h"

#include <QString>

#include <cstdio>

namespace sarvel {

// Which engine holds the firm's tables, from Sarvel.ini section [BANCO]:
//
//   SERVIDOR  host name of the Firebird server (a port as "host/3051"); empty or absent: the
//             SQLite data tree on the data drive, as always;
//   BASE      the database on that server: its path on the server's disk or an alias of the
//             server's databases.conf;
//   USUARIO   the user the stations attach as (default "SYSDBA").
//
// The password never goes into the file: it is kept in the desktop's secret store
// (secrets::SecretStore, service "Sarvel", key "BANCO/Senha"), written there by
// GravaSenhaServidor ("sarvel --senha-servidor"). Where the store has none, or there is no store
// (a station without a desktop session), the Firebird client's own ISC_PASSWORD environment
// variable is read instead. A store that refused, failed or did not answer in time gives no
// password at all (never an empty one): the connection is not attempted unless ISC_PASSWORD names
// one.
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
    // The attachment settings, with the password read from the secret store; throws
    // db::DbError (Connection) saying why when the password is unknown.
    db::FbConnection::Settings settings() const;

    static ServidorBanco DoIni();
};

// The server password, or why it is unknown (in Portuguese).
struct SenhaServidor
{
    bool conhecida = true;
    QString senha;
    QString motivo;
};

// Reads / writes the server password in the secret store. LeSenhaServidor answers ISC_PASSWORD
// when the store has none or there is no store, and an unknown password when the store refused,
// failed or did not answer (and ISC_PASSWORD is empty); GravaSenhaServidor answers the store's
// answer (the password is kept only when it is feito()).
SenhaServidor LeSenhaServidor();
secrets::Resposta GravaSenhaServidor(const QString& senha);

// How to give the server password, for the messages that send the user there.
QString ComoGravarSenhaServidor();

// "sarvel --senha-servidor": one line of `entrada` into the store. Answers the exit status: 0 when
// the store confirmed it; 1 when it did not (the reason and what to do written to `erros`); 2 when
// nothing, or an empty line, was read (nothing stored).
int SenhaServidorPelaEntrada(std::FILE* entrada, std::FILE* saida, std::FILE* erros);

} // namespace sarvel
