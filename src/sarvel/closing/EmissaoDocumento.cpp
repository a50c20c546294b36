/*
 * Issues a counter sale's document, either a note or a packing list. The clerk picks the kind, a
 * number comes from the company's counter row, and in one transaction the note's header, lines,
 * instalments and commission shares are copied from the sale tables, the counter is advanced, and
 * the cash book, receivables and payables are reversed and then posted again. EmiteDocumento sets
 * the order: EscolheDocumento fills CODFISC, SERIEFISC and NOTAFISC and leaves the counter row
 * locked in edit, ConfereNumeroDocumento checks the number against other sales and notes, and
 * FinalizaNota runs registra under a TransactionGuard. The members set by the choice are shared by
 * every later step; FinalizaNota saves them with estado() and puts them back with restaura() when
 * registration fails. Every failure inside the transaction goes through falha, which throws
 * EFalhaRegistro, so the commit is skipped.
 */
#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/RotinasFechamento.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/SentidoParcelas.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/UGeraCodigoLanc.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/FilaMensagens.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/text/Currency.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// A carriage return is used as the line break inside every message this file builds.
const QChar CRc(13);
const QString CR(CRc);

// Opens the table on first use and returns it, so each step can reach a table whatever order they
// run in.
db::Table& tab(db::Table* t)
{
    if (!t->isActive()) {
        t->open();
    }
    return *t;
}

// A column of the current FATURAC row, the sale being issued.
db::Field& venda(const QString& campo)
{
    return DM_Cupom->FaturaC->fieldByName(campo);
}

// One row of a register read through a query; empty when there is none.
struct Linha
{
    // achou tells a found row from a missing one; s() gives empty text for any column the query
    // did not read.
    bool achou = false;
    QVariantMap valores;
    QString s(const QString& campo) const { return valores.value(campo).toString(); }
};

// Binds every named parameter, then keeps only the first row's listed columns.
Linha le(TPathDirBDE alias, const QString& sql, const db::Params& params, const QStringList& campos)
{
    db::Query q(DM_Cupom->conexao(alias), sql);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        q.setParam(it.key(), it.value());
    }
    q.open();
    Linha linha;
    if (!q.eof()) {
        linha.achou = true;
        for (const QString& campo : campos) {
            linha.valores.insert(campo, q.fieldByName(campo).value());
        }
    }
    q.close();
    return linha;
}

// Copies columns of the current row of `origem` into the row being written.
void copia(db::DataSet& destino, const db::DataSet& origem, const QStringList& campos)
{
    // Copies by column name, so every listed column must exist in both data sets.
    for (const QString& campo : campos) {
        destino.fieldByName(campo).setValue(origem.fieldByName(campo).value());
    }
}

// A code column whose change handler looks up a register: an empty code is left unset, so the
// handler does not run (and report a missing register) for a column that stays empty anyway.
void copiaCodigo(db::DataSet& destino, const db::DataSet& origem, const QString& campo)
{
    const QVariant valor = origem.fieldByName(campo).value();
    // Null and empty text are both skipped, so the destination column keeps the value append gave
    // it.
    if (!valor.isNull() && !valor.toString().isEmpty()) {
        destino.fieldByName(campo).setValue(valor);
    }
}

// True at the first part that occurs anywhere in the text; an empty list gives false.
bool contemAlgum(const QString& texto, std::initializer_list<const char16_t*> partes)
{
    for (const char16_t* parte : partes) {
        if (texto.contains(QString::fromUtf16(parte))) {
            return true;
        }
    }
    return false;
}

} // namespace

// Shown after each failed registration, whatever the first error was.
const QString TEmissaoDocumento::MensagemNaoRegistrada = u"A nota não foi registrada. Nenhuma alteração foi gravada."_s;

void TEmissaoDocumento::status(const QString& texto)
{
    // The status callback is optional; without it progress goes unreported.
    if (Status) {
        Status(texto);
    }
}

void TEmissaoDocumento::falha(const QString& mensagem)
{
    // An empty message only throws, for failures whose message was already shown.
    if (!mensagem.isEmpty()) {
        kit::TMensagens::MSG_Erro(mensagem);
    }
    // The exception unwinds to FinalizaNota, which catches it and skips the commit.
    throw EFalhaRegistro(mensagem.toStdString());
}

TEmissaoDocumento::Estado TEmissaoDocumento::estado() const
{
    // A snapshot of every member that choosing and registering can change; restaura must assign
    // the same list.
    return {CODFISC,         SERIEFISC,      NOTAFISC,           EMPRESAFISC,      CX_VRLANC,
            DocumentoEscolhido, NumeracaoControlada, ContaCaixaDocumento, ModoFinanceiro, EstornoReceberOk,
            EstornoPagarOk,  GeraDuplicataDestino};
}

void TEmissaoDocumento::restaura(const Estado& e)
{
    CODFISC = e.CODFISC;
    SERIEFISC = e.SERIEFISC;
    NOTAFISC = e.NOTAFISC;
    EMPRESAFISC = e.EMPRESAFISC;
    CX_VRLANC = e.CX_VRLANC;
    DocumentoEscolhido = e.DocumentoEscolhido;
    NumeracaoControlada = e.NumeracaoControlada;
    ContaCaixaDocumento = e.ContaCaixaDocumento;
    ModoFinanceiro = e.ModoFinanceiro;
    EstornoReceberOk = e.EstornoReceberOk;
    EstornoPagarOk = e.EstornoPagarOk;
    GeraDuplicataDestino = e.GeraDuplicataDestino;
}

bool TEmissaoDocumento::EmiteDocumento()
{
    DocumentoEscolhido = EscolheDocumento();
    // A suspended choice counts as success: nothing is issued and nothing is held.
    if (DocumentoEscolhido == u"SUSPENDE"_s) {
        return true;
    }
    if (!ConfereNumeroDocumento()) {
        // The choice left the counter row locked in edit, so a refused number must release it.
        liberaContador();
        return false;
    }
    if (MostraPainel) {
        MostraPainel();
    }
    return FinalizaNota();
}

// The counter's row was locked by the choice, before this transaction, so that it stays held
// across the clerk's dialogs. Its write must land with the note in one transaction of the
// database: on the server, a lock of its own would be a second transaction committed after the
// note's (two phases, one of them left in limbo by a station that dies between them). The lock
// is given up and taken again inside the transaction, and the number read again under it must
// still be the one reserved.
void TEmissaoDocumento::reservaContadorNaTransacao()
{
    // Nothing was locked when the numbering is not controlled, or when the number is the sale's
    // own OF number.
    if (!NumeracaoControlada || Param.Gera_Fatura_Igual_OF == u"S"_s) {
        return;
    }
    db::Table& numero = *DM_Cupom->NumeroNF;
    // The choice should have left the row in edit; if it did not, the reservation was lost and the
    // issue is refused.
    if (!numero.isActive() || !numero.isEditing()) {
        falha(u"O controle de numeração não está reservado para esta emissão."_s);
    }
    // Drops the edit opened outside the transaction, so that the lock below takes the row inside
    // the note's transaction.
    numero.cancel();
    if (!DM_Cupom->LockRecord(numero, TTipoNaveg::tnEditar, false)) {
        falha(u"O "_s + DocumentoEscolhido + u" Nº "_s + NOTAFISC + u" já está sendo gerado "_s + CR
              + u"por outro usuário do sistema !"_s);
    }
    // Formatted as the choice formatted NOTAFISC, so the same counter value compares equal.
    const QString agora = FormataTexto(QString::number(numero.fieldByName(u"Proximo Numero"_s).asLargeInt()), 6, u"N"_s);
    // A different number means another station issued a note between the choice and this
    // transaction.
    if (agora != NOTAFISC) {
        falha(u"O "_s + DocumentoEscolhido + u" Nº "_s + NOTAFISC + u" já foi gerado por outro usuário do sistema !"_s
              + CR + u"O próximo número agora é "_s + agora + u"."_s);
    }
}

