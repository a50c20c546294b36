/*
 * Builds a MIME message and sends it over SMTP with libcurl, reporting numbered progress steps on
 * the way. envia reads the extra certificate authority files, builds the message text once with
 * montaMime, then calls umaTentativa for each attempt. Each attempt sets up a curl handle, drives
 * it through a multi handle polled by a timer in a local event loop, and turns a failure into
 * Portuguese text. The read and debug callbacks share an Envio record: the message bytes and read
 * position, the last step reported and the server's last reply line.
 */
#include "platform/mail/Smtp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace mail {

namespace {

// Path set by EnviaSmtp::defineCaExtra, read at every send before ConfigSmtp::caExtra; empty means
// none.
QString g_caExtra;

// Leaves a text as Latin-1 when every character is printable ASCII (32 to 126). Otherwise the
// whole text becomes one UTF-8 base64 encoded word, "=?UTF-8?B?" + base64 + "?=". A tab or a line
// break also forces the encoded form.
QByteArray palavraCodificada(const QString& texto)
{
    bool ascii = true;
    for (QChar c : texto) {
        if (c.unicode() > 126 || c.unicode() < 32) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return texto.toLatin1();
    }
    return "=?UTF-8?B?" + texto.toUtf8().toBase64() + "?=";
}

// The sender's name as the phrase of the From: header: an encoded word when it holds more than
// ASCII; between double quotes (with "\\" and the quote escaped) when it holds a character that
// is special there; else as it is.
QByteArray frase(const QString& nome)
{
    const QByteArray palavra = palavraCodificada(nome);
    if (palavra.startsWith("=?")) {
        return palavra;
    }
    static const QByteArray especiais = "()<>[]:;@\\,.\"";
    if (std::none_of(palavra.cbegin(), palavra.cend(), [](char c) { return especiais.contains(c); })) {
        return palavra;
    }
    QByteArray citada = "\"";
    for (const char c : palavra) {
        if (c == '\\' || c == '"') {
            citada += '\\';
        }
        citada += c;
    }
    return citada + '"';
}

// 100 bytes of data give 136 base64 characters, written as a line of 76 and a line of 60, each
// ending in CR LF. Empty data gives an empty result.
QByteArray base64EmLinhas(const QByteArray& dados)
{
    const QByteArray b64 = dados.toBase64();
    QByteArray saida;
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        saida += b64.mid(i, 76) + "\r\n";
    }
    return saida;
}

QByteArray enderecos(const QStringList& lista)
{
    QByteArrayList partes;
    for (const QString& e : lista) {
        if (!e.trimmed().isEmpty()) {
            partes << e.trimmed().toUtf8();
        }
    }
    return partes.join(", ");
}

// Reads the whole file into memory. A file that cannot be opened throws; montaMime passes that on,
// and envia turns it into its error text.
QByteArray parteArquivo(const Anexo& anexo)
{
    QFile f(anexo.caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("Anexo %s: %s", qPrintable(anexo.caminho), qPrintable(f.errorString()));
        throw std::runtime_error(QStringLiteral("Não foi possível ler o anexo %1: o arquivo não existe ou não pode ser lido.")
                                     .arg(QDir::toNativeSeparators(anexo.caminho))
                                     .toStdString());
    }
    const QByteArray dados = f.readAll();
    const QString nome = QFileInfo(anexo.caminho).fileName();
    QString tipo = QMimeDatabase().mimeTypeForFile(anexo.caminho, QMimeDatabase::MatchExtension).name();
    if (tipo.isEmpty()) {
        tipo = QStringLiteral("application/octet-stream");
    }
    const QByteArray nomeCod = palavraCodificada(nome);
    QByteArray p = "Content-Type: " + tipo.toLatin1() + "; name=\"" + nomeCod + "\"\r\n"
                   "Content-Transfer-Encoding: base64\r\n";
    // The id is written between angle brackets as given, so it must already be valid in a header,
    // as idDeConteudo makes it.
    if (anexo.emLinha) {
        p += "Content-ID: <" + anexo.contentId.toUtf8() + ">\r\n"
             "Content-Disposition: inline; filename=\"" + nomeCod + "\"\r\n";
    } else {
        p += "Content-Disposition: attachment; filename=\"" + nomeCod + "\"\r\n";
    }
    return p + "\r\n" + base64EmLinhas(dados);
}

