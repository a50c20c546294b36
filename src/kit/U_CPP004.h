#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class DBMaskEdit;
class DBTextEdit;
class StatusPanelBar;
} // namespace ui

namespace kit {

// The client data of the sale or order header ("Dados do Cliente"), over the program's header
// (DialogosVenda). The edits write into the header, which stays in edit state for its owner to
// post: the dialog never posts nor cancels it.
//
// On show the values of every column it edits are kept; "&Cancelar" asks the program's question
// and on yes writes them all back and closes with Rejected (on no it stays). "&OK" closes with
// Accepted, the typed values kept. The city is chosen in the list (the city and its state are
// written together) or through the program's city registration (the button).
//
// Keys: Enter moves to the next control (on a button it presses it), Esc to the previous one.
//
// Notes:
// - The header must be in edit or insert state while the dialog is shown; otherwise the edits
//   are read-only and a city choice writes nothing.
class TFDados_Cliente : public QDialog
{
    Q_OBJECT
public:
    explicit TFDados_Cliente(QWidget* parent = nullptr);

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void carregaCidades();
    void mostraCidade();
    void cidadeEscolhida(int indice);
    void escreveCidade(const QString& cidade, const QString& uf);
    void btn_Cidade_EntregaClick();
    void Btn_CancelaClick();
    void dicaCampo(QWidget* agora);

    ui::DBTextEdit* cxDBTextEdit1;
    ui::DBMaskEdit* DBEdit5;
    ui::DBMaskEdit* cxDBMaskEdit2;
    ui::DBTextEdit* cxDBTextEdit3;
    ui::DBTextEdit* cxDBTextEdit4;
    ui::DBMaskEdit* cxDBMaskEdit1;
    ui::DBTextEdit* cxDBTextEdit5;
    QComboBox* jvdbcb_Cidade_entrega;
    QPushButton* btn_Cidade_Entrega;
    QLabel* cxdblbl_UF_Entrega;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Cancela;
    ui::StatusPanelBar* m_status;
    QHash<QString, QVariant> m_aoAbrir;
};

} // namespace kit
