#pragma once

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>

namespace db {
class DataSet;
}

namespace sarvel {

// Who pays whom in the instalments of a sale (FATURAV) or of its registered note (NOTAV).
//
// A counter sale's instalments are what the client pays the firm. An operation that moves goods
// in ("Tipo Movimento Estoque" "E": a purchase at the counter) or an exchange whose returned goods
// exceed the new ones ("Valor DebitoCredito" above 0: the firm owes the client) turns them round:
// they are the firm's payments to the client (cash paid out, or payable titles).
//
// Every reader of the instalments asks this routine: the registration's postings (cash receipt or
// payment, receivable or payable titles), the received-cheques register, the credit-limit check
// and the till's sales of the day.
enum class TSentidoParcelas { ClientePaga, FirmaPaga };

TSentidoParcelas SentidoParcelas(const QString& tipoMovimentoEstoque, text::Currency valorDebitoCredito);
// Of the header row current in `cabecalho` (FATURAC or NOTAC): its "Tipo Movimento Estoque" and
// "Valor DebitoCredito".
TSentidoParcelas SentidoParcelas(const db::DataSet& cabecalho);

// An instalment of the firm paid out on the spot, as the registration posts it to the cash book:
// due on or before the emission day and in neither "NP" nor "CD" (those become payable titles).
bool PagamentoNoAto(const QString& forma, const QDate& data, const QDate& emissao);

// A cheque the client hands over, to be registered among the received cheques: an instalment in
// "CH" or "CP" carrying a cheque number, on a note whose instalments the client pays. A cheque of
// the firm's (a credit paid by cheque) is the firm's payment, not a cheque received.
bool ChequeRecebido(TSentidoParcelas sentido, const QString& forma, const QString& numeroCheque);

} // namespace sarvel
