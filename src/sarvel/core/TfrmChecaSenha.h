#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace sarvel {

// The seller password dialog ("Confirma Vendedor") of the sale's seller choice: the seller types
// the password of the user linked to the sale's representative.
//
// "&OK" (or Enter) looks up the user whose Codigo_Representante is the representative given at
// creation (the sale header's "Codigo do Representante"). Without one it shows "Usuário não
// cadastrado como representante !" and closes with Rejected. Otherwise it checks the first such
// user's password with a fresh TChecaUsuario (Sys is not filled as at login) for Sys.Cod_Empresa:
// on success it closes with Accepted and Sys's supervisor fields name the seller; on failure the
// check's message has been shown and the dialog stays open with the password selected.
// "&Cancelar" (or Esc) closes with Rejected.
//
// Errors: an engine failure of the lookup is shown through TMensagens and the dialog stays open.
class TfrmChecaSenha : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmChecaSenha(const QString& codigoRepresentante, QWidget* parent = nullptr);

private:
    void btnOkClick();

    QString m_codigoRepresentante;
    QLineEdit* cxedt_Senha;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
};

} // namespace sarvel
