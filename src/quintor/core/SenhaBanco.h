#pragma once

#include "platform/secrets/SecretStore.h"

#include <QString>

#include <cstdio>

namespace quintor {

// The password of Quintor's database user on a Firebird server (Quintor.ini [DADOS] "Server").
//
// It is kept in the desktop's secret store (secrets::SecretStore, service "Quintor", key
// "DADOS/Password"), written there by GravaSenhaBanco ("quintor --senha-servidor" reads it from
// the standard input). Where the store has none, or there is no store (a station without a
// desktop session), the Firebird client's own ISC_PASSWORD environment variable is read instead.
//
// A password still found in [DADOS] "Password" (an older installation, one typed there by hand,
// or a station without a store) is the one in force: LeSenhaBanco moves it into the store and
// empties the key only once the store has confirmed the write; otherwise it stays in the file and
// is used from there, and the log says once per run why it stayed.
//
// A read of the store that was refused, failed or not answered in time gives an unknown password
// (conhecida false, with the reason), never an empty one: the connection is then not attempted,
// unless ISC_PASSWORD names one. After such an answer the store is not asked again in this run
// (each question may wait on an open prompt).
//
// The embedded engine (an empty "Server") checks no password: none is read for it (a password
// left in the file is still moved to the store).
struct SenhaServidor
{
    bool conhecida = true;
    QString senha;
    QString motivo;   // why it is unknown, in Portuguese
    // Unknown because the person refused the store's prompt (dismissed it): nothing else is wrong,
    // the prompt must be answered.
    bool pedidoRecusado = false;
};

// The password for the connection of the settings file (see above).
SenhaServidor LeSenhaBanco();
// Keeps `senha` in the store; once the store confirmed it, a Password left in Quintor.ini is
// emptied (the stored one is in force). The store's answer.
secrets::Resposta GravaSenhaBanco(const QString& senha);
// The on-screen warning of this run not shown yet (then emptied): a store that exists did not take
// the password of the file, which stays there. Empty when there is none.
QString AvisoSenhaBanco();
// Tests: a new run (the store is asked again, the log note may be written again).
void ReiniciaSenhaBanco();

// How to give the server password, for the messages that send the user there.
QString ComoGravarSenhaServidor();

// "quintor --senha-servidor": one line of `entrada` into the store. Answers the exit status: 0 when
// the store confirmed it and Quintor.ini holds no other one; 1 when it did not, or when a Password
// in Quintor.ini cannot be emptied (then the store is not touched: the file's would come back over
// it); the reason and what to do written to `erros`; 2 when nothing, or an empty line, was read.
int SenhaServidorPelaEntrada(std::FILE* entrada, std::FILE* saida, std::FILE* erros);

} // namespace quintor
