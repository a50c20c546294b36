/*
 * Reads and writes the day's till in the N_VENDAS alias: one BalCxC row per date, which holds the
 * till fund, and BalCxI entries hanging from it by Id_BalCxC. LeCaixa reads a date's till, its
 * entries and the day's note payment lines, turns them into per-form sales and per-kind sums, and
 * passes them to TotalizaCaixa, whose lines SaldoCaixa can close with the fund. CaixaAberto keeps
 * in Sys whether today's till exists, so later calls on the same day read nothing.
 * GravaAberturaCaixa opens today's till with retries. The edit and delete functions position the
 * data module's BalCxC or BalCxI table, lock and write through DM_Cupom->LockRecord, close the
 * table and show an error message when they fail.
 */
#include "sarvel/core/CaixaRegras.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/SentidoParcelas.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/DbError.h"
#include "platform/os/Clock.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// Shown by the entry edit and delete when the key pair is not found; AlteraFundoCaixa shows
// nothing in that case.
const QString NaoLocalizado = u"Lançamento não localizado no caixa, nada foi alterado !"_s;

// Returns the first line whose form equals `forma`, or null. The pointer stays valid only until
// the next push_back into `linhas` reallocates the vector, so callers use it before adding a line.
LinhaTotalizador* linhaDa(std::vector<LinhaTotalizador>& linhas, const QString& forma)
{
    for (LinhaTotalizador& l : linhas) {
        if (l.forma == forma) {
            return &l;
        }
    }
    return nullptr;
}

// A stored Id as an int; 0 for a text that is not one.
int comoId(const QString& texto)
{
    // For example "12" gives 12, while "" or "A1" gives 0.
    bool ok = false;
    const int id = texto.toInt(&ok);
    return ok ? id : 0;
}

// Positions the data module's table on the entry (or till) whose key fields hold `valores`.
bool localiza(db::Table& tabela, const QString& campos, const QVariantList& valores)
{
    // Opens a closed table first. `campos` is a semicolon-separated field list, matched in order
    // by `valores`, e.g. "Id_BalCxI;Id_BalCxC" with {idLancamento, idCaixa}.
    if (!tabela.isActive()) {
        tabela.open();
    }
    return tabela.locate(campos, valores);
}

} // namespace

const QStringList& FormasPagamentoCaixa()
{
    // Built once, on the first call, and shared by every caller.
    static const QStringList formas = {u"BO"_s, u"CD"_s, u"CH"_s, u"CT"_s, u"DA"_s, u"DE"_s,
                                       u"DN"_s, u"DP"_s, u"NP"_s, u"OU"_s, u"TC"_s};
    return formas;
}

// Builds one line per form, in the order the forms are first seen: sale forms first, then entry
// forms. Worked example: sales CH 100 and DN 50, fund 20, ENTRADA DN 10, SAIDA DN 5 give the DN
// total 50 + 10 - 5 + 20 = 75 and the CH total 100. t.total is then 175, while t.venda stays 150.
TotaisCaixa TotalizaCaixa(const std::vector<VendaCaixa>& vendas, const std::vector<EntradaCaixa>& entradas,
                          Currency fundo)
{
    TotaisCaixa t;
    bool houveVenda = false;
    for (const VendaCaixa& v : vendas) {
        // Set even for a sale with an empty form, so such a sale still brings the fund into the DN
        // line.
        houveVenda = true;
        if (v.forma.isEmpty()) {
            continue;
        }
        if (LinhaTotalizador* l = linhaDa(t.linhas, v.forma)) {
            l->vendas += v.valor;
        } else {
            t.linhas.push_back({v.forma, v.valor, {}, {}, {}, {}});
        }
    }
    // With no sale at all, the fund appears in no line and t.total leaves it out.
    if (houveVenda) {
        if (LinhaTotalizador* dn = linhaDa(t.linhas, u"DN"_s)) {
            dn->fundo = fundo;
        } else {
            t.linhas.push_back({u"DN"_s, {}, {}, {}, fundo, {}});
        }
    }
    for (const EntradaCaixa& e : entradas) {
        if (e.forma.isEmpty()) {
            continue;
        }
        LinhaTotalizador* l = linhaDa(t.linhas, e.forma);
        if (l == nullptr) {
            t.linhas.push_back({e.forma, {}, {}, {}, {}, {}});
            l = &t.linhas.back();
        }
        // Assigns rather than adds, so each kind-and-form pair has to arrive once, as LeCaixa's
        // sums provide. Any kind other than "ENTRADA" counts as an exit.
        if (e.tipo == u"ENTRADA"_s) {
            l->entradas = e.soma;
        } else {
            l->saidas = e.soma;
        }
    }
    for (LinhaTotalizador& l : t.linhas) {
        // The fund enters only the DN line's total. It is never added to the venda, entrada or
        // saida sums.
        l.total = l.vendas + l.entradas - l.saidas + (l.forma == u"DN"_s ? l.fundo : Currency());
        t.venda += l.vendas;
        t.entrada += l.entradas;
        t.saida += l.saidas;
        t.total += l.total;
    }
    return t;
}