void TEmissaoDocumento::liberaContador()
{
    db::Table& numero = *DM_Cupom->NumeroNF;
    // A no-op when the row is not in edit or the number is taken from the OF, so it can be called
    // on every failure path.
    if (Param.Gera_Fatura_Igual_OF != u"S"_s && numero.isActive() && numero.isEditing()) {
        numero.cancel();
    }
}

// ---------------------------------------------------------------------------------------------
// Choice

QString TEmissaoDocumento::EscolheDocumento()
{
    // Defaults to SUSPENDE, so any answer other than "N" or "R", a cancel included, suspends the
    // sale.
    DocumentoEscolhido = u"SUSPENDE"_s;
    QStringList opcoes;
    // An option is offered only when its print script is configured.
    if (!Param.Script_Impressao_Romaneio.isEmpty()) {
        opcoes << u"Romaneio=R"_s;
    }
    if (!Param.Script_Impressao_NF.isEmpty()) {
        opcoes << u"Nota Fiscal=N"_s;
    }
    // Installation "7320" sees the suspend option only for destinations containing "VEND"; other
    // installations always see it.
    if (Sys.Codigo_Cliente != u"7320"_s || venda(u"Descricao da Destinacao"_s).asString().contains(u"VEND"_s)) {
        opcoes << u"Suspende=S"_s;
    }
    const QString resposta = kit::TMensagens::MSG_ListaOpcoes(opcoes, u"Opções Impressão"_s, 0);
    if (resposta == u"N"_s) {
        DocumentoEscolhido = u"NOTAFISCAL"_s;
    } else if (resposta == u"R"_s) {
        DocumentoEscolhido = u"ROMANEIO"_s;
    }
    if (DocumentoEscolhido == u"SUSPENDE"_s) {
        return DocumentoEscolhido;
    }
    // A copy of the kind for the messages, because the lambdas below may set DocumentoEscolhido to
    // SUSPENDE.
    const QString tipo = DocumentoEscolhido;

    EMPRESAFISC = venda(u"Codigo da Empresa"_s).asString();
    ContaCaixaDocumento = Param.Codigo_Conta_Caixa;
    // Reset on every choice, so a flag from an earlier choice does not carry over.
    NumeracaoControlada = false;
    if (tipo == u"NOTAFISCAL"_s) {
        CODFISC = u"NF1"_s;
        SERIEFISC = u"M-1"_s;
    } else {
        // The packing list's code and series come from the parameters, with "ROM" and "RO" when
        // these are empty.
        CODFISC = Param.Rom_Codigo_do_Documento.isEmpty() ? u"ROM"_s : Param.Rom_Codigo_do_Documento;
        SERIEFISC = Param.Rom_Serie_do_Documento.isEmpty() ? u"RO"_s : Param.Rom_Serie_do_Documento;
    }

    // A sale already issued keeps its number, code and series. No counter is read, and
    // NumeracaoControlada stays false, so AtualizaProximaNota neither advances the counter nor
    // stamps the sale again.
    if (!venda(u"Numero Nota Gerada"_s).asString().isEmpty()) {
        NOTAFISC = venda(u"Numero Nota Gerada"_s).asString();
        CODFISC = venda(u"Docto Nota Gerada"_s).asString();
        SERIEFISC = venda(u"Serie Nota Gerada"_s).asString();
        return DocumentoEscolhido;
    }

    db::Table& numero = tab(DM_Cupom->NumeroNF);
    const QString chave = u"Codigo da Empresa;Codigo do Documento"_s;
    const QVariantList valores{EMPRESAFISC, CODFISC};
    // Used whenever the company has no counter row for this code; it warns the clerk and suspends.
    auto semControle = [&] {
        kit::TMensagens::MSG_Atencao(u"Empresa sem controle de numeração de "_s + tipo + u"!"_s + CR
                                     + u"O romaneio será suspenso."_s);
        DocumentoEscolhido = u"SUSPENDE"_s;
        return DocumentoEscolhido;
    };

    // Here the note number is the sale's OF number. The counter row only has to exist and is not
    // locked, which is why reservaContadorNaTransacao and liberaContador skip this case.
    if (Param.Gera_Fatura_Igual_OF == u"S"_s) {
        NOTAFISC = venda(u"Numero da OF"_s).asString();
        if (!numero.locate(chave, valores)) {
            return semControle();
        }
        NumeracaoControlada = true;
        return DocumentoEscolhido;
    }

    // Refreshed so that locate sees counter changes made by other stations.
    numero.refresh();
    if (!numero.locate(chave, valores)) {
        return semControle();
    }
    NumeracaoControlada = true;
    // A counter that is empty or past six digits would give a number that is not this
    // company's next one (cut to six characters it may hit an older note).
    auto contadorInvalido = [&] {
        const db::Field& proximo = numero.fieldByName(u"Proximo Numero"_s);
        return proximo.isNull() || proximo.asLargeInt() < 0 || proximo.asLargeInt() > 999999;
    };
    auto recusaContador = [&] {
        liberaContador();
        kit::TMensagens::MSG_Atencao(u"Controle de numeração de "_s + tipo + u" com próximo número inválido!"_s + CR
                                     + u"Verificar no controle de numeração ! "_s + CR + u"Processo suspenso."_s);
        DocumentoEscolhido = u"SUSPENDE"_s;
        return DocumentoEscolhido;
    };
    // Runs again only when the clerk asks to retry after a failed lock; every other path returns.
    for (;;) {
        numero.refresh();
        if (!numero.locate(chave, valores)) {
            return semControle();
        }
        if (contadorInvalido()) {
            return recusaContador();
        }
        // Read before the lock only to name the number in the retry message; it is read again once
        // the lock holds.
        NOTAFISC = FormataTexto(QString::number(numero.fieldByName(u"Proximo Numero"_s).asLargeInt()), 6, u"N"_s);
        if (!DM_Cupom->LockRecord(numero, TTipoNaveg::tnEditar, true)) {
            if (kit::TMensagens::MSG_Conf_Geral(u"O "_s + tipo + u" Nº "_s + NOTAFISC + u" já está sendo gerado "_s + CR
                                                + u"por outro usuário do sistema !"_s + CR
                                                + u"Efetuar uma nova tentativa para "_s + CR
                                                + u"liberaçäo do próximo número para "_s + tipo + u" ?"_s)) {
                continue;
            }
            kit::TMensagens::MSG_Atencao(u"Ordem de Faturamento Suspensa !"_s);
            DocumentoEscolhido = u"SUSPENDE"_s;
            return DocumentoEscolhido;
        }
        // The lock read the row again: the number is the one now held.
        if (contadorInvalido()) {
            return recusaContador();
        }
        NOTAFISC = FormataTexto(QString::number(numero.fieldByName(u"Proximo Numero"_s).asLargeInt()), 6, u"N"_s);
        // A last emission later than this sale's emission date suspends the sale. An invalid date
        // on either side skips the check.
        const QDate ultima = numero.fieldByName(u"Data Ultima Emissao"_s).asDate();
        const QDate emissao = venda(u"Data de Emissao"_s).asDate();
        if (ultima.isValid() && emissao.isValid() && ultima > emissao) {
            liberaContador();
            kit::TMensagens::MSG_Atencao(tipo + u" com Data de Emissão inferior a data da última emissão!"_s + CR + CR
                                         + u"Verificar no controle de numeração ! "_s + CR + u"Processo suspenso."_s);
            DocumentoEscolhido = u"SUSPENDE"_s;
            return DocumentoEscolhido;
        }
        // Returns with the counter row still locked in edit; it is held across the clerk's dialogs
        // until reservaContadorNaTransacao or liberaContador.
        return DocumentoEscolhido;
    }
}

// ---------------------------------------------------------------------------------------------
// Number check

