#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QVariant>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace db { class Query; class Table; }
namespace ui {
class DBCalcEdit;
class DBLabel;
class DBLookupComboBox;
class DBSpinEdit;
class DBTextEdit;
class FieldExitHandler;
class StatusPanelBar;
}

namespace quintor {

// The order's item dialog ("Item"): one line of the order, the data module's current row of
// VEN_PEDIDOG, entered (insert state) or changed (edit state). The caller appends or edits the row,
// sets FItemSelecionado / FAlterando, shows the dialog modally and posts the row on OK or cancels
// it on Cancel: the dialog never posts nor cancels it.
//
// Leaving the code (or reference, with sizes) finds the item and copies it into the line with its
// table price; leaving the rate, the unit discount or the unit price, and changing the quantity,
// recompute the total; OK recomputes, checks (brand of a consignment, whole units, description,
// quantity and total, colour) and writes ICMS and IPI. F1 in the code opens the product query;
// F5 unlocks the unit price after a supervisor's release (UTILIZA_ALTERACAO_PRECO "P").
// Enter moves to the next control (from the total to OK); Esc steps back, and cancels from the code.
//
// One instance lives for the whole run (the start-up registers it as "TfrmItemG"); while shown it
// drives the data module's size editors through the hooks aplicaTamanho / mostraRotuloTamanho.
class TfrmItemG : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmItemG(QWidget* parent = nullptr);
    ~TfrmItemG() override;

    bool FItemSelecionado = false;
    bool FAlterando = false;

    void Btn_OkClick();
    void act_AlteraPrecoExecute();
    // The item lookup of leaving the code box (also run by FItemSelecionado); false when the
    // item was not found (message shown, the line as it was).
    bool Edt_ReferenciaExit();
    void ConfiguraPreco();

    ui::DBTextEdit* Edt_Referencia() const { return m_referencia; }
    ui::DBTextEdit* DBEdt_Descricao() const { return m_descricao; }
    ui::DBLookupComboBox* cxDBLookupComboBox1() const { return m_cor; }
    ui::DBCalcEdit* cxEdt() const { return m_quantidade; }
    ui::DBCalcEdit* DBEdt_VrUnit() const { return m_preco; }
    ui::DBCalcEdit* cxDBCalcVrDescto() const { return m_valorDesconto; }
    ui::DBCalcEdit* cxDBCalcTxDescto() const { return m_taxaDesconto; }
    ui::DBCalcEdit* cxDBCalcVrTotal() const { return m_total; }
    ui::DBSpinEdit* cxedtQtd(int n) const { return m_qtd.at(n - 1); }
    QLabel* cxlbQtd(int n) const;
    QGroupBox* cxGroupBox2() const { return m_grupoGrade; }
    QAction* act_AlteraPreco() const { return m_alteraPreco; }
    QPushButton* Btn_Ok() const { return m_ok; }
    QPushButton* Btn_Cancela() const { return m_cancela; }
    ui::StatusPanelBar* statusBar() const { return m_status; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Table& linha() const;
    void FormShow();
    void FormActivate();
    // The controls shown by the company's settings (size grid and legend, discount editors).
    void mostraControlesDoModo();
    void consultaProdutos();
    void abreCores();
    QWidget* aoSair(QWidget* deixado, QWidget* agora);
    void recalcula(int origem);
    // A negative unit discount left in its editor (`coluna`): the message, the column put back to
    // what it held when the editor was entered; true when refused.
    bool descontoRecusado(const QString& coluna);
    void somaGrade();
    void ligaGanchos(bool ligar);

    std::unique_ptr<db::Query> m_cores;
    ui::DBTextEdit* m_seq;
    QLabel* m_rotuloReferencia;
    ui::DBTextEdit* m_referencia;
    ui::DBTextEdit* m_descricao;
    ui::DBTextEdit* m_tipo;
    ui::DBTextEdit* m_nbm;
    ui::DBLookupComboBox* m_cor;
    QGroupBox* m_grupoGrade;
    QList<ui::DBSpinEdit*> m_qtd;
    QList<ui::DBLabel*> m_rotulosQtd;
    QList<QLabel*> m_legenda;
    ui::DBCalcEdit* m_quantidade;
    ui::DBTextEdit* m_unidade;
    ui::DBCalcEdit* m_preco;
    ui::DBCalcEdit* m_valorDesconto;
    QLabel* m_rotuloValorDesconto;
    ui::DBCalcEdit* m_precoTabela;
    ui::DBCalcEdit* m_total;
    ui::DBCalcEdit* m_taxaDesconto;
    QLabel* m_rotuloTaxaDesconto;
    QPushButton* m_ok;
    QPushButton* m_cancela;
    QPushButton* m_btnAlteraPreco;
    QAction* m_alteraPreco;
    ui::StatusPanelBar* m_status;
    ui::FieldExitHandler* m_saida;
    bool m_alteraPrecoBloqueado = false;
    QHash<QString, QVariant> m_descontoAntes;
};

} // namespace quintor
