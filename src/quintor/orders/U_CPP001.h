#pragma once

#include <functional>
#include <memory>

#include "quintor/core/UTipos.h"
#include "quintor/orders/RegrasPedido.h"

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QPushButton;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace db { class Table; }
namespace ui {
class ActionList;
class DBGrid;
class DBLookupComboBox;
class DataLink;
}

namespace quintor {

class EdicaoPedido;

// The order screen "Pedidos": one order at a time on the data module's order tables (header
// ibctbVEN_PedidoC in edit state while an order is entered or altered, its lines posted one by
// one), a vertical bar of actions, the item grid and the bar-code box ("qtd*codigo").
//
// States (SetStatusBotoes, table in AcaoNoEstado): tInicial, tNovaVenda, tAlterar,
// tPedidoLocalizado. Ctrl+Del belongs to two actions: cancelling a line (listed first) while an
// order is edited and deleting the order while it is only shown.
//
// Every handler shows its own failures (TMensagens) and leaves no write transaction open while a
// message is shown. Aborting, closing without finishing and deleting remove the order and all its
// detail rows in one transaction. An order under entry or alteration carries an entry mark
// (EdicaoPedido) until it is stored finished: a program that dies in between leaves the order
// to be put back as it was before F8 (or removed, a new one) by the next start-up or station.
//
// Calls not in this version (they answer "ainda não está disponível"):
// printing (Ctrl+P), the city search of the city check.
class TfrmPedidoG : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPedidoG(QWidget* parent = nullptr);
    ~TfrmPedidoG() override;

    TStatusBotoes StatusVenda() const { return m_status; }
    void SetStatusBotoes(TStatusBotoes estado);
    TTipoDestinacao TipoDestinacao() const { return m_tipoDestinacao; }
    void setTipoDestinacao(TTipoDestinacao tipo) { m_tipoDestinacao = tipo; }
    ui::ActionList* acoes() const { return m_acoes; }
    QLineEdit* cxedtCodBarras() const { return m_codBarras; }

    // Starts a new order for this customer without the customer dialog (as F1, "ABERTO", bar-code
    // box editable).
    void setAgend_Cliente(const QString& codigo);
    // Opens the order with this number (tPedidoLocalizado), or "Of não localizada".
    void setAgend_Numero_da_Of(const QString& numero);

    // Action handlers.
    void actNovaVendaExecute();
    void actAbortaVendaExecute();
    void actLocalizarVendaExecute();
    void actExcluiItemExecute();
    void actAlterarExecute();
    void actVoltarExecute();
    void actExcluirExecute();
    void actAlteraPrecoExecute();
    void actObsPedidoExecute();
    // Ctrl+P: the order on the company's order template (a cancelled or invoiced one after the
    // supervisor's release).
    void actImprimirExecute();
    void actEditarClienteExecute();
    // The change-customer button beside the dates ("Trocar Cliente (Alt+L)"), while an order is
    // entered or altered: the customer check dialog writes every customer column; once the order
    // has lines, a customer whose state the order's CFOP refuses is refused in the dialog
    // (nothing written). The header's "Cliente" itself is read-only.
    // The header's customer city against CAD_CIDADES (skipped for "DIVERSOS"): while the pair is
    // missing, the message and the city search; a city chosen there goes into the header (the
    // customer's register is not changed). False when the search is cancelled.
    bool ChecaCidadeCliente(db::Table& c);
    void cxButton1Click();
    QPushButton* btnTrocaCliente() const { return m_trocaCliente; }
    void actVencimentosExecute();
    void actExportaNFEExecute();
    // Opens the NF-e export (a window of the exchange layer, set by the program at start-up).
    static inline std::function<void(QWidget*)> AbreExportaNFE;
    void actTotalizarExecute();
    void LancaCodigoBarras();
    // Lines through the item dialog (or the size-by-colour grid) and the product query
    // (U_CPP001Itens.cpp).
    void actIncluiItemExecute();
    void IncluiItens(const QString& codigo = QString());
    void actAlterarItemExecute();
    void actConsultarTabelaExecute();

    void FechaPedido();
    void AtualizaValorMercadoria();
    bool ChecaCfopUF();
    bool CanChangeAndPrint();
    // The sales rule may change: the order has no lines (else the refusal is shown).
    bool RegraAlteravel();
    ui::DBGrid* grade() const { return m_grade; }
    void cxOcultarPrecoClick();
    void ckbOcultarGradeClick();
    void cxDBcbTbPrCabPropertiesChange();
    // The close question; true when the window may close.
    bool FormCloseQuery();
    // The number of the order on screen, as it was created or opened (empty without one).
    const QString& numeroPedido() const { return m_numeroPedido; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Table& cab() const;
    db::Table& itens() const;
    void abreTabelas(bool comLotes);
    void fechaTabelas();
    bool localizaPedido(const QString& numero);
    void naoDisponivel(const QString& oque);
    bool temItens() const;
    void atualizaRotulos();
    // Gives the keyboard back to `controle` after a dialog (the bar-code box, else the grid, when it
    // can no longer take it) and the window back to the front.
    void devolveFoco(QWidget* controle);
    void habilitaEdicao(bool habilita);
    bool navegaPaginas(QWidget* foco, bool avanca);
    void novaVenda(const std::optional<QString>& cliente);
    void configuraGrade();
    void cxOcultarPrecoAplica();
    void habilitaRegra();
    void leTodasAsLinhas();

    ui::ActionList* m_acoes;
    ui::DBGrid* m_grade;
    QLineEdit* m_codBarras;
    QLabel* m_resumo;
    QTabWidget* m_paginas = nullptr;
    ui::DBLookupComboBox* m_tabelaPreco = nullptr;
    ui::DBLookupComboBox* m_regra = nullptr;
    QCheckBox* m_ocultarPreco = nullptr;
    QCheckBox* m_ocultarGrade = nullptr;
    QPushButton* m_trocaCliente = nullptr;
    ui::DBLookupComboBox* m_destinacao = nullptr;
    QWidget* m_cartao = nullptr;
    bool m_filtrandoTabelas = false;
    TStatusBotoes m_status = TStatusBotoes::tInicial;
    TTipoDestinacao m_tipoDestinacao = TTipoDestinacao::tdVenda;
    bool m_exportaNFE = false;
    bool m_fechado = false;
    QString m_agendCliente;
    QString m_numeroPedido;
    // The entry mark of the order under entry (F1) or alteration (F8): what the order goes back
    // to when the program dies before F12/F9 store it whole.
    std::unique_ptr<EdicaoPedido> m_edicao;
    // Lets go of the mark: removed when the order was stored finished, else left for the
    // recovery (an order abandoned on another path than the close question).
    void largaEdicao();
    void abandonaNovaVenda();
    // F9 or "Finalizar Alterações ?" at closing: totals recomputed and stored; false (message
    // shown) when refused.
    bool finalizaAlteracao();
    // DataSource1DataChange: Ctrl+Ins follows the lines while a line is being typed.
    std::unique_ptr<ui::DataLink> m_linkItens;
    void DataSource1DataChange();
};

} // namespace quintor
