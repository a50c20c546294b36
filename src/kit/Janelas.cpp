/*
 * Keeps the main window's task bar and the named start-up forms in guarded pointers, so a window
 * that is gone reads as null.
 */
#include "kit/Janelas.h"

#include "kit/UBarraBotoes.h"
#include "platform/ui/WaitCursor.h"

#include <QHash>

namespace kit {

namespace {

QPointer<TBarraBotoes>& barraRegistrada()
{
    static QPointer<TBarraBotoes> barra;
    return barra;
}

QHash<QString, QPointer<QWidget>>& registro()
{
    static QHash<QString, QPointer<QWidget>> janelas;
    return janelas;
}

} // namespace

void defineBarraBotoes(TBarraBotoes* barra)
{
    barraRegistrada() = barra;
}

TBarraBotoes* barraBotoes()
{
    return barraRegistrada().data();
}

void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex)
{
    if (TBarraBotoes* barra = barraBotoes()) {
        barra->AbreFormMDI(form, cria, imageIndex);
        return;
    }
    ui::WaitCursor ampulheta;
    // The form is null on the first call and after it has closed, since WA_DeleteOnClose frees it
    // and the guarded pointer clears; a new form is then created.
    if (!form) {
        form = cria();
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void registraJanela(const QString& nome, QWidget* janela)
{
    if (janela == nullptr) {
        registro().remove(nome);
        return;
    }
    // A second form under the same name replaces the first.
    registro().insert(nome, janela);
}

QWidget* janela(const QString& nome)
{
    return registro().value(nome).data();
}

void limpaJanelas()
{
    registro().clear();
}

} // namespace kit
