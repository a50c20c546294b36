#pragma once

#include "platform/ui/DataEditor.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace ui {

// A data-aware radio group: one button per caption; the field holds the value of the checked
// item (values given with setItems, or the captions themselves). A value that matches no item
// checks none. Choosing an item writes its value at once (edit state only).
class DBRadioGroup : public QGroupBox, public DataEditor
{
    Q_OBJECT
public:
    explicit DBRadioGroup(const QString& title = QString(), QWidget* parent = nullptr);

    void setItems(const QStringList& captions, const QStringList& values = QStringList());
    int itemIndex() const;
    QRadioButton* button(int index) const;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override;

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
    QStringList m_values;
};

} // namespace ui
