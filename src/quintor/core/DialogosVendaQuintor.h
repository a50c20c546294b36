#pragma once

namespace quintor {

// Plugs the order header VEN_PEDIDOC, its instalments VEN_PEDIDOV and the cities and cards
// registers into the kit's shared sale dialogs (client data, card, due dates). The client data
// edits are bound to the order header's own columns.
void RegistraDialogosVenda();

} // namespace quintor
