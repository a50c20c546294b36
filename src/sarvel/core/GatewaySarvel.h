#pragma once

namespace sarvel {

// Plugs the data module's record-lock gateway (LockRecord) and general query (GQuery) into the
// kit's registration and search forms. Without a data module the kit's direct gateway answers.
void RegistraGatewayCadastro();

} // namespace sarvel
