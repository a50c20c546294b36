#pragma once

#include "platform/ui/DataEditor.h"
#include "platform/ui/NumericKind.h"

#include <QSpinBox>

#include <optional>

namespace ui {

// A data-aware whole-number spin editor; written on leaving it or when the arrows change it.
// It holds a whole number without sign (a count, a number of days) unless setKind says a negative
// is meaningful: a negative, typed or reached by the arrows, is not written; the refusal is said
// (ui::mostraErro), the editor shows the field's value again and updateRecord() answers false.
class DBSpinEdit : public QSpinBox, public DataEditor
{
    Q_OBJECT
public:
    explicit DBSpinEdit(QWidget* parent = nullptr);
    void setKind(NumericKind kind);
    // The most the field takes (what its column or its readers hold): a value above it is refused
    // like a negative, with `texto` said.
    void setMaximo(int maximo, const QString& texto);
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<int> m_maximo;
    QString m_textoMaximo;
    bool m_showing = false;
    bool m_modified = false;
};

} // namespace ui