Currency SaldoCaixa(Currency fundo, const TotaisCaixa& totais)
{
    // Adds the fund whether or not there was a sale, unlike TotaisCaixa::total. For example, fund
    // 20, no sales and one entry of 10 give a balance of 30, while totais.total is 10.
    return fundo + totais.venda + totais.entrada - totais.saida;
}

CaixaDoDia LeCaixa(const QDate& data)
{
    CaixaDoDia caixa;
    caixa.dataEscolhida = data;
    {
        TDados dados(TPathDirBDE::N_VENDAS,
                     u"select BalCxC.\"Id_BalCxC\", BalCxC.\"Data\", BalCxC.\"Fundo_de_Caixa\" "
                     "from \":N_VENDAS:BalCxC\" BalCxC where BalCxC.\"Data\" = :pData order by BalCxC.\"Id_BalCxC\""_s,
                     {{u"pData"_s, data}});
        db::Query& q = dados.Qry();
        q.open();
        // No till on that date: existe stays false, the totals stay empty, and neither entries nor
        // notes are read.
        if (q.isEmpty()) {
            return caixa;
        }
        caixa.existe = true;
        // With several tills on one date, the lowest Id comes first and is the one used.
        caixa.id = q.field(0).asInteger();
        caixa.data = q.field(1).asDate();
        caixa.fundo = q.field(2).asCurrency();
    }
    {
        TDados dados(TPathDirBDE::N_VENDAS,
                     u"select BalCxI.\"Id_BalCxI\", BalCxI.\"Id_BalCxC\", BalCxI.\"Tipo\", BalCxI.\"Descricao\", "
                     "BalCxI.\"Valor\", BalCxI.\"Forma_de_Pagamento\" from \":N_VENDAS:BalCxI\" BalCxI "
                     "where BalCxI.\"Id_BalCxC\" = :pId order by BalCxI.\"Id_BalCxI\""_s,
                     {{u"pId"_s, caixa.id}});
        db::Query& q = dados.Qry();
        for (q.open(); !q.eof(); q.next()) {
            caixa.lancamentos.push_back({q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString(),
                                         q.field(3).asString(), q.field(4).asCurrency(), q.field(5).asString()});
        }
    }
    std::vector<VendaCaixa> vendas;
    {
        // Payment lines of the day's notes, every company; a cancelled note ("C") does not count.
        // Each line follows its note's direction (SentidoParcelas): what the client pays is a sale
        // under its form; what the firm pays out on the spot (an exchange's credit paid in cash, a
        // purchase at the counter) leaves the drawer and lowers that form's sales, as the cash book
        // has it; what the firm owes as a payable title is neither a sale nor the drawer's.
        TDados dados(TPathDirBDE::N_VENDAS,
                     u"select NotaV.\"Forma de Pagamento\", NotaV.\"Valor\", NotaV.\"Data\", "
                     "NotaC.\"Tipo Movimento Estoque\", NotaC.\"Valor DebitoCredito\", NotaC.\"Data de Emissao\" "
                     "from \":N_VENDAS:NotaV\" NotaV inner join \":N_VENDAS:NotaC\" NotaC "
                     "on (NotaC.\"Codigo da Empresa\" = NotaV.\"Codigo da Empresa\") "
                     "and (NotaC.\"Numero do Documento\" = NotaV.\"Numero do Documento\") "
                     "and (NotaC.\"Serie do Documento\" = NotaV.\"Serie do Documento\") "
                     "where (NotaV.\"Forma de Pagamento\" is not null) "
                     "and ((NotaC.\"Situacao\" <> 'C') or (NotaC.\"Situacao\" is null)) "
                     "and (NotaC.\"Data de Emissao\" = :pData) "
                     "order by NotaV.\"Forma de Pagamento\""_s,
                     {{u"pData"_s, data}});
        db::Query& q = dados.Qry();
        for (q.open(); !q.eof(); q.next()) {
            const QString forma = q.field(0).asString();
            const Currency valor = q.field(1).asCurrency();
            if (SentidoParcelas(q.field(3).asString(), q.field(4).asCurrency()) == TSentidoParcelas::ClientePaga) {
                vendas.push_back({forma, valor});
            } else if (PagamentoNoAto(forma, q.field(2).asDate(), q.field(5).asDate())) {
                // A negative sale lowers that form's line. For example, DN sales of 100 and a cash
                // payout of 30 leave DN vendas at 70.
                vendas.push_back({forma, -valor});
            }
        }
    }
    // The entries summed per kind and form, in that order (exact sums of the rows read above).
    std::map<std::pair<QString, QString>, Currency> somas;
    // Keyed by kind and then form, so every pair yields exactly one EntradaCaixa, ordered by kind
    // first, which the assignment in TotalizaCaixa needs.
    for (const LancamentoCaixa& l : caixa.lancamentos) {
        somas[{l.tipo, l.forma}] += l.valor;
    }
    std::vector<EntradaCaixa> entradas;
    for (const auto& [chave, soma] : somas) {
        entradas.push_back({chave.first, chave.second, soma});
    }
    caixa.totais = TotalizaCaixa(vendas, entradas, caixa.fundo);
    return caixa;
}

