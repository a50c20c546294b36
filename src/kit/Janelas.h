#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace kit {

class TBarraBotoes;

// The windows of a program's upper layers that its lower layers reach: the main window's task bar
// (through which every child window opens) and the long-lived forms that the start-up creates
// under the splash. The application layer fills it at start; the core, the sale and the order
// screens only read it, so that no lower unit includes a window of a layer above it.
//
// Ownership: nothing here owns a window. Each entry is a guarded pointer that reads null once its
// window is gone; the main window also withdraws its bar when it is destroyed.
//
// Notes:
// - Tests that build a main window get its bar registered as the program does; one without a main
//   window opens child windows as windows of their own (AbreFormMDI).

// The main window's task bar, or null. The main window registers it when created.
void defineBarraBotoes(TBarraBotoes* barra);
TBarraBotoes* barraBotoes();

// Brings the child window held by `form` forward, or creates it with `cria`, shows it as a child of
// the main window and gives it its task-bar button with picture `imageIndex` (hourglass meanwhile).
// Without a main window the form is shown as a window of its own, freed when it closes.
void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex);

// A long-lived form of the start-up under a name (its class name, e.g. "TFTotalizaCupom"); a null
// window withdraws the name.
void registraJanela(const QString& nome, QWidget* janela);
// The registered form, or null when none is registered under the name or it is gone.
QWidget* janela(const QString& nome);
template <class TForm> TForm* janela(const QString& nome)
{
    return qobject_cast<TForm*>(janela(nome));
}
// Withdraws every registered form (the end of a run, a test's clean start).
void limpaJanelas();

} // namespace kit
