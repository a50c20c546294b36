/*
 * Works out a client's credit position for the sale on the current FaturaC row and acts on it; it
 * also updates the client's financial record and prints the romaneio through the shared
 * moduloRomaneio. CalculaPosicaoLimite gathers open titles, cheques, the limit and the sale's
 * instalments into a TPosicaoLimite. TextoLimiteCredito lays that out as a fixed-width report, and
 * VerificaLimiteCredito uses Indisponibilidade to let the sale go on, ask for a release or refuse.
 * Every routine reads the current FaturaC row, so it must already be on the sale.
 */
#include "sarvel/closing/RotinasFechamento.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/SentidoParcelas.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// One cent; a title whose balance is at most this is treated as settled.
const Currency kCentavo = *Currency::fromC(u"0.01"_s);

QString str(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asString();
}

QString valor9(Currency v)
{
    // Formats with a thousands separator and two decimals, then fits the text to width 9 so the
    // report's columns line up.
    return FormataTexto(text::formatCurrency(v, u",0.00"_s), 9, u"P"_s);
}

} // namespace

TPosicaoLimite CalculaPosicaoLimite(TDM_Cupom& dm)
{
    db::Table& c = *dm.FaturaC;
    const QString cliente = str(c, u"Codigo"_s);
    const QString notaGerada = str(c, u"Numero Nota Gerada"_s);
    const QDate emissao = c.fieldByName(u"Data de Emissao"_s).asDate();
    const QDateTime agora = os::Clock::now();
    TPosicaoLimite p;
    p.TotalCompra = c.fieldByName(u"Valor Nota Fiscal"_s).asCurrency();

    // 1 Titles of the client.
    {
        TDados titulos(TPathDirBDE::N_CTAREC,
                       u"select Duplic.\"Numero Docto Gerador\", Duplic.\"Data de Emissao\", "
                       u"Duplic.\"Saldo do Documento\", Duplic.\"Data de Vencimento\" "
                       u"from \":N_CTAREC:Duplic\" Duplic where (Duplic.\"Codigo do Destinatario\" = :pCodigo)"_s,
                       {{u"pCodigo"_s, cliente}});
        db::Query& q = titulos.GetDados();
        if (q.isActive()) {
            for (q.first(); !q.eof(); q.next()) {
                const QString gerador = q.field(0).asString();
                // Skips the note this sale generated, so it is not counted twice; an empty
                // generator never matches.
                if (!gerador.isEmpty() && gerador == notaGerada) {
                    continue;
                }
                // Titles issued on the sale's date are skipped as well.
                if (!q.field(1).isNull() && q.field(1).asDate() == emissao) {
                    continue;
                }
                const Currency saldo = q.field(2).asCurrency();
                if (saldo <= kCentavo) {
                    continue;
                }
                const QDate vencimento = q.field(3).asDate();
                // A title counts as overdue from midnight of its due date: a title due on the
                // 10th, checked at 09:00 on the 10th, is overdue.
                if (agora > QDateTime(vencimento, QTime(0, 0))) {
                    p.DuplicatasVencidas += saldo;
                } else {
                    p.DuplicatasAReceber += saldo;
                }
            }
        }
    }
    // 2 Cheques of the client.
    {
        TDados cheques(TPathDirBDE::N_CHEQREC,
                       u"select ChequeI.\"Situacao\", ChequeI.\"Valor\", ChequeI.\"Data Vencimento\" "
                       u"from \":N_CHEQREC:ChequeI\" ChequeI where (ChequeI.\"Codigo_Cliente\" = :pCodigo)"_s,
                       {{u"pCodigo"_s, cliente}});
        db::Query& q = cheques.GetDados();
        if (q.isActive()) {
            // Liquidated cheques due within the last 7 days still count as waiting to clear.
            const QDateTime limiteCompensar = agora.addDays(-7);
            for (q.first(); !q.eof(); q.next()) {
                const QString situacao = q.field(0).asString();
                const Currency v = q.field(1).asCurrency();
                // These situations add nothing to the discount or bounced totals, including any
                // situation that contains TROCADO.
                const bool nada = situacao == u"LIQUIDADO"_s || situacao == u"EM COBRANCA"_s
                                  || situacao == u"EM COBRANCAPGTO"_s || situacao.contains(u"TROCADO"_s);
                if (!nada) {
                    if (situacao == u"SEM FUNDO"_s) {
                        p.ChequesSemFundo += v;
                    } else {
                        p.ChequesADescontar += v;
                    }
                }
                // Example: at 15:00 on the 20th the cut-off is 15:00 on the 13th, so a cheque due
                // on the 14th counts and one due on the 13th does not.
                if (situacao == u"LIQUIDADO"_s && !q.field(2).isNull()
                    && QDateTime(q.field(2).asDate(), QTime(0, 0)) >= limiteCompensar) {
                    p.ChequesACompensar += v;
                }
            }
        }
    }
    // 3 Limit.
    {
        TDados ficha(TPathDirBDE::N_CADASTRO,
                     u"select FichaCli.\"Limite de Credito\" from \":N_CADASTRO:FichaCli\" FichaCli "
                     u"where (FichaCli.\"Codigo\" = :pCodigo)"_s,
                     {{u"pCodigo"_s, cliente}});
        db::Query& q = ficha.GetDados();
        // Without a FichaCli row, TemFicha stays false and Limite keeps its default value.
        if (q.isActive() && !q.isEmpty()) {
            p.TemFicha = true;
            p.Limite = q.field(0).asCurrency();
        }
    }
    // 4 The sale's instalments, when they are the client's to pay: what the firm owes the client
    // (an exchange's credit, goods bought in) adds nothing to the client's exposure.
    if (SentidoParcelas(c) == TSentidoParcelas::ClientePaga) {
        TDados parcelas(TPathDirBDE::N_VENDAS,
                        u"select FaturaV.\"Forma de Pagamento\", FaturaV.\"Data\", FaturaV.\"Valor\" "
                        u"from \":N_VENDAS:FaturaV\" FaturaV where (FaturaV.\"Numero da OF\" = :pNumero)"_s,
                        {{u"pNumero"_s, str(c, u"Numero da OF"_s)}});
        db::Query& q = parcelas.GetDados();
        if (q.isActive()) {
            for (q.first(); !q.eof(); q.next()) {
                const QString forma = q.field(0).asString();
                const Currency v = q.field(2).asCurrency();
                // The listed forms always count as cash; DN counts as cash only when dated on or
                // before the issue date. Everything else, including DN with no date, counts as on
                // credit.
                const bool aVista = forma == u"TC"_s || forma == u"RP"_s || forma == u"CT"_s || forma == u"CD"_s
                                    || forma == u"CL"_s
                                    || (forma == u"DN"_s && !q.field(1).isNull() && q.field(1).asDate() <= emissao);
                (aVista ? p.AVista : p.APrazo) += v;
            }
        }
    }
    // 5
    p.Disponibilidade = p.Limite
                        - (p.DuplicatasAReceber + p.DuplicatasVencidas + p.ChequesADescontar + p.ChequesACompensar
                           + p.ChequesSemFundo);
    // Example: limit 1000 and 300 owed give Disponibilidade 700; with 800 on credit,
    // Indisponibilidade is -100, which counts as over the limit.
    p.Indisponibilidade = p.Disponibilidade - p.APrazo;
    return p;
}

