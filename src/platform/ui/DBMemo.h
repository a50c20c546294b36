#pragma once

#include "platform/ui/DataEditor.h"

#include <QPlainTextEdit>

namespace ui {

// A data-aware multi-line text editor; written on leaving it.
class DBMemo : public QPlainTextEdit, public DataEditor
{
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_modified = false;
    bool m_showing = false;
};

} // namespace ui
