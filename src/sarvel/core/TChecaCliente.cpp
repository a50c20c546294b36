/*
 * Checks a client against the counter sale's rules and copies an accepted client into the open
 * sale. The constructor loads one client's register and address rows through parameterized queries
 * into the F fields, and DiasAtraso sums that client's receivable titles. Checar builds an object
 * and runs the refusals, the cash-condition lookup and the city checks before touching any row. It
 * then writes the header FaturaC and the address row FaturaCC, restoring the header's client
 * columns when the write fails. A refusal without a release asks the user and calls Checar again
 * with the chosen release. The recursion stops because a released run skips the refusals that
 * offer the choice.
 */
#include "sarvel/core/TChecaCliente.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString CRLF = u"\r\n"_s;
const QString CR = u"\r"_s;

// The header columns the copy writes, in the order it writes them.
const QStringList COLUNAS_CLIENTE = {u"Codigo"_s, u"Tipo"_s, u"Nome Fantasia EmitDest"_s, u"Tipo Pessoa"_s,
                                     u"Consumidor Final"_s, u"Razao Social"_s, u"Cidade"_s, u"UF"_s, u"CGC"_s,
                                     u"IE"_s, u"Endereco"_s, u"CEP"_s, u"Bairro"_s, u"Telefone"_s};

// The description of the destination the sale has, or will get from the parameters.
QString descricaoDestinacao()
{
    // A destination already on the header wins. Only an empty code falls back to looking up
    // Param.Codigo_Destinacao in Destin. A code not found there gives an empty description, which
    // never contains "VEND".
    db::Table& cab = *DM_Cupom->FaturaC;
    if (!cab.fieldByName(u"Codigo da Destinacao"_s).asString().isEmpty()) {
        return cab.fieldByName(u"Descricao da Destinacao"_s).asString();
    }
    TDados destin(TPathDirBDE::N_VENDAS,
                  u"select Destin.\"Descricao da Destinacao\" from \":N_VENDAS:Destin\" Destin "
                  u"where (Destin.\"Codigo da Destinacao\" = :pCodigo)"_s,
                  {{u"pCodigo"_s, Param.Codigo_Destinacao}});
    destin.Qry().open();
    return destin.Qry().isEmpty() ? QString() : destin.Qry().field(0).asString();
}

// The first cash condition ("VIST" in its description) of the data module's conditions; the
// table's current row is left where it stood.
std::optional<QString> condicaoAVista()
{
    db::Table& cond = *DM_Cupom->CondPgto;
    if (!cond.isActive()) {
        cond.open();
    }
    // The bookmark is taken only when rows exist, so an empty table is neither scanned nor
    // repositioned. The first row whose description contains "VIST" anywhere wins, compared
    // case-sensitively.
    const auto marca = cond.isEmpty() ? db::Bookmark() : cond.bookmark();
    std::optional<QString> achada;
    cond.first();
    while (!cond.eof()) {
        if (cond.fieldByName(u"Descricao CondPagto"_s).asString().contains(u"VIST"_s)) {
            achada = cond.fieldByName(u"Condicao de Pagamento"_s).asString();
            break;
        }
        cond.next();
    }
    if (!cond.isEmpty()) {
        cond.gotoBookmark(marca);
    }
    return achada;
}

QString nota(const QString& codigo)
{
    // The client's observations from DestMsg, or an empty string when the client has no row.
    TDados msg(TPathDirBDE::N_CADASTRO,
               u"Select DestMsg.\"Observacoes\" from \":N_CADASTRO:DestMsg\" DestMsg "
               u"where (DestMsg.\"Codigo\" = :pCodigo)"_s,
               {{u"pCodigo"_s, codigo}});
    msg.Qry().open();
    return msg.Qry().isEmpty() ? QString() : msg.Qry().field(0).asString();
}

QString numeroOF()
{
    return DM_Cupom->FaturaC->fieldByName(u"Numero da OF"_s).asString();
}

// Nenhuma lets the later stages run. NaoLocalizado and Recusa end with an error shown; Recusa
// first offers the releases when the run was not released. SemCidade and Gravacao make Checar
// return false without a message.
enum class Falha { Nenhuma, NaoLocalizado, Recusa, SemCidade, Gravacao };

} // namespace

