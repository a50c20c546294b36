/*
 * Fills a combo box from a list data set and keeps its selection matched to the bound field's key.
 * reloadList() reads each row of the list source through a reader into a standard item model, one
 * item per display column, each item carrying the row's key under a private role. showValue() then
 * selects the row whose key text equals the field's text. While m_showing is set, the activated
 * handler returns at once; a user choice goes to the choice handler when one is set, otherwise it
 * is written through the link, and the combo shows the field again either way.
 */
#include "platform/ui/DBLookupComboBox.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldText.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace ui {

namespace {
// The role that holds the list row's key. It is set on every item of a row, so column 0 can be
// read back by keyValue() and showValue().
constexpr int kKeyRole = Qt::UserRole + 1;
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    // A table popup shows several display columns side by side, with the headers hidden and the
    // columns sized to their contents.
    auto* table = new QTableView(this);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(20);
    setView(table);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_showing) {
            return;
        }
        // When the editor takes no input, the choice is undone by showing the field's item again.
        if (!acceptsInput()) {
            showValue();
            return;
        }
        if (m_choiceHandler) {
            m_choiceHandler(keyValue());
        } else {
            m_link.write(keyValue());
        }
        // Showing the field again means a choice the handler refused, or a write that failed,
        // falls back to the field's current item.
        showValue();
    });
    refreshState();
}

void DBLookupComboBox::setListSource(db::DataSet* listSource, const QString& keyField, const QString& listFields)
{
    m_listSource = listSource;
    m_keyField = keyField;
    // Empty parts are skipped, so "Name;;Code" gives two names. A name the source does not know is
    // dropped when the list is read.
    m_listFields = listFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    reloadList();
}

void DBLookupComboBox::reloadList()
{
    // Clearing and refilling the model can move the current index, so m_showing is set while the
    // model changes.
    m_showing = true;
    m_model->clear();
    if (m_listSource != nullptr && m_listSource->isActive()) {
        const db::Field* key = m_listSource->findField(m_keyField);
        QList<db::Field*> shown;
        for (const QString& name : std::as_const(m_listFields)) {
            if (db::Field* field = m_listSource->findField(name)) {
                shown << field;
            }
        }
        // Without the key field no rows are read, and the list stays empty.
        if (key != nullptr) {
            auto reader = m_listSource->openReader();
            while (reader->next()) {
                const QVariantList& values = reader->values();
                QList<QStandardItem*> row;
                for (db::Field* field : std::as_const(shown)) {
                    auto* item = new QStandardItem(fieldDisplayText(*field, values.value(field->index())));
                    item->setData(values.value(key->index()), kKeyRole);
                    row << item;
                }
                // When none of the display fields was found, the key itself is shown as the row's
                // only column.
                if (row.isEmpty()) {
                    auto* item = new QStandardItem(values.value(key->index()).toString());
                    item->setData(values.value(key->index()), kKeyRole);
                    row << item;
                }
                m_model->appendRow(row);
            }
        }
    }
    m_showing = false;
    // clear() lost the selection, so the field's item is looked up again in the new list.
    showValue();
}

QVariant DBLookupComboBox::keyValue() const
{
    const int row = currentIndex();
    // Each row has a column 0, either a display column or the key, so its key can always be read.
    // An index of -1 gives an invalid value.
    return row < 0 ? QVariant() : m_model->item(row, 0)->data(kKeyRole);
}

bool DBLookupComboBox::isListOpen() const
{
    return view() != nullptr && view()->isVisible();
}

void DBLookupComboBox::showPopup()
{
    if (acceptsInput()) {
        QComboBox::showPopup();
    }
}

void DBLookupComboBox::showValue()
{
    db::Field* field = boundField();
    int index = -1;
    // No field, an inactive link or a null value selects no item (index -1).
    if (field != nullptr && m_link.active() && !field->isNull()) {
        const QString wanted = field->asString();
        // Keys are compared as strings, so a key 7 stored as an integer matches a field holding
        // "7". When keys repeat, the first matching row is selected.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->item(row, 0)->data(kKeyRole).toString() == wanted) {
                index = row;
                break;
            }
        }
    }
    m_showing = true;
    setCurrentIndex(index);
    m_showing = false;
}

void DBLookupComboBox::applyReadOnly(bool readOnly)
{
    // Read-only only sets a dynamic property and leaves the combo enabled. Input is held back by
    // the acceptsInput() checks in showPopup(), keyPressEvent() and the activated handler.
    setProperty("readOnly", readOnly);
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab still pass, so focus can leave a combo that takes no input. Other keys are
    // ignored, which passes them on to the parent widget.
    if (!acceptsInput() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace ui
