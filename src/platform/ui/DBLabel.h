#pragma once

#include "platform/ui/DataEditor.h"

#include <QLabel>

namespace ui {

// Shows a field of the current row (display only), formatted by the field's display format.
class DBLabel : public QLabel, public DataEditor
{
    Q_OBJECT
public:
    explicit DBLabel(QWidget* parent = nullptr);

protected:
    void showValue() override;
    void applyReadOnly(bool) override {}
};

} // namespace ui
