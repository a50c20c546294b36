#pragma once

#include <QDialog>

class QLineEdit;

namespace db {
class DataSet;
class Table;
}
namespace ui { class DBGrid; }

namespace quintor {

// "Informações do Lote": free notes of the order (lot, payment condition, remark) in
// VEN_PEDIDOD, each added or removed row written at once; the grid edits the rows in place.
// "Adicionar" needs a lot and a condition ("Informe o Lote e a Condição de Pagamento !").
class TFrmInfLote : public QDialog
{
    Q_OBJECT
public:
    TFrmInfLote(db::DataSet& cabecalho, db::Table& notas, QWidget* parent = nullptr);

    void cxButton1Click();   // Adicionar
    void cxButton2Click();   // Remover
    QLineEdit* cxMemLote() const { return m_lote; }
    QLineEdit* cxMemCondPagto() const { return m_cond; }
    QLineEdit* cxMemObs() const { return m_obs; }

private:
    void limpa();

    db::DataSet& m_cab;
    db::Table& m_notas;
    QLineEdit* m_lote;
    QLineEdit* m_cond;
    QLineEdit* m_obs;
    ui::DBGrid* m_grade;
};

} // namespace quintor
