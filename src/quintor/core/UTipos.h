#pragma once

namespace quintor {

// The operation asked of the record-lock gateway (TDM_Cupom::LockRecordII).
enum class TTipoNaveg { tnEditar, tnSalvar, tnDeletar, tnCancelar };

// The kind of operation of an order, taken from the words of its destination's description.
enum class TTipoDestinacao { tdVenda, tdTroca, tdDevolucao, tdOrcamento, tdConsignado };

} // namespace quintor
