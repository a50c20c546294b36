#pragma once

namespace sarvel {

class TFComplemento;

// Fills the closing screen's calls (chamadasFechamento()) with this unit's dialogs and routines:
// the payment complement (the one instance given), the transport dialog, the credit check, the
// romaneio's print (through moduloRomaneio(), or a notice while the report module is not there)
// and the freight table's minimum.
void ligaChamadasFechamento(TFComplemento& complemento);

} // namespace sarvel