bool CaixaAberto()
{
    const QDate hoje = os::Clock::today();
    // With till control off, the till always counts as open. The date check keeps a till cached on
    // an earlier day from counting after midnight.
    if ((Sys.Caixa_Aberto && Sys.Caixa_Data == hoje) || Param.Controla_Caixa != u"S"_s) {
        return true;
    }
    Sys.Caixa_Aberto = false;
    TDados dados(TPathDirBDE::N_VENDAS,
                 u"select BalCxC.\"Id_BalCxC\" from \":N_VENDAS:BalCxC\" BalCxC where BalCxC.\"Data\" = :pData"_s,
                 {{u"pData"_s, hoje}});
    db::Query& q = dados.GetDados();
    // A query that is not active counts as a closed till. The Id is kept as text in Sys.
    Sys.Caixa_Aberto = q.isActive() && !q.isEmpty();
    if (Sys.Caixa_Aberto) {
        Sys.Caixa_Id = q.field(0).asString();
        Sys.Caixa_Data = hoje;
    }
    return Sys.Caixa_Aberto;
}

bool CaixaEditavel(const QDate& dataCaixa)
{
    // Only today's till can be changed; an invalid date never can.
    return dataCaixa.isValid() && dataCaixa == os::Clock::today();
}

bool ConfirmaNovoFundo(Currency fundo)
{
    // True for a zero or negative fund, false for any positive one.
    return fundo <= Currency();
}

QString ValidaLancamento(const QString& descricao, Currency valor, QString* campo)
{
    // The description is checked first, and a description of only blanks fails. The first
    // problem's message is returned and its field named in *campo; a valid entry gives an empty
    // text and a cleared *campo.
    if (descricao.trimmed().isEmpty()) {
        if (campo != nullptr) {
            *campo = u"Descricao"_s;
        }
        return u"Informe a Descricao do lançamento"_s;
    }
    if (valor <= Currency()) {
        if (campo != nullptr) {
            *campo = u"Valor"_s;
        }
        return u"Informe o Valor do lançamento"_s;
    }
    if (campo != nullptr) {
        campo->clear();
    }
    return {};
}

int IdCaixaDoDia(const QDate& data)
{
    TDados dados(TPathDirBDE::N_VENDAS,
                 u"select BalCxC.\"Id_BalCxC\" from \":N_VENDAS:BalCxC\" BalCxC where BalCxC.\"Data\" = :pData "
                 "order by BalCxC.\"Id_BalCxC\""_s,
                 {{u"pData"_s, data}});
    db::Query& q = dados.Qry();
    q.open();
    // 0 means no till. An existing till counts as at least 1, so a stored Id that is not a number
    // ("A1" gives 0 in comoId) still reads as a till that exists.
    return q.isEmpty() ? 0 : std::max(comoId(q.field(0).asString()), 1);
}

