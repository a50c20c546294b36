/*
 * Decides which way a sale's instalments run and classifies single instalments. The two-argument
 * rule is the core, the data-set overload only reads its two inputs from the current header row,
 * and both predicates take the direction or an instalment's form, dates and cheque number.
 */
#include "sarvel/core/SentidoParcelas.h"

#include "platform/db/DataSet.h"

using namespace Qt::StringLiterals;

namespace sarvel {

TSentidoParcelas SentidoParcelas(const QString& tipoMovimentoEstoque, text::Currency valorDebitoCredito)
{
    // Either condition alone turns the direction. "E" wins even when the value is zero or
    // negative, and a value of exactly zero (the default Currency) keeps ClientePaga.
    if (tipoMovimentoEstoque == u"E"_s || valorDebitoCredito > text::Currency()) {
        return TSentidoParcelas::FirmaPaga;
    }
    return TSentidoParcelas::ClientePaga;
}

TSentidoParcelas SentidoParcelas(const db::DataSet& cabecalho)
{
    return SentidoParcelas(cabecalho.fieldByName(u"Tipo Movimento Estoque"_s).asString(),
                           cabecalho.fieldByName(u"Valor DebitoCredito"_s).asCurrency());
}

bool PagamentoNoAto(const QString& forma, const QDate& data, const QDate& emissao)
{
    // A null or invalid date is never paid on the spot, but a date equal to the emission day is.
    return forma != u"NP"_s && forma != u"CD"_s && data.isValid() && data <= emissao;
}

bool ChequeRecebido(TSentidoParcelas sentido, const QString& forma, const QString& numeroCheque)
{
    // Only the client-pays direction can yield a received cheque.
    return sentido == TSentidoParcelas::ClientePaga && (forma == u"CH"_s || forma == u"CP"_s)
           && !numeroCheque.isEmpty();
}

} // namespace sarvel
