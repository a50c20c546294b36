#pragma once

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

namespace db { class Connection; class FbConnection; }

namespace quintor {

// Whether an order may be read as it is stored now. An order being entered or altered (on this
// station or another) has an entry mark in VEN_PEDIDO_EDICAO and its header held in edit: its
// stored lines are half old, half new, under the old totals. Every reader of the order tables
// that hands an order on (the order file, "Copiar", the confirmations, the PDFs) asks this,
// in the transaction that then reads the order.
enum class LeituraPedido
{
    Legivel,      // finished: no mark, nobody holds its header
    EmEdicao,     // being entered or altered, or left so by a program that died
    Inexistente,  // no such order (deleted meanwhile)
};

// Asked inside a transaction open on `conexao` (db::TransactionGuard): the header is taken
// with a lock of that transaction (NO WAIT), so that no station can begin an alteration until
// the reader's transaction ends; a header another transaction holds answers EmEdicao. Raises
// db::DbError for any other failure, and BadState outside a transaction.
LeituraPedido PodeLerPedido(db::Connection& conexao, const QString& numero);

// The same asked in a transaction of its own, for a reader that reads the order through the data
// module's tables afterwards (the PDF of one order): it is answered for that moment.
LeituraPedido PodeLerPedidoAgora(db::FbConnection& conexao, const QString& numero);

// The text that names why an order cannot be read ("em digitação ou alteração", "não existe
// mais"); empty for Legivel.
QString MotivoLeitura(LeituraPedido estado);

// Why a number cannot go into the order file's fixed fields: a negative value, or (floats and
// exact decimals, rounded to the cent) one above 99999999.99; empty when it fits or is null. The
// order file's writer and the finishing checks of an order both ask this.
QString MotivoValorForaDoArquivo(db::FieldType tipo, const QVariant& valor);

} // namespace quintor
