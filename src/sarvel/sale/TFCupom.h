#pragma once

#include "sarvel/sale/RegrasCupom.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace db {
class Query;
}

namespace ui {
class ActionList;
class DBGrid;
class DBLabel;
class DBLookupComboBox;
class FieldEditor;
class StatusPanelBar;
} // namespace ui

namespace sarvel {

// State of the sale screen.
enum class TStatusBotoes { tInicial, tNovaVenda, tAlterar, tPedidoLocalizado, tVendaLocalizada };

class TFCupom;

// The dialogs of other units that the sale screen opens. Each is a call point filled by the unit
// that builds the dialog (the start-up registers them); an empty one says that the step is not
// available in this version, except the seller and the client, which then take the company's
// default seller and client.
struct ChamadasCupom
{
    // Seller dialog of a new sale: true with the header's seller written.
    std::function<bool(TFCupom&)> checaVendedor;
    // Client dialog of a new sale (and Alt+C): true with the header's client columns written.
    std::function<bool(TFCupom&)> checaCliente;
    // Item dialog over the line in insert or edit (TabelaItens): true for OK.
    std::function<bool(TFCupom&, db::Table& linha, bool itemSelecionado)> dialogoItem;
    // Product query: the chosen item code, empty when closed with cancel.
    std::function<QString(TFCupom&)> consultaProduto;
    // Sales query: the chosen sale's number, empty when none was chosen.
    std::function<QString(TFCupom&)> consultaVenda;
    // Closing screen: true when it closed the sale.
    std::function<bool(TFCupom&)> fechamento;
    // City registration in selection mode: true with the chosen city and UF.
    std::function<bool(TFCupom&, QString& cidade, QString& uf)> escolheCidade;
    // Commission split of the current outgoing line (firms that split by line).
    std::function<void(TFCupom&)> verificarComissoes;
    // Seller password ("Confirma Vendedor") of the given representative: true for OK. Empty: the
    // password dialog of the core.
    std::function<bool(TFCupom&, const QString& representante)> confirmaVendedor;
};
ChamadasCupom& chamadasCupom();

// The line to cancel: shows its number; OK confirms.
// Enter moves to the next control (and presses a button); Esc in the number goes to Cancelar,
// elsewhere back one control; only Cancelar leaves without a line.
class TFCancelarItem : public QDialog
{
    Q_OBJECT
public:
    TFCancelarItem(int item, db::Table& linhas, QWidget* parent = nullptr);
    QLineEdit* edtCodigoItem = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancelar = nullptr;
    // Positions the line table on the typed line; "Item não existe !" keeps the dialog open.
    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::Table& m_linhas;
};

// The counter-sale screen: a child window of the main window, one sale at a time. The screen
// holds the sale's rules (TRegrasCupom), which are the data module's sale screen while it is
// open; it shows their refusals and warnings and keeps the actions to the state.
//
// States (SetStatusBotoes): tInicial (an empty header row in insert), tNovaVenda and
// tPedidoLocalizado (a stored header held in edit, lines stored one by one), tAlterar (a located
// sale held in edit), tVendaLocalizada (a located sale in browse).
//
// Errors: every action catches its own failures and shows them by MSG_Erro; a failed new sale
// undoes everything it stored (lines, stock, order quantities, header).
class TFCupom : public QWidget
{
    Q_OBJECT
public:
    explicit TFCupom(QWidget* parent = nullptr);
    ~TFCupom() override;

    TRegrasCupom& regras() { return *m_regras; }
    TStatusBotoes StatusVenda() const { return m_status; }
    void SetStatusBotoes(TStatusBotoes status);
    ui::ActionList* acoes() const { return m_acoes; }
    QAction* acao(const QString& nome) const;
    QLineEdit* edtCodBarras() const { return cxedtCodBarras; }
    ui::DBGrid* gradeSaida() const { return m_gradeSaida; }
    ui::DBGrid* gradeEntrada() const { return m_gradeEntrada; }

    QString Represen;
    QString codVendedor;
    QString NomeVendedor;
    bool ExportaNFE = false;
    TStatusVendaAval StatusVendaAval = TStatusVendaAval::tsvNormal;
    // The release the client of the sale got in the client dialog (set by its call point): a
    // client released for cash only keeps the cash condition the check wrote.
    TTipoLiberacao LiberacaoCliente = TTipoLiberacao::tlNenhum;
    // The screen's seller list: the company's active sellers.
    db::Query* qryRepresen() const { return m_qryRepresen.get(); }

