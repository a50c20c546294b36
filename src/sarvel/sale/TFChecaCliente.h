#pragma once

#include "sarvel/core/U_Tipos.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui { class StatusPanelBar; }

namespace sarvel {

// The client of a sale ("Cliente"): the operator types a code, OK runs TChecaCliente::Checar on it
// and, when accepted, the data module's sale header FaturaC (in insert or edit state) holds the
// client. Each showing starts from the header's client, or the parameters' default client
// (Param.Codigo_Cliente) when the header has none. Leaving the code field shows the client's name,
// except towards Cancel. F1 opens the client search. Enter moves on, Esc moves back and never
// closes: only Cancel leaves without a client.
//
// Installation variants (Sys.Codigo_Cliente): 7320 refuses, before the check, an incomplete
// registration (CadastroCompleto) and the generic clients "DIVERSO"/"CONSUMIDOR FINAL"; 7303
// gives the sale the client's own seller, else the sale screen's (codVendedor/NomeVendedor, set
// by the screen before showing). A refused confirmation shows its message, puts the header's
// client back into the code field and keeps the dialog open. Created once and reused.
class TFChecaCliente : public QDialog
{
    Q_OBJECT
public:
    explicit TFChecaCliente(QWidget* parent = nullptr);

    // The sale screen's seller, for installation 7303.
    QString codVendedor;
    QString NomeVendedor;
    // The release the accepted client got (the condition dialog needs it).
    TTipoLiberacao Liberacao = TTipoLiberacao::tlNenhum;

    QLineEdit* cxEdt_Clientes;
    QLineEdit* edtRazaoSocial;
    QPushButton* BitBtn_Ok;
    QPushButton* BitBtn_Cancel;
    ui::StatusPanelBar* StatusBar;

    void MostraCliente();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PesquisaCliente();
    void BitBtn_OkClick();
    void recusa(const QString& mensagem);
    void saiuDoCodigo();
};

} // namespace sarvel