TChecaCliente::TChecaCliente(const QString& SetCodigo)
{
    // The selected columns map by position onto the 15 pointers below, so adding a column means
    // changing the select, the array and the loop count together.
    TDados cliente(TPathDirBDE::N_CADASTRO,
                   u"select Destinat.\"Codigo\", Destinat.\"Razao Social\", Destinat.\"Situacao do Cliente\", "
                   u"Destinat.\"Tipo\", Destinat.\"Nome Fantasia EmitDest\", Destinat.\"Tipo Pessoa\", "
                   u"Destinat.\"Consumidor Final\", Destinat.\"Cidade\", Destinat.\"UF\", Destinat.\"CGC\", "
                   u"Destinat.\"IE\", Destinat.\"Endereco\", Destinat.\"CEP\", Destinat.\"Bairro\", "
                   u"Destinat.\"Telefone\" from \":N_CADASTRO:Destinat\" Destinat "
                   u"where (Destinat.\"Codigo\" = :pCodigo)"_s,
                   {{u"pCodigo"_s, SetCodigo}});
    db::Query& q = cliente.Qry();
    q.open();
    if (!q.isEmpty()) {
        QString* campos[] = {&FCodigo, &FRazaoSocial, &FSituacao, &FTipo, &FNomeFantasiaEmitDest, &FTipoPessoa,
                             &FConsumidorFinal, &FCidade, &FUF, &FCGC, &FIE, &FEndereco, &FCEP, &FBairro,
                             &FTelefone};
        for (int i = 0; i < 15; ++i) {
            *campos[i] = q.field(i).asString();
        }
    }
    TDados enderecos(TPathDirBDE::N_CADASTRO,
                     u"select End_Cob.\"Endereco de Entrega\", End_Cob.\"Bairro de Entrega\", "
                     u"End_Cob.\"CEP de Entrega\", End_Cob.\"Cidade de Entrega\", End_Cob.\"UF de Entrega\", "
                     u"End_Cob.\"Endereco de Cobranca\", End_Cob.\"Bairro de Cobranca\", "
                     u"End_Cob.\"CEP de Cobranca\", End_Cob.\"Cidade de Cobranca\", End_Cob.\"UF de Cobranca\" "
                     u"from \":N_CADASTRO:End_Cob\" End_Cob where (End_Cob.\"Codigo\" = :pCodigo)"_s,
                     {{u"pCodigo"_s, SetCodigo}});
    db::Query& e = enderecos.Qry();
    e.open();
    if (!e.isEmpty()) {
        // The ten address columns map by position, in the select's order, onto these pointers.
        QString* campos[] = {&FEndereco_de_Entrega, &FBairro_de_Entrega, &FCEP_de_Entrega, &FCidade_de_Entrega,
                             &FUF_de_Entrega, &FEndereco_de_Cobranca, &FBairro_de_Cobranca, &FCEP_de_Cobranca,
                             &FCidade_de_Cobranca, &FUF_de_Cobranca};
        for (int i = 0; i < 10; ++i) {
            *campos[i] = e.field(i).asString();
        }
    }
}

