#pragma once

#include <QString>

namespace quintor {

// Whether an order is still the representative's to send, or the head office has it.
//
// Nothing marks an order as sent (the same order may go in several order files), so the head
// office's own word is what says it has the order: its confirmation ("IMPORTADO", from the
// confirmation files) or its invoice ("FATURADO", which only the head office gives). Every other
// order of the logged representative ("ABERTO" as taken; "CANCELADO" or "SUSPENSO" as the
// representative may set it on the order screen; no status) may never have reached the head
// office: it is his to send, and only he removes it. Orders of another representative belong to
// the head office's copy.
// Statuses and codes are compared without the blanks around them.
bool PedidoNaMatriz(const QString& situacao);
bool PedidoDoRepresentanteAEnviar(const QString& situacao, const QString& representanteDoPedido, const QString& representante);

} // namespace quintor
