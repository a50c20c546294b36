#pragma once

#include "platform/secrets/SecretStore.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quintor {

// The e-mail password as read, or why it is unknown.
struct SenhaLida
{
    bool conhecida = true;
    QString senha;
    QString motivo;   // why it is unknown, in Portuguese
    QString aviso;    // the file's password could not be moved to the store (why), in Portuguese
};

// Where the e-mail password lives: the desktop's secret store (secrets::SecretStore, service
// "Quintor", key "EMAIL/Pass"). A password found in Quintor.ini ([EMAIL] Pass) is read, and moved
// to the store (the file's value emptied) only once the store has confirmed the write. Without a
// store, or while it does not answer, the password typed in the settings dialog is kept for the
// session only and disponivel() is false.
class SenhaEmail
{
public:
    // The password: the store's, else the one written in this session, else the file's, else
    // "Kol_Dravi_905" only when the store answered that it has none (or there is no store) and
    // none was ever moved there ([EMAIL] Pass absent; an empty Pass marks a password given to the
    // store). Otherwise, and when the store refused, failed or did not answer in time, it is
    // unknown (conhecida false): never a stand-in.
    static SenhaLida le();
    // Keeps it for the session and writes it to the store; the store's answer (anything but
    // feito(): it lives for the session only, and the file is not touched).
    static secrets::Resposta grava(const QString& senha);
    // Whether the store gave a known answer the last time it was asked.
    static bool disponivel();
    // The last answer of the store, in Portuguese ("" when it answered).
    static QString situacaoCofre();
    // Forgets the session's password (a new session, as after a restart).
    static void esqueceSessao();
};

// The e-mail settings dialog ("ConfMail - Pedidos"): every value of [EMAIL] of Quintor.ini except
// the password, which goes to the secret store (SenhaEmail); once the store confirmed it, a Pass
// left in Quintor.ini is emptied. "&Aplicar" writes, "&OK" writes and closes. The two character-set lists hold the mail component's names (index 15 Windows-1252,
// 27 UTF-8).
class TfrmConfMail : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConfMail(QWidget* parent = nullptr);
    void carrega();
    void grava();
    static QStringList charsets();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_from;
    QLineEdit* m_fromName;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_mostrar;
    QCheckBox* m_tls;
    QCheckBox* m_ssl;
    QComboBox* m_defaultCharset;
    QComboBox* m_ideCharset;
    QLineEdit* m_subject;
    QLineEdit* m_anexos;
    QLineEdit* m_bodyFile;
    QLabel* m_avisoCofre;
    // The password shown was read (false: the store did not answer, the field is empty and a
    // save leaves the stored password alone unless one is typed).
    bool m_senhaConhecida = true;
};

} // namespace quintor
