#pragma once

#include "sarvel/core/PosicaoCredito.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace db { class MemTable; }
namespace ui { class ActionList; class DBGrid; }

namespace sarvel {

// The credit query ("Consulta Crédito") of one client: its open orders, overdue titles, titles not
// yet due, cheques (A Compensar, Sem Fundo, Compensados) and the summary (ConsultaPosicaoCredito).
// The lists are in-memory sets of the window. "Código (F1)" + Enter or Ir (F2) queries; F1 runs
// the client search; an unknown code shows "Cliente não localizado" and leaves the pages empty.
// The box "Cliente" lists the clients by name (code beside it): choosing one puts its code into
// "Código (F1)", F2 in it queries and F1 searches. The page "Cliente" shows the client's data;
// "Posição do Cliente" its purchases, delays, situation, the summary and its observation.
//
// The client check opens it modally with the code (Modal); the main window as a child window.
class TfrmConsultaClientes : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConsultaClientes(QWidget* parent = nullptr);
    ~TfrmConsultaClientes() override;

    // Shows the window modally for client `codigo`, querying at once.
    static void Modal(const QString& codigo, QWidget* parent = nullptr);

    void act_IrExecute();
    void act_PesquisarExecute();
    const PosicaoCredito& posicao() const { return m_posicao; }
    // The summary line's text of a value (the calculator box).
    QString resumo(const QString& nome) const;

    // Selects client `codigo` in the box "Cliente" (none when it is not listed).
    void SelecionaNaLista(const QString& codigo);
    // The text shown for a client column (page "Cliente" or "Posição do Cliente").
    QString dado(const QString& coluna) const;
    // Wide enough for the bar and the six pages' tabs side by side.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(QSize(1010, 520)); }

    QComboBox* cbCliente = nullptr;
    QLineEdit* edCodigo = nullptr;
    QLabel* lbNome = nullptr;
    QTabWidget* paginas = nullptr;
    ui::ActionList* acoes = nullptr;

signals:
    void fechou();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostra();

    PosicaoCredito m_posicao;
    std::unique_ptr<db::MemTable> m_pedidos, m_vencidos, m_aVencer, m_aCompensar, m_semFundo, m_compensados;
    QList<QPair<QString, QLabel*>> m_resumo;
    QList<QPair<QString, QLabel*>> m_dados;
    QLabel* lbObservacao = nullptr;
};

} // namespace sarvel