TEmissaoDocumento::Verificacao TEmissaoDocumento::verificaNumero() const
{
    // Only reads, so it can run at confirmation and again under the transaction.
    const QString tipo = DocumentoEscolhido;
    const QString empresa = venda(u"Codigo da Empresa"_s).asString();
    const QString of = venda(u"Numero da OF"_s).asString();
    // True while this sale has not been issued yet.
    const bool semNota = venda(u"Numero Nota Gerada"_s).asString().isEmpty();
    if (semNota) {
        // Another sale of the same company already recorded this number, code and series: that is
        // refused as an error.
        const Linha outra = le(TPathDirBDE::N_VENDAS,
                               u"SELECT \"Numero da OF\" FROM FATURAC WHERE \"Numero Nota Gerada\" = :pNumero "
                               u"AND \"Docto Nota Gerada\" = :pDocto AND \"Serie Nota Gerada\" = :pSerie "
                               u"AND \"Codigo da Empresa\" = :pEmpresa AND \"Numero da OF\" <> :pOF "
                               u"ORDER BY \"Numero da OF\""_s,
                               {{u"pNumero"_s, NOTAFISC}, {u"pDocto"_s, CODFISC}, {u"pSerie"_s, SERIEFISC},
                                {u"pEmpresa"_s, empresa}, {u"pOF"_s, of}},
                               {u"Numero da OF"_s});
        if (outra.achou) {
            return {Situacao::Recusada,
                    u"O próximo nº "_s + tipo + u" "_s + NOTAFISC + u" já foi gerado pela "_s + CR
                        + u"Ordem de faturamento nº "_s + outra.s(u"Numero da OF"_s) + CR + CR
                        + u"Verificar no controle da numeração se "_s + CR + u"a ordem está correta ou"_s + CR
                        + u"no registro das notas a atual situação da mesma.!"_s + CR + CR + u"Emissão não permitida!"_s,
                    kit::TTipoMensagem::MsErro};
        }
    }
    // Looks for an existing note with this company, number and series, whatever its code.
    const Linha nota = le(TPathDirBDE::N_VENDAS,
                          u"SELECT \"Situacao\", \"Numero da OF\" FROM NOTAC WHERE \"Codigo da Empresa\" = :pEmpresa "
                          u"AND \"Numero do Documento\" = :pNumero AND \"Serie do Documento\" = :pSerie"_s,
                          {{u"pEmpresa"_s, empresa}, {u"pNumero"_s, NOTAFISC}, {u"pSerie"_s, SERIEFISC}},
                          {u"Situacao"_s, u"Numero da OF"_s});
    if (!nota.achou) {
        // No note yet: the number is free and the clerk is asked to confirm it.
        return {Situacao::Livre, u"Confirma Geração Nº "_s + NOTAFISC + u" ?"_s, kit::TTipoMensagem::MsConfirmacao};
    }
    // A note in situation "C" is refused outright.
    if (nota.s(u"Situacao"_s) == u"C"_s) {
        return {Situacao::Recusada, u"Nº "_s + NOTAFISC + u" já existe no sistema"_s, kit::TTipoMensagem::MsInformacao};
    }
    QString texto = tipo + u" Nº "_s + NOTAFISC + u" já existe no Sistema !"_s + CR + CR;
    // A note that exists while this sale was never issued belongs to someone else, so it is
    // refused.
    if (semNota) {
        texto += u"Verificar no controle da numeração se "_s + CR + u"a ordem está correta ou "_s + CR
            + u"no registro das notas a atual situação da mesma. !"_s + CR + CR + u"Emissão não permitida !"_s;
        return {Situacao::Recusada, texto, kit::TTipoMensagem::MsInformacao};
    }
    // An existing note made by another OF is refused.
    if (nota.s(u"Numero da OF"_s) != of) {
        texto += u"E esta foi gerada pela ordem de fatura "_s + nota.s(u"Numero da OF"_s) + u"."_s + CR
            + u"Verificar no controle da numeração se "_s + CR
            + u"a ordem está correta ou Ordem de Faturamento e Registro de Notas. !"_s + CR + CR
            + u"Emissão não permitida !"_s;
        return {Situacao::Recusada, texto, kit::TTipoMensagem::MsInformacao};
    }
    // The note is this sale's own: issuing again is offered, and registra erases the old rows
    // before writing the new ones.
    return {Situacao::Propria, texto + u"Deseja emití-la novamente?"_s, kit::TTipoMensagem::MsConfirmacao};
}

