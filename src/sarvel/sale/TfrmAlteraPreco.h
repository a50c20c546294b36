#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace ui {
class DBLabel;
class DBLookupComboBox;
class DBTextEdit;
} // namespace ui

namespace sarvel {

class TRegrasCupom;

// Changes the price table and payment condition of a quote and re-prices every line. Its controls
// are bound to the sale header (DM_Cupom->FaturaC, in edit or insert): the table is chosen in a
// list and written at once; the condition is shown and changed only through "..." (the condition
// query, which passes a credit condition through the client check). The header's table and
// condition as they were when the dialog was shown (TabPreco, CondPreco) come back on any close
// but OK.
class TfrmAlteraPreco : public QDialog
{
    Q_OBJECT
public:
    TfrmAlteraPreco(TRegrasCupom& regras, QWidget* parent = nullptr);

    QString TabPreco;
    QString CondPreco;
    ui::DBTextEdit* cxDBEditCodTab = nullptr;
    ui::DBLookupComboBox* cxDBcbTabPreco = nullptr;
    ui::DBLabel* cxDBLCPagto = nullptr;
    ui::DBLabel* cxDBLDescCPagto = nullptr;
    QPushButton* btn_CondPgto = nullptr;
    ui::DBTextEdit* edtParcelas = nullptr;
    ui::DBTextEdit* edtTipoPagto = nullptr;
    ui::DBTextEdit* edtComposicao = nullptr;
    // "Taxa Financeira" of the header's current condition (a column of the conditions, not of the
    // header).
    QLineEdit* edtTaxaFinanceira = nullptr;

    // "...": the condition query, modal; the fields follow the header's condition afterwards.
    void btn_CondPgtoClick();
    // Re-prices every line from the header's current table and condition, then closes (also
    // when the re-price fails: its message is shown first).
    void Btn_OkClick();
    void done(int resultado) override;

private:
    void mostraTaxa();

    TRegrasCupom& m_regras;
    bool m_confirmado = false;
};

} // namespace sarvel
