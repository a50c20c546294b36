/*
 * Shared helpers for a note's postings. Two readers run a parameterised query and copy named
 * columns into Linha maps. Lookups built on them read plans, payment forms, accounts, plans of
 * account, cards and holidays. Pure rules decide whether an instalment becomes a title, which plan
 * it takes and the day it is received. The write steps claim a ledger key, reverse rows in two
 * passes, and store, edit or delete through DM_Cupom->LockRecord. Every write failure goes through
 * FalhaRegistro, which throws, so callers only ever get back values from ReservaLancamento and
 * EstornaEmDoisPassos.
 */
#include "sarvel/closing/LancamentosComum.h"

#include "sarvel/closing/EmissaoDocumento.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/UGeraCodigoLanc.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel::lancamentos {

namespace {

// Binds every map entry to the parameter of the same name, so each key must match a ":name" in the
// statement; for example, "p" fills ":p".
void preenche(db::Query& q, const db::Params& params)
{
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        q.setParam(it.key(), it.value());
    }
}

// Only the listed columns are copied, so Linha::v on any other name gives an invalid QVariant, and
// s, d and data give an empty string, zero or an invalid date. achou records that a row existed.
Linha linhaAtual(const db::Query& q, const QStringList& campos)
{
    Linha linha;
    linha.achou = true;
    for (const QString& campo : campos) {
        linha.valores.insert(campo, q.fieldByName(campo).value());
    }
    return linha;
}

} // namespace

// Only the first row is read. With no row the default Linha comes back with achou false, so
// callers test achou before trusting an empty value. Without an ORDER BY, "first" is whichever row
// the database returns first.
Linha LeLinha(TPathDirBDE alias, const QString& sql, const db::Params& params, const QStringList& campos)
{
    db::Query q(DM_Cupom->conexao(alias), sql);
    preenche(q, params);
    q.open();
    Linha linha;
    if (!q.eof()) {
        linha = linhaAtual(q, campos);
    }
    q.close();
    return linha;
}

// Rows are collected until eof; a query with no rows gives an empty list, which
// EstornaEmDoisPassos treats as nothing to reverse.
QList<Linha> LeLinhas(TPathDirBDE alias, const QString& sql, const db::Params& params, const QStringList& campos)
{
    db::Query q(DM_Cupom->conexao(alias), sql);
    preenche(q, params);
    q.open();
    QList<Linha> linhas;
    while (!q.eof()) {
        linhas << linhaAtual(q, campos);
        q.next();
    }
    q.close();
    return linhas;
}

// An empty message still throws but queues nothing; callers use this when they have already queued
// their own notice.
void FalhaRegistro(const QString& mensagem)
{
    if (!mensagem.isEmpty()) {
        kit::TMensagens::MSG_Erro(mensagem);
    }
    throw TEmissaoDocumento::EFalhaRegistro(mensagem.toStdString());
}

// The installation check comes first and overrides every other rule. A title is otherwise made
// when the due date falls after a valid emission date, or when the emission date is invalid. For
// example, due on the 10th, issued on the 10th, form "BO" and the parameter not "S" gives false;
// the same instalment in form "CD" gives true.
bool ParcelaGeraTitulo(const QDate& vencimento, const QDate& emissao, const QString& forma)
{
    if (Sys.Codigo_Cliente == u"7320"_s && (forma == u"CP"_s || forma == u"CH"_s)) {
        return false;
    }
    return (vencimento.isValid() && (!emissao.isValid() || vencimento > emissao))
        || Param.Gera_Duplicatas_AVista == u"S"_s || forma == u"CD"_s || forma == u"NP"_s;
}

// An invalid date comes back unchanged and the holiday register is not read.
QDate DataAReceber(const QDate& data)
{
    if (!data.isValid()) {
        return data;
    }
    int dias = 0;
    // QDate counts Monday as 1 and Sunday as 7.
    if (data.dayOfWeek() == 6) {
        dias = 2;
    } else if (data.dayOfWeek() == 7) {
        dias = 1;
    }
    const Linha feriado = LeLinha(TPathDirBDE::N_CADASTRO,
                                  u"SELECT \"Dias a Receber\" FROM FERIADOS WHERE \"Data do Feriado\" = :p"_s,
                                  {{u"p"_s, data}}, {u"Dias a Receber"_s});
    // A holiday value replaces the weekend shift rather than adding to it. A Wednesday registered
    // with 1 moves to Thursday; a Saturday registered with 3 moves 3 days, not 2 + 3.
    if (feriado.achou && feriado.v(u"Dias a Receber"_s).toInt() >= 1) {
        dias = feriado.v(u"Dias a Receber"_s).toInt();
    }
    return data.addDays(dias);
}