bool TEmissaoDocumento::ConfereNumeroDocumento()
{
    Verificacao v = verificaNumero();
    // ConfereFaturaDuplicatas runs only when the number was not already refused; any text it
    // returns turns the result into an error refusal.
    if (v.situacao != Situacao::Recusada) {
        const QString fatura = ConfereFaturaDuplicatas();
        if (!fatura.isEmpty()) {
            v = {Situacao::Recusada, fatura, kit::TTipoMensagem::MsErro};
        }
    }
    switch (v.situacao) {
    case Situacao::Livre:
        if (kit::TMensagens::MSG_Conf_Geral(v.mensagem)) {
            return true;
        }
        // A free number the clerk declines suspends the sale; a declined re-issue leaves the
        // choice as it was.
        liberaContador();
        DocumentoEscolhido = u"SUSPENDE"_s;
        return false;
    case Situacao::Propria:
        if (kit::TMensagens::MSG_Conf_Geral(v.mensagem)) {
            return true;
        }
        liberaContador();
        return false;
    case Situacao::Recusada:
        break;
    }
    // Every refusal releases the counter and shows its message as an error or as information,
    // according to its kind.
    liberaContador();
    if (v.tipo == kit::TTipoMensagem::MsErro) {
        kit::TMensagens::MSG_Erro(v.mensagem);
    } else {
        kit::TMensagens::MSG_Informacao(v.mensagem);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Registration

bool TEmissaoDocumento::FinalizaNota()
{
    // Taken before the transaction, so that a failure restores the number and the flags the choice
    // set.
    const Estado antes = estado();
    bool registrada = false;
    {
        // Scoped so that the queue ends before the failure handling below runs.
        kit::TFilaMensagens fila;
        try {
            // Commit happens only after registra returns. Any exception leaves this scope without
            // committing, so nothing of the registration is kept.
            db::TransactionGuard transacao(DM_Cupom->conexao(TPathDirBDE::N_VENDAS));
            registra();
            transacao.commit();
            registrada = true;
        } catch (const EFalhaRegistro&) {
            // Its message is queued.
        } catch (const db::DbError& erro) {
            kit::TMensagens::MSG_Erro(erro.message());
        } catch (const std::exception& erro) {
            // A standard exception with empty text shows nothing beyond the closing message.
            const QString texto = QString::fromStdString(erro.what());
            if (!texto.isEmpty()) {
                kit::TMensagens::MSG_Erro(texto);
            }
        }
    }
    if (!registrada) {
        // On failure the counter row is released, the members are put back, and the generic
        // message follows any specific one.
        liberaContador();
        restaura(antes);
        kit::TMensagens::MSG_Erro(MensagemNaoRegistrada);
    }
    return registrada;
}

void TEmissaoDocumento::registra()
{
    status(u"Finalizando Nota/Estorno Nota ..."_s);
    // The clerk may have waited at the confirmation: the checks run again under the transaction.
    const Verificacao v = verificaNumero();
    if (v.situacao == Situacao::Recusada) {
        if (v.tipo == kit::TTipoMensagem::MsErro) {
            kit::TMensagens::MSG_Erro(v.mensagem);
        } else {
            kit::TMensagens::MSG_Informacao(v.mensagem);
        }
        // The message was shown just above, so the exception carries none.
        throw EFalhaRegistro("");
    }
    // Opens every sale and note table before the first write.
    for (db::Table* t : {DM_Cupom->NotaC, DM_Cupom->NotaI, DM_Cupom->NotaV, DM_Cupom->NotaIC, DM_Cupom->FaturaI,
                         DM_Cupom->FaturaV, DM_Cupom->FaturaIC, DM_Cupom->Faturaid}) {
        tab(t);
    }
    // Must run before AtualizaProximaNota, which requires the counter row to be in edit.
    reservaContadorNaTransacao();
    // Detail rows are erased before the header, so that no line is left pointing to a header
    // already gone.
    ApagaNotaV();
    ApagaNotaIC();
    ApagaNotaI();
    ApagaNotaC();

    status(u"Finalizando Nota/Atualiza Próxima Nota ..."_s);
    AtualizaProximaNota();

    status(u"Finalizando Nota/Registra Nota ..."_s);
    GravaNotaC();
    GravaNotaI();
    // A return writes no instalments and no commission shares.
    if (TipoDestinacao != TTipoDestinacao::tdDevolucao) {
        GravaNotaV();
        GravaNotaIC();
    }
    if (TipoDestinacao == TTipoDestinacao::tdTroca && !DM_Cupom->Faturaid->isEmpty()) {
        // Only an exchange with returned lines gets a stock entry note.
        RegistraDevolucao();
    }

    status(u"Finalizando Nota/Atualiza Ficha Financeira ..."_s);
    const QString ficha = AtualizaFichaFinanceira(*DM_Cupom);
    // An error from the financial record is shown, but registration goes on.
    if (!ficha.isEmpty()) {
        kit::TMensagens::MSG_Erro(ficha);
    }

    // First an ESTORNAR pass removes the earlier postings of this note; then an ATUALIZAR pass
    // posts them again. In ESTORNAR mode, LancaCaixaVenda hands over to EstornaCaixaVenda.
    if (GeraDuplicataDestino == u"S"_s) {
        status(u"Finalizando Nota/Estorna Financeiro ..."_s);
        ModoFinanceiro = u"ESTORNAR"_s;
        const bool vista = Param.Gera_VendasVista_Automat == u"S"_s;
        const bool prazo = Param.Gera_VendasPrazo_Automat == u"S"_s;
        const bool aVistaComoTitulo = Param.Gera_Duplicatas_AVista == u"S"_s;
        // Set before the reversal calls and tested again before posting receivables; the reversal
        // may clear it.
        EstornoReceberOk = true;
        if (vista) {
            LancaCaixaVenda();
        }
        if (prazo) {
            // With cash sales, credit sales and cash-as-title all on, the cash reversal runs
            // twice; the second run finds the entries already deleted.
            if (aVistaComoTitulo) {
                LancaCaixaVenda();
            }
            AtualizaContasReceber();
        }
        EstornoPagarOk = true;
        if (vista) {
            AtualizaCaixaCompra();
        }
        if (prazo) {
            if (aVistaComoTitulo) {
                AtualizaCaixaCompra();
            }
            AtualizaContasPagar();
        }

        status(u"Finalizando Nota/Atualiza Financeiro ..."_s);
        ModoFinanceiro = u"ATUALIZAR"_s;
        const QString movimento = venda(u"Tipo Movimento Estoque"_s).asString();
        // Decides whether the client or the firm pays the instalments.
        const TSentidoParcelas sentido = SentidoParcelas(*DM_Cupom->FaturaC);
        // With payment type "O" no instalment is posted.
        const bool semParcelas = venda(u"Tipo de Pagamento"_s).asString() == u"O"_s;
        const QDate emissao = venda(u"Data de Emissao"_s).asDate();
        // The sale's instalments paid on the spot (due on or before the emission day), less the
        // forms that `aPrazo` leaves to the titles.
        auto somaAVista = [&](const std::function<bool(const QString&)>& aPrazo) {
            text::Currency soma;
            db::Table& parcelas = *DM_Cupom->FaturaV;
            parcelas.first();
            while (!parcelas.eof()) {
                const QString forma = parcelas.fieldByName(u"Forma de Pagamento"_s).asString();
                // Example: emission day D, one instalment of 100 due on D and one of 200 due
                // later, both in forms not listed: the sum is 100.
                if (!aPrazo(forma) && parcelas.fieldByName(u"Data"_s).asDate() <= emissao) {
                    soma += parcelas.fieldByName(u"Valor"_s).asCurrency();
                }
                parcelas.next();
            }
            return soma;
        };
        // The client's payments: an exit the client pays. The firm's: goods in, or an exit whose
        // exchange left the firm owing.
        if (movimento == u"S"_s && sentido == TSentidoParcelas::ClientePaga && !semParcelas) {
            if (vista) {
                // Installation "7323" counts "DE" in cash; every other installation leaves "DE" to
                // the titles.
                const bool contaDE = Sys.Codigo_Cliente == u"7323"_s;
                const text::Currency soma = somaAVista([&](const QString& forma) {
                    return forma == u"NP"_s || forma == u"CD"_s || forma == u"CT"_s || forma == u"CL"_s
                        || (forma == u"DE"_s && !contaDE);
                });
                // CX_VRLANC is the value LancaCaixaVenda writes on the entry and adds to the
                // account balance.
                CX_VRLANC = soma.toDouble();
                // A zero sum posts nothing, and ConfereContaCaixa blocks posting when the
                // company's counter parameters or the cash account are not registered.
                if (soma > text::Currency() && ConfereContaCaixa()) {
                    LancaCaixaVenda();
                }
            }
            // Receivables are posted only when their reversal succeeded.
            if (prazo && EstornoReceberOk) {
                AtualizaContasReceber();
            }
        }
        if ((movimento == u"E"_s || movimento == u"S"_s) && sentido == TSentidoParcelas::FirmaPaga && !semParcelas) {
            if (vista) {
                text::Currency soma;
                db::Table& parcelas = *DM_Cupom->FaturaV;
                for (parcelas.first(); !parcelas.eof(); parcelas.next()) {
                    // Here PagamentoNoAto decides, for each instalment, whether it is paid on the
                    // spot.
                    if (PagamentoNoAto(parcelas.fieldByName(u"Forma de Pagamento"_s).asString(),
                                       parcelas.fieldByName(u"Data"_s).asDate(), emissao)) {
                        soma += parcelas.fieldByName(u"Valor"_s).asCurrency();
                    }
                }
                CX_VRLANC = soma.toDouble();
                if (soma > text::Currency() && ConfereContaCaixa()) {
                    AtualizaCaixaCompra();
                }
            }
            if (prazo && EstornoPagarOk) {
                AtualizaContasPagar();
            }
        }
    }

    // Cheques, transfers and future delivery come after the financial postings, inside the same
    // transaction.
    if (Param.Utiliza_Controle_Cheques == u"S"_s) {
        RegistraCheques();
    }

    if (Param.Utiliza_Transferencia == u"S"_s) {
        RegistraTransferencia();
    }
    // A future-delivery order is made for an exit movement whose destination mentions "ENTREGA
    // FUTURA", except on installation "7320".
    if (venda(u"Descricao da Destinacao"_s).asString().contains(u"ENTREGA FUTURA"_s)
        && venda(u"Tipo Movimento Estoque"_s).asString() == u"S"_s && Sys.Codigo_Cliente != u"7320"_s) {
        GeraPedidoEntregaFutura();
    }
}

// The erase goes by the note's key in each table, whether or not the header is there: lines
// left without their header (a registration cut short by another program) are the note's too,
// and would refuse its new lines.
void TEmissaoDocumento::apagaDetalhes(const QString& componente)
{
    // Uses a separate table on the same connection and table name, so that its index and cursor do
    // not move the shared one.
    db::Table& ligada = tab(DM_Cupom->tabela(componente));
    db::Table tabela(ligada.connection(), ligada.tableName());
    tabela.setIndexFieldNames(u"Codigo da Empresa;Numero do Documento;Serie do Documento"_s);
    tabela.open();
    // Each lock for deletion removes the row just found, so the loop ends when no row of the key
    // is left; a failed delete throws.
    while (tabela.findKey({EMPRESAFISC, NOTAFISC, SERIEFISC})) {
        if (!DM_Cupom->LockRecord(tabela, TTipoNaveg::tnDeletar, false)) {
            falha(u"Não foi possível excluir o registro anterior da nota em "_s + ligada.tableName().toUpper() + u"."_s);
        }
    }
    tabela.close();
    // Refreshed so that the shared table no longer shows the removed rows.
    if (ligada.isActive()) {
        ligada.refresh();
    }
}

bool TEmissaoDocumento::ApagaNotaV()
{
    apagaDetalhes(u"NotaV"_s);
    return true;
}

bool TEmissaoDocumento::ApagaNotaIC()
{
    apagaDetalhes(u"NotaIC"_s);
    return true;
}

bool TEmissaoDocumento::ApagaNotaI()
{
    apagaDetalhes(u"NotaI"_s);
    return true;
}

bool TEmissaoDocumento::ApagaNotaC()
{
    db::Table& nota = tab(DM_Cupom->NotaC);
    // The header key is unique, so at most one row is deleted, on the shared table itself.
    if (nota.findKey({EMPRESAFISC, NOTAFISC, SERIEFISC})) {
        if (!DM_Cupom->LockRecord(nota, TTipoNaveg::tnDeletar, false)) {
            falha(u"Não foi possível excluir o registro anterior da nota em NOTAC."_s);
        }
    }
    return true;
}

bool TEmissaoDocumento::AtualizaProximaNota()
{
    // When the numbering is not controlled, neither the counter nor the sale header is touched.
    if (!NumeracaoControlada) {
        return true;
    }
    db::Table& cabecalho = *DM_Cupom->FaturaC;
    if (Param.Gera_Fatura_Igual_OF != u"S"_s) {
        db::Table& numero = *DM_Cupom->NumeroNF;
        if (!numero.isEditing()) {
            falha(u"O controle de numeração não está reservado para esta emissão."_s);
        }
        db::Field& proximo = numero.fieldByName(u"Proximo Numero"_s);
        // Advances the counter by one and records this sale's emission date as the last emission.
        proximo.setAsInteger(proximo.asLargeInt() + 1);
        numero.fieldByName(u"Data Ultima Emissao"_s).setValue(cabecalho.fieldByName(u"Data de Emissao"_s).value());
        if (!DM_Cupom->LockRecord(numero, TTipoNaveg::tnSalvar, true)) {
            falha();
        }
    }
    // The sale header is stamped with the note's number, code and series, and its emission and
    // exit dates become today. GravaNotaC runs after this step, so the note copies these values.
    if (!DM_Cupom->LockRecord(cabecalho, TTipoNaveg::tnEditar, true)) {
        falha(u"A venda "_s + cabecalho.fieldByName(u"Numero da OF"_s).asString() + u" está em uso por outra estação."_s);
    }
    const QDate hoje = os::Clock::today();
    cabecalho.fieldByName(u"Numero Nota Gerada"_s).setAsString(NOTAFISC);
    cabecalho.fieldByName(u"Docto Nota Gerada"_s).setAsString(CODFISC);
    cabecalho.fieldByName(u"Serie Nota Gerada"_s).setAsString(SERIEFISC);
    cabecalho.fieldByName(u"Data de Emissao"_s).setAsDate(hoje);
    cabecalho.fieldByName(u"Data de Saida"_s).setAsDate(hoje);
    cabecalho.fieldByName(u"Hora de Saida"_s).setAsString(os::Clock::now().time().toString(u"hh:mm"_s));
    if (!DM_Cupom->LockRecord(cabecalho, TTipoNaveg::tnSalvar, true)) {
        falha();
    }
    return true;
}

bool TEmissaoDocumento::GravaNotaC()
{
    // Builds the one NOTAC row of this issue from the current FATURAC row.
    const db::Table& c = *DM_Cupom->FaturaC;
    db::Table& n = *DM_Cupom->NotaC;
    n.append();
    copiaCodigo(n, c, u"Codigo da Empresa"_s);
    n.fieldByName(u"Numero do Documento"_s).setAsString(NOTAFISC);
    n.fieldByName(u"Serie do Documento"_s).setAsString(SERIEFISC);
    n.fieldByName(u"Codigo do Documento"_s).setAsString(CODFISC);
    // Both the document code and the document type columns take CODFISC.
    n.fieldByName(u"Tipo do Documento"_s).setAsString(CODFISC);
    copia(n, c, {u"Numero do Pedido"_s, u"Numero do Orcamento"_s, u"Data de Emissao"_s});
    const QVariant saida = c.fieldByName(u"Data de Saida"_s).value();
    // A null exit date falls back to the emission date; this can happen when AtualizaProximaNota
    // did not stamp the sale.
    n.fieldByName(u"Data de Saida"_s).setValue(saida.isNull() ? c.fieldByName(u"Data de Emissao"_s).value() : saida);
    copia(n, c, {u"Hora de Saida"_s, u"Codigo"_s, u"Tipo"_s, u"Nome Fantasia EmitDest"_s, u"Tipo Pessoa"_s,
                 u"Consumidor Final"_s, u"Razao Social"_s, u"Endereco"_s, u"Bairro"_s, u"CEP"_s, u"Cidade"_s, u"UF"_s,
                 u"CGC"_s, u"IE"_s, u"Telefone"_s});
    copiaCodigo(n, c, u"Codigo do Representante"_s);
    copia(n, c, {u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s});
    // A return takes the first payment condition of type "O" in code order, when there is one, and
    // form "OU".
    if (TipoDestinacao == TTipoDestinacao::tdDevolucao) {
        const Linha condicao = le(TPathDirBDE::N_VENDAS,
                                  u"SELECT \"Condicao de Pagamento\", \"Descricao CondPagto\" FROM CONDPGTO "
                                  u"WHERE \"Tipo de Pagamento\" = 'O' ORDER BY \"Condicao de Pagamento\""_s,
                                  {}, {u"Condicao de Pagamento"_s, u"Descricao CondPagto"_s});
        if (condicao.achou) {
            n.fieldByName(u"Condicao de Pagamento"_s).setValue(condicao.valores.value(u"Condicao de Pagamento"_s));
            n.fieldByName(u"Descricao CondPagto"_s).setValue(condicao.valores.value(u"Descricao CondPagto"_s));
        }
        n.fieldByName(u"Forma de Pagamento"_s).setAsString(u"OU"_s);
    } else {
        copia(n, c, {u"Descricao CondPagto"_s});
        copiaCodigo(n, c, u"Condicao de Pagamento"_s);
        copiaCodigo(n, c, u"Forma de Pagamento"_s);
    }
    copia(n, c, {u"Numero de Parcelas"_s, u"Tipo de Pagamento"_s, u"Composicao de Dias"_s});
    copiaCodigo(n, c, u"Codigo da Destinacao"_s);
    copia(n, c, {u"Descricao da Destinacao"_s, u"IndPres"_s, u"CFO"_s,
                 u"Atualiza Estoque"_s, u"Tipo Movimento Estoque"_s});
    copiaCodigo(n, c, u"Codigo da Transportadora"_s);
    copia(n, c, {u"Nome Fantasia Transport"_s, u"Placa do Veiculo"_s,
                 u"UF Veiculo"_s, u"Frete por Conta"_s});
    copia(n, c, {u"Valor Mercadoria"_s, u"Taxa de Desconto"_s, u"Valor do Desconto"_s, u"Valor Desconto"_s,
                 u"Valor Mercadoria Liquido"_s, u"Valor Servico"_s, u"Taxa de Desconto Servico"_s,
                 u"Valor do Desconto Servico"_s, u"Valor Desconto Servico"_s, u"Valor Servico Liquido"_s,
                 u"Valor Mercadoria_Servico"_s, u"Valor BCICMS"_s, u"Valor ICMS"_s, u"Valor IPI"_s,
                 u"Valor ISSQN"_s, u"Valor Recebimento"_s, u"Valor Troco"_s, u"Valor Devolucao"_s,
                 u"Valor DebitoCredito"_s, u"Valor Nota Fiscal"_s, u"Valor Despesas Acessorias"_s});
    copia(n, c, {u"Frete Incluso na Nota"_s, u"Aliquota BCFrete Nota"_s, u"Valor do Frete"_s,
                 u"Aliquota BCICMS Frete"_s, u"CFO Frete"_s, u"Valor do Seguro"_s, u"Numero de Volumes"_s,
                 u"Peso Bruto"_s, u"Peso Liquido"_s, u"Codigo da Tabela"_s, u"Numero da OF"_s, u"Entrega"_s});
    // Both left empty; LancaCaixaVenda later sets Exportado_Caixa to "S".
    n.fieldByName(u"Situacao"_s).setAsString(QString());
    n.fieldByName(u"Exportado_Caixa"_s).setAsString(QString());
    copia(n, c, {u"Observacao na Nota Fiscal"_s, u"Nome do Autorizado"_s, u"CPF do Autorizado"_s,
                 u"Data da Autorizacao"_s});
    CarimbaUsuario(n);
    // "TR" for an exchange and "BA" otherwise; both are among the generators whose cash entries
    // EstornaCaixaVenda removes.
    n.fieldByName(u"Sistema Gerador"_s).setAsString(TipoDestinacao == TTipoDestinacao::tdTroca ? u"TR"_s : u"BA"_s);
    CarimbaUsuario(n);
    if (!DM_Cupom->LockRecord(n, TTipoNaveg::tnSalvar, true)) {
        falha(u"Não foi possível gravar a nota "_s + NOTAFISC + u"."_s);
    }
    return true;
}

bool TEmissaoDocumento::GravaNotaI()
{
    // Each FATURAI row becomes one NOTAI line, numbered by its "Item da OF".
    db::Table& linhas = *DM_Cupom->FaturaI;
    db::Table& n = *DM_Cupom->NotaI;
    const QString empresa = venda(u"Codigo da Empresa"_s).asString();
    linhas.first();
    while (!linhas.eof()) {
        n.append();
        n.fieldByName(u"Codigo da Empresa"_s).setAsString(empresa);
        n.fieldByName(u"Numero do Documento"_s).setAsString(NOTAFISC);
        n.fieldByName(u"Serie do Documento"_s).setAsString(SERIEFISC);
        n.fieldByName(u"Item do Documento"_s).setValue(linhas.fieldByName(u"Item da OF"_s).value());
        // The discount and ICMS of the line stay as the apportionment at close left them, so
        // that the lines add up to the header they were summed into.
        copia(n, linhas,
              {u"Numero Pedido_Orcamento"_s, u"Item Pedido_Orcamento"_s, u"Tipo do Item"_s, u"Codigo do Item"_s,
               u"Descricao do Item"_s, u"Codigo da Cor_Tecido"_s, u"Descricao da Cor_Tecido"_s, u"Tamanho"_s,
               u"Quantidade"_s, u"Unidade Fiscal"_s, u"Preco Unitario"_s, u"Taxa Desconto Unitario"_s,
               u"Valor Desconto Unitario"_s, u"Tipo Desconto Item"_s, u"Valor Desconto Item"_s,
               u"Taxa Desconto Total"_s, u"Valor Desconto Total"_s, u"Valor Frete Total"_s, u"Valor Seguro Total"_s,
               u"Valor OutDesp Total"_s, u"Preco Total"_s, u"Preco Unitario Tabela"_s, u"Custo Medio Unitario"_s,
               u"Tributacao de IPI"_s, u"Aliquota de IPI"_s, u"Valor do IPI"_s, u"Tributacao de ICMS"_s,
               u"Aliquota Reduzida BCICMS"_s, u"Aliquota de ICMS"_s, u"Valor do ICMS"_s, u"Tributacao de ISSQN"_s,
               u"Aliquota de ISSQN"_s});
        const double issqn = linhas.fieldByName(u"Aliquota de ISSQN"_s).asFloat();
        const text::Currency precoTotal = linhas.fieldByName(u"Preco Total"_s).asCurrency();
        // The ISSQN value is computed, not copied: a total of 200.00 at a rate of 5 gives 200.00 ×
        // 0.05 = 10.00.
        n.fieldByName(u"Valor do ISSQN"_s).setAsCurrency(precoTotal * (issqn / 100.0));
        copia(n, linhas,
              {u"Peso Liquido"_s, u"Peso Embalagem"_s, u"Volumes"_s, u"Tipo Tributacao"_s, u"Comissao do Item"_s,
               u"Codigo da Tabela"_s, u"CFO"_s, u"Valor IPI por Unidade"_s, u"Entrega"_s, u"Data a Entregar"_s,
               u"Data de Entrega"_s});
        if (!DM_Cupom->LockRecord(n, TTipoNaveg::tnSalvar, true)) {
            falha(u"Não foi possível gravar o item "_s + linhas.fieldByName(u"Item da OF"_s).asString() + u" da nota."_s);
        }
        linhas.next();
    }
    return true;
}

bool TEmissaoDocumento::GravaNotaV()
{
    // Each FATURAV instalment becomes one NOTAV row with the same sequence.
    db::Table& parcelas = *DM_Cupom->FaturaV;
    db::Table& n = *DM_Cupom->NotaV;
    const QString empresa = venda(u"Codigo da Empresa"_s).asString();
    parcelas.first();
    while (!parcelas.eof()) {
        n.append();
        n.fieldByName(u"Codigo da Empresa"_s).setAsString(empresa);
        n.fieldByName(u"Numero do Documento"_s).setAsString(NOTAFISC);
        n.fieldByName(u"Serie do Documento"_s).setAsString(SERIEFISC);
        // "Codigo CMC7" too: the cheques of the sale read the band from the note.
        copia(n, parcelas,
              {u"Sequencia"_s, u"Numero de Dias"_s, u"Data"_s, u"Valor"_s, u"Forma de Pagamento"_s, u"Observacao"_s,
               u"Codigo_Banco"_s, u"Nome_Banco"_s, u"Agencia"_s, u"Numero_Conta"_s, u"Numero_Cheque"_s, u"CPF"_s,
               u"Tipo_Emitente"_s, u"Titular_Cheque"_s, u"Cidade"_s, u"UF"_s, u"Numero do Cartao"_s,
               u"Nome do Cartao"_s, u"Valor da Comissao"_s, u"Codigo CMC7"_s});
        if (!DM_Cupom->LockRecord(n, TTipoNaveg::tnSalvar, true)) {
            falha(u"Não foi possível gravar a parcela "_s + parcelas.fieldByName(u"Sequencia"_s).asString()
                  + u" da nota."_s);
        }
        parcelas.next();
    }
    return true;
}

bool TEmissaoDocumento::GravaNotaIC()
{
    // Each FATURAIC commission share becomes one NOTAIC row, keyed by the line's "Item da OF".
    db::Table& rateio = *DM_Cupom->FaturaIC;
    db::Table& n = *DM_Cupom->NotaIC;
    const QString empresa = venda(u"Codigo da Empresa"_s).asString();
    rateio.first();
    while (!rateio.eof()) {
        n.append();
        n.fieldByName(u"Codigo da Empresa"_s).setAsString(empresa);
        n.fieldByName(u"Numero do Documento"_s).setAsString(NOTAFISC);
        n.fieldByName(u"Serie do Documento"_s).setAsString(SERIEFISC);
        n.fieldByName(u"Item do Documento"_s).setValue(rateio.fieldByName(u"Item da OF"_s).value());
        copia(n, rateio, {u"Codigo do Representante"_s, u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s});
        if (!DM_Cupom->LockRecord(n, TTipoNaveg::tnSalvar, true)) {
            falha(u"Não foi possível gravar o rateio de comissão da nota."_s);
        }
        rateio.next();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Cash book

bool TEmissaoDocumento::AtualizaSaldoConta(const QString& conta, const QString& tipo, double valor, const QDate& data)
{
    // One balance row per account, year and month; the month is two digits, so month 3 is "03".
    db::Table& saldo = tab(DM_Cupom->SaldCont);
    const QString ano = QString::number(data.year());
    const QString mes = u"%1"_s.arg(data.month(), 2, 10, QChar(u'0'));
    if (saldo.locate(u"Codigo da Conta;Ano Referencia;Mes Referencia"_s, {conta, ano, mes})) {
        if (!DM_Cupom->LockRecord(saldo, TTipoNaveg::tnEditar, true)) {
            return false;
        }
    } else {
        // A month with no balance row gets a new one for this account.
        saldo.append();
        saldo.fieldByName(u"Codigo da Conta"_s).setAsString(conta);
        saldo.fieldByName(u"Ano Referencia"_s).setAsString(ano);
        saldo.fieldByName(u"Mes Referencia"_s).setAsString(mes);
    }
    db::Field& entradas = saldo.fieldByName(u"Entradas"_s);
    const text::Currency quanto = text::Currency(valor);
    // Type "E" adds the value to "Entradas"; any other type, as the reversal's "S", subtracts it
    // from the same column.
    entradas.setAsCurrency(tipo == u"E"_s ? entradas.asCurrency() + quanto : entradas.asCurrency() - quanto);
    const bool gravado = DM_Cupom->LockRecord(saldo, TTipoNaveg::tnSalvar, true);
    // A failed save cancels the edit, so the balance table is not left in edit; the caller turns
    // false into falha.
    if (!gravado && saldo.isEditing()) {
        saldo.cancel();
    }
    return gravado;
}

// Both the company's counter parameters and the cash account must be registered. The error is
// shown here, and false only skips the cash posting.
bool TEmissaoDocumento::ConfereContaCaixa()
{
    const QString empresa = venda(u"Codigo da Empresa"_s).asString();
    const Linha parametro = le(TPathDirBDE::N_VENDAS, u"SELECT \"Codigo_Empresa\" FROM P_SARWIN WHERE \"Codigo_Empresa\" = :p"_s,
                               {{u"p"_s, empresa}}, {u"Codigo_Empresa"_s});
    if (!parametro.achou) {
        kit::TMensagens::MSG_Erro(u"Parâmetro Balcão Empresa: "_s + empresa + u", não cadastrada !"_s);
        return false;
    }
    const Linha conta = le(TPathDirBDE::N_CTACOR, u"SELECT \"Codigo da Conta\" FROM CONTA WHERE \"Codigo da Conta\" = :p"_s,
                           {{u"p"_s, Param.Codigo_Conta_Caixa}}, {u"Codigo da Conta"_s});
    if (!conta.achou) {
        kit::TMensagens::MSG_Erro(u"Conta Caixa:"_s + Param.Codigo_Conta_Caixa
                                  + u", Parâmetro Sarvel Windows não Cadastrada !"_s);
        return false;
    }
    return true;
}

bool TEmissaoDocumento::LancaCaixaVenda()
{
    db::Table& nota = tab(DM_Cupom->NotaC);
    // Without the note there is nothing to post or reverse.
    if (!nota.findKey({EMPRESAFISC, NOTAFISC, SERIEFISC})) {
        return true;
    }
    if (ModoFinanceiro == u"ESTORNAR"_s) {
        return EstornaCaixaVenda();
    }
    // Any mode other than the two handled does nothing.
    if (ModoFinanceiro != u"ATUALIZAR"_s) {
        return true;
    }
    auto n = [&](const QString& campo) { return nota.fieldByName(campo).asString(); };

    // Client of the entry.
    const QString destinacao = n(u"Descricao da Destinacao"_s);
    // Destinations containing any of these words look up clients by account "411010001/4000",
    // others by the placeholder. When no client has the account, the note's own client is used.
    const QString contaContabil =
        contemAlgum(destinacao, {u"VEND", u"FATURA CUPOM FISCAL", u"SERV", u"REGISTRA"}) ? u"411010001/4000"_s : u"?????"_s;
    Linha cliente = le(TPathDirBDE::N_CADASTRO,
                       u"SELECT \"Codigo\", \"Nome Fantasia EmitDest\" FROM DESTINAT WHERE \"Conta Contabil\" = :p "
                       u"ORDER BY \"Codigo\""_s,
                       {{u"p"_s, contaContabil}}, {u"Codigo"_s, u"Nome Fantasia EmitDest"_s});
    if (!cliente.achou) {
        cliente = le(TPathDirBDE::N_CADASTRO,
                     u"SELECT \"Codigo\", \"Nome Fantasia EmitDest\" FROM DESTINAT WHERE \"Codigo\" = :p"_s,
                     {{u"p"_s, n(u"Codigo"_s)}}, {u"Codigo"_s, u"Nome Fantasia EmitDest"_s});
    }
    const QString codigoCliente = cliente.s(u"Codigo"_s);
    const QString nomeCliente = cliente.s(u"Nome Fantasia EmitDest"_s);

    // Account: the user's own, else the document's.
    QString conta = ContaCaixaDocumento;
    // An empty badge, or badge "9999", keeps the document's account; so does a user without a
    // default account.
    if (!Sys.Chapa_Usuario.isEmpty() && Sys.Chapa_Usuario != u"9999"_s) {
        const Linha usuario = le(TPathDirBDE::N_CADASTRO,
                                 u"SELECT \"Conta Padrao\" FROM USUARIOS WHERE \"Chapa\" = :p"_s,
                                 {{u"p"_s, Sys.Chapa_Usuario}}, {u"Conta Padrao"_s});
        if (!usuario.s(u"Conta Padrao"_s).isEmpty()) {
            conta = usuario.s(u"Conta Padrao"_s);
        }
    }

    // Plans of account.
    const Linha planos = le(TPathDirBDE::N_CTAREC,
                            u"SELECT \"Plano_Conta_AVista\", \"Plano_Conta_Debito\", \"Plano_Conta_Credito\" "
                            u"FROM P_DUPLIC WHERE \"Codigo_Empresa\" = :p"_s,
                            {{u"p"_s, n(u"Codigo da Empresa"_s)}},
                            {u"Plano_Conta_AVista"_s, u"Plano_Conta_Debito"_s, u"Plano_Conta_Credito"_s});
    const QString forma = n(u"Forma de Pagamento"_s);
    const Linha tipoPagto = le(TPathDirBDE::N_CADASTRO,
                               u"SELECT \"Plano de Conta\" FROM TPPAGTO WHERE \"Tipo do Pagamento\" = :p"_s,
                               {{u"p"_s, forma}}, {u"Plano de Conta"_s});
    // The payment type's own plan wins. Without one, "CD" takes the debit plan and "CT" or "CL"
    // take the credit plan, when these are set; anything else takes the cash plan.
    QString plano = tipoPagto.s(u"Plano de Conta"_s);
    if (plano.isEmpty()) {
        if (!planos.s(u"Plano_Conta_Debito"_s).isEmpty() && forma == u"CD"_s) {
            plano = planos.s(u"Plano_Conta_Debito"_s);
        } else if (!planos.s(u"Plano_Conta_Credito"_s).isEmpty() && (forma == u"CT"_s || forma == u"CL"_s)) {
            plano = planos.s(u"Plano_Conta_Credito"_s);
        } else {
            plano = planos.s(u"Plano_Conta_AVista"_s);
        }
    }

    // Claim an entry number by storing its skeleton; a code already taken moves on to the next.
    db::Table& mov = tab(DM_Cupom->MovCont);
    const QString codigo = lancamentos::ReservaLancamento(
        mov, u"MovCont"_s, u"caixa"_s, [&](db::Table& t) { t.fieldByName(u"Codigo da Conta"_s).setAsString(conta); });
    auto m = [&](const QString& campo) -> db::Field& { return mov.fieldByName(campo); };
    const Linha dadosConta = le(TPathDirBDE::N_CTACOR,
                                u"SELECT \"Codigo da Empresa\", \"Nome Fantasia Empresa\", \"Tipo da Conta\", "
                                u"\"Descricao da Conta\" FROM CONTA WHERE \"Codigo da Conta\" = :p"_s,
                                {{u"p"_s, conta}},
                                {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Tipo da Conta"_s,
                                 u"Descricao da Conta"_s});
    if (dadosConta.achou) {
        for (const QString& campo : {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Tipo da Conta"_s,
                                     u"Descricao da Conta"_s}) {
            m(campo).setValue(dadosConta.valores.value(campo));
        }
    }
    m(u"Tipo de Operacao"_s).setAsString(u"07"_s);
    m(u"Descricao Operacao"_s).setAsString(u"RECEBIMENTO DIVERSOS"_s);
    m(u"Tipo Movimento"_s).setAsString(u"E"_s);
    m(u"Data"_s).setValue(nota.fieldByName(u"Data de Emissao"_s).value());
    m(u"Data Competencia"_s).setValue(nota.fieldByName(u"Data de Emissao"_s).value());
    // The value set by registra before this call.
    m(u"Valor"_s).setAsCurrency(text::Currency(CX_VRLANC));
    m(u"Codigo do Documento"_s).setAsString(n(u"Codigo do Documento"_s));
    m(u"Tipo do Documento"_s).setAsString(n(u"Tipo do Documento"_s));
    m(u"Numero do Documento"_s).setAsString(n(u"Numero do Documento"_s));
    // The history reads "REC. ", then the document type and number, with a suffix for payment type
    // "P".
    QString historico = u"REC. "_s + m(u"Tipo do Documento"_s).asString() + u" "_s + n(u"Numero do Documento"_s);
    if (n(u"Tipo de Pagamento"_s) == u"P"_s) {
        historico += u" VENCTO COMO ENTRADA"_s;
    }
    m(u"Descricao do Historico"_s).setAsString(historico);
    m(u"Tipo"_s).setAsString(u"C"_s);
    m(u"Codigo do EmitDest"_s).setAsString(codigoCliente);
    // When no client was found, a placeholder name is written.
    m(u"Nome Fantasia EmitDest"_s).setAsString(codigoCliente.isEmpty() ? u"VENDA A VISTA ?"_s : nomeCliente);
    m(u"Tipo do Lancamento"_s).setAsString(u"I"_s);
    m(u"Descricao do Lancamento"_s).setAsString(u"VENDA A VISTA"_s);
    m(u"Sistema Gerador"_s).setAsString(u"BA"_s);
    m(u"Lancamento Gerador"_s).setAsString(n(u"Numero do Documento"_s));
    m(u"Empresa Gerador"_s).setAsString(n(u"Codigo da Empresa"_s));
    m(u"Codigo Plano_Conta"_s).setAsString(plano);
    // Generic consumer names are replaced by the note's legal name. Installation "7327" gets the
    // legal name too but keeps the client's name.
    if (contemAlgum(n(u"Nome Fantasia EmitDest"_s), {u"DIVERSOS", u"CONSUMIDORES", u"CONSUMIDOR FINAL"})) {
        m(u"Razao Social"_s).setAsString(n(u"Razao Social"_s));
        m(u"Nome Fantasia EmitDest"_s).setAsString(n(u"Razao Social"_s));
    } else if (Sys.Codigo_Cliente == u"7327"_s) {
        m(u"Razao Social"_s).setAsString(n(u"Razao Social"_s));
    }
    const Linha descricaoPlano = le(TPathDirBDE::N_CTACOR,
                                    u"SELECT \"Descricao Plano_Conta\" FROM PLCONTAS WHERE \"Codigo Plano_Conta\" = :p"_s,
                                    {{u"p"_s, plano}}, {u"Descricao Plano_Conta"_s});
    if (descricaoPlano.achou) {
        m(u"Descricao Plano_Conta"_s).setValue(descricaoPlano.valores.value(u"Descricao Plano_Conta"_s));
    }
    CarimbaUsuario(mov);
    if (!DM_Cupom->LockRecord(mov, TTipoNaveg::tnSalvar, true)) {
        falha(u"Não foi possível gravar o lançamento "_s + codigo + u" do caixa."_s);
    }
    // Adds the value to the account's balance in the month of the note's emission.
    if (!AtualizaSaldoConta(conta, u"E"_s, CX_VRLANC, nota.fieldByName(u"Data de Emissao"_s).asDate())) {
        falha(u"Não foi possível atualizar o saldo da conta "_s + conta + u"."_s);
    }
    // The note is marked as posted to the cash book only after both the entry and the balance were
    // saved.
    if (!DM_Cupom->LockRecord(nota, TTipoNaveg::tnEditar, true)) {
        falha(u"Não foi possível marcar a nota "_s + NOTAFISC + u" como lançada no caixa."_s);
    }
    nota.fieldByName(u"Exportado_Caixa"_s).setAsString(u"S"_s);
    if (!DM_Cupom->LockRecord(nota, TTipoNaveg::tnSalvar, true)) {
        falha(u"Não foi possível marcar a nota "_s + NOTAFISC + u" como lançada no caixa."_s);
    }
    return true;
}

bool TEmissaoDocumento::EstornaCaixaVenda()
{
    db::Table& nota = tab(DM_Cupom->NotaC);
    if (!nota.findKey({EMPRESAFISC, NOTAFISC, SERIEFISC})) {
        return true;
    }
    // Every reversal is booked against the balance of the emission month, whatever the entry's own
    // date.
    const QDate emissao = nota.fieldByName(u"Data de Emissao"_s).asDate();
    // The entries of the document, read apart from MOVCONT's own order (kept on its key, from
    // which the next entry number is drawn). An entry's "Codigo da Empresa" is its account's: the
    // note's company is in "Empresa Gerador", so an entry of another company's document of the
    // same kind and number is never touched.
    db::Query entradas(DM_Cupom->conexao(TPathDirBDE::N_CTACOR),
                       u"SELECT \"Numero do Lancamento\", \"Codigo da Conta\", \"Valor\" FROM MOVCONT "
                       u"WHERE \"Empresa Gerador\" = :pEmpresa AND \"Tipo do Documento\" = :pTipo "
                       u"AND \"Numero do Documento\" = :pNumero AND \"Tipo do Lancamento\" = 'I' "
                       u"AND COALESCE(\"Sistema Gerador\", '') IN ('FT', 'BA', 'TR', 'DI', '') "
                       u"ORDER BY \"Numero do Lancamento\""_s);
    entradas.setParam(u"pEmpresa"_s, nota.fieldByName(u"Codigo da Empresa"_s).asString());
    entradas.setParam(u"pTipo"_s, nota.fieldByName(u"Tipo do Documento"_s).asString());
    entradas.setParam(u"pNumero"_s, nota.fieldByName(u"Numero do Documento"_s).asString());
    entradas.open();
    struct Entrada
    {
        QString numero, conta;
        double valor;
    };
    std::vector<Entrada> lista;
    // All entries are read into a list and the query is closed before any deletion, so deleting
    // MOVCONT rows does not disturb the rows being read.
    while (!entradas.eof()) {
        lista.push_back({entradas.fieldByName(u"Numero do Lancamento"_s).asString(),
                         entradas.fieldByName(u"Codigo da Conta"_s).asString(),
                         entradas.fieldByName(u"Valor"_s).asFloat()});
        entradas.next();
    }
    entradas.close();
    db::Table& mov = tab(DM_Cupom->MovCont);
    for (const Entrada& e : lista) {
        // Subtracts each entry from its own account's balance, then deletes the entry by its
        // number; either failure throws.
        if (!AtualizaSaldoConta(e.conta, u"S"_s, e.valor, emissao)) {
            falha(u"Não foi possível estornar o saldo da conta "_s + e.conta + u"."_s);
        }
        if (!mov.findKey({e.numero}) || !DM_Cupom->LockRecord(mov, TTipoNaveg::tnDeletar, true)) {
            falha(u"Não foi possível excluir o lançamento "_s + e.numero + u" do caixa."_s);
        }
    }
    return true;
}

} // namespace sarvel
