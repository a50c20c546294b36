#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kit { class TComboBoxTolm; }

namespace sarvel {

class TChecaUsuario;

// The login dialog ("Login do Sistema"): company, user and password.
//
// On show it focuses the password and, when Sarvel.ini remembers a user that is still accepted,
// fills the user's companies, selects the remembered company and reads PastaInventario. Leaving
// the user code checks it and refills the company list, keeping the company typed or remembered
// when the user may work for it (otherwise none is chosen, unless the user has one company only:
// that one is chosen at once). "&Ok" (Enter in the password or
// on the button) requires a company of the user's list, loads the company parameters, checks the
// password, writes the settings, completes Sys (" - SARVEL", login name, station, connection 1),
// writes the connection row and closes with Accepted. Every failure is shown through TMensagens
// and the dialog stays open; a refused password is selected whole, so that the next one typed
// replaces it. When no connection number is free the login is refused and Sys is left as it was.
// "&Sair" closes with Rejected.
class TfrmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget* parent = nullptr);
    ~TfrmLogin() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saiDoUsuario();
    // Checks a user code changed since the last check (as leaving the field does); false when
    // no user stands behind the code shown.
    bool acertaUsuario();
    void escolheEmpresa(int indice);
    // A user with one company only has it chosen.
    void escolheUnicaEmpresa();
    void btnOkClick();
    void preencheEmpresas();

    QLineEdit* cxedt_Empresa_Codigo;
    QComboBox* cxCbEmpresas;
    QLineEdit* cxedt_UsuCodigo;
    QLineEdit* cxedt_Usuario;
    QLineEdit* cxedt_Senha;
    QPushButton* btnOk;
    QPushButton* btnSair;
    QLabel* imgLock;
    std::unique_ptr<TChecaUsuario> m_checa;
    std::unique_ptr<kit::TComboBoxTolm> m_combo;
    bool m_mostrado = false;
    // The user code as it stood when ChecaUsuario last accepted it (empty: none accepted): OK
    // settles a code typed since then before checking the password.
    QString m_codigoConferido;
};

} // namespace sarvel