    // The actions (also reachable through their keys).
    void actNovaVendaExecute();
    void actAbortaVendaExecute();
    void actLocalizarVendaExecute();
    void actAlterarExecute();
    void actVoltarExecute();
    // Prints the located sale's romaneio (the print options dialog chooses where), as the firm's
    // rule on suspended documents allows.
    void actImprimirExecute();
    void actTotalizarExecute();
    void actEditarClienteExecute();
    void actVencimentosExecute();
    void actIncluiItemExecute();
    void actAlterarItemExecute();
    void actExcluiItemExecute();
    void actConsultarTabelaExecute();
    void actPaginaItensExecute();
    void actFaturaPedidoExecute();
    // Refreshes the registers (menu "Atualizar"), only while no sale is open.
    void actAtualizarExecute();
    // Alteration gate: the seller's password at 7328/7315 and the issued-note rule.
    bool CanChangeAndPrint();
    // A destination chosen in the combo: asked, checked against the stock and changed as one write.
    void cxDBcbDestinacaoClick(const QString& codigo);
    ui::DBLookupComboBox* comboDestinacao() const { return cxDBcbDestinacao; }
    QTabWidget* paginasCliente() const { return cxPageControl1; }
    // The screen's status bar (three panels) and a text for one of them.
    ui::StatusPanelBar* statusPanels() const { return m_statusBar; }
    void StatusBar(int painel, const QString& texto);
    // Enter in the bar-code edit.
    void LeCodigoBarras();
    // Whether the screen may close now (asks when a sale is open).
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaTela();
    void criaAcoes();
    QWidget* paginaEndereco(const QString& tipo);
    void escreveCidade(const QString& tipo, const QString& cidade, const QString& uf);
    void act_cidadesExecute(const QString& tipo);
    void btn_CondPgtoClick();
    void act_clientesExecute();
    // The description column of the grid is typed only on a line whose item allows it.
    void DescricaoEditavel(ui::DBGrid& grade);
    void GravaDescricao(db::Table& linhas);
    // Stores the address row being edited (and keeps it in edit); false when it could not.
    bool GravaEndereco();
    void abreTabelas();
    void LimpaVenda();
    void BloqueiaCabecalho(bool bloqueia);
    void AtualizaPaginaItens();
    void IncluiItens(const QString& codigo);
    bool checaCidade();
    bool ConfereCfopVendedor();
    bool confirmaVendedor(const QString& representante);
    // The commission split of the line just added or altered (firms that split by line).
    void VerificarComissoes(bool alteracao);
    // The destination stays as it is once the sale generated a document or bills an open order.
    bool destinacaoTravada() const;
    void travaDestinacao();
    // Applies the client's own payment rule (PEGAR) unless the client was released for cash only.
    void pegaCondicaoCliente();
    void naoDisponivel(const QString& tela);
    void falhaNovaVenda(const QString& mensagem);
    // The open orders dialog for the header's client: the chosen order, empty for none.
    QString escolhePedido(const QString& aviso);

    std::unique_ptr<TRegrasCupom> m_regras;
    std::unique_ptr<db::Query> m_qryRepresen;
    TStatusBotoes m_status = TStatusBotoes::tInicial;
    ui::ActionList* m_acoes = nullptr;
    ui::DBGrid* m_gradeSaida = nullptr;
    ui::DBGrid* m_gradeEntrada = nullptr;
    QStackedWidget* m_paginas = nullptr;
    QLabel* m_lblItens = nullptr;
    QLabel* m_imgItens = nullptr;
    QLineEdit* cxedtCodBarras = nullptr;
    QList<ui::DBLabel*> m_rotulos;
    ui::DBLookupComboBox* cxDBcbDestinacao = nullptr;
    ui::DBLookupComboBox* cxDBcbVendedor = nullptr;
    ui::DBLookupComboBox* cxDBcbTabPreco = nullptr;
    QPushButton* btn_CondPgto = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    ui::StatusPanelBar* m_statusBar = nullptr;
    QList<ui::FieldEditor*> m_editoresCabecalho;
    QList<ui::DBLookupComboBox*> m_combosCidade;
    QList<QPushButton*> m_botoesCabecalho;
    bool m_mostrado = false;
};

// The open sale screen, or null.
extern QPointer<TFCupom> FCupom;

} // namespace sarvel
