#pragma once

#include "quintor/core/PosicaoCliente.h"

#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace ui { class ActionList; class DBGrid; }

namespace quintor {

// The credit query ("Consulta Crédito"): where one customer stands before an order is taken: his
// record, credit file, open orders, titles overdue and to fall due, cheques, and the summary
// against his credit limit (PosicaoCliente). Only a customer of the customer list
// (ibcQryDestinat: the logged representative's when he is alone) is loaded, by Enter in the code
// edit or Ir (F2); another code gives "Cliente não Localizado !". Choosing a name in the combo
// puts its code into the edit. "Venda" opens the order screen for the customer (AbreVenda).
class TfrmConsultaClientes : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConsultaClientes(QWidget* parent = nullptr);
    ~TfrmConsultaClientes() override;

    // Loads and shows customer `codigo` (no existence check).
    void SetCodigo(const QString& codigo);
    QString Codigo() const { return FCodigo; }
    const PosicaoCliente& posicao() const { return m_posicao; }

    void actIrExecute();
    void actVendaExecute();
    // Enter in the code edit.
    void edtCodPesquisaEnter();
    // The value shown on a line of the summary ("= Total", ...).
    QString resumo(const QString& rotulo) const;

    // Set by the main window: opens the order screen and offers a new order for the customer.
    static std::function<void(const QString& codigo)> AbreVenda;

    QLineEdit* edtCodPesquisa = nullptr;
    QComboBox* cbDestinatPesquisa = nullptr;
    QTabWidget* pcPosicao = nullptr;
    ui::ActionList* acoes = nullptr;

signals:
    void fechou();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The code typed, padded to four with zeros and written back; "" when empty.
    QString codigoDigitado();
    void mostra();
    void carregaLista();

    QString FCodigo;
    PosicaoCliente m_posicao;
    QList<QPair<QString, QLabel*>> m_resumo;
    QList<QPair<QString, QLabel*>> m_dados;
    QList<QPair<QString, QLabel*>> m_ficha;
    QLabel* lbObservacao = nullptr;
    QLabel* lbAvisosPedidos = nullptr;
    ui::DBGrid *grPedidos = nullptr, *grVencidos = nullptr, *grAVencer = nullptr, *grACompensar = nullptr,
               *grSemFundo = nullptr, *grCompensados = nullptr;
};

} // namespace quintor
