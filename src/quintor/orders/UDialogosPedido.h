#pragma once

#include <functional>

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db { class DataSet; }
namespace ui { class StatusPanelBar; }

namespace quintor {

// The lookup lists of the order dialogs (customer by name, price table): an editable combo whose
// typed text turns upper case and is searched in the list, the list a table of `titulos` at least
// `larguraLista` wide. CarregaListaDeBusca fills it from the rows of `dados` (fields `campos`, in
// the order of the titles), sorted by the first column, and leaves it empty.
void PreparaListaDeBusca(QComboBox* combo, const QStringList& titulos, int larguraLista);
void CarregaListaDeBusca(QComboBox* combo, db::DataSet& dados, const QStringList& campos);
// The key (column `colunaChave`) of the item whose text the combo shows; "" when none.
QString ChaveDaLista(const QComboBox* combo, int colunaChave);
// Shows `texto` in the combo, with the item of `chave` as its value when the list holds it.
void MostraNaLista(QComboBox* combo, int colunaChave, const QString& chave, const QString& texto);
// A key the dialogs copy from their list into their code box: not empty and every character
// after the first a digit.
bool ChaveCopiavelDaLista(const QString& chave);

// The customer of an order ("Cliente"): a code typed in `cxEdt_Clientes` (F1 there opens the
// customer search), or a customer picked by name in `cxLkCBClientes` (the data module's customer
// table, by company name); OK runs ChecaClientePedido on the header and closes with OK once the
// customer is taken. A refused customer leaves the dialog open with the header's customer back in
// the boxes.
class TFChecaCliente : public QDialog
{
    Q_OBJECT
public:
    TFChecaCliente(db::DataSet& cabecalho, const QString& codigoTransportadora, QWidget* parent = nullptr);
    void BitBtn_OkClick();
    QLineEdit* codigo() const { return m_codigo; }
    QComboBox* nome() const { return m_nome; }
    // The CODIGO of the customer shown in the combo, "" when none.
    QString valorCombo() const;
    void MostraCliente(const QString& codigo);
    void cxEdt_ClientesKeyDown(QKeyEvent* event);
    void cxLkCBClientesPropertiesChange();
    void cxLkCBClientesExit();
    // Panel 0 tells what Enter does on the focused button.
    ui::StatusPanelBar* StatusBar = nullptr;
    // A check of the owner run on the code before the customer check: a text refuses the
    // customer as the customer check's own refusals do (shown, nothing written, dialog open).
    std::function<QString(const QString& codigo)> RecusaCliente;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carregaLista();
    db::DataSet& m_cabecalho;
    QString m_transportadora;
    QLineEdit* m_codigo;
    QComboBox* m_nome;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancelar = nullptr;
};

// "Cancelar Item": the number of the line to cancel; OK moves the item table to that line of the
// order and closes with OK, "Item não existe !" otherwise (the dialog stays open).
class TFCancelarItem : public QDialog
{
    Q_OBJECT
public:
    TFCancelarItem(db::DataSet& itens, const QString& numeroPedido, QWidget* parent = nullptr);
    QLineEdit* edtCodigoItem() const { return m_item; }
    void btnOKClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::DataSet& m_itens;
    QString m_numero;
    QLineEdit* m_item;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
};

// "Observação Pedido": the order's observation, at most 255 characters typed; OK writes it into
// the header (not posted), Cancel leaves the header as it was.
class TfrmObsPedido : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmObsPedido(db::DataSet& cabecalho, QWidget* parent = nullptr);
    QPlainTextEdit* memo() const { return m_memo; }
    QLabel* contador() const { return m_contador; }
    void cxBtnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualizaContador();
    db::DataSet& m_cabecalho;
    QPlainTextEdit* m_memo;
    QLabel* m_contador;
};

} // namespace quintor
