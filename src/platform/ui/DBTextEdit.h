#pragma once

#include "platform/ui/DataEditor.h"
#include "platform/ui/NumericKind.h"

#include <QLineEdit>

#include <functional>

namespace ui {

// A one-line data-aware text editor. Shows the field's text; what is typed is written to the
// field when the editor loses the focus (or at each change with setWriteOnChange), and only in
// edit or insert state. The length is limited to the field's size (or setMaxLength), and with
// setUpperCase every letter typed becomes a capital.
class DBTextEdit : public QLineEdit, public DataEditor
{
    Q_OBJECT
public:
    explicit DBTextEdit(QWidget* parent = nullptr);

    void setUpperCase(bool upper) { m_upper = upper; }
    bool upperCase() const { return m_upper; }
    void setWriteOnChange(bool onChange) { m_writeOnChange = onChange; }
    // Declares that the entry holds a number of this kind (a count, a number of days): a further
    // place is not taken as it is typed, and a value the kind refuses (a negative) is not written:
    // the refusal is said (ui::mostraErro), the entry shows the field's value again and
    // updateRecord() answers false.
    void setKind(NumericKind kind);
    // A further rule of the entry: the refusal of a typed text (empty to take it), said and
    // handled like a refusal of the kind; the field keeps its value.
    void setRefusal(std::function<QString(const QString&)> refusal) { m_refusal = std::move(refusal); }
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    void edited(const QString& text);

    bool m_upper = false;
    bool m_writeOnChange = false;
    bool m_modified = false;
    std::function<QString(const QString&)> m_refusal;
};

} // namespace ui