// Reached by the libcurl callbacks through the CURLOPT_READDATA and CURLOPT_DEBUGDATA pointers.
// envia resets the per-attempt fields before each attempt.
struct Envio
{
    bool senhaRecusada = false;
    QByteArray dados;
    qsizetype posicao = 0;
    const EnviaSmtp::Status* status = nullptr;
    // Last status step reported, or -1 before any. passo never reports a step at or below it.
    int ultimo = -1;
    // RCPT TO goes out once per recipient, but step 5 is reported only for the first.
    bool viuRcpt = false;
    QByteArray respostas;   // the server's last lines, for the error text
    QByteArray autoridadesExtra;   // PEM of the authorities trusted besides the system's

    // Step 9 also reports steps 6 to 8, which have no command of their own: with ultimo 5,
    // passo(9) reports 6, 7, 8 and 9. Any other step reports only itself. So without a login
    // (ultimo 2), passo(4) reports 4 and never 3.
    void passo(int n)
    {
        if (n > ultimo) {
            for (int i = std::max(ultimo + 1, n == 9 ? 6 : n); i <= n; ++i) {
                if (status && *status) {
                    (*status)(i);
                }
            }
            ultimo = n;
        }
    }
};

// Copies at most tamanho * itens bytes, starting at posicao. Once everything has been copied it
// returns 0, which ends the upload. envia resets posicao before each attempt, so a retry sends the
// message from its start.
size_t leDados(char* buffer, size_t tamanho, size_t itens, void* usuario)
{
    auto* envio = static_cast<Envio*>(usuario);
    const qsizetype maximo = qsizetype(tamanho * itens);
    const qsizetype n = std::min(maximo, envio->dados.size() - envio->posicao);
    if (n > 0) {
        memcpy(buffer, envio->dados.constData() + envio->posicao, size_t(n));
        envio->posicao += n;
    }
    return size_t(n);
}

// libcurl calls this only because CURLOPT_VERBOSE is on. It maps outgoing commands to status steps
// and keeps the server's last reply line.
int depura(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* usuario)
{
    auto* envio = static_cast<Envio*>(usuario);
    const QByteArray texto(dados, qsizetype(tamanho));
    if (tipo == CURLINFO_HEADER_OUT) {
        // Only the command word is looked at; nothing of it (the AUTH line holds the password) is kept.
        if (texto.startsWith("AUTH")) {
            envio->passo(3);
        } else if (texto.startsWith("MAIL FROM")) {
            envio->passo(4);
        } else if (texto.startsWith("RCPT TO")) {
            if (!envio->viuRcpt) {
                envio->viuRcpt = true;
                envio->passo(5);
            }
        } else if (texto.startsWith("DATA")) {
            envio->passo(9);
        } else if (texto.startsWith("QUIT")) {
            envio->passo(10);
        }
    } else if (tipo == CURLINFO_HEADER_IN) {
        // Each incoming line replaces the one before. After a failure it holds the reply that
        // ended the exchange, for example a 550 line that refuses a recipient.
        envio->respostas = texto.trimmed();
    }
    return 0;
}

// What the user is told to do about a failed sending, by libcurl's result.
QString orientacao(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("O servidor de e-mail não oferece conexão segura (TLS); nada foi enviado. "
                              "Confira o servidor e a porta nas configurações de e-mail.");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("O servidor de e-mail não foi encontrado; nada foi enviado. Confira o nome do "
                              "servidor nas configurações de e-mail e a conexão com a internet.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Não foi possível conectar ao servidor de e-mail; nada foi enviado. Confira o "
                              "servidor e a porta nas configurações de e-mail e a conexão com a internet.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("O servidor de e-mail não respondeu a tempo; nada foi enviado. Tente de novo "
                              "mais tarde ou confira o servidor e a porta nas configurações de e-mail.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("O servidor de e-mail recusou o usuário ou a senha; nada foi enviado. Confira-os "
                              "nas configurações de e-mail.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("O certificado do servidor de e-mail não pôde ser verificado; nada foi enviado. "
                              "Confira o nome do servidor nas configurações de e-mail.");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("A conexão segura com o servidor de e-mail falhou; nada foi enviado. Confira a "
                              "porta e a opção SSL nas configurações de e-mail.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return QStringLiteral("O servidor de e-mail interrompeu o envio ou recusou a mensagem. Confira os "
                              "endereços dos destinatários e tente de novo.");
    default:
        return QStringLiteral("O e-mail não foi enviado. Confira as configurações de e-mail e a conexão com "
                              "a internet e tente de novo.");
    }
}

