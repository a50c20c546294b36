#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace ui {

// Binds a control to one field of a data set, as the data-aware controls of the original did.
//
// The control is told (onRefresh) to show the field again whenever the data set opens or
// closes, moves to another row, re-reads its rows, changes state or a value of the current row
// changes; and (onState) when the state changes. write() stores a value in the field, which runs
// the field's change handlers; it is allowed only while the data set is in edit or insert state
// and the field is not read-only (there is no automatic Edit: forms enter edit state through
// their actions and the record-lock gateway). A failure while writing (a handler that raises) is
// shown through ui::mostraErro and answered false; the value stays assigned, as the field says.
//
// Notes:
// - The data set must outlive the link, or the link be unbound first (bind(nullptr, {})).
// - Field names are matched without regard to case; an unknown name leaves field() null.
class DataLink : public db::DataSetObserver
{
public:
    DataLink() = default;
    ~DataLink() override;
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    std::function<void()> onRefresh;
    std::function<void()> onState;

    void bind(db::DataSet* dataSet, const QString& fieldName);
    db::DataSet* dataSet() const { return m_dataSet; }
    const QString& fieldName() const { return m_fieldName; }
    db::Field* field() const;
    bool active() const { return m_dataSet != nullptr && m_dataSet->isActive(); }
    bool editing() const { return m_dataSet != nullptr && m_dataSet->isEditing(); }
    bool canWrite() const;
    QVariant value() const;
    bool write(const QVariant& value);

    void dataSetEvent(db::DataSet& dataSet, db::DataEvent event, db::Field* field) override;

private:
    db::DataSet* m_dataSet = nullptr;
    QString m_fieldName;
    bool m_writing = false;
};

} // namespace ui
