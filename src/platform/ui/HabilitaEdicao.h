#pragma once

class QWidget;

namespace ui {

// The form-wide edit switch: every data-aware editor inside `form` accepts input only when
// `habilita` is true (and its data set is in edit state); push buttons are enabled as
// `habilita`, data navigators the other way round.
void HabilitaEdicao(QWidget* form, bool habilita);

} // namespace ui
