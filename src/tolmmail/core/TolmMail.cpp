/*
 * Sends one PDF document by SMTP to one address taken from the command line, showing a small
 * progress window and a password dialog. Executa checks the four arguments, builds the window and
 * calls Envia. Envia reads the .ini settings, builds the message and then loops over password
 * attempts until the mail is sent, fails for a reason other than the password, or the clerk
 * cancels. Passwords pass through SenhaMail, which keeps a per-run cache and the secret store's
 * last answer in shared file-level state, so later calls can see whether the store answered or is
 * stuck. The PDF is removed when Envia returns, whatever the outcome.
 */
#include "tolmmail/core/TolmMail.h"

#include "platform/mail/Smtp.h"
#include "platform/os/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/ModalRunner.h"

#include "platform/secrets/SecretStore.h"

#include <QDir>
#include <QScopeGuard>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tolmmail {

namespace {

// The service name under which every key is read, written and deleted in the secret store.
const QString Servico = u"TolmMail"_s;
// Passwords of this run, keyed by "user@host". grava fills it before asking the store, so an
// accepted password is reused in this run even when the store did not keep it.
QHash<QString, QString> g_senhas;
// The last answer of the store (none yet: unknown).
secrets::Resposta g_ultima{secrets::Situacao::SemResposta, {}, {}};
// True once any question has gone to the store in this run. Together with g_ultima still being
// SemResposta, it marks the store as stuck (cofrePreso).
bool g_perguntouCofre = false;

// Accepts "true", "1", "s" and "sim" in any case and with surrounding spaces. Anything else,
// including empty text, is false, so "SSL=Yes" reads as false.
bool verdadeiro(const QString& valor)
{
    const QString v = valor.trimmed().toLower();
    return v == u"true"_s || v == u"1"_s || v == u"s"_s || v == u"sim"_s;
}

bool enderecoPlausivel(const QString& e)
{
    static const QRegularExpression formato(u"^[^@\\s\"'<>,;:()\\[\\]\\\\]+@[^@\\s\"'<>,;:()\\[\\]\\\\.]+(\\.[^@\\s\"'<>,;:()\\[\\]\\\\.]+)+$"_s);
    return !e.startsWith(u'-') && formato.match(e).hasMatch();
}

// The file name is HTML-escaped because it is placed inside markup.
QString corpoPadrao(const QString& nomeArquivo)
{
    return u"<html><body><p>Prezado cliente,</p><p>Segue em anexo o documento <b>"_s + nomeArquivo.toHtmlEscaped()
           + u"</b> referente à sua compra.</p><p>Atenciosamente.</p></body></html>"_s;
}

} // namespace

QString CaminhoLocal(const QString& nome)
{
    return os::localPath(nome);
}

// Expects exactly four arguments: drive letter, configuration name and document name (both without
// extension), then the address. The fields are filled before validation, so after a failure pedido
// may hold partial data. Only the letter is trimmed.
bool LeArgumentos(const QStringList& argumentos, Pedido& pedido, QString* erro)
{
    auto falha = [&](const QString& texto) {
        if (erro) {
            *erro = texto;
        }
        return false;
    };
    if (argumentos.size() != 4) {
        return falha(u"Uso: TolmMail <unidade> <configuração sem .ini> <e-mail> <documento sem .pdf>"_s);
    }
    pedido.letra = argumentos.at(0).trimmed();
    pedido.configuracao = argumentos.at(1);
    pedido.destinatario = argumentos.at(2);
    pedido.documento = argumentos.at(3);
    // "C" passes; "C:" or an empty letter fails, because the size must be exactly 1.
    if (pedido.letra.size() != 1 || !pedido.letra.at(0).isLetter()) {
        return falha(u"Unidade de dados inválida: "_s + argumentos.at(0));
    }
    if (pedido.configuracao.trimmed().isEmpty() || pedido.documento.trimmed().isEmpty()) {
        return falha(u"Arquivo de configuração ou documento não informado."_s);
    }
    if (!enderecoPlausivel(pedido.destinatario)) {
        return falha(u"Endereço de e-mail inválido: "_s + pedido.destinatario);
    }
    return true;
}

