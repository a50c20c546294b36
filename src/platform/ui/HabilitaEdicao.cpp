#include "platform/ui/HabilitaEdicao.h"

#include "platform/ui/DBNavigator.h"
#include "platform/ui/FieldEditor.h"

#include <QPushButton>
#include <QWidget>

namespace ui {

void HabilitaEdicao(QWidget* form, bool habilita)
{
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (auto* editor = dynamic_cast<FieldEditor*>(child)) {
            editor->setEditorReadOnly(!habilita);
        } else if (auto* navigator = qobject_cast<DBNavigator*>(child)) {
            navigator->setEnabled(!habilita);
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            if (qobject_cast<DBNavigator*>(button->parentWidget()) == nullptr) {
                button->setEnabled(habilita);
            }
        }
    }
}

} // namespace ui
