#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace mail { struct ConfigSmtp; struct Mensagem; }

namespace quintor {

// What the export window hands to the mail window (one set at a time).
struct EnvioEmail
{
    QString anexo;          // the file the export made (the zip, or the order file in the synchronised folder)
    QString assunto;
    QString destinatario;
    QString cc;
    QStringList corpo;      // the HTML lines of the export window's message
    bool apagaAnexo = false;   // delete the attachment after a successful send
};
EnvioEmail& EnvioEmailAtual();

// The mail window "TolmMail - Pedidos": sends the order file to the head office by SMTP with the
// settings of [EMAIL] (the password from the secret store, never shown nor logged).
//
// "Enviar Email": the body is the export window's HTML lines, an <img src='cid:name'> line for each
// attachment ending exactly in ".jpg", ".png" or ".gif" (sent inline under its name without the
// extension), then the typed text (HTML-escaped) in a paragraph; every other attachment goes as a
// plain attachment. The log shows each step of the sending; a success logs "Email enviado com
// Sucesso! ", waits three seconds and closes the window (deleting the handed-over attachment when
// the export said so). A failure shows the error in a message box, logs
// "*** Erro ao Enviar o email: " + subject and leaves the window open with the attachment kept.
// A password the secret store could not give (refused, failed, no answer in time) while neither
// the session nor Quintor.ini has one is such a failure: nothing is sent with a stand-in.
//
// Keys: Enter moves to the next field and Esc to the previous one (the message memo keeps Enter
// for its lines; Enter on a button presses it); "&Enviar Email" answers to Alt+E;
// Alt+F4 closes the window from any field.
class TfrmEnviaEmail : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEnviaEmail(QWidget* parent = nullptr);

    QLineEdit* edtAddressEmail() const { return m_para; }
    QLineEdit* edSubject() const { return m_assunto; }
    QLineEdit* edtAnexos() const { return m_anexos; }
    QPlainTextEdit* mBody() const { return m_corpo; }
    QPlainTextEdit* mLog() const { return m_log; }

    void LeConfiguracao();
    bool bEnviarClick();

    // The message as "Enviar Email" builds it (tests).
    mail::Mensagem montaMensagem() const;
    static QString textoStatus(int passo);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();
    void status(int passo);

    QLineEdit* m_para;
    QLineEdit* m_assunto;
    QLineEdit* m_anexos;
    QPushButton* m_procura;
    QPlainTextEdit* m_corpo;
    QPlainTextEdit* m_log;
    QProgressBar* m_progresso;
    QPushButton* m_enviar;
    QString m_from, m_fromName, m_host, m_port, m_user, m_bodyFile, m_attach, m_caExtra;
    bool m_ssl = false;
    bool m_mostrado = false;
};

} // namespace quintor
