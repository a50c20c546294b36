#pragma once

#include "platform/ui/DataEditor.h"
#include "platform/ui/EditMask.h"

#include <QLineEdit>

namespace ui {

// A data-aware text editor with an edit mask (see EditMask): the positions of the mask take only
// what they allow, the literals stand in place, and the field receives the typed characters with
// or without the literals as the mask says. Written on leaving the editor. Digit positions take
// 0-9 only: an edit that brings another script's digit into one is refused.
class DBMaskEdit : public QLineEdit, public DataEditor
{
    Q_OBJECT
public:
    explicit DBMaskEdit(QWidget* parent = nullptr);

    void setEditMask(const QString& mask);
    const EditMask& editMask() const { return m_mask; }
    // The value the field would receive from what is shown now.
    QString maskedValue() const;
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    EditMask m_mask;
    bool m_modified = false;
};

} // namespace ui