// A few words on what went wrong, in Portuguese, for the libcurl results users meet; empty for
// the others (the code number says it then).
QString detalheCurto(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("servidor não encontrado");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("conexão recusada ou servidor fora do ar");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("tempo esgotado");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("login recusado");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("o servidor não oferece TLS, que é exigido");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("certificado do servidor não verificado");
    case CURLE_SSL_CERTPROBLEM:
        return QStringLiteral("problema no certificado");
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("arquivo de autoridades de certificação ilegível");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("falha na negociação da conexão segura");
    case CURLE_SEND_ERROR:
        return QStringLiteral("falha ao enviar dados ao servidor");
    case CURLE_RECV_ERROR:
        return QStringLiteral("falha ao receber dados do servidor");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("o servidor não respondeu nada");
    case CURLE_WEIRD_SERVER_REPLY:
        return QStringLiteral("resposta inesperada do servidor");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("acesso negado pelo servidor");
    default:
        return {};
    }
}

// Answers true on CURLE_OK. Otherwise it fills *erro, which must not be null, logs libcurl's
// English text and sets envio.senhaRecusada.
bool umaTentativa(const ConfigSmtp& config, const Mensagem& mensagem, Envio& envio, QString* erro)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        *erro = QStringLiteral("Falha ao iniciar o envio.");
        return false;
    }
    // smtps starts TLS at once. With smtp, the CURLUSESSL_ALL setting below requires STARTTLS;
    // without it the attempt fails with CURLE_USE_SSL_FAILED before the message is sent.
    const QByteArray url = (config.ssl ? QStringLiteral("smtps://%1:%2") : QStringLiteral("smtp://%1:%2"))
                               .arg(config.host)
                               .arg(config.porta)
                               .toUtf8();
    const QByteArray usuario = config.usuario.toUtf8();
    const QByteArray senha = config.senha.toUtf8();
    const QByteArray de = "<" + mensagem.de.trimmed().toUtf8() + ">";
    curl_slist* destinatarios = nullptr;
    // The envelope takes To, Cc and Bcc alike, each trimmed and in angle brackets, with blanks
    // skipped. Bcc addresses appear only here and never in the headers that montaMime writes.
    for (const QStringList* lista : {&mensagem.para, &mensagem.cc, &mensagem.bcc}) {
        for (const QString& e : *lista) {
            if (!e.trimmed().isEmpty()) {
                destinatarios = curl_slist_append(destinatarios, ("<" + e.trimmed().toUtf8() + ">").constData());
            }
        }
    }
    char textoErro[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Extra authorities are added to the system's bundle, never put in its place; the check of
    // the server's certificate and name stays on either way.
    QByteArray autoridades;
    // The system bundle that libcurl reports goes first and the extra PEM follows. If that path is
    // unknown or cannot be read, the blob holds only the extra authorities.
    if (!envio.autoridadesExtra.isEmpty()) {
        char* padrao = nullptr;
        if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &padrao) == CURLE_OK && padrao != nullptr) {
            QFile sistema(QFile::decodeName(padrao));
            if (sistema.open(QIODevice::ReadOnly)) {
                autoridades = sistema.readAll() + "\n";
            }
        }
        autoridades += envio.autoridadesExtra;
        // CURL_BLOB_COPY makes libcurl keep its own copy of the bytes.
        curl_blob blob{autoridades.data(), size_t(autoridades.size()), CURL_BLOB_COPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    // With no user name there is no AUTH, so step 3 is never reported.
    if (!usuario.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, senha.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinatarios);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, leDados);
    curl_easy_setopt(curl, CURLOPT_READDATA, &envio);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, depura);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &envio);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, textoErro);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(config.limiteSegundos));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    // The multi handle lets the transfer advance in small steps from a timer, so windows keep
    // painting while this call waits.
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, curl);
    CURLcode resultado = CURLE_OK;
    {
        QEventLoop laco;
        QTimer relogio;
        relogio.setInterval(5);
        // Every 5 ms the transfer is pushed on. When no transfer is active, the result comes from
        // the CURLMSG_DONE message, and stopping the timer and the loop lets laco.exec() return.
        QObject::connect(&relogio, &QTimer::timeout, &laco, [&]() {
            int ativos = 0;
            curl_multi_perform(multi, &ativos);
            if (ativos == 0) {
                int restantes = 0;
                while (CURLMsg* msg = curl_multi_info_read(multi, &restantes)) {
                    if (msg->msg == CURLMSG_DONE) {
                        resultado = msg->data.result;
                    }
                }
                relogio.stop();
                laco.quit();
            }
        });
        relogio.start();
        laco.exec();
    }
    // The easy handle leaves the multi handle before either is cleaned up. The recipient list is
    // freed only after that.
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    curl_slist_free_all(destinatarios);
    curl_easy_cleanup(curl);
    if (resultado == CURLE_OK) {
        return true;
    }
    // The library's own text is English: it goes to the program's log, never on screen.
    QString tecnico = QString::fromUtf8(curl_easy_strerror(resultado));
    if (textoErro[0]) {
        tecnico += QStringLiteral(": ") + QString::fromUtf8(textoErro);
    }
    qWarning("Envio de e-mail: libcurl %d: %s", int(resultado), qPrintable(tecnico));
    envio.senhaRecusada = resultado == CURLE_LOGIN_DENIED;
    // A recipient the server refused: the talk stopped after RCPT TO, before DATA.
    const bool destinatarioRecusado = (resultado == CURLE_SEND_ERROR || resultado == CURLE_RECV_ERROR)
                                      && envio.viuRcpt && envio.ultimo < 9;
    // With CURLE_COULDNT_CONNECT (code 7) the detail reads "conexão recusada ou servidor fora do
    // ar, código 7". A code that detalheCurto does not know leaves "código N" alone.
    QString detalhe = destinatarioRecusado ? QStringLiteral("destinatário recusado pelo servidor") : detalheCurto(resultado);
    detalhe = detalhe.isEmpty() ? QStringLiteral("código %1").arg(int(resultado))
                                : QStringLiteral("%1, código %2").arg(detalhe).arg(int(resultado));
    // The server's own reply line stays as it came: it is the peer's text, not ours.
    if (resultado != CURLE_USE_SSL_FAILED && !envio.respostas.isEmpty() && envio.respostas.at(0) >= '4') {
        detalhe += QStringLiteral("; resposta do servidor: ") + QString::fromUtf8(envio.respostas);
    }
    *erro = QStringLiteral("%1 (%2)").arg(orientacao(resultado), detalhe);
    return false;
}

