#pragma once

#include "platform/ui/MainWindowShell.h"

#include <QPointer>

#include <functional>

class QMenu;

namespace kit { class TBarraBotoes; }
namespace ui { class ActionList; }

namespace sarvel {

// Sarvel's main window: the "Menu" ribbon with the program's actions (F2..F8), the task bar of
// child windows and the status bar (logo, version, user picture, user, data drive, program folder).
//
// showEvent applies FormShow once: leftover query files deleted, panels and caption filled, the
// gates of the actions applied (F6 only with PastaInventario, F8 only with Controla_Caixa "S",
// F3/F4 disabled for a non-supervisor when the parameters say "N"). Closing closes the child
// windows and writes "* FINALIZADO SARVEL WINDOWS" to the access log.
//
// AbreFormMDI brings an open child forward, or creates it, shows it as a child window and gives
// it its task-bar button; a child removes its button from its own close handler (DelButton).
class TfrmPrincipal : public ui::MainWindowShell
{
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    static TfrmPrincipal* instancia();
    kit::TBarraBotoes* barraBotoes() const { return m_barra; }
    ui::ActionList* actions() const { return m_acoes; }

    void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex);
    void defineTextoDiretorio(const QString& texto);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void actVendaExecute();

private:
    void criaAcoes();
    void aindaNaoDisponivel(const QString& tela);
    void actInventarioExecute();

    ui::ActionList* m_acoes = nullptr;
    kit::TBarraBotoes* m_barra = nullptr;
    QMenu* m_popup = nullptr;
    bool m_mostrado = false;
    QPointer<QWidget> m_credito;
    QPointer<QWidget> m_clientes;
    QPointer<QWidget> m_caixa;
};

} // namespace sarvel
