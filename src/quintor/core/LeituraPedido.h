#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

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

// Every stored row of one order (header, lots, lot notes, instalments, lines), as the mark of an
// alteration keeps it from before the alteration.
struct DetalhesPedido
{
    QString numero;
    std::vector<std::pair<QString, QVariantMap>> linhas;   // (table, row)
};

// The copy of an order as the mark keeps it, and back (nullopt for bytes that are not a copy).
QByteArray CopiaEmBytes(const DetalhesPedido& copia);
std::optional<DetalhesPedido> CopiaDeBytes(const QByteArray& bytes);

// How a reader that shows or counts orders (the credit query, the sales report, the print of an
// order) takes the order `numero`; asked as PodeLerPedido, inside the transaction that reads.
// - Legivel: the stored rows are the finished order. Also a header another station holds with
//   no entry under way (another reader, a short write): nobody can begin an alteration while it
//   is held; and an order whose mark says it was stored finished (GRAVADO "S").
// - EmEdicao with `antes`: an alteration under way (or left by a program that died); `antes`
//   holds the order as it was before it, the order the alteration goes back to if abandoned.
// - EmEdicao without `antes`: a new order still being entered (or its copy unreadable): not an
//   order yet, the reader leaves it out and says so.
// - Inexistente: gone.
struct PedidoParaMostrar
{
    LeituraPedido estado = LeituraPedido::Inexistente;
    std::optional<DetalhesPedido> antes;
};
PedidoParaMostrar PedidoComoGravado(db::FbConnection& conexao, const QString& numero);

// The same asked in a transaction of its own, for a reader that then reads the order through the
// data module's tables (the print of one order): answered for that moment.
LeituraPedido PodeMostrarPedidoAgora(db::FbConnection& conexao, const QString& numero);

// The rows of `tabela` in a copy.
std::vector<QVariantMap> LinhasDaCopia(const DetalhesPedido& copia, const QString& tabela);

// The text that names why an order cannot be read ("em digitação ou alteração", "não existe
// mais"); empty for Legivel.
QString MotivoLeitura(LeituraPedido estado);

// Why a number cannot go into the order file's fixed fields: a negative value, or (floats and
// exact decimals, rounded to the cent) one above 99999999.99; empty when it fits or is null. The
// order file's writer and the finishing checks of an order both ask this.
QString MotivoValorForaDoArquivo(db::FieldType tipo, const QVariant& valor);

} // namespace quintor
