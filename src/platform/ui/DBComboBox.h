#pragma once

#include "platform/ui/DataEditor.h"

#include <QComboBox>

namespace ui {

// A data-aware combo box of texts: the field holds the chosen (or, when editable, typed) text.
// Choosing from the list writes at once; typed text is written on leaving.
class DBComboBox : public QComboBox, public DataEditor, public DropDownEditor
{
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    bool isListOpen() const override;
    bool updateRecord() override;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showValue() override;
    void applyReadOnly(bool readOnly) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_showing = false;
    bool m_modified = false;
};

} // namespace ui