// QChar(64 + k) maps k = 1 to 'A' and k = 2 to 'B'. n only decides between a letter and an empty
// string.
QString OrdemLetra(int k, int n)
{
    if (n < 2) {
        return {};
    }
    return QString(QChar(64 + k));
}

// With no P_DUPLIC row for the company all four plans are empty, so PlanoTitulo can only return
// the payment form's own plan or an empty string.
Planos PlanosReceber(const QString& empresa)
{
    const Linha l = LeLinha(TPathDirBDE::N_CTAREC,
                            u"SELECT \"Plano_Conta_AVista\", \"Plano_Conta_APrazo\", \"Plano_Conta_Debito\", "
                            u"\"Plano_Conta_Credito\" FROM P_DUPLIC WHERE \"Codigo_Empresa\" = :p"_s,
                            {{u"p"_s, empresa}},
                            {u"Plano_Conta_AVista"_s, u"Plano_Conta_APrazo"_s, u"Plano_Conta_Debito"_s,
                             u"Plano_Conta_Credito"_s});
    return {l.s(u"Plano_Conta_AVista"_s), l.s(u"Plano_Conta_APrazo"_s), l.s(u"Plano_Conta_Debito"_s),
            l.s(u"Plano_Conta_Credito"_s)};
}

// The debit and credit plans stay empty, so PlanoTitulo never takes its "CD" or "CT"/"CL" branches
// for payables.
Planos PlanosPagar(const QString& empresa)
{
    const Linha l = LeLinha(TPathDirBDE::N_CTAPAG,
                            u"SELECT \"Plano_Conta_AVista\", \"Plano_Conta_APrazo\" FROM P_TITULO "
                            u"WHERE \"Codigo_Empresa\" = :p"_s,
                            {{u"p"_s, empresa}}, {u"Plano_Conta_AVista"_s, u"Plano_Conta_APrazo"_s});
    return {l.s(u"Plano_Conta_AVista"_s), l.s(u"Plano_Conta_APrazo"_s), {}, {}};
}

// Due on the emission day or the day after takes the cash plan, and two days later takes the term
// plan. For example, issued on the 10th and due on the 11th gives aVista; due on the 12th gives
// aPrazo. Either date invalid gives aPrazo.
QString PlanoTitulo(const Planos& planos, const QString& planoForma, const QString& forma, const QDate& vencimento,
                    const QDate& emissao)
{
    if (!planoForma.isEmpty() && planoForma != u"****"_s) {
        return planoForma;
    }
    if (!planos.debito.isEmpty() && forma == u"CD"_s) {
        return planos.debito;
    }
    if (!planos.credito.isEmpty() && (forma == u"CT"_s || forma == u"CL"_s)) {
        return planos.credito;
    }
    if (vencimento.isValid() && emissao.isValid() && (vencimento == emissao || vencimento == emissao.addDays(1))) {
        return planos.aVista;
    }
    return planos.aPrazo;
}

TipoPagamento LeTipoPagamento(const QString& forma)
{
    const Linha l = LeLinha(TPathDirBDE::N_CADASTRO,
                            u"SELECT \"Descricao Tipo Pagamento\", \"Plano de Conta\" FROM TPPAGTO "
                            u"WHERE \"Tipo do Pagamento\" = :p"_s,
                            {{u"p"_s, forma}}, {u"Descricao Tipo Pagamento"_s, u"Plano de Conta"_s});
    // An unknown form gives achou false with an empty plan, so PlanoTitulo falls through to the
    // company plans.
    return {l.achou, l.s(u"Descricao Tipo Pagamento"_s), l.s(u"Plano de Conta"_s)};
}

