#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace db { class MemTable; }
namespace kit { class TValida; }
namespace ui { class ActionList; }

namespace quintor {

// "Enviar Pedido": the orders of a period, ticked for sending, the order file for the head
// office with its summary PDF, and the sending.
//
// Page "Arquivo de Envio": status, period (the orders' inclusion date), customer; "&Pesquisar"
// lists the finished orders with lines (every row ticked again; Space ticks and unticks the
// current row): it first puts back what a program that died left half entered or altered
// (RecuperaPedidosInterrompidos), and leaves out an order still being entered or altered, one
// never totalled (no stored total) and one whose stored merchandise is not the sum of its lines. A
// tick lives in the list only. "&Gerar Arquivo" (Alt+G): each ticked order read again as it is stored now; one under entry or
// alteration, gone meanwhile, or with a value the file cannot carry is left out and named, and the
// others make the order file (GravaArquivoPedidos) and the summary PDF (RM_0032 over the orders
// written, as read in the file's transaction); in the normal exchange
// mode both are packed into a zip of the same name in "Enviar" and removed, in the synchronised
// mode ("D") both are written into [DADOS] DropBox. Any failure leaves no file of this generation
// and is shown. Then "Enviar E-Mail com o arquivo do Pedido?": yes opens the mail window with the
// file made (the zip; the order file in the synchronised mode), addressed to the head office
// ("Para" and "CC" of the page "Enviar", kept in [EMAIL] Destinatario and CC).
//
// "Enviar Email": the PDF of the current order (GeraPdfPedidoAtual) attached to the mail window.
//
// "Enviar Pedido p/ Cliente": the PDF of the current order (GeraPdfPedido) handed to the desktop's
// mail client with the customer's address; an empty "Assunto" is marked ("Informe o assunto !")
// and nothing starts.
class TfrmEnviaPedido : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEnviaPedido(QWidget* parent = nullptr);
    ~TfrmEnviaPedido() override;

    ui::ActionList* acoes() const { return m_acoes; }
    QComboBox* cxcbSituacaoPedido() const { return m_situacao; }
    QDateEdit* cxedtDataIni() const { return m_dataIni; }
    QDateEdit* cxedtDataFim() const { return m_dataFim; }
    QLineEdit* cxSlct_Clientes() const { return m_cliente; }
    QTableWidget* gdPedidoC() const { return m_grade; }
    QLineEdit* cxedtDestinatario() const { return m_para; }
    QLineEdit* cxedtCC() const { return m_cc; }
    QLineEdit* cxedtAssunto() const { return m_assunto; }
    QPlainTextEdit* cxMmCorpo() const { return m_corpo; }
    QListWidget* anexos() const { return m_anexos; }
    QTabWidget* paginas() const { return m_paginas; }
    db::MemTable* lista() const { return m_lista.get(); }
    kit::TValida* FValida() const { return m_valida.get(); }

    void Pesquisar();
    // Ticks or unticks a row of the list (0-based).
    void marca(int linha, bool marcado);
    QStringList pedidosMarcados() const;

    // "&Gerar Arquivo": answers the file made (the zip in normal mode, the order file in the
    // synchronised mode), empty when nothing was made.
    QString GeraArquivo(bool ofereceEmail = true);
    // "Enviar Email": the PDF of the current order (GeraPdfPedidoAtual), then the e-mail offer with it.
    void EnviarEmail();
    // The PDF of the list's current order (the current row when ticked, else the first ticked
    // one): the company's order template (PegaScriptImpressao) through the order print module,
    // VEN_PEDIDOC restricted to the order, the grade titles of its lines, the variables
    // pDATA_INICIO, pDATA_FIM and P_FATURA (removed afterwards); written whole as
    // "PEDIDO" + representative + "." + ddMMyy.hhmmss + ".pdf" in "Enviar" (synchronised mode: the
    // [DADOS] DropBox folder). Answers the path, empty after its message ("Sem registros !", no
    // parameter row, a template that fails). The order tables are left as they were found.
    QString GeraPdfPedidoAtual();
    // The company's order template from VEN_P_QUIWIN (SCRIPT_IMPRESSAOG when the company uses
    // grades): empty after "Empresa não cadastrada em P_QuiWin !" or an invalid name.
    static QString PegaScriptImpressao(const QString& empresa);
    void EnviaPedidoCli();
    bool EnviaEmailMapi();
    // The e-mail offer: the values handed to the mail window, then the window.
    void OfereceEmail(const QString& anexo, bool apagaAnexo);

    const QString& FArquivoTXT() const { return m_arquivoTXT; }
    // The ticked orders the last generation left out, each with why.
    const QStringList& pedidosDeixados() const { return m_deixados; }
    const QString& FArquivoPDF() const { return m_arquivoPDF; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pastaDestino(QString& pasta);
    void atualizaGrade();
    void atualizaAcoes();
    void clienteSaiu();
    void Anexar();

    ui::ActionList* m_acoes;
    QTabWidget* m_paginas;
    QComboBox* m_situacao;
    QDateEdit* m_dataIni;
    QDateEdit* m_dataFim;
    QLineEdit* m_cliente;
    QComboBox* m_clienteLookup;
    QPushButton* m_pesquisar;
    QTableWidget* m_grade;
    QProgressBar* m_progresso;
    QListWidget* m_anexos;
    QLineEdit* m_para;
    QLineEdit* m_cc;
    QLineEdit* m_assunto;
    QPlainTextEdit* m_corpo;
    std::unique_ptr<kit::TValida> m_valida;
    std::unique_ptr<db::MemTable> m_lista;
    QString m_arquivoTXT;
    QString m_arquivoPDF;
    QStringList m_deixados;
    bool m_mostrado = false;
    bool m_preenchendo = false;
};

} // namespace quintor
