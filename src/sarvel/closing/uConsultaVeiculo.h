#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace ui {
class DBGrid;
}

namespace sarvel {

// "Consulta Veiculos": the vehicle register (DM_Cupom->Veiculos) in a grid with a filter row;
// "&Ok" (or a double-click) takes the current vehicle's code into FCodigo and closes Accepted;
// "&Cancelar" closes Rejected. With an empty register "&Ok" is disabled and a double-click just
// closes the dialog.
class TfrmConsultaVeiculo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConsultaVeiculo(QWidget* parent = nullptr);
    ~TfrmConsultaVeiculo() override;

    QString FCodigo;

    void cxBtnOkClick();
    void tvVeiculosDblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ui::DBGrid* gdVeiculos;
    QPushButton* cxBtnOk;
    QPushButton* cxBtnCancela;
};

} // namespace sarvel
