#pragma once

#include "platform/text/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace sarvel {

class TDM_Cupom;

// The closing's routines that look outside the sale, over the data module's tables and the sale
// whose header is current in FaturaC (with its instalments in FaturaV): the credit check of a
// credit sale, the client's purchase statistics in its credit file and the romaneio's print.

// --- Credit check ------------------------------------------------------------------------------

// The client's position against its limit for the sale on FaturaC.
//
// Titles (DUPLIC) and cheques (CHEQUEI) are read by the client's code (an index of each table),
// never by a walk over the table. A title counts unless it belongs to this very sale ("Numero
// Docto Gerador" equal to the header's "Numero Nota Gerada"), was issued on the sale's emission
// date, or has a balance not above 0,01; it is overdue when today is its due date or later.
// Cheques: "LIQUIDADO", "EM COBRANCA", "EM COBRANCAPGTO" or any "...TROCADO..." add nothing to the
// debts; "SEM FUNDO" adds to the bounced, anything else to the cheques to discount; besides, a
// "LIQUIDADO" cheque due not earlier than now minus 7 days adds to the cheques to clear.
// The sale's cash part: instalments by "TC", "RP", "CT", "CD", "CL", and "DN" not after the
// emission date; the credit part is the rest. Instalments the firm pays (SentidoParcelas) count in
// neither: the firm's debt to the client is no purchase of the client's.
struct TPosicaoLimite
{
    bool TemFicha = false;
    text::Currency Limite;
    text::Currency DuplicatasVencidas;
    text::Currency DuplicatasAReceber;
    text::Currency ChequesADescontar;
    text::Currency ChequesACompensar;
    text::Currency ChequesSemFundo;
    text::Currency Disponibilidade;
    text::Currency TotalCompra;       // the header's "Valor Nota Fiscal"
    text::Currency AVista;
    text::Currency APrazo;
    text::Currency Indisponibilidade; // availability minus the credit part; below 0 fails
};
TPosicaoLimite CalculaPosicaoLimite(TDM_Cupom& dm);
// The report shown when the check fails (amounts ",0.00" padded to 9 on the left; lines "\r").
QString TextoLimiteCredito(const TPosicaoLimite& p);

// The check of the close: true lets it go on. Without a credit file the limit is 0 (after the
// warning). A shortfall goes, with Utiliza_Limite_Credito "P", to the supervisor release (a
// release writes the access log: kind "#", routine "LibCred", "OF: <sale> Cliente <code>
// Vr=<shortfall>"); with any other value it is shown as an error and the close stops.
bool VerificaLimiteCredito(TDM_Cupom& dm);

// --- Client statistics -------------------------------------------------------------------------

// The client's credit file (FICHACLI) after this sale: first purchase (when none yet), largest
// purchase (when this one is not smaller), last purchase; the row is created when missing.
// Nothing for the client "DIVERSOS" or a sale of 0. Runs inside its caller's transaction and shows
// nothing: the answer is "Ficha do Cliente não atualizada !" when the row cannot be edited or
// stored (the caller shows it and goes on), empty otherwise.
QString AtualizaFichaFinanceira(TDM_Cupom& dm);

// --- Romaneio ----------------------------------------------------------------------------------

// What the print needs of the report module: its variables and its romaneio print.
struct ModuloRomaneio
{
    std::function<void(const QString& nome, const QVariant& valor, const QString& categoria)> SetFRVariable;
    std::function<void(const QString& nome)> DelFRVariable;
    std::function<void()> ImprimirRomaneio;
    bool disponivel() const { return SetFRVariable && DelFRVariable && ImprimirRomaneio; }
};
// The report module's calls that the close uses (filled from DmReport() on the first print, or by
// a test).
ModuloRomaneio& moduloRomaneio();

// "P_FATURA" (category "Parametros") := the sale's number in quotes, the romaneio printed, the
// variable deleted again, also when the print fails (the failure is passed on).
void ImprimeRomaneio(TDM_Cupom& dm, const ModuloRomaneio& modulo);

} // namespace sarvel
