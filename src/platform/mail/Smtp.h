#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace mail {

// An attachment: a file sent as it is. An inline one is part of the HTML body, which refers to it
// as "cid:" + contentId.
struct Anexo
{
    QString caminho;
    bool emLinha = false;
    QString contentId;
};

struct Mensagem
{
    QString de;
    QString deNome;
    QStringList para;
    QStringList cc;
    QStringList bcc;
    QString assunto;
    QString html;
    QList<Anexo> anexos;
};

// The server. Never plain text: `ssl` means TLS from the first byte (smtps), otherwise the
// server must offer STARTTLS (a server without it is refused before anything is sent). The
// server's certificate and name are always checked, against the system's authorities and, when
// `caExtra` names a PEM file, its authorities besides them (a firm's own mail server). A
// `caExtra` that cannot be read or holds no certificate refuses the send, in Portuguese.
struct ConfigSmtp
{
    QString host;
    int porta = 587;
    QString usuario;
    QString senha;
    bool ssl = false;
    int tentativas = 3;
    int limiteSegundos = 120;
    QString caExtra;
};

// A Content-ID for an inline picture named `nome` (a file name without extension): its ASCII
// letters, digits, "-", "_" and "." as they are, every other character (a blank, an accent, a
// quote) as "_", so that the id is valid in the header and the HTML's "cid:" names it as it is.
// An empty result becomes "imagem".
QString idDeConteudo(const QString& nome);

// The MIME text of a message (RFC 5322 with CR LF lines): multipart/mixed holding a
// multipart/related (the HTML body in UTF-8 and the inline pictures by Content-ID) and the
// attachments, all in base64; the subject and the sender's name as UTF-8 encoded words when they
// hold more than ASCII; an ASCII sender's name holding a character special to the header
// ("SILVA, JOAO") is written as a quoted string.
// Throws std::runtime_error (Portuguese) when an attachment cannot be read.
QByteArray montaMime(const Mensagem& mensagem, const QDateTime& data);

// Sends a message by SMTP through libcurl, driven from the calling thread's event loop (curl
// multi polled by a timer inside a local event loop): windows keep repainting meanwhile. Up to
// `tentativas` attempts. Status steps as the mail component numbered them: 0 start, 1 header,
// 2 connecting, 3 login, 4 sending starts, 5 recipients, 6 CC, 7 BCC, 8 reply-to, 9 data,
// 10 logout, 11 done. Answers false with `erro` when every attempt failed: Portuguese guidance, a
// Portuguese detail with libcurl's code number and the server's own reply line; libcurl's English
// text goes to the program's log (qWarning) only. The password is never written to any log.
class EnviaSmtp
{
public:
    using Status = std::function<void(int passo)>;

    // `senhaRecusada`, when given, is set when the server refused the login (SMTP 535): no
    // further attempt is made with that password.
    static bool envia(const ConfigSmtp& config, const Mensagem& mensagem, const Status& status, QString* erro,
                      bool* senhaRecusada = nullptr);

    // Tests: an extra certificate authority file trusted besides the system's (empty: none), as
    // ConfigSmtp::caExtra for every send.
    static void defineCaExtra(const QString& arquivo);
};

} // namespace mail
