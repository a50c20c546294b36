/*
 * Implements the entry note helpers over the data module's NotaEC header table and NotaEI line
 * table. Two local accessors open each table on demand, and notaEC also sets the key order, so
 * every public call goes through them before it locates, numbers, deletes or stores. Every failed
 * write ends in Falha, which shows a non-empty message through MSG_Erro and throws
 * TEmissaoDocumento::EFalhaRegistro; no write failure is reported through a return value.
 */
#include "sarvel/closing/NotaEntradaEstoque.h"

#include "sarvel/closing/EmissaoDocumento.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/UGeraCodigoLanc.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString Chave = u"Numero do Lancamento"_s;

db::Table& notaEC()
{
    db::Table& t = *DM_Cupom->NotaEC;
    // ReservaNumero's findKey depends on this key order; the order is set only when it differs.
    if (t.indexFieldNames() != Chave) {
        t.setIndexFieldNames(Chave);
    }
    if (!t.isActive()) {
        t.open();
    }
    return t;
}

db::Table& notaEI()
{
    db::Table& t = *DM_Cupom->NotaEI;
    if (!t.isActive()) {
        t.open();
    }
    return t;
}

} // namespace

void TNotaEntradaEstoque::Falha(const QString& mensagem)
{
    if (!mensagem.isEmpty()) {
        kit::TMensagens::MSG_Erro(mensagem);
    }
    // Throws even for an empty message; only the display is skipped.
    throw TEmissaoDocumento::EFalhaRegistro(mensagem.toStdString());
}

TNotaEntradaEstoque::Documento TNotaEntradaEstoque::DocumentoDaNota(const QString& codigoDocumento,
                                                                     const QString& serieNota)
{
    db::Query q(DM_Cupom->conexao(TPathDirBDE::N_CADASTRO),
                u"SELECT \"Codigo do Documento\", \"Tipo do Documento\", \"Serie do Documento\" FROM TPDOCTOS "
                u"WHERE \"Codigo do Documento\" = :p"_s);
    q.setParam(u"p"_s, codigoDocumento);
    q.open();
    // These defaults apply when TPDOCTOS has no row: code "NF1" with series "M-1" gives {"NF1",
    // "NF1", "M-1"}.
    Documento d{codigoDocumento, codigoDocumento, serieNota};
    if (!q.eof()) {
        d = {q.fieldByName(u"Codigo do Documento"_s).asString(), q.fieldByName(u"Tipo do Documento"_s).asString(),
             q.fieldByName(u"Serie do Documento"_s).asString()};
    }
    q.close();
    return d;
}

bool TNotaEntradaEstoque::Localiza(const QStringList& campos, const QVariantList& valores)
{
    db::Table& nota = notaEC();
    // NotaEI is opened too, so the detail lines are ready for the located header.
    notaEI();
    return nota.locate(campos.join(u';'), valores);
}

QString TNotaEntradaEstoque::ReservaNumero()
{
    db::Table& nota = notaEC();
    QString codigo = TCodLancto::Proximo_Codigo_Lanc(u"NotaEC"_s);
    // Only failed stores are counted; codes skipped because they already exist never count toward
    // the 51.
    int falhas = 0;
    for (;;) {
        if (codigo.isEmpty()) {
            Falha(u"Não há número de lançamento disponível para a nota de entrada."_s);
        }
        // A code already stored (by another station meanwhile) is left as it is.
        if (nota.findKey({codigo})) {
            // Moves on to the following code without counting a failure.
            codigo = Codigo_Seguinte(codigo, 6);
            continue;
        }
        nota.append();
        nota.fieldByName(Chave).setAsString(codigo);
        if (DM_Cupom->LockRecord(nota, TTipoNaveg::tnSalvar, false)) {
            return codigo;
        }
        // Discards the unsaved append before the next code is tried.
        nota.cancel();
        if (++falhas >= 51) {
            Falha(u"Não foi possível obter um número de lançamento para a nota de entrada."_s);
        }
        codigo = Codigo_Seguinte(codigo, 6);
    }
}

void TNotaEntradaEstoque::Apaga(const QString& mensagemEmUso, const QString& mensagemFalha,
                                const std::function<void(db::Table& linha)>& antesDeApagar)
{
    db::Table& nota = notaEC();
    db::Table& linhas = notaEI();
    if (!mensagemEmUso.isEmpty()) {
        if (!DM_Cupom->LockRecord(nota, TTipoNaveg::tnEditar, false)) {
            Falha(mensagemEmUso);
        }
        // The lock serves only as a check that nobody else holds the header; the edit is cancelled
        // right away.
        nota.cancel();
    }
    linhas.first();
    while (!linhas.eof()) {
        if (antesDeApagar) {
            antesDeApagar(linhas);
        }
        if (!DM_Cupom->LockRecord(linhas, TTipoNaveg::tnDeletar, false)) {
            Falha(mensagemFalha);
        }
        // Each delete moves the cursor, so the loop restarts from the first line and ends only
        // when NotaEI shows no lines.
        linhas.first();
    }
    if (!DM_Cupom->LockRecord(nota, TTipoNaveg::tnDeletar, false)) {
        Falha(mensagemFalha);
    }
}

void TNotaEntradaEstoque::Copia(db::DataSet& destino, const db::DataSet& origem, const QStringList& campos)
{
    for (const QString& campo : campos) {
        destino.fieldByName(campo).setValue(origem.fieldByName(campo).value());
    }
}

void TNotaEntradaEstoque::Grava(db::Table& tabela, const QString& mensagem)
{
    // The row is not cancelled here when the store fails.
    if (!DM_Cupom->LockRecord(tabela, TTipoNaveg::tnSalvar, true)) {
        Falha(mensagem);
    }
}

} // namespace sarvel
