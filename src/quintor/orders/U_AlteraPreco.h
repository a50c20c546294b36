#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace db { class DataSet; }
namespace ui { class StatusPanelBar; }

namespace quintor {

// "Alterar Preço": another price table for the order under alteration. The code box shows the
// header's table; leaving it (not for Cancel) or F1 shows the table in the list, found by code
// also when the list leaves the table out (inactive, not for this use). The list `cxLkCBTbPreco`
// holds the data module's price tables (description, code); a table picked there puts its code in
// the code box. OK writes the code (the list's when the box is empty) into the header's
// CODIGO_DA_TABELA and closes with OK; with neither, "Informe a tabela !"; a code no table has
// gets the data module's message; then the box shows the header's table again and the dialog
// stays open. Enter moves on (and presses a button); Esc in the code box closes with Cancel,
// elsewhere it moves back. Panel 0 of the status bar holds the focused control's hint.
class TFAlteraPreco : public QDialog
{
    Q_OBJECT
public:
    explicit TFAlteraPreco(db::DataSet& cabecalho, QWidget* parent = nullptr);
    QLineEdit* cxEdt_TbPreco() const { return m_codigo; }
    QComboBox* cxLkCBTbPreco() const { return m_lista; }
    // The code of the table the list shows, "" when none.
    QString valorLista() const;
    ui::StatusPanelBar* StatusBar = nullptr;
    void LocalizaTabela(const QString& codigo);
    void BitBtn_OkClick();
    void cxLkCBTbPrecoPropertiesChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::DataSet& m_cabecalho;
    QLineEdit* m_codigo;
    QComboBox* m_lista;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
};

} // namespace quintor
