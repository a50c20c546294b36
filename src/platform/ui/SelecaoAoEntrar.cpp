#include "platform/ui/SelecaoAoEntrar.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace ui {

namespace {

bool dentroDeCelula(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// Selects the whole text of the editor a focus widget stands for; false when it is none.
bool selecionaTudo(QWidget* widget)
{
    if (widget == nullptr || dentroDeCelula(widget)) {
        return false;
    }
    // A composed editor (the date box: line edit and calendar button) stands for its proxy.
    if (QWidget* proxy = widget->focusProxy(); proxy != nullptr && proxy != widget) {
        return selecionaTudo(proxy);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The line edit of a spin box or combo: the box decides.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) {
            spin->selectAll();
        } else {
            edit->selectAll();
        }
        return true;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        spin->selectAll();
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->lineEdit() != nullptr) {
            combo->lineEdit()->selectAll();
            return true;
        }
    }
    return false;
}

class SelecaoAoEntrar : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) {
            return false;
        }
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            selecionaTudo(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void instalaSelecaoAoEntrar()
{
    static QPointer<SelecaoAoEntrar> instalado;
    if (instalado || qApp == nullptr) {
        return;
    }
    instalado = new SelecaoAoEntrar;
    instalado->setParent(qApp);
    qApp->installEventFilter(instalado);
}

void focaSelecionando(QWidget* editor)
{
    if (editor == nullptr) {
        return;
    }
    editor->setFocus(Qt::OtherFocusReason);
    selecionaTudo(editor);
}

} // namespace ui
