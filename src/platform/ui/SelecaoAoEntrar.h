#pragma once

class QWidget;

namespace ui {

// An editor entered by the keyboard (Tab, Shift+Tab, the Enter/Esc navigation, a mnemonic) or
// focused by the program selects its whole text, so that what is typed next replaces it, as the
// original editors did; a mouse click only places the cursor.
//
// instalaSelecaoAoEntrar() installs the rule once for the whole application (later calls do
// nothing); the forms with keyboard flows and the programs' start-up call it.
//
// Notes:
// - Concerned: line edits, spin and date boxes, the line edit of an editable combo. Editors that
//   an item view opens in a cell are left to the view.
// - Focus that comes back to an editor when its window becomes active again (a message box just
//   closed) selects nothing: the program refocuses with focaSelecionando() where it means to.
void instalaSelecaoAoEntrar();

// Gives the focus to an editor and selects its whole text, also when it had the focus already
// (the password after "Senha Inválida").
void focaSelecionando(QWidget* editor);

} // namespace ui
