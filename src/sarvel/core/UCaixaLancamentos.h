#pragma once

#include "sarvel/core/U_Tipos.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace db { class MemTable; }
namespace kit { class TValida; }
namespace ui { class DBCalcEdit; class DBComboBox; class DBTextEdit; }

namespace sarvel {

// "Caixa lançamentos": the modal dialog of one till entry, on the current row of the till
// window's entries (cdsBalCxI), which the caller has appended (new entry) or stands on (alter,
// delete).
//
// OK (Executa) validates the description and the value (TValida marks the editor, the dialog
// stays open), then writes: a new entry is inserted (CaixaRegras: InsereLancamentoCaixa) and the
// row posted with its Id; an altered one copies type, description, value and form onto the
// stored entry; a delete removes the stored entry and the row. A failed write cancels the row
// (the messages are the rule's) and the dialog still closes with OK, so that the caller reloads
// the date. "&Cancelar" cancels the pending row and closes.
//
// The descriptions "SANGRIA", "SUPRIMENTO" and "TROCO" keep their description and type; "TROCO"
// keeps its payment form as well.
//
// Keys: Enter moves to the next control, Esc to the previous one; Enter on "&OK" presses it.
class TfrmCaixaLancamentos : public QDialog
{
    Q_OBJECT
public:
    TfrmCaixaLancamentos(db::MemTable& lancamentos, TTipoNaveg tipoNavegacao, QWidget* parent = nullptr);
    ~TfrmCaixaLancamentos() override;

    // Runs OK's work; true when the dialog ended with OK, false when validation kept it open.
    bool Executa();
    void Cancela() { reject(); }
    // Cancels the pending row of an alter or a new entry, then closes.
    void reject() override;

    ui::DBTextEdit* edtDescricao() const { return m_descricao; }
    ui::DBCalcEdit* edtValor() const { return m_valor; }
    ui::DBComboBox* cbTipo() const { return m_tipo; }
    ui::DBComboBox* cbForma() const { return m_forma; }
    kit::TValida* valida() const { return FValida.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    db::MemTable& m_lancamentos;
    TTipoNaveg FTipoNavegacao;
    std::unique_ptr<kit::TValida> FValida;
    ui::DBTextEdit* m_descricao;
    ui::DBCalcEdit* m_valor;
    ui::DBComboBox* m_tipo;
    ui::DBComboBox* m_forma;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
};

} // namespace sarvel
