#include "platform/ui/DataEditor.h"

#include <QWidget>

namespace ui {

DataEditor::DataEditor()
{
    m_link.onRefresh = [this] { showValue(); };
    m_link.onState = [this] { refreshState(); };
}

void DataEditor::setEditorReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    refreshState();
}

bool updateRecord(QWidget* form)
{
    bool ok = true;
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (auto* editor = dynamic_cast<DataEditor*>(child)) {
            ok = editor->updateRecord() && ok;
        }
    }
    return ok;
}

} // namespace ui
