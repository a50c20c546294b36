/*
 * Classifies an order as held by the head office or still the representative's to send, comparing
 * trimmed strings case-sensitively.
 */
#include "quintor/orders/SituacaoEnvio.h"

namespace quintor {

bool PedidoNaMatriz(const QString& situacao)
{
    const QString s = situacao.trimmed();
    return s == QLatin1String("IMPORTADO") || s == QLatin1String("FATURADO");
}

bool PedidoDoRepresentanteAEnviar(const QString& situacao, const QString& representanteDoPedido, const QString& representante)
{
    return !PedidoNaMatriz(situacao) && representanteDoPedido.trimmed() == representante.trimmed();
}

} // namespace quintor
