#pragma once

#include "platform/ui/DataEditor.h"

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace ui {

// A data-aware date editor: "dd/mm/aaaa" typed in place, or chosen from a drop-down calendar
// with the catalogue's "Today" and "Clear" buttons. Written on leaving the editor (or on a
// choice from the calendar). A date that does not exist shows the catalogue's "Invalid Date"
// message and the field keeps its value; an empty editor clears the field.
class DBDateEdit : public QWidget, public DataEditor, public DropDownEditor
{
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QDate date() const;
    bool isListOpen() const override;
    void showPopup();
    void hidePopup();
    bool updateRecord() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(const QDate& date);

    QLineEdit* m_edit;
    QToolButton* m_button;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    bool m_modified = false;
};

} // namespace ui
