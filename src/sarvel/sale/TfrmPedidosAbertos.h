#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;

namespace db {
class MemTable;
}
namespace ui {
class DBGrid;
}

namespace sarvel {

// A client's open orders for future delivery ("ABERTO", destination "SIMPLES REMESSA ENTR") and,
// under the focused order, its lines with a quantity still to deliver. The caller gives the
// client (Codigo, Nome), loads (Seleciona), shows the dialog only when something was loaded and
// reads Pedido_Selecionado afterwards. Nothing is written.
class TfrmPedidosAbertos : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPedidosAbertos(QWidget* parent = nullptr);
    ~TfrmPedidosAbertos() override;

    void setCodigo(const QString& codigo);
    void setNome(const QString& nome);
    QString Codigo() const { return FCodigo; }
    // Loads the orders and their pending lines: true when an open order was found and the line
    // query read at least one row.
    bool Seleciona();

    QString Pedido_Selecionado;
    QString Item_Selecionado;

    db::MemTable& cdsPedidosAbertos() const { return *m_pedidos; }
    db::MemTable& cdsItensPedido() const { return *m_itens; }

    // OK: the focused order (at installation 7336 none).
    void cxOKClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString FCodigo;
    QString FNome;
    QLineEdit* edtCliente = nullptr;
    QLineEdit* edtNome = nullptr;
    std::unique_ptr<db::MemTable> m_pedidos;
    std::unique_ptr<db::MemTable> m_itens;
    ui::DBGrid* m_gradePedidos = nullptr;
    ui::DBGrid* m_gradeItens = nullptr;
};

} // namespace sarvel