bool TChecaCliente::DiasAtraso(QString& MSG)
{
    MSG.clear();
    int diasPermitidos = 0;
    double atrasado = 0;
    double aberto = 0;
    // Only the first character is tested here, while the supervisor release below needs exactly
    // "P". A missing FichaCli row or a value below 1 gives 0 allowed days, after a warning, so
    // every title past its due moment counts as overdue.
    if (Param.Utiliza_Dias_Atraso.startsWith(u'P') || Param.Utiliza_Dias_Atraso.startsWith(u'S')) {
        TDados ficha(TPathDirBDE::N_CADASTRO,
                     u"select FichaCli.\"Maximo Dias Atraso\" from \":N_CADASTRO:FichaCli\" FichaCli "
                     u"where (FichaCli.\"Codigo\" = :pCodigo)"_s,
                     {{u"pCodigo"_s, FCodigo}});
        ficha.Qry().open();
        diasPermitidos = ficha.Qry().isEmpty() ? 0 : ficha.Qry().field(0).asInteger();
        if (diasPermitidos < 1) {
            kit::TMensagens::MSG_Atencao(u"Cliente sem número de dias para atraso informado na ficha financeira !"_s);
        }
    }

    const QString notaGerada = DM_Cupom->FaturaC->fieldByName(u"Numero Nota Gerada"_s).asString();
    QString sql = u"select Duplic.\"Numero do Lancamento\", Duplic.\"Saldo do Documento\", "
                  u"Duplic.\"Data de Vencimento\" from \":N_CTAREC:Duplic\" Duplic "
                  u"where (Duplic.\"Codigo do Destinatario\" = :pCodigo) and (Duplic.\"Saldo do Documento\" > 0.01)"_s;
    db::Params parametros{{u"pCodigo"_s, FCodigo}};
    // When the header already has a generated note, that note's own titles are left out. Titles
    // with a null or empty generator number stay in.
    if (!notaGerada.isEmpty()) {
        sql += u" and ((Duplic.\"Numero Docto Gerador\" is null) or (Duplic.\"Numero Docto Gerador\" = '') "
               u"or (Duplic.\"Numero Docto Gerador\" <> :pNota))"_s;
        parametros.insert(u"pNota"_s, notaGerada);
    }
    TDados titulos(TPathDirBDE::N_CTAREC, sql, parametros);
    db::Query& q = titulos.Qry();
    q.open();
    const QDateTime agora = os::Clock::now();
    while (!q.eof()) {
        const double saldo = q.fieldByName(u"Saldo do Documento"_s).asFloat();
        const QDateTime vencimento(q.fieldByName(u"Data de Vencimento"_s).asDate(), QTime(0, 0));
        // The due date is taken at midnight and the days are fractional. For example, a title due
        // on day 10 checked on day 13 at noon gives 3.5 days: it is overdue with 3 allowed days,
        // and still counts as open with 4.
        const double dias = double(vencimento.msecsTo(agora)) / 86400000.0;
        if (agora > vencimento && dias >= diasPermitidos) {
            atrasado += saldo;
        } else {
            aberto += saldo;
        }
        q.next();
    }
    // With no overdue balance the client passes and MSG stays empty, even when titles not yet due
    // exist.
    if (atrasado <= 0) {
        return true;
    }
    // Each amount is formatted with thousands separators and two decimals and handed to
    // FormataTexto with 9 and "P", as the day count is.
    auto valor = [](double v) { return FormataTexto(text::formatFloat(u",0.00"_s, v), 9, u"P"_s); };
    MSG += u"Máximo de Dias de Atraso..:"_s + FormataTexto(QString::number(diasPermitidos), 9, u"P"_s) + CR
           + u"Duplicatas com Dias Atraso:"_s + valor(atrasado) + CR + u"Duplicatas a Receber......:"_s
           + valor(aberto) + CR + u"Total Duplicatas a Receber:"_s + valor(aberto + atrasado);
    // Only exactly "P" offers the supervisor. "S", or any other value starting with P or S,
    // refuses the client with MSG.
    if (Param.Utiliza_Dias_Atraso != u"P"_s) {
        return false;
    }
    // The supervisor prompt shows MSG. A refusal there keeps the client refused; a release is
    // logged with the OF number, the client and the allowed days.
    if (!DM_Cupom->Libera_Bloqueio(MSG)) {
        return false;
    }
    GravaAcesso(u"#"_s, u"LibAtras"_s,
                u"OF: "_s + numeroOF() + u" Cliente "_s + FCodigo + u" ND="_s + QString::number(diasPermitidos));
    return true;
}

