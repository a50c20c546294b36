#pragma once

namespace quintor {

// The operation asked of the record-lock gateway (TDM_Cupom::LockRecordII).
enum class TTipoNaveg { tnEditar, tnSalvar, tnDeletar, tnCancelar };

// The kind of operation of an order, taken from the words of its destination's description.
// The state of the order screen: no order open, a new order under entry, an existing order
// under alteration, an existing order shown read-only.
enum class TStatusBotoes : unsigned char { tInicial, tNovaVenda, tAlterar, tPedidoLocalizado };

enum class TTipoDestinacao { tdVenda, tdTroca, tdDevolucao, tdOrcamento, tdConsignado };

} // namespace quintor
