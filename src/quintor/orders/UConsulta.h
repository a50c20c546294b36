#pragma once

#include "platform/db/MemTable.h"
#include "quintor/core/PesquisaProdutos.h"

#include <QDialog>
#include <QString>

namespace quintor {

// The order screen's product query ("Consulta Produtos"): the user chooses company, price table,
// search option and value; F2 (or Enter in a newly typed value) searches EST_ITENS; Enter on the
// listed products (in the grid, or in the value already searched) or a double click picks the
// current product into Item_Selecionado (its reference with sizes, UTILIZA_GRADE "S", else its
// code) and closes with OK; Esc closes with Cancel.
//
// Each showing starts with an empty result and searches again with the last settings
// (Quintor.ini, section "CONSULTA_ITENS": EMPRESA, TAB_PRECO, OPCAO_PESQUISA, VALOR_PESQUISA,
// written when the window closes). With sizes only products of type "D" are listed, else C, P, T
// and D; inactive products (INATIVO other than "N" or null) never. The chosen company takes no
// part in the search. The typed words travel as a bound LIKE pattern (%WORD1%WORD2%).
//
// Callers may set TabPrecoSel before showing; the window does not read it.
class TFConsulta : public QDialog
{
    Q_OBJECT
public:
    explicit TFConsulta(QWidget* parent = nullptr);
    ~TFConsulta() override;

    QString Item_Selecionado;
    QString TabPrecoSel;

    // Search (act_IrExecute): the four checks, then the working sets and the grid.
    void act_IrExecute();
    // Enter / double click: the current row into Item_Selecionado, close with OK.
    void Seleciona();

    db::MemTable& cdsItens() { return m_cdsItens; }
    db::MemTable& cdsTbPrIte() { return m_cdsTbPrIte; }
    ui::DBGrid* grade() const { return m_tela.grade; }
    ui::StatusPanelBar* statusBar() const { return m_tela.status; }
    QComboBox* cbEmpresa() const { return m_tela.empresa; }
    QComboBox* cbTabela() const { return m_tela.tabela; }
    QComboBox* cbOpcao() const { return m_tela.opcao; }
    QLineEdit* edValor() const { return m_tela.valor; }
    QGroupBox* dados() const { return m_tela.dados; }
    QCheckBox* chkDetalhe() const { return m_tela.detalhe; }
    QCheckBox* chkAgrupa() const { return m_tela.agrupa; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    db::MemTable m_cdsItens;
    db::MemTable m_cdsTbPrIte;
    TelaProdutos m_tela;
    QString m_pesquisado;   // the value of the last search that ran
};

} // namespace quintor