bool TChecaCliente::Checar(QString& GetCodigo, const QString& SetCodigo, TTipoLiberacao TipoLiberacao,
                           TTipoLiberacao* Liberacao)
{
    TDM_Cupom& dm = *DM_Cupom;
    db::Table& cab = *dm.FaturaC;
    // The client is reread from the register on every call, including each re-run after a release.
    const TChecaCliente cliente(SetCodigo);
    TChecaCliente& c = const_cast<TChecaCliente&>(cliente);

    QString texto;
    Falha falha = Falha::Nenhuma;
    const bool liberado = TipoLiberacao != TTipoLiberacao::tlNenhum;
    std::optional<QString> condicao;
    // Local copies of the address cities are handed to ChecaCidadeUF, and these copies, not the F
    // fields, are written to the address row.
    QString cidadeCobranca = c.FCidade_de_Cobranca, ufCobranca = c.FUF_de_Cobranca;
    QString cidadeEntrega = c.FCidade_de_Entrega, ufEntrega = c.FUF_de_Entrega;

    // An empty code means the constructor found no DESTINAT row.
    if (c.FCodigo.isEmpty()) {
        falha = Falha::NaoLocalizado;
        texto = u"Cliente não localizado !"_s;
    } else if (c.FSituacao == u"PESSIMO"_s && Param.Bloqueia_Cliente_Situacao == u"S"_s && !liberado) {
        falha = Falha::Recusa;
        texto = u"O cliente "_s + c.FRazaoSocial + CRLF + u"Está bloqueado p/ novas vendas !"_s + CRLF
                + u"Venda não permitida !"_s + CRLF + u"Se necessário verificar c/ a Gerência !"_s;
    } else if (Param.Bloqueia_Cliente_Situacao == u"S"_s && c.FSituacao == u"RECADASTRO"_s && !liberado) {
        falha = Falha::Recusa;
        texto = u"Verificar a Situação do Cliente "_s + c.FRazaoSocial + CRLF + u"Status = RECADASTRO"_s;
    } else if (c.FTipo == u"C"_s && c.FNomeFantasiaEmitDest != u"DIVERSOS"_s && !liberado
               && (Param.Utiliza_Dias_Atraso == u"S"_s || Param.Utiliza_Dias_Atraso == u"P"_s)
               && descricaoDestinacao().contains(u"VEND"_s)) {
        QString msg;
        if (!c.DiasAtraso(msg)) {
            falha = Falha::Recusa;
            texto = msg;
        }
    }
    // The cash condition is looked up only for tlAVista and before any write, so a missing
    // condition leaves the header untouched.
    if (falha == Falha::Nenhuma && TipoLiberacao == TTipoLiberacao::tlAVista) {
        condicao = condicaoAVista();
        if (!condicao) {
            falha = Falha::Recusa;
            texto = u"Forma de pagamento \"A VISTA\" não encontrada"_s;
        }
    }

    if (falha == Falha::Nenhuma) {
        const QString observacoes = nota(c.FCodigo);
        if (!observacoes.isEmpty()) {
            kit::TMensagens::MSG_Atencao(observacoes);
        }

        // The address cities are settled before any row is touched, so that no row waits in edit
        // state (and holds its lock) while the city registration is up.
        if (!ChecaCidadeUF(cidadeCobranca, ufCobranca, u"Cidade de Cobranca"_s, c.FCidade)
            || !ChecaCidadeUF(cidadeEntrega, ufEntrega, u"Cidade de Entrega"_s, c.FCidade)) {
            falha = Falha::SemCidade;
        }
    }

    if (falha == Falha::Nenhuma) {
        // The header's client columns are saved so that a failed address write can put them back.
        QHash<QString, QVariant> antes;
        for (const QString& coluna : COLUNAS_CLIENTE) {
            antes.insert(coluna, cab.fieldByName(coluna).value());
        }
        // The values are in the same order as COLUNAS_CLIENTE, and an empty Consumidor Final is
        // written as "N".
        const QString valores[] = {c.FCodigo, c.FTipo, c.FNomeFantasiaEmitDest, c.FTipoPessoa,
                                   c.FConsumidorFinal.isEmpty() ? u"N"_s : c.FConsumidorFinal,
                                   c.FRazaoSocial, c.FCidade, c.FUF, c.FCGC, c.FIE, c.FEndereco, c.FCEP,
                                   c.FBairro, c.FTelefone};
        for (int i = 0; i < COLUNAS_CLIENTE.size(); ++i) {
            cab.fieldByName(COLUNAS_CLIENTE.at(i)).setAsString(valores[i]);
        }

        db::Table& end = *dm.FaturaCC;
        if (!end.isActive()) {
            end.open();
        }
        bool editando = true;
        // An empty address table gets a new appended row. Otherwise the current row is locked for
        // editing through LockRecord, and a failed lock is a Gravacao failure.
        if (end.isEmpty()) {
            end.append();
        } else {
            editando = dm.LockRecord(end, TTipoNaveg::tnEditar, true);
        }
        if (!editando) {
            falha = Falha::Gravacao;
        } else {
            auto f = [&end](const QString& nome) -> db::Field& { return end.fieldByName(nome); };
            f(u"Numero da OF"_s).setAsString(cab.fieldByName(u"Numero da OF"_s).asString());
            f(u"Endereco de Entrega"_s).setAsString(c.FEndereco_de_Entrega);
            f(u"CEP de Entrega"_s).setAsString(c.FCEP_de_Entrega);
            f(u"Bairro de Entrega"_s).setAsString(c.FBairro_de_Entrega);
            f(u"Endereco de Cobranca"_s).setAsString(c.FEndereco_de_Cobranca);
            f(u"Bairro de Cobranca"_s).setAsString(c.FBairro_de_Cobranca);
            f(u"CEP de Cobranca"_s).setAsString(c.FCEP_de_Cobranca);
            f(u"Cidade de Cobranca"_s).setAsString(cidadeCobranca);
            f(u"UF de Cobranca"_s).setAsString(ufCobranca);
            f(u"Cidade de Entrega"_s).setAsString(cidadeEntrega);
            f(u"UF de Entrega"_s).setAsString(ufEntrega);
            // When the save fails, the edit is cancelled so the address row keeps its stored
            // values.
            if (!dm.LockRecord(end, TTipoNaveg::tnSalvar, true)) {
                falha = Falha::Gravacao;
                end.cancel();
            }
        }
        // The payment condition is written only when the copy succeeded, so a failed copy leaves
        // it as it was.
        if (falha != Falha::Nenhuma) {
            for (const QString& coluna : COLUNAS_CLIENTE) {
                cab.fieldByName(coluna).setValue(antes.value(coluna));
            }
        } else if (condicao) {
            cab.fieldByName(u"Condicao de Pagamento"_s).setAsString(*condicao);
        }
    }

    // Read from the header, so after a failure this is the previous client's code, restored above.
    GetCodigo = cab.fieldByName(u"Codigo"_s).asString();
    if (falha == Falha::Nenhuma) {
        if (Liberacao) {
            *Liberacao = TipoLiberacao;
        }
        return true;
    }

    bool resultado = false;
    // Only refusals of a run that was not released offer the choice. "C", or any other answer,
    // returns false with no further message, and so does a supervisor prompt that refuses.
    if (falha == Falha::Recusa && !liberado) {
        const QString escolha = kit::TMensagens::MSG_ListaOpcoes(
            {u"Liberação pelo Supervisor=S"_s, u"Forma de Pagamento \"A VISTA\"=V"_s, u"Cancelar=C"_s}, texto, 0);
        if (escolha == u"S"_s) {
            if (dm.Libera_Bloqueio(QString())) {
                // The release is logged before the re-run, even if the re-run then refuses the
                // client.
                GravaAcesso(u"#"_s, u"LibClien"_s, u"OF: "_s + numeroOF() + u" Cliente "_s + c.FCodigo);
                resultado = Checar(GetCodigo, SetCodigo, TTipoLiberacao::tlSupervisor, Liberacao);
            }
        } else if (escolha == u"V"_s) {
            resultado = Checar(GetCodigo, SetCodigo, TTipoLiberacao::tlAVista, Liberacao);
        }
        // Read again after the re-run, which may have copied the client or restored the header.
        GetCodigo = cab.fieldByName(u"Codigo"_s).asString();
        return resultado;
    }
    // A not-found client and a refusal of a released run show the error here. SemCidade and
    // Gravacao return false silently.
    if (falha == Falha::NaoLocalizado || falha == Falha::Recusa) {
        kit::TMensagens::MSG_Erro(texto);
    }
    return false;
}

} // namespace sarvel
