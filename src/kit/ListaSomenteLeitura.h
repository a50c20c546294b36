#pragma once

class QAbstractItemView;

namespace kit {

// Makes `lista` a list the user only reads (rows to look at or choose from): no cell is edited,
// the arrows move within it, and Tab / Shift+Tab leave it for the window's next or previous field,
// as do Ctrl+Tab / Ctrl+Shift+Tab (a view keeps those for its cells otherwise). Every read-only
// list of both programs goes through here.
void ListaSomenteLeitura(QAbstractItemView* lista);

} // namespace kit
