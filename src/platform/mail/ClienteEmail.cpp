/*
 * Builds the argument list for xdg-email and starts that program detached with it, so that the
 * desktop's mail client opens a compose window. abreClienteEmail passes on exactly what
 * argumentosXdgEmail returns. The launcher itself only finds the program on PATH and reports
 * through `erro` when it is missing or cannot be started.
 */
#include "platform/mail/ClienteEmail.h"

#include <QProcess>
#include <QStandardPaths>

namespace mail {

QStringList argumentosXdgEmail(const QString& para, const QString& cc, const QString& assunto, const QString& corpo,
                               const QStringList& anexos)
{
    QStringList args{QStringLiteral("--utf8")};
    // cc and para are trimmed and left out when blank, while the subject and the body always go as
    // given, even when empty.
    if (!cc.trimmed().isEmpty()) {
        args << QStringLiteral("--cc") << cc.trimmed();
    }
    args << QStringLiteral("--subject") << assunto << QStringLiteral("--body") << corpo;
    // Empty attachment paths are dropped. The others go to the mail client unchecked, so that
    // client sees any file that does not exist.
    for (const QString& anexo : anexos) {
        if (!anexo.isEmpty()) {
            args << QStringLiteral("--attach") << anexo;
        }
    }
    if (!para.trimmed().isEmpty()) {
        args << para.trimmed();
    }
    return args;
}

bool abreClienteEmail(const QString& para, const QString& cc, const QString& assunto, const QString& corpo,
                      const QStringList& anexos, QString* erro)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programa.isEmpty()) {
        if (erro) {
            *erro = QStringLiteral("O programa xdg-email não foi encontrado.");
        }
        return false;
    }
    QString falha;
    if (!QProcess::startDetached(programa, argumentosXdgEmail(para, cc, assunto, corpo, anexos))) {
        if (erro) {
            *erro = QStringLiteral("Não foi possível iniciar %1.").arg(programa);
        }
        return false;
    }
    return true;
}

} // namespace mail
