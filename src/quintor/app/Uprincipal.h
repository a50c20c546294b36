#pragma once

#include "platform/ui/MainWindowShell.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace ui { class ActionList; }
namespace kit { class TBarraBotoes; }

namespace quintor {

// Quintor's main window: the ribbon of actions ("Cadastros", "Movimentações", "Consultas",
// "Configurações", "Janelas"), the MDI area, the task bar of child windows and the status panels
// (version, user, company).
//
// Whenever the window becomes active (the first time right after start-up) and the exchange mode
// is the synchronised folder ("D"), it reads the confirmation files "LOG*.txt" of [DADOS] DropBox
// and marks the confirmed orders "IMPORTADO" (ProcessaConfirmacoes); the box "Pedidos com
// importação confirmada:" lists them whenever files were read, also with an empty list (an empty
// file is confirmed and deleted), except that a file kept for a later activation is told about
// only once while it stays the same (every box re-activates the window). A waiting data package ("PCTSN*.arj") is announced and the
// automatic importer (TfrmImpDadosD) shown, but only while no child window is open (the import
// replaces tables those windows edit; the next activation without any does it), and once per
// package: it comes back only for a package not met before (another file, or the same name with new
// content), so that a package that failed, and the boxes, which re-activate the window, never keep
// it busy. Without an exchange mode ("D" or "N") the mode dialog is shown first, once per session.
// The check never runs inside itself. "Importar dados" is refused while any child window is open;
// otherwise it shows the importer of the mode.
//
// "Titulo Horizontal" stacks the open child windows one above the other, each as wide as the area;
// "Titulo Vertical" sets them side by side, each as high as the area (LadrilhoJanelas).
class TfrmPrincipal : public ui::MainWindowShell
{
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    ui::ActionList* acoes() const { return m_acoes; }
    kit::TBarraBotoes* barraBotoes() const { return m_barra.get(); }
    // The activation's work: confirmations and pending packages.
    void FormActivate();
    // Brings `form` forward when it is open; otherwise creates it (`cria`), stores it in `form`,
    // shows it as a child window and adds its task-bar button with picture `indiceImagem`. The
    // form's window frees it when closed (`form` then reads null); the form takes its button off
    // the bar as it closes (barraBotoes()->DelButton(this)).
    void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int indiceImagem);
    // True (after the warning "Feche o <caption> antes de continuar !") while the importer's
    // child window "frmImportaDados" is open: no other window opens meanwhile.
    bool importadorAberto();
    // Tiles the open, not minimised child windows: horizontal stacks them, vertical sets them side by
    // side.
    void LadrilhaJanelas(Qt::Orientation direcao);

    // The places of `quantas` windows tiled in `area`: Qt::Horizontal gives strips one above the
    // other, each the area's width; Qt::Vertical strips side by side, each the area's height. The
    // strips split the area evenly, the last one taking what the division leaves over.
    static QList<QRect> LadrilhoJanelas(const QRect& area, int quantas, Qt::Orientation direcao);

    // Panels of the status bar: the logo, the version, the user's picture, the user, the company.
    static constexpr int PainelLogo = 0;
    static constexpr int PainelUsuario = 2;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void naoDisponivel(const QString& janela);
    void actVendaExecute();
    void actEnviarPedidoExecute();
    // The credit query's "Venda": the order screen, and a new order for `codigo` when confirmed.
    void abreVendaCliente(const QString& codigo);
    // The refusals of "Venda" (the importer, "Enviar Pedido" or the customer registration open),
    // with their message: every way to the order screen asks it.
    bool vendaRecusada();
    void fechaMolduraJunto(QWidget* form);
    QPointer<QWidget> m_frmPedidoG;
    QPointer<QWidget> m_frmEnviaPedido;
    QPointer<QWidget> m_frmVendasRepresen;
    QPointer<QWidget> m_frmClientes;
    QPointer<QWidget> m_frmCidades;
    QPointer<QWidget> m_frmConsultaClientes;
    QPointer<QWidget> m_frmConsultaProdutos;
    QPointer<QWidget> m_frmParametros;

    ui::ActionList* m_acoes;
    QMenu* m_popup;
    std::unique_ptr<kit::TBarraBotoes> m_barra;
    // The packages already announced (name, size and time of the file).
    QSet<QString> m_pacotesAvisados;
    // The confirmation files kept for a later activation already told about (the same key).
    QSet<QString> m_confirmacoesAvisadas;
    // The failures to put back an interrupted order last told at an activation.
    QStringList m_recuperacaoAvisada;
    bool m_ativando = false;
    bool m_sincPerguntada = false;
    bool m_mostrado = false;
};

} // namespace quintor
