#pragma once

namespace ui {

// No Alt combination types a letter into a field: Alt with a letter, a digit or a sign is a
// button's or an action's key, never text. Qt's editors otherwise take what no shortcut took as
// text (Alt+O where no "&Ok" answers it writes an "o").
//
// instalaAltSemLetra() installs the rule once for the whole application (later calls do nothing);
// the forms' key handling (action lists, the Enter/Esc navigation) and the programs' start-up
// call it.
//
// Notes:
// - Concerned: line edits, spin and date boxes, combo boxes (also their incremental search), text
//   and memo editors, item views (a grid starting a cell editor, its keyboard search). Alt with
//   an arrow or a function key (Alt+Down opens a list) is left to the control.
// - The key first reaches every action list, mnemonic and key preview as before; only what would
//   reach the control as text is held back, and it goes on to the control's form (whose own key
//   handler may still take it, as an Alt+O handled by the dialog).
// - AltGr (Ctrl+Alt on some keyboards) still types: it is how those keyboards write @ and the like.
void instalaAltSemLetra();

} // namespace ui
