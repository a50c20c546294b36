#include "kit/ListaSomenteLeitura.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace kit {

namespace {

// Turns Ctrl+Tab and Ctrl+Shift+Tab on the list into plain Tab and Shift+Tab, which leave it.
class SaidaPorTab : public QObject
{
public:
    explicit SaidaPorTab(QAbstractItemView* lista) : QObject(lista) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool tab = tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab;
        if (!tab || !(tecla->modifiers() & Qt::ControlModifier)) {
            return false;
        }
        if (evento->type() == QEvent::ShortcutOverride) {
            // The key is the list's, not a shortcut's of the window.
            evento->accept();
            return true;
        }
        const bool volta = tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ShiftModifier);
        QKeyEvent simples(QEvent::KeyPress, volta ? Qt::Key_Backtab : Qt::Key_Tab,
                          volta ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(objeto, &simples);
        return true;
    }
};

} // namespace

void ListaSomenteLeitura(QAbstractItemView* lista)
{
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setTabKeyNavigation(false);
    lista->installEventFilter(new SaidaPorTab(lista));
}

} // namespace kit