Linha LeConta(const QString& conta)
{
    return LeLinha(TPathDirBDE::N_CTACOR,
                   u"SELECT \"Codigo da Empresa\", \"Nome Fantasia Empresa\", \"Tipo da Conta\", \"Descricao da Conta\" "
                   u"FROM CONTA WHERE \"Codigo da Conta\" = :p"_s,
                   {{u"p"_s, conta}},
                   {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Tipo da Conta"_s, u"Descricao da Conta"_s});
}

Linha LePlano(const QString& plano)
{
    return LeLinha(TPathDirBDE::N_CTACOR,
                   u"SELECT \"Descricao Plano_Conta\" FROM PLCONTAS WHERE \"Codigo Plano_Conta\" = :p"_s,
                   {{u"p"_s, plano}}, {u"Descricao Plano_Conta"_s});
}

Cartao LeCartao(const QString& empresa, const QString& nome)
{
    const Linha l = LeLinha(TPathDirBDE::N_VENDAS,
                            u"SELECT \"Codigo Destinat\", \"Numero Dias Vencimento\", \"Codigo da Conta\", "
                            u"\"Tx_Descto_Administradora\" FROM P_CARTAO WHERE \"Codigo_Empresa\" = :pEmpresa "
                            u"AND \"Nome do Cartao\" = :pNome"_s,
                            {{u"pEmpresa"_s, empresa}, {u"pNome"_s, nome}},
                            {u"Codigo Destinat"_s, u"Numero Dias Vencimento"_s, u"Codigo da Conta"_s,
                             u"Tx_Descto_Administradora"_s});
    // An unknown card gives achou false, 0 days and a 0% fee; callers test achou before using the
    // other fields.
    return {l.achou, l.s(u"Codigo Destinat"_s), l.v(u"Numero Dias Vencimento"_s).toInt(), l.s(u"Codigo da Conta"_s),
            l.d(u"Tx_Descto_Administradora"_s)};
}

QString MensagemCartaoSemParametros(const QString& nome)
{
    return u"Cartão: "_s + nome + u" parametros não cadastrado !"_s;
}

double ValorLiquidoCartao(double valor, double taxa)
{
    // The fee is a percentage; for example, 100 at 3.5 gives 96.5. Callers round when they store
    // the result as currency.
    return valor - valor * taxa / 100;
}

QString ReservaLancamento(db::Table& tabela, const QString& rotina, const QString& livro,
                          const std::function<void(db::Table&)>& esqueleto, bool chaveInteira)
{
    // The index is set to the key first, so that last() reaches the highest key and findKey
    // searches that column.
    const QString chave = u"Numero do Lancamento"_s;
    if (tabela.indexFieldNames() != chave) {
        tabela.setIndexFieldNames(chave);
    }
    // An integer key is compared and stored as a number, so the text "007" is looked up as 7.
    auto valorChave = [&](const QString& codigo) -> QVariant {
        return chaveInteira ? QVariant(codigo.toLongLong()) : QVariant(codigo);
    };
    // An integer key ("ChequeC") moves on by its value: its text ("9") is not a six-character
    // code, and the code sequence would take it to letters.
    auto seguinte = [&](const QString& codigo) {
        return chaveInteira ? QString::number(codigo.toLongLong() + 1) : Codigo_Seguinte(codigo, 6);
    };
    QString codigo;
    if (chaveInteira) {
        // The comma expression moves to the last row and then reads its key. A highest key of 41
        // gives "42", and an empty table starts at "1".
        codigo = tabela.isEmpty() ? u"1"_s : (tabela.last(), seguinte(tabela.fieldByName(chave).asString()));
    } else {
        codigo = TCodLancto::Proximo_Codigo_Lanc(rotina);
    }
    int falhas = 0;
    for (;;) {
        // The loop ends in failure when the sequence yields no code, or when an integer key is not
        // positive, which includes text that toLongLong cannot read (it gives 0).
        if (codigo.isEmpty() || (chaveInteira && codigo.toLongLong() <= 0)) {
            FalhaRegistro(u"Não há número de lançamento disponível ("_s + livro + u")."_s);
        }
        // A code already in the table is passed over without counting as a failure. For example,
        // if 42 exists, 43 is tried next.
        if (tabela.findKey({valorChave(codigo)})) {
            codigo = seguinte(codigo);
            continue;
        }
        tabela.append();
        tabela.fieldByName(chave).setValue(valorChave(codigo));
        if (esqueleto) {
            esqueleto(tabela);
        }
        // The skeleton row is stored at once, so the key is taken before the caller fills the
        // rest. A store that fails here does not throw: the appended row is cancelled, counted and
        // the next code is tried.
        if (DM_Cupom->LockRecord(tabela, TTipoNaveg::tnSalvar, false)) {
            break;
        }
        tabela.cancel();
        // The 51st failed store fails the registration.
        if (++falhas >= 51) {
            FalhaRegistro(u"Não foi possível obter um número de lançamento ("_s + livro + u")."_s);
        }
        codigo = seguinte(codigo);
    }
    const QString texto = codigo;
    // The claimed row is locked again for edit and left current, so the caller writes into it and
    // finishes with GravaRegistro.
    if (!DM_Cupom->LockRecord(tabela, TTipoNaveg::tnEditar, true)) {
        FalhaRegistro(u"Não foi possível completar o lançamento "_s + texto + u" ("_s + livro + u")."_s);
    }
    return texto;
}

bool EstornaEmDoisPassos(db::Table& tabela, TPathDirBDE alias, const QString& sql, const db::Params& params,
                         const QStringList& campos, const QStringList& chave,
                         const std::function<bool(const Linha&)>& confere, const QString& livro)
{
    // The key columns are added to the read so that each row carries the values the second pass
    // locates by, even when campos omits them.
    QStringList colunas = campos;
    for (const QString& c : chave) {
        if (!colunas.contains(c)) {
            colunas << c;
        }
    }
    const QList<Linha> linhas = LeLinhas(alias, sql, params, colunas);
    // First pass: every row is checked before any is touched, so a single refusal leaves all of
    // them in place. A null confere accepts all rows.
    for (const Linha& l : linhas) {
        if (confere && !confere(l)) {
            return false;
        }
    }
    // Multi-column keys are located with a ";"-joined field list, for example "Codigo da
    // Empresa;Numero do Documento".
    const QString campoChave = chave.join(u';');
    for (const Linha& l : linhas) {
        QVariantList valores;
        QStringList texto;
        for (const QString& c : chave) {
            valores << l.v(c);
            texto << l.s(c);
        }
        if (!tabela.locate(campoChave, valores)) {
            FalhaRegistro(u"O registro "_s + texto.join(u'/') + u" ("_s + livro + u") não foi encontrado para exclusão."_s);
        }
        // Deletes go one by one in the query's order. A row that cannot be located or deleted
        // throws partway through the list.
        ExcluiRegistro(tabela, u"o registro "_s + texto.join(u'/') + u" ("_s + livro + u")"_s);
    }
    return true;
}

void ExcluiRegistro(db::Table& tabela, const QString& descricao)
{
    if (!DM_Cupom->LockRecord(tabela, TTipoNaveg::tnDeletar, true)) {
        FalhaRegistro(u"Não foi possível excluir "_s + descricao + u"."_s);
    }
}

void GravaRegistro(db::Table& tabela, const QString& descricao)
{
    if (!DM_Cupom->LockRecord(tabela, TTipoNaveg::tnSalvar, true)) {
        FalhaRegistro(u"Não foi possível gravar "_s + descricao + u"."_s);
    }
}

void EditaRegistro(db::Table& tabela, const QString& descricao)
{
    if (!DM_Cupom->LockRecord(tabela, TTipoNaveg::tnEditar, true)) {
        FalhaRegistro(u"Não foi possível alterar "_s + descricao + u"."_s);
    }
}

// The pointer must not be null; it is dereferenced without a check. A table that is already open
// is returned as it stands, keeping its current row.
db::Table& Aberta(db::Table* tabela)
{
    if (!tabela->isActive()) {
        tabela->open();
    }
    return *tabela;
}

// Returns at the first part found; an empty list gives false.
bool ContemAlgum(const QString& texto, const QStringList& partes)
{
    for (const QString& parte : partes) {
        if (texto.contains(parte)) {
            return true;
        }
    }
    return false;
}

} // namespace sarvel::lancamentos