// Reads section EMAIL, trimming every value. config is reset first, so after a failure it keeps
// the values read before that failure.
bool LeConfiguracao(const QString& arquivoIni, Configuracao& config, QString* erro)
{
    auto falha = [&](const QString& texto) {
        if (erro) {
            *erro = texto;
        }
        return false;
    };
    if (!QFileInfo(arquivoIni).isFile()) {
        return falha(os::displayPath(arquivoIni) + u", configuração e-mail não encontrado !"_s);
    }
    const os::IniFile ini(arquivoIni);
    const auto le = [&](const char* chave, const QString& padrao = {}) {
        return ini.readString(u"EMAIL", QString::fromLatin1(chave), padrao).trimmed();
    };
    config = Configuracao();
    config.host = le("Host");
    config.usuario = le("User");
    // From falls back to User when absent.
    config.de = le("From", config.usuario);
    config.deNome = le("FromName");
    config.ssl = verdadeiro(le("SSL", u"False"_s));
    config.assunto = le("Subject");
    config.arquivoCorpo = le("BodyFile");
    config.caExtra = le("CAExtra");
    const QString porta = le("Port");
    // With no Port, SSL gives 465 and no SSL gives 587. For example, SSL=1 with no port yields
    // 465.
    if (porta.isEmpty()) {
        config.porta = config.ssl ? 465 : 587;
    } else {
        bool ok = false;
        config.porta = porta.toInt(&ok);
        // "0", "70000" and "abc" are refused. The port is checked before host and user, so a bad
        // port is reported first.
        if (!ok || config.porta <= 0 || config.porta > 65535) {
            return falha(u"Porta inválida em "_s + os::displayPath(arquivoIni) + u": "_s + porta);
        }
    }
    if (config.host.isEmpty() || config.usuario.isEmpty()) {
        return falha(u"Servidor (Host) ou usuário (User) não informado em "_s + os::displayPath(arquivoIni) + u" !"_s);
    }
    return true;
}

// Clears the cache and the store state of this run, so the next le asks the store again.
void SenhaMail::esquece()
{
    g_senhas.clear();
    g_ultima = secrets::Resposta{secrets::Situacao::SemResposta, {}, {}};
    g_perguntouCofre = false;
}

// Checks the cache first; otherwise asks the store on every call and records the answer for
// cofreDisponivel and cofrePreso. Any answer that is not feito means no password.
bool SenhaMail::le(const QString& chave, QString& senha)
{
    if (g_senhas.contains(chave)) {
        senha = g_senhas.value(chave);
        return true;
    }
    // Unknown (refused, failed, no answer) is no password: the clerk is asked for it.
    g_ultima = secrets::SecretStore::le(Servico, chave);
    g_perguntouCofre = true;
    if (!g_ultima.feito()) {
        return false;
    }
    senha = g_ultima.segredo;
    return true;
}

bool SenhaMail::cofreDisponivel(const QString& chave)
{
    // Asks the store only when nothing has been asked in this run; otherwise it reuses the last
    // answer, whichever call and key produced it.
    if (!g_perguntouCofre) {
        g_ultima = secrets::SecretStore::le(Servico, chave);
        g_perguntouCofre = true;
    }
    // A store that answered, with the password or without it; not one that is missing or refused.
    return g_ultima.conhecida();
}

namespace {

// A question of this run the store left unanswered (a prompt open): the store's next questions would
// wait behind it, each freezing the window for another wait; it is not asked again in this run.
bool cofrePreso()
{
    return g_perguntouCofre && g_ultima.situacao == secrets::Situacao::SemResposta;
}

} // namespace

