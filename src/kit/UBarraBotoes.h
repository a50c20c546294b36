#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QToolBar;
class QWidget;

namespace ui { class MainWindowShell; }

namespace kit {

// The task bar of the main window: one button per open child window, in opening order.
//
// Invariant: the bar holds only these buttons' links, in the order of the lists, so that list
// index i is link i of the bar, button i and form i. Clicking a button brings its form forward;
// pressing it with the right mouse button remembers it (FomularioSelecionadoPopup) and opens the
// main window's popup menu, whose commands act on that form.
//
// Ownership: the main window owns the bar, the popup menu and the images; this object owns its
// lists, and the bar owns the buttons (freed as soon as DelButton removes them).
// Errors: DelButton of a form without a button throws std::runtime_error with an empty message.
//
// The popup menu's commands (restore, minimise, maximise, close) act through ExecutaComando on the
// MDI subwindow of FomularioSelecionadoPopup. A form that is destroyed without DelButton (its
// subwindow freed it) loses its button then, so the lists never hold a dead form.
class TBarraBotoes : public QObject
{
    Q_OBJECT
public:
    enum class ComandoJanela { Restaurar, Minimizar, Maximizar, Fechar };

    TBarraBotoes(ui::MainWindowShell* barManager, QMenu* popupMenu, const QList<QIcon>& imageList, QToolBar* bar,
                 QObject* parent = nullptr);
    ~TBarraBotoes() override;

    void AddButton(QWidget* aForm, int imageIndex);
    void DelButton(QWidget* aForm);
    QWidget* GetForm(QObject* botao) const;
    QWidget* FomularioSelecionadoPopup() const;
    // Runs a popup command on the subwindow of FomularioSelecionadoPopup; false when no button was
    // right-clicked yet, or its form is not a child window of the bar manager.
    bool ExecutaComando(ComandoJanela comando);
    // The main windows' way of opening a child window: brings `form` forward when it is open;
    // otherwise creates it with `cria`, shows it as a child window of the bar manager and adds its
    // button with picture `imageIndex`. The hourglass shows meanwhile.
    void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex);

    QList<QPushButton*> botoes() const;
    QList<QWidget*> formularios() const;
    QList<QAction*> links() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostraForm(QWidget* form);
    void removeIndice(qsizetype indice);

    QPointer<ui::MainWindowShell> m_barManager;
    QPointer<QMenu> m_popupMenu;
    QList<QIcon> m_imageList;
    QPointer<QToolBar> m_bar;
    QPointer<QPushButton> m_objeto;
    QList<QPointer<QPushButton>> m_ltBotoes;
    QList<QPointer<QWidget>> m_ltFormularios;
    QList<QPointer<QAction>> m_links;
};

} // namespace kit