// Answers the new Id, CaixaJaAberto when today's till already exists, or 0 after an error message.
int GravaAberturaCaixa(Currency fundo)
{
    // Another station may open today's till while this one asks or stores. Each attempt is one
    // write transaction that reads the next Id first and looks for today's till after it: a till
    // another station stores after that read either is seen by the look, or took the same Id (the
    // Ids are the highest plus one and the Id is the key), so this insert meets its key and the
    // attempt is made again, after a pause, and then sees it. A till is never doubled.
    db::Connection& conexao = DM_Cupom->conexao(TPathDirBDE::N_VENDAS);
    QString falha;
    for (int tentativa = 1;; ++tentativa) {
        try {
            db::TransactionGuard guarda(conexao, {u"N_VENDAS"_s});
            // Read inside the write transaction, which the ordering argument above depends on.
            TDados maior(TPathDirBDE::N_VENDAS, u"select max(BalCxC.\"Id_BalCxC\") from \":N_VENDAS:BalCxC\" BalCxC"_s);
            maior.Qry().open();
            int id = 1;
            if (!maior.Qry().isEmpty() && !maior.Qry().field(0).isNull()) {
                bool ok = false;
                const QString texto = maior.Qry().field(0).asString().trimmed();
                // For example, a highest Id of " 41" gives 42. A stored text that is not a number
                // throws an error of kind Other, which is not retried.
                id = texto.toInt(&ok) + 1;
                if (!ok) {
                    throw db::DbError(db::ErrorKind::Other, u"'%1' não é um número"_s.arg(texto));
                }
            }
            maior.Qry().close();
            if (IdCaixaDoDia(os::Clock::today()) > 0) {
                // Rolled back before returning, so nothing stays held while the caller reports the
                // open till.
                guarda.rollback();
                return CaixaJaAberto;
            }
            TDados grava(TPathDirBDE::N_VENDAS,
                         u"insert into \":N_VENDAS:BalCxC\" (\"Id_BalCxC\", \"Data\", \"Fundo_de_Caixa\") "
                         "values (:pId, :pData, :pFundo)"_s,
                         {{u"pId"_s, id}, {u"pData"_s, os::Clock::today()}, {u"pFundo"_s, fundo.toDouble()}});
            grava.Qry().execSql();
            guarda.commit();
            return id;
        } catch (const db::DbError& e) {
            falha = e.message();
            // Only key clashes, locked records and a busy database are retried, up to five
            // attempts in all. Any other error ends the loop at once.
            const bool deNovo = e.kind() == db::ErrorKind::KeyViolation || e.kind() == db::ErrorKind::RecordLocked
                                || e.kind() == db::ErrorKind::Busy;
            if (!deNovo || tentativa >= 5) {
                break;
            }
        } catch (const std::exception& e) {
            falha = kit::TextoDaExcecao(e);
            break;
        }
        // No transaction is open during the pause.
        os::Clock::wait(1000);
    }
    // The last failure's text, when there is one, is appended to the message.
    kit::TMensagens::MSG_Erro(u"O Caixa não pode ser aberto \r\nentre em contato com a Tolm"_s
                              + (falha.isEmpty() ? QString() : u"\r\n"_s + falha));
    return 0;
}

ResultadoCaixa AlteraFundoCaixa(int id, Currency fundo)
{
    db::Table& tabela = *DM_Cupom->BalCxC;
    ResultadoCaixa resultado = ResultadoCaixa::NaoEncontrado;
    try {
        // Falhou is set as soon as the row is found, so a lock failure or exception after that
        // reports a failure rather than not-found.
        if (localiza(tabela, u"Id_BalCxC"_s, {id})) {
            resultado = ResultadoCaixa::Falhou;
            if (DM_Cupom->LockRecord(tabela, TTipoNaveg::tnEditar, true)) {
                tabela.fieldByName(u"Fundo_de_caixa"_s).setAsCurrency(fundo);
                if (DM_Cupom->LockRecord(tabela, TTipoNaveg::tnSalvar, false)) {
                    // Gravado only after the save lock succeeds; a failed save leaves the table in
                    // edit.
                    resultado = ResultadoCaixa::Gravado;
                }
            }
        }
    } catch (const std::exception&) {
        resultado = ResultadoCaixa::Falhou;
    }
    // Drops any edit a failed save left behind, then closes the table so the next call reopens it
    // through localiza.
    if (tabela.isEditing()) {
        tabela.cancel();
    }
    tabela.close();
    if (resultado == ResultadoCaixa::Falhou) {
        kit::TMensagens::MSG_Erro(u"Não foi possível atualizar o fundo de Caixa\r\nEntre em contato com a Tolm"_s);
    }
    return resultado;
}