// The cache entry is removed even when the store is stuck; in that case the stuck answer is
// returned and the store is left untouched.
secrets::Resposta SenhaMail::apaga(const QString& chave)
{
    g_senhas.remove(chave);
    if (cofrePreso()) {
        return g_ultima;
    }
    g_ultima = secrets::SecretStore::apaga(Servico, chave);
    g_perguntouCofre = true;
    return g_ultima;
}

// The password is cached before the store is asked, so it survives in this run even if the store
// refuses it or is stuck.
secrets::Resposta SenhaMail::grava(const QString& chave, const QString& senha)
{
    g_senhas.insert(chave, senha);
    if (cofrePreso()) {
        return g_ultima;
    }
    g_ultima = secrets::SecretStore::grava(Servico, chave, senha);
    g_perguntouCofre = true;
    return g_ultima;
}

// Returns 0 when sent and 1 on any failure, with the reason in *erro; on success *erro may still
// carry a warning. pedeSenha receives the refusal notice (empty on the first ask) and returns
// empty to cancel.
int Envia(const Pedido& pedido, const std::function<void(int)>& status,
          const std::function<QString(const QString& aviso)>& pedeSenha, QString* erro)
{
    auto falha = [&](const QString& texto) {
        if (erro) {
            *erro = texto;
        }
        return 1;
    };
    const QString pdf = CaminhoLocal(pedido.documento + u".pdf"_s);
    if (!QFileInfo(pdf).isFile()) {
        return falha(u"Documento não encontrado: "_s + os::displayPath(pdf));
    }
    // The document was made for this send alone: it goes once the send has ended, sent or not,
    // with its own folder under the program's "Envio" when nothing else is left there.
    const auto apagaDocumento = qScopeGuard([pdf] {
        QFile::remove(pdf);
        const QDir pasta = QFileInfo(pdf).absoluteDir();
        QDir acima = pasta;
        // Only a folder whose parent is named "Envio" is removed, and rmdir fails on a non-empty
        // folder, so other files keep it in place.
        if (acima.cdUp() && acima.dirName() == u"Envio"_s) {
            QDir().rmdir(pasta.absolutePath());
        }
    });
    Configuracao config;
    QString texto;
    if (!LeConfiguracao(CaminhoLocal(pedido.configuracao + u".ini"_s), config, &texto)) {
        return falha(texto);
    }
    const QString nomeArquivo = QFileInfo(pdf).fileName();
    mail::Mensagem mensagem;
    mensagem.de = config.de;
    mensagem.deNome = config.deNome;
    mensagem.para = {pedido.destinatario};
    // An empty Subject gives "Documento " plus the file name, e.g. "Documento nota123.pdf".
    mensagem.assunto = config.assunto.isEmpty() ? u"Documento "_s + nomeArquivo : config.assunto;
    if (config.arquivoCorpo.isEmpty()) {
        mensagem.html = corpoPadrao(nomeArquivo);
    } else {
        QFile corpo(CaminhoLocal(config.arquivoCorpo));
        if (!corpo.open(QIODevice::ReadOnly)) {
            return falha(u"Arquivo do corpo do e-mail não encontrado: "_s + config.arquivoCorpo);
        }
        // The body file is read as Windows-1252. Text that starts with '<' after trimming is used
        // as HTML; anything else is escaped, with each newline turned into <br>.
        const QString conteudo = text::fromWindows1252(corpo.readAll());
        mensagem.html = conteudo.trimmed().startsWith(u'<')
                            ? conteudo
                            : u"<html><body><p>"_s + conteudo.toHtmlEscaped().replace(u"\n"_s, u"<br>"_s) + u"</p></body></html>"_s;
    }
    mensagem.anexos.append(mail::Anexo{pdf, false, QString()});

    // A password is stored only once the server has accepted it; a refused one (stored or typed)
    // is forgotten and asked for again.
    const QString chave = config.usuario + u"@"_s + config.host;
    QString senha;
    bool guardada = SenhaMail::le(chave, senha);
    QString aviso;
    // Goes round again only when the server refused the credentials (recusada); sending, any other
    // failure, or an empty password leaves the loop.
    for (;;) {
        if (!guardada) {
            senha = pedeSenha ? pedeSenha(aviso) : QString();
            if (senha.isEmpty()) {
                // An empty aviso means the first ask was cancelled; otherwise the cancel followed
                // a refused password.
                return falha(aviso.isEmpty() ? u"Envio cancelado: senha do e-mail não informada."_s
                                             : u"Envio cancelado: o servidor recusou a senha do e-mail."_s);
            }
        }
        mail::ConfigSmtp smtp;
        smtp.host = config.host;
        smtp.porta = config.porta;
        smtp.usuario = config.usuario;
        smtp.senha = senha;
        smtp.ssl = config.ssl;
        smtp.caExtra = config.caExtra.isEmpty() ? QString() : CaminhoLocal(config.caExtra);
        // One attempt per pass, so a refused password comes straight back to this loop.
        smtp.tentativas = 1;
        QString erroEnvio;
        bool recusada = false;
        if (mail::EnviaSmtp::envia(smtp, mensagem, status, &erroEnvio, &recusada)) {
            // A stored password that worked is not written again; only a typed password the server
            // accepted is passed to grava.
            if (!guardada) {
                const secrets::Resposta r = SenhaMail::grava(chave, senha);
                // Sent; a store that exists but did not take the password is said (without one, the
                // password dialog has said so already).
                if (!r.feito() && r.situacao != secrets::Situacao::SemCofre && erro) {
                    *erro = u"O documento foi enviado, mas a senha do e-mail não ficou guardada. "_s + r.descricao()
                            + u" Ela será pedida de novo no próximo envio."_s;
                }
            }
            return 0;
        }
        if (!recusada) {
            return falha(u"Não foi possível enviar o documento para %1 pelo servidor %2:%3.\r\n%4"_s.arg(
                pedido.destinatario, config.host, QString::number(config.porta), erroEnvio));
        }
        // A stored password the server refused is removed from cache and store, and guardada turns
        // false so the next pass asks the clerk.
        if (guardada) {
            SenhaMail::apaga(chave);
            guardada = false;
        }
        aviso = u"O servidor recusou a senha. Informe a senha novamente."_s;
    }
}

