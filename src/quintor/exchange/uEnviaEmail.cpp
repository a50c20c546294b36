/*
 * Runs the mail window that sends the export's file by SMTP. EnvioEmailAtual holds the one shared
 * hand-over that the export window fills before it opens this dialog. showEvent reads that
 * hand-over once, together with the [EMAIL] settings and the optional body file, into the fields.
 * On "Enviar Email" the settings are read again and the password is asked of SenhaEmail.
 * montaMensagem then builds the HTML from the hand-over lines, the attachments and the typed text,
 * and mail::EnviaSmtp::envia sends it, reporting each step through status into the log and the
 * bar. eventFilter routes Enter, Esc and Alt+F4.
 */
#include "quintor/exchange/uEnviaEmail.h"

#include "kit/UMensagensTolm.h"
#include "platform/mail/Smtp.h"
#include "platform/os/Clock.h"
#include "platform/text/Encoding.h"
#include "platform/text/Lines.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/UConfMail.h"
#include "quintor/core/U_CPR001.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace quintor {

namespace {

// Reads an ini flag: "True" in any letter case, "-1" or "1" count as true; anything else, an empty
// value included, is false.
bool verdadeiro(const QString& valor)
{
    return valor.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || valor == QLatin1String("-1")
           || valor == QLatin1String("1");
}

// Splits an address list on semicolons and commas, trims each part and drops the blank ones: "a;
// ,b,,c " gives "a", "b", "c".
QStringList enderecos(const QString& texto)
{
    QStringList lista;
    for (const QString& e : texto.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        if (!e.trimmed().isEmpty()) {
            lista << e.trimmed();
        }
    }
    return lista;
}

} // namespace

// A function-local static, built on first call and kept until the program ends, so the export
// window and every mail window it opens share this single set.
EnvioEmail& EnvioEmailAtual()
{
    static EnvioEmail envio;
    return envio;
}

