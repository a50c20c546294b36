#pragma once

#include <QString>
#include <QStringList>

namespace sarvel {

class TDM_Cupom;

// While it lives, the loss of the display, or an exit() called from inside the program, ends the
// station's work on the data module first and then the process, with status 1. Qt's X11
// platform calls exit() when the display goes away, from the middle of the event loop: the
// program's locals (the data module, the forms) are never destroyed then, and the exit handlers
// of the libraries and of static objects would run under them. Instead, when Qt reports the
// broken display connection (just before its exit()), or at the latest from an exit handler,
// the open transaction is rolled back and the station's connection row removed, and the
// process ends at once.
// Create it after the data module's session is open (its exit handler then runs before those of
// the database client). One at a time.
class GuardaSaidaAbrupta
{
public:
    explicit GuardaSaidaAbrupta(TDM_Cupom& dm);
    ~GuardaSaidaAbrupta();
    GuardaSaidaAbrupta(const GuardaSaidaAbrupta&) = delete;
    GuardaSaidaAbrupta& operator=(const GuardaSaidaAbrupta&) = delete;
};

// The data drive of the run: the first character of the first argument (the drive must exist),
// else "X" when it exists, else the settings' MAPEAMENTO/COMANDO written to "M.sh" beside the
// program and started with /bin/sh (not waited for), then, after 1000 ms, "X" when it exists now.
// Answers "" after showing the reason through TMensagens.
QString EscolheDrive(const QString& argumento);

// The whole start-up of the program (single instance per user, data module, session, login,
// access log, splash, main window, message loop); answers the process exit code.
int ExecutaSarvel(const QStringList& argumentos);

} // namespace sarvel