QString TextoLimiteCredito(const TPosicaoLimite& p)
{
    const QString r = u"\r"_s;
    return r + u"            Limite de Crédito: "_s + valor9(p.Limite) + u"(=)"_s + r
           + u"         Duplicatas Vencidas : "_s + valor9(p.DuplicatasVencidas) + u"(-)"_s + r
           + u"         Duplicatas a Receber: "_s + valor9(p.DuplicatasAReceber) + u"(-)"_s + r
           + u"         Cheques a Descontar : "_s + valor9(p.ChequesADescontar) + u"(-)"_s + r
           + u"         Cheques a Compensar : "_s + valor9(p.ChequesACompensar) + u"(-)"_s + r
           + u"         Cheques Sem Fundo   : "_s + valor9(p.ChequesSemFundo) + u"(-)"_s + r
           + u"              Disponibilidade: "_s + valor9(p.Disponibilidade) + u"(=)"_s + r + r
           + u"              Total da Compra: "_s + valor9(p.TotalCompra) + u"   "_s + r
           + u"  (DN/CT/CD/Cl/TC/RP) A VISTA: "_s + valor9(p.AVista) + u"   "_s + r
           + u"                      A PRAZO: "_s + valor9(p.APrazo) + u"(-)"_s + r + r
           + u"            Indisponibilidade: "_s + valor9(p.Indisponibilidade) + u"(=)"_s + r + r;
}

