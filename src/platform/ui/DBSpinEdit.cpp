/*
 * An integer spin box bound to a field. Changes made by showValue() are not counted as edits. A
 * user change marks the editor modified: it is written at once when the box has no focus,
 * otherwise on focus-out. updateRecord() refuses a value that the numeric kind rejects or that is
 * above the maximum, reports it and shows the field's value again.
 */
#include "platform/ui/DBSpinEdit.h"

#include "platform/db/Field.h"
#include "platform/ui/ErrorReporter.h"

namespace ui {

DBSpinEdit::DBSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    // Allows any nine-digit value of either sign, so the real limits come from the numeric kind
    // and setMaximo().
    setRange(-999999999, 999999999);
    markNumeric(this, NumericKind::whole());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!m_showing) {
            m_modified = true;
            // Without focus (an arrow click or the wheel) nothing later would commit the value, so
            // it is written now.
            if (!hasFocus()) {
                updateRecord();
            }
        }
    });
    refreshState();
}

void DBSpinEdit::showValue()
{
    db::Field* field = boundField();
    m_showing = true;
    setValue(field != nullptr && m_link.active() ? field->asInteger() : 0);
    m_showing = false;
    m_modified = false;
}

void DBSpinEdit::setKind(NumericKind kind)
{
    markNumeric(this, kind);
}

void DBSpinEdit::setMaximo(int maximo, const QString& texto)
{
    m_maximo = maximo;
    m_textoMaximo = texto;
}

bool DBSpinEdit::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    QString refused;
    if (const auto kind = numericKind(this)) {
        refused = kind->refusal(double(value()));
    }
    if (refused.isEmpty() && m_maximo && value() > *m_maximo) {
        refused = m_textoMaximo;
    }
    if (!refused.isEmpty()) {
        showValue();
        mostraErro(refused);
        return false;
    }
    return m_link.write(value());
}

void DBSpinEdit::focusOutEvent(QFocusEvent* event)
{
    updateRecord();
    QSpinBox::focusOutEvent(event);
}

} // namespace ui