int InsereLancamentoCaixa(const LancamentoCaixa& l)
{
    // A new Id of 0, which comoId gives for a text that is not a number, skips the insert and
    // reports the error.
    const int id = comoId(TDados::GetMax(TPathDirBDE::N_VENDAS, u"BalCxI"_s, u"Id_BalCxI"_s));
    const bool gravado =
        id > 0
        && TDados::SetComando(TPathDirBDE::N_VENDAS,
                              u"insert into \":N_VENDAS:BalCxI\" (\"Id_BalCxI\", \"Id_BalCxC\", \"Data_Lancamento\", "
                              "\"Hora_Lancamento\", \"Codigo_Usuario\", \"Tipo\", \"Descricao\", \"Valor\", "
                              "\"Forma_de_Pagamento\") values (:pId, :pCaixa, null, null, null, :pTipo, :pDescricao, "
                              ":pValor, :pForma)"_s,
                              {{u"pId"_s, id},
                               {u"pCaixa"_s, l.idCaixa},
                               {u"pTipo"_s, l.tipo},
                               {u"pDescricao"_s, l.descricao.toUpper()},
                               {u"pValor"_s, l.valor.toDouble()},
                               {u"pForma"_s, l.forma}});
    if (!gravado) {
        kit::TMensagens::MSG_Erro(u"O registro não foi inserido entre em contato com a tolm"_s);
        return 0;
    }
    return id;
}

ResultadoCaixa AlteraLancamentoCaixa(const LancamentoCaixa& l)
{
    db::Table& tabela = *DM_Cupom->BalCxI;
    ResultadoCaixa resultado = ResultadoCaixa::NaoEncontrado;
    try {
        // Both Ids must match, so an entry under another till's Id is treated as not found.
        if (localiza(tabela, u"Id_BalCxI;Id_BalCxC"_s, {l.idLancamento, l.idCaixa})) {
            resultado = ResultadoCaixa::Falhou;
            if (DM_Cupom->LockRecord(tabela, TTipoNaveg::tnEditar, true)) {
                tabela.fieldByName(u"Tipo"_s).setAsString(l.tipo);
                tabela.fieldByName(u"Descricao"_s).setAsString(l.descricao.toUpper());
                tabela.fieldByName(u"Valor"_s).setAsCurrency(l.valor);
                tabela.fieldByName(u"Forma_de_Pagamento"_s).setAsString(l.forma);
                if (DM_Cupom->LockRecord(tabela, TTipoNaveg::tnSalvar, false)) {
                    resultado = ResultadoCaixa::Gravado;
                }
            }
        }
    } catch (const std::exception&) {
        resultado = ResultadoCaixa::Falhou;
    }
    if (tabela.isEditing()) {
        tabela.cancel();
    }
    tabela.close();
    if (resultado == ResultadoCaixa::NaoEncontrado) {
        kit::TMensagens::MSG_Erro(NaoLocalizado);
    } else if (resultado == ResultadoCaixa::Falhou) {
        kit::TMensagens::MSG_Erro(u"O registro não foi atualizado\r\nEntre em contato com a Tolm"_s);
    }
    return resultado;
}

ResultadoCaixa ExcluiLancamentoCaixa(int idLancamento, int idCaixa)
{
    db::Table& tabela = *DM_Cupom->BalCxI;
    ResultadoCaixa resultado = ResultadoCaixa::NaoEncontrado;
    try {
        if (localiza(tabela, u"Id_BalCxI;Id_BalCxC"_s, {idLancamento, idCaixa})) {
            // No fields are changed before the delete, so unlike the edit paths there is no
            // pending edit to cancel.
            resultado = DM_Cupom->LockRecord(tabela, TTipoNaveg::tnDeletar, false) ? ResultadoCaixa::Gravado
                                                                                 : ResultadoCaixa::Falhou;
        }
    } catch (const std::exception&) {
        resultado = ResultadoCaixa::Falhou;
    }
    tabela.close();
    if (resultado == ResultadoCaixa::NaoEncontrado) {
        kit::TMensagens::MSG_Erro(NaoLocalizado);
    } else if (resultado == ResultadoCaixa::Falhou) {
        kit::TMensagens::MSG_Erro(u"O registro não foi excluído\r\nEntre em contato com a Tolm"_s);
    }
    return resultado;
}

} // namespace sarvel
