#pragma once

#include "platform/ui/DataEditor.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

class QStandardItemModel;

namespace ui {

// A data-aware lookup combo: the list comes from another data set (the list source); each item
// stands for one of its rows and shows one or several display columns; the bound field holds the
// row's key value. Typing letters on the closed or open combo jumps to the first item whose first
// display column begins with them (incremental search). Choosing writes the key at once.
//
// The list is read when the list source is set and again with reloadList(), through the data
// set's row reader (the list source does not move).
class DBLookupComboBox : public QComboBox, public DataEditor, public DropDownEditor
{
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    // keyField and listFields (";"-separated) are fields of listSource.
    void setListSource(db::DataSet* listSource, const QString& keyField, const QString& listFields);
    void reloadList();
    // A chosen key goes to this handler instead of the bound field (the owner decides whether and
    // how it is written); the combo then shows the field's value again, so a refused choice
    // returns to the old item.
    void setChoiceHandler(std::function<void(const QVariant& key)> handler) { m_choiceHandler = std::move(handler); }
    // The key of the item shown, or an invalid value.
    QVariant keyValue() const;
    bool isListOpen() const override;
    void showPopup() override;

protected:
    void showValue() override;
    void applyReadOnly(bool readOnly) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::DataSet* m_listSource = nullptr;
    QString m_keyField;
    QStringList m_listFields;
    QStandardItemModel* m_model;
    bool m_showing = false;
    std::function<void(const QVariant&)> m_choiceHandler;
};

} // namespace ui
