#pragma once

#include <QString>
#include <QStringList>

namespace sarvel {

// The data drive of the run: the first character of the first argument (the drive must exist),
// else "X" when it exists, else the settings' MAPEAMENTO/COMANDO written to "M.sh" beside the
// program and started with /bin/sh (not waited for), then, after 1000 ms, "X" when it exists now.
// Answers "" after showing the reason through TMensagens.
QString EscolheDrive(const QString& argumento);

// The whole start-up of the program (single instance per user, data module, session, login,
// access log, splash, main window, message loop); answers the process exit code.
int ExecutaSarvel(const QStringList& argumentos);

} // namespace sarvel
