#pragma once

#include "platform/db/MemTable.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace ui { class DBGrid; }

namespace quintor {

// The size-by-colour grid ("Lançamento de Itens"), used instead of the item dialog when the
// company sells by sizes (UTILIZA_GRADE "S"). The user types a reference and Enter (or picks one
// with F1): every colour of the item becomes a row of the in-memory table cdsGradeItens with one
// column per size of its grade, showing the quantities the order already holds for that colour.
// Sizes whose status is empty, "I" (inactive) or "E" (sold out) take no quantity on that row.
// OK replaces, in one transaction, the order's line of each listed colour by a line with the
// typed quantities (a colour left at zero loses its line); a failure keeps the old lines, shows
// "Não foi possível incluir este item !" with the reason and leaves the dialog open.
//
// A fresh instance per pass; the order screen shows the next one after OK until Cancel.
class TfrmGradeItens : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGradeItens(QWidget* parent = nullptr);
    ~TfrmGradeItens() override;

    // Loads the reference typed in the reference box (Enter).
    void CarregaReferencia();
    void Btn_OkClick();

    db::MemTable& cdsGradeItens() { return m_grade; }
    ui::DBGrid* gdGradeItens() const { return m_gdGrade; }
    QLineEdit* edtReferencia() const { return m_referencia; }
    QLineEdit* edtDescricao() const { return m_descricao; }
    QLineEdit* edtPreco_Unitario() const { return m_preco; }
    QLineEdit* edtDescricaoComplementar() const { return m_complementar; }
    QLineEdit* EdtOBS_ITEM() const { return m_observacao; }
    // Whether the size cell of the current row can take a quantity now.
    bool tamanhoEditavel(int n) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void consultaProdutos();
    void focaPrimeiroTamanho();
    QStringList m_titulos;
    db::MemTable m_grade;
    QLineEdit* m_referencia;
    QLineEdit* m_descricao;
    QLineEdit* m_preco;
    QLineEdit* m_complementar;
    QLineEdit* m_observacao;
    ui::DBGrid* m_gdGrade;
    QPushButton* m_ok;
    QPushButton* m_cancela;
};

} // namespace quintor
