#include "platform/ui/DataLink.h"

#include "platform/ui/ErrorReporter.h"

namespace ui {

DataLink::~DataLink()
{
    if (m_dataSet != nullptr) {
        m_dataSet->removeObserver(this);
    }
}

void DataLink::bind(db::DataSet* dataSet, const QString& fieldName)
{
    if (m_dataSet != nullptr) {
        m_dataSet->removeObserver(this);
    }
    m_dataSet = dataSet;
    m_fieldName = fieldName;
    if (m_dataSet != nullptr) {
        m_dataSet->addObserver(this);
    }
    if (onState) {
        onState();
    }
    if (onRefresh) {
        onRefresh();
    }
}

db::Field* DataLink::field() const
{
    if (m_dataSet == nullptr || m_fieldName.isEmpty()) {
        return nullptr;
    }
    return m_dataSet->findField(m_fieldName);
}

bool DataLink::canWrite() const
{
    db::Field* bound = field();
    return bound != nullptr && editing() && !bound->isReadOnly() && !m_dataSet->isReadOnly()
        && bound->kind() == db::FieldKind::Data;
}

QVariant DataLink::value() const
{
    db::Field* bound = field();
    if (bound == nullptr || !active()) {
        return QVariant();
    }
    return bound->value();
}

bool DataLink::write(const QVariant& newValue)
{
    db::Field* bound = field();
    if (bound == nullptr || !canWrite()) {
        return false;
    }
    m_writing = true;
    bool ok = true;
    try {
        bound->setValue(newValue);
    } catch (const db::DbError& error) {
        mostraErro(error.message());
        ok = false;
    } catch (const std::exception& error) {
        mostraErro(QString::fromUtf8(error.what()));
        ok = false;
    }
    m_writing = false;
    if (onRefresh) {
        onRefresh();
    }
    return ok;
}

void DataLink::dataSetEvent(db::DataSet&, db::DataEvent event, db::Field* changed)
{
    if (event == db::DataEvent::StateChanged && onState) {
        onState();
    }
    if (m_writing) {
        return;
    }
    if (event == db::DataEvent::RecordChanged && changed != nullptr && field() != nullptr && changed != field()) {
        return;
    }
    if (onRefresh) {
        onRefresh();
    }
}

} // namespace ui
