#pragma once

#include "platform/text/Currency.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QPushButton;

namespace db {
class MemTable;
}
namespace ui {
class DBCalcEdit;
class DBLookupComboBox;
class DBTextEdit;
class FieldExitHandler;
} // namespace ui

namespace sarvel {

// The freight table's row for a client: the client's distance ("Km Frete" of DESTINAT, 0 without
// a row) and the rate and minimum of the TABFRETE row with the greatest "KM INICIAL" not above
// that distance (0 and 0 when there is none).
struct TFreteCliente
{
    double Km = 0;
    double Taxa = 0;
    text::Currency Minimo;
};
TFreteCliente FreteDoCliente(const QString& cliente);

// The freight of "% Aplicar": `taxa` % of the note total without the freight, cut to cents,
// raised to the table's minimum (the note calculation's own rule, so that both agree).
text::Currency FreteAplicado(text::Currency notaSemFrete, double taxa, text::Currency minimo);

// "Transporte/Veículo/Volumes/Frete": the carrier, vehicle and volumes of the sale header
// (DM_Cupom->FaturaC, in edit state) edited in place, and its freight worked out in the group
// "Calculo do Frete" (cdsFrete, one row in memory). There is no OK: what is typed goes into the
// header at once, and the freight group is written back however the dialog closes ("&Fechar",
// Esc on the first control, the window's close): "Soma na Nota" "Sim" with a freight above 0
// stores "+", the rate and the value; anything else ":" with rate and value 0.
//
// A carrier chosen fills the header's carrier columns and its vehicle; a vehicle chosen (also
// through F1 on "Placa(F1)", the vehicle query) fills the plate, its state and the RNTC.
class TfrmTransporte : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTransporte(QWidget* parent = nullptr);
    ~TfrmTransporte() override;

    db::MemTable& cdsFrete() const { return *m_frete; }
    double FKM_Frete = 0;
    double FTaxa_Frete = 0;
    text::Currency FVrMinimo_Frete;

    void edtAliquota_BCFrete_NotaExit();
    void cbFrete_Incluso_na_NotaExit();
    // F1 on the plate: the vehicle query.
    void ConsultaVeiculo();
    void cxDBLookupComboBox1PropertiesChange();
    void cxDBLookupComboBox3PropertiesChange();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormClose();

    std::unique_ptr<db::MemTable> m_frete;
    ui::DBLookupComboBox *cxDBLookupComboBox1, *cxDBLookupComboBox2, *cxDBLookupComboBox3;
    ui::DBTextEdit* cxDBTextEdit7;
    QComboBox* cxDBComboBox1;
    QComboBox* cbFrete_Incluso_na_Nota;
    ui::DBCalcEdit *edtKm_Frete, *edtAliquota_BCFrete_Nota, *edtValor_Minimo_Frete, *edtValor_do_Frete;
    QPushButton* cxBtnCancela;
    ui::FieldExitHandler* m_saida = nullptr;
    int m_idTransportadora = -1;
    int m_idVeiculo = -1;
    bool m_fechado = false;
};

} // namespace sarvel