bool VerificaLimiteCredito(TDM_Cupom& dm)
{
    const TPosicaoLimite p = CalculaPosicaoLimite(dm);
    // A missing record only triggers a warning, and the check goes on with the default limit.
    if (!p.TemFicha) {
        kit::TMensagens::MSG_Atencao(u"Cliente sem limite de credito informado na ficha financeira !"_s);
    }
    if (p.Indisponibilidade >= Currency()) {
        return true;
    }
    const QString texto = TextoLimiteCredito(p);
    // With "P", the operator may release the block, and the release is logged with the excess as a
    // positive amount. Any other setting shows the report as an error and refuses.
    if (Param.Utiliza_Limite_Credito == u"P"_s) {
        if (!dm.Libera_Bloqueio(texto)) {
            return false;
        }
        db::Table& c = *dm.FaturaC;
        GravaAcesso(u"#"_s, u"LibCred"_s,
                    u"OF: "_s + str(c, u"Numero da OF"_s) + u" Cliente "_s + str(c, u"Codigo"_s) + u" Vr="_s
                        + text::formatCurrency(-p.Indisponibilidade, u"0.00"_s).trimmed());
        return true;
    }
    kit::TMensagens::MSG_Erro(texto);
    return false;
}

QString AtualizaFichaFinanceira(TDM_Cupom& dm)
{
    db::Table& c = *dm.FaturaC;
    const Currency total = c.fieldByName(u"Valor Nota Fiscal"_s).asCurrency();
    // "DIVERSOS" clients and sales of zero or less leave the record untouched and return no
    // message.
    if (str(c, u"Razao Social"_s) == u"DIVERSOS"_s || total <= Currency()) {
        return {};
    }
    const QString naoAtualizada = u"Ficha do Cliente não atualizada !"_s;
    const QString cliente = str(c, u"Codigo"_s);
    const QDate emissao = c.fieldByName(u"Data de Emissao"_s).asDate();
    db::Table& f = *dm.FichaCli;
    if (!f.isActive()) {
        f.open();
    }
    if (f.locate(u"Codigo"_s, cliente)) {
        // An existing record that cannot be locked is left unchanged; the caller receives the
        // warning text instead of an exception.
        if (!dm.LockRecord(f, TTipoNaveg::tnEditar, false)) {
            return naoAtualizada;
        }
    } else {
        f.append();
        f.fieldByName(u"Codigo"_s).setAsString(cliente);
    }
    // First-purchase data is set only once, while it is still null.
    if (f.fieldByName(u"Data da Primeira Compra"_s).isNull()) {
        f.fieldByName(u"Data da Primeira Compra"_s).setAsDate(emissao);
        f.fieldByName(u"Valor da Primeira Compra"_s).setAsCurrency(total);
        f.fieldByName(u"Data_Cadastro"_s).setAsDate(emissao);
    }
    // Because the test is <=, a total equal to the biggest invoice moves that date to this sale.
    if (f.fieldByName(u"Maior Fatura"_s).asCurrency() <= total) {
        f.fieldByName(u"Data da Maior Fatura"_s).setAsDate(emissao);
        f.fieldByName(u"Maior Fatura"_s).setAsCurrency(total);
    }
    f.fieldByName(u"Data da Ultima Compra"_s).setAsDate(emissao);
    f.fieldByName(u"Valor da Ultima Compra"_s).setAsCurrency(total);
    if (!dm.LockRecord(f, TTipoNaveg::tnSalvar, false)) {
        // A failed store cancels the pending edit or insert, so FichaCli is not left in edit
        // state.
        if (f.isEditing()) {
            f.cancel();
        }
        return naoAtualizada;
    }
    return {};
}

ModuloRomaneio& moduloRomaneio()
{
    // A single module shared across the process and filled by the closing's wiring.
    static ModuloRomaneio modulo;
    return modulo;
}

void ImprimeRomaneio(TDM_Cupom& dm, const ModuloRomaneio& modulo)
{
    const QString numero = str(*dm.FaturaC, u"Numero da OF"_s);
    // Quoted as the report module's QuotedToFR does.
    modulo.SetFRVariable(u"P_FATURA"_s, QVariant(u"'"_s + numero + u"'"_s), u"Parametros"_s);
    // The variable is removed on both paths, and the catch rethrows so the failure still reaches
    // the caller.
    try {
        modulo.ImprimirRomaneio();
    } catch (...) {
        modulo.DelFRVariable(u"P_FATURA"_s);
        throw;
    }
    modulo.DelFRVariable(u"P_FATURA"_s);
}

} // namespace sarvel
