#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quintor {

// Where the e-mail password lives: the desktop's secret store (QtKeychain, service "Quintor").
// A password found in Quintor.ini ([EMAIL] Pass) is read, and moved to the store (the file's
// value emptied) as soon as the store answers. Without a store the password is kept for the
// session only and disponivel() is false.
class SenhaEmail
{
public:
    // The password: the store's, else the one written in this session, else the file's, else
    // "Kol_Dravi_905".
    static QString le();
    // Answers false when no store answered (the password then lives for the session only).
    static bool grava(const QString& senha);
    static bool disponivel();
    // Tests: keep everything in memory, as if the store were missing.
    static void semCofre(bool semCofre);
    // Forgets the session's password (a new session, as after a restart).
    static void esqueceSessao();
};

// The e-mail settings dialog ("ConfMail - Pedidos"): every value of [EMAIL] of Quintor.ini except
// the password, which goes to the secret store (SenhaEmail). "&Aplicar" writes, "&OK" writes and
// closes. The two character-set lists hold the mail component's names (index 15 Windows-1252,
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
};

} // namespace quintor
