#pragma once

#include <QString>
#include <QStringList>

namespace mail {

// Hands a message to the desktop's mail client: "xdg-email" found on PATH, started (not waited
// for) with an argument list — never a shell line — so that quotes, "$" and blanks in the values
// arrive as typed: --utf8, --cc <cc> (when given), --subject <subject>, --body <body>,
// --attach <file> for each attachment, then the recipient (when given). The client opens its
// compose window; nothing is sent by the program.
//
// Answers false with `erro` set when xdg-email is not on PATH or cannot be started.
bool abreClienteEmail(const QString& para, const QString& cc, const QString& assunto, const QString& corpo,
                      const QStringList& anexos, QString* erro = nullptr);

// The argument list handed to xdg-email (tests).
QStringList argumentosXdgEmail(const QString& para, const QString& cc, const QString& assunto, const QString& corpo,
                               const QStringList& anexos);

} // namespace mail
