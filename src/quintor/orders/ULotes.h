#pragma once

#include "quintor/orders/FechamentoPedido.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTableWidget;

namespace db {
class DataSet;
class Table;
}
namespace ui { class ActionList; }

namespace quintor {

// "Entregar em /Cálculo de Lotes": the monthly delivery plan of the order being finished. The
// months the order's sales rule allows are listed (stored months ticked); F4 spreads the order's
// value over the ticked months, each month takes a number of slips and a payment condition with
// that many instalments (the picker of a row offers only those), F12 checks the plan
// (ValidaLotes) and closes confirmed, F2 closes unconfirmed. Every close stores the plan as it
// stands (GravaLotes). The dialog has no window buttons and Esc does not close it.
//
// Grid `tvLote`: tick (Space), "Mês Entrega", "Valor Aprox. por Entrega", "Número de Parcelas",
// "Valor Aprox. por Boleto" (red below the slip minimum), "Prazo de Pagamento", the condition
// picker. A value typed into an unticked month is cleared at once; unticking clears the month.
class TFrmLotes : public QDialog
{
    Q_OBJECT
public:
    TFrmLotes(db::DataSet& cabecalho, db::Table& lotes, QWidget* parent = nullptr);

    bool confirmado() const { return m_confirmado; }
    const std::vector<MesPlano>& plano() const { return m_plano; }
    QTableWidget* tvLote() const { return m_grade; }
    QString textoAProgramar() const;

    // Month editing, by row of the plan.
    void setSelecionado(int linha, bool selecionado);
    void setValorMes(int linha, Currency valor);
    void setNumeroParcelas(int linha, int parcelas);
    void escolheCondicao(int linha, const QString& codigo);

    void actCalcularLoteExecute();
    void actFecharLotesExecute();
    void actVoltarExecute();
    Currency CalculaAProgramar();
    bool ValidaLotes();

protected:
    void done(int resultado) override;
    void reject() override;

private:
    void montaGrade();
    void mostraLinha(int linha);
    void celulaMudou(int linha, int coluna);
    void CalculaValorParcela(int linha);

    db::DataSet& m_cab;
    db::Table& m_lotes;
    std::vector<MesPlano> m_plano;
    Currency m_valorPedido;
    Currency m_aProgramar;
    bool m_confirmado = false;
    bool m_montando = false;
    bool m_fechando = false;
    QTableWidget* m_grade;
    QLabel* m_lblValorPedido;
    QLabel* m_lblAProgramar;
    QLabel* m_lblSoma;
    ui::ActionList* m_acoes;
};

} // namespace quintor
