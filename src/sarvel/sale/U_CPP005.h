#pragma once

#include "sarvel/sale/U_CPP005_Regras.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db { class DataSet; class Table; }
namespace ui {
class DBCalcEdit;
class DBComboBox;
class DBLookupComboBox;
class DBTextEdit;
class FieldExitHandler;
class StatusPanelBar;
} // namespace ui
namespace Ui { class TFItem; }

namespace sarvel {

// The item dialog: one line of a counter sale, entered or altered.
//
// The sale screen puts a row of FATURAI (or FATURAID on the entry page of an exchange) in insert
// or edit state, hands it over through setTabelaItens() and shows the dialog; on OK it posts the
// row (and moves stock and the order being billed), on Cancel it cancels it. The dialog never
// posts nor cancels the row.
//
// Every rule lives in TRegrasItem (U_CPP005_Regras.h); the dialog binds its editors to the line,
// runs the field-exit rules as the focus leaves a field (never when it goes to Btn_Cancela) and
// moves the focus where a rule sends it. OK first settles the focused field, then repeats the
// price and discount checks on the current values, then runs the acceptance checks.
//
// Notes:
// - Created once and reused for every line: state lasts one showing.
// - Reads the sale screen through DM_Cupom->FCupom (kind of operation, QUANT); the page of the
//   line is told by its table (FATURAI outgoing).
class TFItem : public QDialog
{
    Q_OBJECT
public:
    explicit TFItem(QWidget* parent = nullptr);
    ~TFItem() override;

    void setTabelaItens(db::DataSet* tabela);
    db::DataSet* TabelaItens() const { return m_tabela; }
    bool ItemSelecionado = false;
    bool Modo_Referencia = false;
    TRegrasItem* regras() const { return m_regras.get(); }

    // Actions, public so that the sale screen and the tests reach them as the keys do.
    void act_AlteraPrecoExecute();
    void btn_ReferenciaClick();
    void Btn_OkClick();
    void Edt_CodigoKeyF1();
    // The exit handler of the code field and of the priced fields; answers the control to refocus.
    QWidget* Edt_CodigoExit();
    QWidget* cxDBspQtdeExit(QWidget* deixado);

    ui::DBTextEdit *cxDBTextEdit1 = nullptr, *Edt_Codigo = nullptr, *DBEdt_Descricao = nullptr,
                   *DBEDT_TRIBICMS = nullptr, *cxDBcbTribISSQN = nullptr, *cxDBCalcAliquota = nullptr;
    // The line's unit, chosen from UNIDADES (the dialog's own table tbUnidadeFiscal).
    ui::DBLookupComboBox* cxDBUnidadeFiscal = nullptr;
    ui::DBCalcEdit *cxDBspQtde = nullptr, *DBEdt_VrUnit = nullptr, *cxDBCalcTxDescto = nullptr,
                   *cxDBCalcVrDescto = nullptr, *cxDBCalcVrTotal = nullptr, *cxDBCalcAliqICMS = nullptr,
                   *cxDBCalcAliqISSQN = nullptr;
    QLineEdit* cxCalcEditPrBruto = nullptr;
    ui::DBComboBox* cxDBComboBoxTpDescto = nullptr;
    QPushButton *Btn_Ok = nullptr, *Btn_Cancela = nullptr, *btn_Referencia = nullptr, *btnAlteraPreco = nullptr;
    ui::StatusPanelBar* StatusBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* controleDe(TCampoItem campo) const;
    void mostraModo();
    void mostraBruto();
    void aplicaSomenteLeitura(QWidget* editor, bool somenteLeitura);
    void FormShow();

    db::DataSet* m_tabela = nullptr;
    std::unique_ptr<TRegrasItem> m_regras;
    ui::FieldExitHandler* m_saida = nullptr;
    QList<QWidget*> m_descontos;
    QLabel* m_lblTotal = nullptr;
    // The item code handed in by the product query or the caller (looked up in code mode).
    QString m_codigoEscolhido;
    std::unique_ptr<db::Table> tbUnidadeFiscal;
    // OK: the code field's exit when the line's code is not the item looked up; false on a refusal.
    bool ConfereCodigo();
    std::unique_ptr<Ui::TFItem> m_ui;
};

// The dialog kept by the program (created at start-up); null outside a run.
extern TFItem* FItem;

} // namespace sarvel