TfrmEnviaEmail::TfrmEnviaEmail(QWidget* parent)
    : QDialog(parent)
    , m_para(new QLineEdit(this))
    , m_assunto(new QLineEdit(this))
    , m_anexos(new QLineEdit(this))
    , m_procura(new QPushButton(QStringLiteral("..."), this))
    , m_corpo(new QPlainTextEdit(this))
    , m_log(new QPlainTextEdit(this))
    , m_progresso(new QProgressBar(this))
    , m_enviar(new QPushButton(QStringLiteral("&Enviar Email"), this))
{
    setObjectName(QStringLiteral("frmEnviaEmail"));
    setWindowTitle(QStringLiteral("TolmMail"));
    m_para->setObjectName(QStringLiteral("edtAddressEmail"));
    m_assunto->setObjectName(QStringLiteral("edSubject"));
    m_anexos->setObjectName(QStringLiteral("edtAnexos"));
    m_procura->setObjectName(QStringLiteral("Button1"));
    m_corpo->setObjectName(QStringLiteral("mBody"));
    m_log->setObjectName(QStringLiteral("mLog"));
    m_log->setReadOnly(true);
    m_progresso->setObjectName(QStringLiteral("ProgressBar1"));
    // The range matches the step numbers that status receives, 0 to 11, so the bar fills as the
    // sender advances.
    m_progresso->setRange(0, 11);
    m_progresso->setValue(0);
    m_enviar->setObjectName(QStringLiteral("bEnviar"));
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Para:"), m_para);
    layout->addRow(QStringLiteral("Assunto:"), m_assunto);
    auto* anexos = new QHBoxLayout;
    anexos->addWidget(m_anexos);
    anexos->addWidget(m_procura);
    layout->addRow(QStringLiteral("Anexo:"), anexos);
    layout->addRow(QStringLiteral("Mensagem:"), m_corpo);
    layout->addRow(QStringLiteral("LOG:"), m_log);
    layout->addRow(m_progresso);
    layout->addRow(m_enviar);
    // No default button: Enter belongs to the navigation (eventFilter), never to a button the
    // focus is not on.
    for (QPushButton* b : {m_procura, m_enviar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Every field and button except the progress bar passes its keys through this dialog's
    // eventFilter first, which handles Enter, Esc and Alt+F4 before the widget does.
    for (QWidget* w : std::initializer_list<QWidget*>{m_para, m_assunto, m_anexos, m_procura, m_corpo, m_log, m_enviar}) {
        w->installEventFilter(this);
    }
    connect(m_procura, &QPushButton::clicked, this, [this]() { Button1Click(); });
    connect(m_enviar, &QPushButton::clicked, this, [this]() { bEnviarClick(); });
    resize(560, 520);
}

void TfrmEnviaEmail::showEvent(QShowEvent* event)
{
    // The guard keeps the title suffix, the body file and the hand-over from being applied again
    // when the dialog is hidden and shown anew, which would repeat " - Pedidos" and append the
    // body twice.
    if (!m_mostrado) {
        m_mostrado = true;
        setWindowTitle(windowTitle() + QStringLiteral(" - Pedidos"));
        LeConfiguracao();
        // The body file is written by a person's editor: read in the encoding it was saved in
        // (Windows-1252, or UTF-8 with or without the mark). Its lines become the memo's lines;
        // the breaks become "<br />" when the mail is made, with the rest of the memo.
        if (!m_bodyFile.isEmpty() && QFileInfo(m_bodyFile).isFile()) {
            QFile f(m_bodyFile);
            if (f.open(QIODevice::ReadOnly)) {
                const QStringList linhas = text::textLines(text::decodeText(f.readAll()));
                if (!linhas.isEmpty()) {
                    m_corpo->appendPlainText(linhas.join(QLatin1Char('\n')));
                }
            }
        }
        const EnvioEmail& envio = EnvioEmailAtual();
        m_para->setText(envio.destinatario);
        m_assunto->setText(envio.assunto);
        // The configured Attach comes first, joined by ";" to the handed-over file; with Attach
        // "a.pdf" and no hand-over file the text is "a.pdf;", and the empty part is dropped when
        // montaMensagem splits it.
        m_anexos->setText(m_attach.isEmpty() ? envio.anexo : m_attach + QLatin1Char(';') + envio.anexo);
    }
    QDialog::showEvent(event);
}

bool TfrmEnviaEmail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Esc walks back through the fields, so the window closes by Alt+F4 from any field, with or
        // without a window manager to turn the key into a close.
        if (tecla->key() == Qt::Key_F4 && tecla->modifiers() == Qt::AltModifier) {
            reject();
            return true;
        }
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        const bool esc = tecla->key() == Qt::Key_Escape;
        // Only a bare key counts: the keypad flag is masked out so keypad Enter acts like Return,
        // while Shift+Enter or Ctrl+Esc reach the widget untouched.
        if ((enter || esc) && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The message memo keeps Enter for its new lines.
            if (enter && watched == m_corpo) {
                return false;
            }
            // What navegaEnterEsc answers decides whether the widget still receives the key.
            return ui::navegaEnterEsc(this, *tecla);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reads every [EMAIL] key anew; it runs at first show and again at each send, so ini changes made
// between sends take effect. The port stays text here and becomes a number only in bEnviarClick.
void TfrmEnviaEmail::LeConfiguracao()
{
    m_from = LeIni(QStringLiteral("EMAIL"), QStringLiteral("From"), QStringLiteral("pedidos@exemplo.com.br"));
    m_fromName = LeIni(QStringLiteral("EMAIL"), QStringLiteral("FromName"), QStringLiteral("Teste"));
    m_host = LeIni(QStringLiteral("EMAIL"), QStringLiteral("Host"), QStringLiteral("smtp.exemplo.com.br"));
    m_port = LeIni(QStringLiteral("EMAIL"), QStringLiteral("Port"), QStringLiteral("587"));
    m_user = LeIni(QStringLiteral("EMAIL"), QStringLiteral("User"), QStringLiteral("pedidos@exemplo.com.br"));
    m_bodyFile = LeIni(QStringLiteral("EMAIL"), QStringLiteral("BodyFile"));
    m_attach = LeIni(QStringLiteral("EMAIL"), QStringLiteral("Attach"));
    m_ssl = verdadeiro(LeIni(QStringLiteral("EMAIL"), QStringLiteral("SSL"), QStringLiteral("False")));
    // A PEM file of certificate authorities trusted besides the system's (a firm's own server).
    m_caExtra = LeIni(QStringLiteral("EMAIL"), QStringLiteral("CAExtra")).trimmed();
}

void TfrmEnviaEmail::Button1Click()
{
    QFileDialog dialogo(this, QStringLiteral("Seleciona arquivo"));
    dialogo.setObjectName(QStringLiteral("dlgSelecionaArquivo"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return;
    }
    const QString escolhido = dialogo.selectedFiles().constFirst();
    // A second file is appended after ";" instead of replacing the list, the same separator that
    // montaMensagem splits on.
    m_anexos->setText(m_anexos->text().isEmpty() ? escolhido : m_anexos->text() + QLatin1Char(';') + escolhido);
}

QString TfrmEnviaEmail::textoStatus(int passo)
{
    // Step 2 has no text and falls to the default, so status moves the bar without a log line for
    // it; any number outside 0 to 11 does the same.
    switch (passo) {
    case 0: return QStringLiteral("Iniciando processo de envio.");
    case 1: return QStringLiteral("Configurando o cabeçalho do e-mail.");
    case 3: return QStringLiteral("Logando no servidor de e-mail.");
    case 4: return QStringLiteral("Iniciando os envios.");
    case 5: return QStringLiteral("Processando lista de destinatários.");
    case 6: return QStringLiteral("Processando lista CC.");
    case 7: return QStringLiteral("Processando lista BCC.");
    case 8: return QStringLiteral("Processando lista ReplyTo.");
    case 9: return QStringLiteral("Enviando dados.");
    case 10: return QStringLiteral("Fazendo Logout no servidor de e-mail.");
    case 11: return QStringLiteral("Terminando e limpando.");
    default: return QString();
    }
}

void TfrmEnviaEmail::status(int passo)
{
    m_progresso->setValue(passo);
    const QString texto = textoStatus(passo);
    if (!texto.isEmpty()) {
        m_log->appendPlainText(texto);
    }
    // The last step shows a full bar for an instant and then empties it, leaving the bar at 0 for
    // the next send.
    if (passo == 11) {
        m_progresso->setValue(m_progresso->maximum());
        m_progresso->setValue(0);
    }
    // Lets the log and bar repaint while the send runs inside this click; user input stays queued,
    // so nothing can be pressed mid-send.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

mail::Mensagem TfrmEnviaEmail::montaMensagem() const
{
    mail::Mensagem m;
    m.de = m_from;
    m.deNome = m_fromName;
    m.para = enderecos(m_para->text());
    // CC comes only from the hand-over; this window has no CC field.
    m.cc = enderecos(EnvioEmailAtual().cc);
    m.assunto = m_assunto->text();
    QStringList linhas = EnvioEmailAtual().corpo;
    for (const QString& caminho : m_anexos->text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString c = caminho.trimmed();
        if (c.isEmpty()) {
            continue;
        }
        // The extension test is case-sensitive and four characters long: "foto.png" is inlined,
        // while "FOTO.PNG" or "foto.jpeg" go as plain attachments.
        const QString fim = c.right(4);
        mail::Anexo a;
        a.caminho = c;
        if (fim == QLatin1String(".jpg") || fim == QLatin1String(".png") || fim == QLatin1String(".gif")) {
            a.emLinha = true;
            // The id is made from the name without its last extension ("logo.v2.png" uses
            // "logo.v2"), and the same id goes into the img tag so the picture shows in place.
            a.contentId = mail::idDeConteudo(QFileInfo(c).completeBaseName());
            linhas << QStringLiteral("<img src='cid:%1'>").arg(a.contentId);
        }
        m.anexos << a;
    }
    // The text typed (and read from the body file) is text, not HTML: escaped, and its line
    // breaks made HTML breaks.
    QStringList digitado = text::textLines(m_corpo->toPlainText());
    for (QString& l : digitado) {
        l = l.toHtmlEscaped();
    }
    // An empty memo still adds "<p></p><br>".
    linhas << QStringLiteral("<p>") + digitado.join(QStringLiteral("<br />")) + QStringLiteral("</p><br>");
    linhas << QStringLiteral("</body></html>");
    // These closing tags end the lines the export window began with its html and body tags; all
    // lines are joined with CR LF.
    m.html = linhas.join(QStringLiteral("\r\n"));
    return m;
}

bool TfrmEnviaEmail::bEnviarClick()
{
    m_log->clear();
    // Shows that a send has started before the settings and the password are read.
    m_progresso->setValue(1);
    LeConfiguracao();
    mail::ConfigSmtp config;
    config.host = m_host;
    // A missing, non-numeric, zero or negative port falls back to 587, since toInt gives 0 for
    // text it cannot read.
    config.porta = m_port.toInt() > 0 ? m_port.toInt() : 587;
    config.usuario = m_user;
    // Disabled for the whole send so the same message cannot be started twice; each return below
    // enables it again.
    m_enviar->setEnabled(false);
    const SenhaLida senha = SenhaEmail::le();
    if (!senha.conhecida) {
        // Never sent with a stand-in: the store keeps the password, it just did not give it now.
        m_enviar->setEnabled(true);
        m_progresso->setValue(0);
        const QString texto = QStringLiteral("A senha do e-mail não pôde ser lida do cofre de senhas do sistema: ")
                              + senha.motivo
                              + QStringLiteral("\r\nNada foi enviado. Responda ao pedido do cofre de senhas, se houver "
                                               "um na tela, e envie de novo.");
        kit::TMensagens::MSG_DLG(texto, kit::TTipoMensagem::MsSimples, kit::TMsgBotoes{kit::TBotoesMensagem::BtOk});
        m_log->appendPlainText(QStringLiteral("*** Erro ao Enviar o email: ") + m_assunto->text());
        return false;
    }
    // A warning from the password store does not stop the send: it is logged and shown, and the
    // password is then used.
    if (!senha.aviso.isEmpty()) {
        m_log->appendPlainText(senha.aviso);
        kit::TMensagens::MSG_Atencao(senha.aviso);
    }
    config.senha = senha.senha;
    config.ssl = m_ssl;
    config.caExtra = m_caExtra;
    // The sender is given three attempts before it reports failure.
    config.tentativas = 3;
    const mail::Mensagem mensagem = montaMensagem();
    m_log->appendPlainText(QStringLiteral("Preparando para enviar: ") + mensagem.assunto);
    QString erro;
    const bool ok = mail::EnviaSmtp::envia(config, mensagem, [this](int passo) { status(passo); }, &erro);
    m_enviar->setEnabled(true);
    if (!ok) {
        kit::TMensagens::MSG_DLG(erro, kit::TTipoMensagem::MsSimples, kit::TMsgBotoes{kit::TBotoesMensagem::BtOk});
        m_log->appendPlainText(QStringLiteral("*** Erro ao Enviar o email: ") + mensagem.assunto);
        return false;
    }
    m_log->appendPlainText(QString());
    m_log->appendPlainText(QString());
    m_log->appendPlainText(QStringLiteral("Email enviado com Sucesso! "));
    // The success line stays visible for three seconds, with events processed, before the window
    // closes.
    os::Clock::waitProcessingEvents(3000);
    EnvioEmail& envio = EnvioEmailAtual();
    // Only the handed-over file is deleted, and only after a success; files added through the
    // dialog or the Attach key are kept.
    if (envio.apagaAnexo && !envio.anexo.isEmpty()) {
        QFile::remove(envio.anexo);
    }
    accept();
    return true;
}

} // namespace quintor
