#pragma once

#include "quintor/orders/FechamentoPedido.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace db { class DataSet; }
namespace kit { class TValida; }

namespace quintor {

// "Calculo do Frete": the freight of the order whose header is given (in edit state). The
// dialog works on its own copy (DadosFreteDoPedido) and writes the header only on "&Ok"
// (GravaFrete): a value with "Sim" needs the ICMS rate ("Informe a porcentagem de ICMS do frete
// !") and a registered CFOP ("Informe CFO Válido !"), the refused field keeps the focus and the
// dialog stays open. Leaving "% Aplicar" with a rate computes "Vr Frete" from the order's total,
// raised to the band's minimum. "&Cancelar" writes nothing.
class TfrmFrete : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFrete(db::DataSet& cabecalho, QWidget* parent = nullptr);

    void btnOkClick();
    void edtAliquota_BCFrete_NotaExit();
    const DadosFrete& dados() const { return m_dados; }

private:
    bool leCampos();
    void mostra();

    db::DataSet& m_cab;
    DadosFrete m_dados;
    QComboBox* m_soma;
    QLineEdit* m_km;
    QLineEdit* m_aplicar;
    QLineEdit* m_minimo;
    QLineEdit* m_valor;
    QLineEdit* m_icms;
    QLineEdit* m_reducao;
    QLineEdit* m_cfo;
    kit::TValida* m_valida;
};

} // namespace quintor
