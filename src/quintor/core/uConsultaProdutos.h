#pragma once

#include "platform/db/MemTable.h"
#include "quintor/core/PesquisaProdutos.h"

#include <QWidget>

namespace quintor {

// The main window's product query ("Consulta Produtos"): products and their prices in one price
// table, without an order. Company, price table, search option and value are required (each
// missing one stops the search with its message); the value's words are searched in that order
// in the option's column (a bound LIKE pattern, PesquisaProdutos). Products of type "D" only
// when the company works without sizes (UTILIZA_GRADE "N"), else C, P, T and D; inactive products
// (INATIVO other than "N", empty or null) never. The last search is remembered in Quintor.ini
// ("CONSULTA_ITENS") and run again when the window opens.
class TfrmConsultaProdutos : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConsultaProdutos(QWidget* parent = nullptr);
    ~TfrmConsultaProdutos() override;

    void act_IrExecute();

    db::MemTable& cdsItens() { return m_cdsItens; }
    db::MemTable& cdsTbPrIte() { return m_cdsTbPrIte; }

    QComboBox* dxBarLookupCbEmpresa = nullptr;
    QComboBox* dxBarLookupCbTbPreco = nullptr;
    QComboBox* dxBarCbOpcPesquisa = nullptr;
    QLineEdit* cxBarEditItemVrPesquisa = nullptr;
    QCheckBox *chkDetalhe = nullptr, *chkAgrupar = nullptr;
    QPushButton *btIr = nullptr, *btFechar = nullptr;
    ui::DBGrid* tvProdutos = nullptr;
    QGroupBox* gbDados = nullptr;
    ui::StatusPanelBar* barraStatus = nullptr;

signals:
    void fechou();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    db::MemTable m_cdsItens;
    db::MemTable m_cdsTbPrIte;
    TelaProdutos m_tela;
    bool m_mostrou = false;
};

} // namespace quintor
