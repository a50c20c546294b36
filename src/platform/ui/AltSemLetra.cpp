#include "platform/ui/AltSemLetra.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace ui {

namespace {

bool recebeTexto(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) != nullptr || qobject_cast<const QAbstractSpinBox*>(o) != nullptr
           || qobject_cast<const QComboBox*>(o) != nullptr || qobject_cast<const QTextEdit*>(o) != nullptr
           || qobject_cast<const QPlainTextEdit*>(o) != nullptr || qobject_cast<const QAbstractItemView*>(o) != nullptr;
}

bool altComTexto(const QKeyEvent& tecla)
{
    const Qt::KeyboardModifiers m = tecla.modifiers();
    if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier))) {
        return false;
    }
    const QString texto = tecla.text();
    return !texto.isEmpty() && texto.at(0).isPrint();
}

// Sits on each control that takes text. It is put there when the control first gets the keyboard,
// so it comes after every filter of the application (the action lists, the key previews): only a
// key that none of them took reaches it.
class SegurarLetra : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && altComTexto(*static_cast<QKeyEvent*>(event))) {
            // Not for the control; its form may still take it.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class AltSemLetra : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && recebeTexto(watched)) {
            segura(watched);
            // The key goes on to the form through the control's parent: a combo or spin box around
            // its line edit would hand it back to the line edit.
            if (QObject* pai = watched->parent(); pai != nullptr && recebeTexto(pai)) {
                segura(pai);
            }
        }
        return false;
    }

    void segura(QObject* controle)
    {
        if (!controle->property(kMarca).toBool()) {
            controle->setProperty(kMarca, true);
            controle->installEventFilter(&m_segurar);
        }
    }

private:
    static constexpr const char* kMarca = "tolmAltSemLetra";
    SegurarLetra m_segurar;
};

} // namespace

void instalaAltSemLetra()
{
    static QPointer<AltSemLetra> instalado;
    if (instalado || qApp == nullptr) {
        return;
    }
    instalado = new AltSemLetra;
    instalado->setParent(qApp);
    qApp->installEventFilter(instalado);
}

} // namespace ui
