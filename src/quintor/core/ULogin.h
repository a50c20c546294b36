#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kit { class TComboBoxTolm; }

namespace quintor {

class TChecaUsuario;

// The login dialog ("Login do Sistema"): user code, company of the user's list, password.
//
// On show: when the database has no parameter row it asks whether to import; yes runs the
// importer of the exchange mode (defineImportadorDados) and checks again, no closes the dialog
// half a second later (there is nothing to log into); otherwise it restores the last user and company ([ULTIMO_LOGIN]). Leaving the code checks the user and
// fills the companies, keeping the company chosen or remembered when the user may work for it
// (otherwise the first of the list). OK: the company must be one of the user's, have its
// parameter row, the parameters load, and the password must match; then the last login is
// written and the dialog closes with Accepted. Failures show their message and keep the dialog
// open; a refused password is selected whole, so that the next one typed replaces it. "&Sair"
// rejects. Enter moves on from an editor, runs OK from the password, and presses a focused
// button; Esc moves back.
// The importer the login runs when the database has no parameters: the mode dialog when needed,
// then the importer of the mode, modally (set by the program's start; empty: none is offered).
void defineImportadorDados(std::function<void(QWidget*)> importador);

class TfrmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget* parent = nullptr);
    ~TfrmLogin() override;

    bool VerificaParametros();
    void cxBtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saiDoUsuario();
    void preencheEmpresas();
    void apagaParametros();

    QLineEdit* m_empresaCodigo;
    QComboBox* m_cbEmpresas;
    QLineEdit* m_usuCodigo;
    QLineEdit* m_usuario;
    QLineEdit* m_senha;
    QPushButton* m_btnOk;
    QPushButton* m_btnSair;
    QPushButton* m_btnApaga;
    QTimer* m_timer;
    std::unique_ptr<TChecaUsuario> m_checa;
    std::unique_ptr<kit::TComboBoxTolm> m_combo;
    bool m_verificado = false;
    bool m_checando = false;
    // The user code as it stood when ChecaUsuario last accepted it (empty: none accepted): OK
    // settles a code typed since then before checking the password.
    QString m_codigoConferido;
};

} // namespace quintor