// The PEM text of a file of certificate authorities; empty (with the reason) when the file cannot
// be read or holds no certificate.
QByteArray leAutoridades(const QString& arquivo, QString* problema)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        *problema = QStringLiteral("O arquivo de certificado adicional das configurações de e-mail (\"%1\") não pôde ser "
                                   "lido; nada foi enviado. Confira o caminho em CAExtra.")
                        .arg(QDir::toNativeSeparators(arquivo));
        return {};
    }
    const QByteArray pem = f.readAll();
    // Only the presence of a PEM certificate header is checked. Whether the certificates parse is
    // left to libcurl.
    if (!pem.contains("-----BEGIN CERTIFICATE-----")) {
        *problema = QStringLiteral("O arquivo de certificado adicional das configurações de e-mail (\"%1\") não contém "
                                   "nenhum certificado no formato PEM; nada foi enviado. Confira o caminho em CAExtra.")
                        .arg(QDir::toNativeSeparators(arquivo));
        return {};
    }
    return pem;
}

} // namespace

// Works per UTF-16 unit: "Logo Açaí" gives "Logo_A_a_".
QString idDeConteudo(const QString& nome)
{
    QString id;
    for (const QChar c : nome) {
        const char16_t u = c.unicode();
        const bool simples = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_'
            || u == u'.';
        id += simples ? c : QLatin1Char('_');
    }
    return id.isEmpty() ? QStringLiteral("imagem") : id;
}

// Only stores the path. The file is read and checked at the next envia, which refuses the send if
// it cannot be used.
void EnviaSmtp::defineCaExtra(const QString& arquivo)
{
    g_caExtra = arquivo;
}

