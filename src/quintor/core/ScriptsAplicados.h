#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class FbConnection;
class FbScript;
}

namespace quintor {

// The record, in the database itself, of the one-shot scripts already applied to it
// (Dados/DATAM.sql and the upgrade's scripts): table SCRIPTS_APLICADOS, one row per script by its
// file name and the checksum of its statements. A script already there is not applied again,
// whichever station holds a copy of it and whether or not its file could be emptied.
//
// The table is made when a database first applies such a script (RegistroDeScripts). Callers
// hold the upgrade's turn (VezDeAtualizar) around the check, the run and the record, so that two
// stations never apply one script twice.

inline constexpr const char* kTabelaScriptsAplicados = "SCRIPTS_APLICADOS";

// SHA-256 (hex) of the script's statements, each trimmed, in order: the same script gives the same
// sum whatever its line ends, blank lines and comments between statements.
QString SomaDoScript(const db::FbScript& script);
// Makes the table when the database lacks it. Throws DbError when it cannot.
void RegistroDeScripts(db::FbConnection& conexao);
// While a script runs, its row holds the number of its statements done (FEITOS, no moment yet),
// written in each statement's own transaction: a run cut short (the program killed) is taken up
// at the next start after the last statement done, so no statement is applied twice.
int ScriptFeitosAte(db::FbConnection& conexao, const QString& nome, const QString& soma);
void AnotaComandosFeitos(db::FbConnection& conexao, const QString& nome, const QString& soma, int feitos);
// The moment `nome` with `soma` was applied to this database, or an invalid QDateTime.
QDateTime ScriptAplicadoEm(db::FbConnection& conexao, const QString& nome, const QString& soma);
// Records the script as applied at `quando`.
void RegistraScript(db::FbConnection& conexao, const QString& nome, const QString& soma, const QDateTime& quando);

} // namespace quintor
