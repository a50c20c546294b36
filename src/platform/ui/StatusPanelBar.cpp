/*
 * A status bar whose panels sit in m_panels by index, each either a QLabel for text or a caller's
 * widget. The index guards turn the text and pixmap calls into no-ops on widget panels and bad
 * indexes. dicaCampo builds a hint from the focused control's nearest FieldEditor or button
 * ancestor. mostraDicaCampo writes it into panel 0 of the window's last StatusPanelBar, and
 * trackFocusHints calls it on the application's focus changes.
 */
#include "platform/ui/StatusPanelBar.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>

namespace ui {

StatusPanelBar::StatusPanelBar(QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral(
        "ui--StatusPanelBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e4eefb, stop:1 #c9dcf3);"
        " border-top: 1px solid #9ab6dc; }"
        "ui--StatusPanelBar QLabel { color: #15325c; padding: 0 6px; border-right: 1px solid #a9c0e0; }"
        "ui--StatusPanelBar::item { border: none; }"));
}

int StatusPanelBar::addPanel(int width, Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setAlignment(alignment);
    // A fixed width gets stretch 0; a width of 0 or less gets stretch 1 and fills the remaining
    // room.
    if (width > 0) {
        label->setFixedWidth(width);
        addWidget(label, 0);
    } else {
        addWidget(label, 1);
    }
    m_panels.append(Panel{label, label});
    return int(m_panels.size()) - 1;
}

int StatusPanelBar::addWidgetPanel(QWidget* widget)
{
    addWidget(widget, 0);
    // label stays null, so the text and pixmap calls skip this panel.
    m_panels.append(Panel{nullptr, widget});
    return int(m_panels.size()) - 1;
}

void StatusPanelBar::setPanelText(int index, const QString& text)
{
    if (index < 0 || index >= m_panels.size() || m_panels[index].label == nullptr) {
        return;
    }
    m_panels[index].label->setText(text);
}

QString StatusPanelBar::panelText(int index) const
{
    if (index < 0 || index >= m_panels.size() || m_panels[index].label == nullptr) {
        return QString();
    }
    return m_panels[index].label->text();
}

void StatusPanelBar::setPanelPixmap(int index, const QPixmap& pixmap)
{
    if (index < 0 || index >= m_panels.size() || m_panels[index].label == nullptr) {
        return;
    }
    QLabel* label = m_panels[index].label;
    if (pixmap.isNull()) {
        label->setPixmap(QPixmap());
        return;
    }
    // Images are only scaled down, to at least 16 px: with a 20 px label hint, a 48 px image
    // shrinks to 20, while a 12 px one is shown as it is.
    const int altura = qMax(16, label->sizeHint().height());
    label->setPixmap(pixmap.height() > altura ? pixmap.scaledToHeight(altura, Qt::SmoothTransformation) : pixmap);
}

QPixmap StatusPanelBar::panelPixmap(int index) const
{
    if (index < 0 || index >= m_panels.size() || m_panels[index].label == nullptr) {
        return QPixmap();
    }
    return m_panels[index].label->pixmap();
}

void StatusPanelBar::trackFocusHints(QWidget* form)
{
    // The QPointer lets the lambda skip focus changes once the form is gone; the connection lasts
    // as long as this bar.
    QPointer<QWidget> watched(form);
    connect(qApp, &QApplication::focusChanged, this, [watched](QWidget*, QWidget* now) {
        if (watched && now != nullptr && (watched == now || watched->isAncestorOf(now))) {
            mostraDicaCampo(now);
        }
    });
}

QString dicaCampo(QWidget* control)
{
    // The focus often sits on the line edit inside an editor: the editor is one of its parents.
    for (QWidget* widget = control; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        // The first FieldEditor or button met on the way up answers; the search stops at the
        // window.
        if (auto* editor = dynamic_cast<FieldEditor*>(widget)) {
            db::Field* field = editor->boundField();
            // Check boxes, radio groups and memos had no hint in the original.
            if (field == nullptr || widget->property("semDica").toBool()) {
                return QString();
            }
            return QStringLiteral("  Informe ") + field->displayLabel();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) {
                return QString();
            }
            // "&Save" gives "  Confirma Save"; remove works on a copy, so the button's own text is
            // unchanged.
            return QStringLiteral("  Confirma ") + QString(button->text()).remove(QLatin1Char('&'));
        }
    }
    return QString();
}

void mostraDicaCampo(QWidget* control)
{
    if (control == nullptr) {
        return;
    }
    const QString hint = dicaCampo(control);
    if (hint.isEmpty()) {
        return;
    }
    // When a window holds several bars, the last one found is used; if its panel 0 is a widget
    // panel, the text is dropped.
    const auto bars = control->window()->findChildren<StatusPanelBar*>();
    if (bars.isEmpty()) {
        return;
    }
    bars.last()->setPanelText(0, hint);
}

} // namespace ui
