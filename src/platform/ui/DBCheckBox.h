#pragma once

#include "platform/ui/DataEditor.h"

#include <QCheckBox>

namespace ui {

// A data-aware check box over a yes/no text field: checked when the field holds the checked
// value ("S" by default), and clicking writes "S" or "N" at once (edit state only; otherwise the
// click is refused and the box keeps showing the field).
class DBCheckBox : public QCheckBox, public DataEditor
{
    Q_OBJECT
public:
    explicit DBCheckBox(const QString& text = QString(), QWidget* parent = nullptr);

    void setValues(const QString& checked, const QString& unchecked);

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override;
    void nextCheckState() override;

private:
    QString m_checked = QStringLiteral("S");
    QString m_unchecked = QStringLiteral("N");
};

} // namespace ui
