#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db { class DataSet; }

namespace quintor {

// "Alterar Preço": another price table for the order under alteration. The code box shows the
// header's table; leaving it (not for Cancel) or F1 shows the table's description, found by code
// also when the table is inactive. OK writes the code into the header's CODIGO_DA_TABELA and
// closes with OK; an empty code gives "Informe a tabela !" and a code no table has the data
// module's message; then the box shows the header's table again and the dialog stays open.
// Esc in the code box closes with Cancel; elsewhere it moves back.
class TFAlteraPreco : public QDialog
{
    Q_OBJECT
public:
    explicit TFAlteraPreco(db::DataSet& cabecalho, QWidget* parent = nullptr);
    QLineEdit* cxEdt_TbPreco() const { return m_codigo; }
    QLabel* descricao() const { return m_descricao; }
    void LocalizaTabela(const QString& codigo);
    void BitBtn_OkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::DataSet& m_cabecalho;
    QLineEdit* m_codigo;
    QLabel* m_descricao;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
};

} // namespace quintor