namespace {

// Asks the password (the caller stores it once the server has accepted it); `aviso` above the
// question when a password was refused.
QString perguntaSenha(const QString& usuario, const QString& host, const QString& aviso, bool guardada)
{
    // Lives on the stack and runs through ModalRunner; the labels, editor and buttons are children
    // of the dialog.
    QDialog dialogo;
    dialogo.setObjectName(u"frmSenhaEmail"_s);
    dialogo.setWindowTitle(u"TolmMail - Senha do e-mail"_s);
    auto* layout = new QVBoxLayout(&dialogo);
    dialogo.setProperty("tolmText", aviso);
    if (!aviso.isEmpty()) {
        auto* rotulo = new QLabel(aviso, &dialogo);
        rotulo->setObjectName(u"lblAviso"_s);
        layout->addWidget(rotulo);
    }
    layout->addWidget(new QLabel(u"Senha do usuário %1 no servidor %2:"_s.arg(usuario, host), &dialogo));
    auto* edt = new QLineEdit(&dialogo);
    edt->setObjectName(u"edtSenha"_s);
    edt->setEchoMode(QLineEdit::Password);
    layout->addWidget(edt);
    // guardada here is cofreDisponivel's answer: the store answered, not that a password is
    // already kept.
    auto* cofre = new QLabel(guardada ? u"A senha fica guardada no cofre de senhas desta estação."_s
                                      : u"Esta estação não tem cofre de senhas: a senha não fica guardada e será "
                                        "pedida de novo no próximo envio."_s,
                             &dialogo);
    cofre->setObjectName(u"lblCofre"_s);
    cofre->setWordWrap(true);
    layout->addWidget(cofre);
    auto* botoes = new QDialogButtonBox(&dialogo);
    auto* ok = botoes->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"btnOk"_s);
    auto* cancelar = botoes->addButton(u"&Cancelar"_s, QDialogButtonBox::RejectRole);
    cancelar->setObjectName(u"btnCancelar"_s);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    layout->addWidget(botoes);
    edt->setFocus();
    // Closing the box or pressing Cancelar returns empty text, which Envia treats as a cancelled
    // send.
    if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted) {
        return QString();
    }
    return edt->text();
}

