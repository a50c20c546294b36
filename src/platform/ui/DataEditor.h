#pragma once

#include "platform/ui/DataLink.h"
#include "platform/ui/FieldEditor.h"

namespace ui {

// What every data-aware editor shares: its data link, and the read-only rule. An editor accepts
// input only while its data set is in edit or insert state, its field is writable, and the form
// has not switched editing off (setEditorReadOnly / HabilitaEdicao).
//
// Heirs implement showValue() (display the field of the current row) and applyReadOnly().
class DataEditor : public FieldEditor
{
public:
    DataEditor();
    ~DataEditor() override = default;

    void setDataField(db::DataSet* dataSet, const QString& fieldName) { m_link.bind(dataSet, fieldName); }
    db::DataSet* dataSet() const { return m_link.dataSet(); }
    QString dataFieldName() const { return m_link.fieldName(); }
    DataLink& link() { return m_link; }

    db::Field* boundField() const override { return m_link.field(); }
    void setEditorReadOnly(bool readOnly) override;
    bool isEditorReadOnly() const override { return m_readOnly; }
    // True when typing is possible right now.
    bool acceptsInput() const { return !m_readOnly && m_link.canWrite(); }
    // Writes a pending change to the field (forms call it before posting); true when nothing
    // was pending or the write succeeded.
    virtual bool updateRecord() { return true; }

protected:
    virtual void showValue() = 0;
    virtual void applyReadOnly(bool readOnly) = 0;
    void refreshState() { applyReadOnly(!acceptsInput()); }

    DataLink m_link;

private:
    bool m_readOnly = false;
};

// Writes the pending change of every data-aware editor inside `form`; false when one failed.
bool updateRecord(QWidget* form);

} // namespace ui
