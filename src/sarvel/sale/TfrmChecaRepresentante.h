#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui { class DBTextEdit; class StatusPanelBar; }

namespace sarvel {

// The seller of a new sale ("Vendedor"): works on the data module's sale header FaturaC (in
// insert or edit state). On show the header gets the parameters' default seller
// (Codigo_Vendedor) and the code field is emptied. Enter in the code field pads the code with
// zeros to 4 and looks it up in the data module's REPRESEN (the company's active sellers): found,
// it becomes the header's seller and the focus goes to OK; not found, "Representante não
// cadastrado, inativado ou empresa diferente !" and the field is emptied. F1 opens the seller
// search. OK accepts only a seller found in REPRESEN: a code typed and not yet confirmed is looked
// up first, and the default seller is checked like a typed one. Installations 7315 and 7328 also
// ask for the seller's password (TfrmChecaSenha). Esc in the code field cancels; elsewhere it goes
// back one control. Created once and reused.
class TfrmChecaRepresentante : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmChecaRepresentante(QWidget* parent = nullptr);

    QLineEdit* Edit_Codigo;
    ui::DBTextEdit* cxDBTextEdit1;
    QPushButton* BitBtn_Ok;
    QPushButton* BitBtn_Cancel;
    ui::StatusPanelBar* StatusBar;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Pads and looks up the typed code; true when it became the header's seller.
    bool ConfirmaCodigo();
    void PesquisaRepresentante();
    void BitBtn_OkClick();
};

} // namespace sarvel
