#pragma once

#include "platform/secrets/SecretStore.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tolmmail {

// TolmMail: sends one document (a PDF) to one address by SMTP, as the counter-sale program asks
// for it after printing a romaneio.
//
// Arguments, in this order: the data drive letter ("X"), the mail settings file without ".ini"
// ("X:\Sistemas\VENDAS\MAILSWIN", a Windows path of the data drive or a local path), the
// recipient's address, and the document without ".pdf". Nothing is run through a shell.
//
// The settings file (Windows-1252) holds the section [EMAIL] with the keys
//   Host      SMTP server (required)
//   Port      port (default 587; 465 with SSL=True)
//   User      login name on the server (required)
//   From      sender's address (default: User)
//   FromName  sender's name shown to the recipient
//   TLS       kept for compatibility: the connection is always protected (STARTTLS unless SSL)
//   SSL       "True": TLS from the first byte (smtps); otherwise the server must offer STARTTLS
//   Subject   subject (default "Documento <file name>")
//   BodyFile  a text or HTML file with the message's body (default: a short text)
// There is no password in the file: it lives in the station's secret store (service "TolmMail",
// key "<User>@<Host>"); when there is none the program asks for it, and stores it once the server
// has accepted it. A password the server refuses (SMTP 535) is removed from the store and asked
// for again, until the server accepts one or the clerk cancels.
//
// The result code is 0 when the server accepted the message, 1 otherwise (the reason has been
// shown in Portuguese).
struct Configuracao
{
    QString host;
    int porta = 587;
    QString usuario;
    QString de;
    QString deNome;
    bool ssl = false;
    QString assunto;
    QString arquivoCorpo;
    // "CAExtra": a PEM file of certificate authorities trusted besides the system's (a firm's own
    // mail server); the server's certificate is still checked. Empty: the system's only.
    QString caExtra;
};

struct Pedido
{
    QString letra;
    QString configuracao;   // as given (without ".ini")
    QString destinatario;
    QString documento;      // as given (without ".pdf")
};

// The four arguments; false with `erro` when they are not four, the drive is not one letter, the
// address is not a single plausible address, or a name is empty.
bool LeArgumentos(const QStringList& argumentos, Pedido& pedido, QString* erro);
// Reads the settings file (the path with ".ini"); false with `erro` when it is missing or lacks
// Host or User, or its port is not a number.
bool LeConfiguracao(const QString& arquivoIni, Configuracao& config, QString* erro);
// A local path for a name as the programs write it (drive letter or local).
QString CaminhoLocal(const QString& nome);

// The password of the secret store (secrets::SecretStore, service "TolmMail").
class SenhaMail
{
public:
    // The stored password (or the one of this run); false when there is none, or the store did
    // not give it (refused, failed, no answer in time): then it is asked.
    static bool le(const QString& chave, QString& senha);
    // Keeps it for this run and writes it to the store: the store's answer (anything but feito():
    // kept for this run only).
    static secrets::Resposta grava(const QString& chave, const QString& senha);
    // Whether a password store answers on this station (the password asked is kept there);
    // false without one, or when it did not answer: then it is kept for this run only and asked
    // again on the next send.
    static bool cofreDisponivel(const QString& chave);
    // After a question the store left unanswered in this run, grava and apaga do not ask it again
    // (its next questions would wait behind the open one) and answer SemResposta.
    // Removes it (a password the server refused); the store's answer.
    static secrets::Resposta apaga(const QString& chave);
    // Forgets this run's passwords and the store's last answer (a new run).
    static void esquece();
};

// The whole send, without windows: status steps of mail::EnviaSmtp (0..11); `pedeSenha` is asked
// when the store holds no password, and again after the server refused one (its argument then
// says so; empty before the first question); an empty answer cancels. Answers 0 or 1 with `erro`;
// 0 with a non-empty `erro`: sent, but the password asked was not kept by the store (why).
int Envia(const Pedido& pedido, const std::function<void(int)>& status,
          const std::function<QString(const QString& aviso)>& pedeSenha, QString* erro);

// The program: a small window with the progress, the password dialog when needed, the error in a
// message box; answers the result code.
int Executa(const QStringList& argumentos);

} // namespace tolmmail
