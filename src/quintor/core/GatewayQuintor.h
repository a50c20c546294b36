#pragma once

namespace quintor {

// Plugs the data module's record-lock gateway (LockRecordII) and general query (ibcGQuery) into
// the kit's registration and search forms. Without a data module the kit's direct gateway answers.
void RegistraGatewayCadastro();

} // namespace quintor
