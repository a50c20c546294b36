#pragma once

namespace sarvel {

// Plugs the sale header FATURAC, its instalments FATURAV, the cities and cards registers and the
// city registration in selection mode into the kit's shared sale dialogs (client data, card,
// due dates).
void RegistraDialogosVenda();

} // namespace sarvel