void mostraErro(const QString& texto, QMessageBox::Icon icone = QMessageBox::Critical)
{
    QMessageBox caixa(icone, u"TolmMail"_s, texto);
    caixa.setObjectName(u"Mensagens"_s);
    caixa.setProperty("tolmText", texto);
    QPushButton* ok = caixa.addButton(u"&Ok"_s, QMessageBox::AcceptRole);
    ok->setObjectName(u"btnOk"_s);
    ui::ModalRunner::exec(caixa);
}

} // namespace

// Returns 1 on bad arguments or a failed send, and 0 when sent, even if a warning about the store
// was shown.
int Executa(const QStringList& argumentos)
{
    Pedido pedido;
    QString erro;
    if (!LeArgumentos(argumentos, pedido, &erro)) {
        mostraErro(erro);
        return 1;
    }
    QWidget janela;
    janela.setObjectName(u"frmTolmMail"_s);
    janela.setWindowTitle(u"TolmMail - Envio de documento"_s);
    auto* layout = new QVBoxLayout(&janela);
    auto* rotulo = new QLabel(u"Enviando %1.pdf para %2"_s.arg(QFileInfo(CaminhoLocal(pedido.documento)).fileName(),
                                                                   pedido.destinatario),
                              &janela);
    layout->addWidget(rotulo);
    auto* barra = new QProgressBar(&janela);
    barra->setObjectName(u"pbEnvio"_s);
    // The range 0..11 matches the twelve entries of passos. Steps outside it are clamped for the
    // bar, and passos.value gives empty text for them.
    barra->setRange(0, 11);
    layout->addWidget(barra);
    auto* situacao = new QLabel(&janela);
    situacao->setObjectName(u"lblSituacao"_s);
    layout->addWidget(situacao);
    janela.resize(460, 120);
    janela.show();
    static const QStringList passos = {
        u"Iniciando..."_s, u"Montando a mensagem..."_s, u"Conectando ao servidor..."_s, u"Autenticando..."_s,
        u"Enviando..."_s, u"Destinatário..."_s, u"Cópia..."_s, u"Cópia oculta..."_s, u"Responder para..."_s,
        u"Transmitindo o documento..."_s, u"Encerrando..."_s, u"Enviado."_s};
    const auto status = [&](int passo) {
        barra->setValue(qBound(0, passo, 11));
        situacao->setText(passos.value(passo));
        // Processes pending events so the bar and label repaint while Envia runs on this thread.
        QApplication::processEvents();
    };
    Configuracao config;
    // Read only for the user and host shown in the password dialog. Its failure is ignored here
    // because Envia reads the same file again and reports it.
    LeConfiguracao(CaminhoLocal(pedido.configuracao + u".ini"_s), config, nullptr);
    const int codigo = Envia(
        pedido, status,
        [&](const QString& aviso) {
            // Called at every prompt, but the store itself is queried only when nothing has been
            // asked in this run.
            const bool guardada = SenhaMail::cofreDisponivel(config.usuario + u"@"_s + config.host);
            return perguntaSenha(config.usuario, config.host, aviso, guardada);
        },
        &erro);
    if (codigo != 0) {
        situacao->setText(u"Falha no envio."_s);
        mostraErro(erro);
    } else if (!erro.isEmpty()) {
        mostraErro(erro, QMessageBox::Warning);
    }
    return codigo;
}

} // namespace tolmmail