QByteArray montaMime(const Mensagem& mensagem, const QDateTime& data)
{
    // Two fresh random boundaries are made at every call. Their "=_" start cannot occur inside
    // base64 lines, so no part's content can match them.
    const QByteArray misto = "=_tolm_m_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray relacionado = "=_tolm_r_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray m;
    m += "Date: " + data.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    QByteArray de = "<" + mensagem.de.trimmed().toUtf8() + ">";
    if (!mensagem.deNome.isEmpty()) {
        de = frase(mensagem.deNome) + " " + de;
    }
    m += "From: " + de + "\r\n";
    m += "To: " + enderecos(mensagem.para) + "\r\n";
    // Cc is written only when a non-blank address remains. To: is always written.
    if (!enderecos(mensagem.cc).isEmpty()) {
        m += "Cc: " + enderecos(mensagem.cc) + "\r\n";
    }
    m += "Subject: " + palavraCodificada(mensagem.assunto) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + "@tolm>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + misto + "\"\r\n\r\n";
    m += "--" + misto + "\r\n";
    m += "Content-Type: multipart/related; boundary=\"" + relacionado + "\"\r\n\r\n";
    m += "--" + relacionado + "\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64EmLinhas(mensagem.html.toUtf8());
    // Inline pictures go into the related part together with the HTML, before its closing
    // delimiter. Plain attachments then follow inside the mixed part.
    for (const Anexo& a : mensagem.anexos) {
        if (a.emLinha) {
            m += "--" + relacionado + "\r\n" + parteArquivo(a);
        }
    }
    m += "--" + relacionado + "--\r\n";
    for (const Anexo& a : mensagem.anexos) {
        if (!a.emLinha) {
            m += "--" + misto + "\r\n" + parteArquivo(a);
        }
    }
    m += "--" + misto + "--\r\n";
    return m;
}

// Builds the message once and sends the same bytes on every attempt. It stops at the first success
// or at a refused login. erro gets the authority-file problem, the attachment error or the last
// attempt's text.
bool EnviaSmtp::envia(const ConfigSmtp& config, const Mensagem& mensagem, const Status& status, QString* erro,
                      bool* senhaRecusada)
{
    if (senhaRecusada) {
        *senhaRecusada = false;
    }
    // The static runs libcurl's global setup once per process. If that setup failed, no attempt is
    // made and erro gets falha.
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    QString falha;
    if (!iniciado) {
        falha = QStringLiteral("Falha ao iniciar a biblioteca de envio.");
    }
    Envio envio;
    envio.status = &status;
    // The test-wide file comes first, then the configured one. Either one that cannot be used
    // stops the send before any step is reported.
    for (const QString& arquivo : {g_caExtra, config.caExtra}) {
        if (arquivo.isEmpty()) {
            continue;
        }
        QString problema;
        const QByteArray pem = leAutoridades(arquivo, &problema);
        if (pem.isEmpty()) {
            if (erro) {
                *erro = problema;
            }
            return false;
        }
        envio.autoridadesExtra += pem + "\n";
    }
    // Steps 0 and 1 are reported before the message is built, so they appear even when an
    // attachment cannot be read.
    envio.passo(0);
    envio.passo(1);
    try {
        envio.dados = montaMime(mensagem, QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        if (erro) {
            *erro = QString::fromUtf8(e.what());
        }
        return false;
    }
    const int tentativas = std::max(1, config.tentativas);
    for (int i = 0; iniciado && i < tentativas; ++i) {
        // Each attempt starts over: reading restarts at the message start, steps from 2 on can be
        // reported again, and the old reply line is dropped.
        envio.posicao = 0;
        envio.ultimo = 1;
        envio.viuRcpt = false;
        envio.respostas.clear();
        envio.passo(2);
        falha.clear();
        if (umaTentativa(config, mensagem, envio, &falha)) {
            // passo(10) does nothing when depura already saw QUIT.
            envio.passo(10);
            envio.passo(11);
            return true;
        }
        // The same password again would be refused again (and may lock the account).
        if (envio.senhaRecusada) {
            if (senhaRecusada) {
                *senhaRecusada = true;
            }
            break;
        }
    }
    if (erro) {
        *erro = falha;
    }
    return false;
}

} // namespace mail
