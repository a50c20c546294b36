/*
 * Holds the sales data module: one session, on a local SQLite root or a Firebird server, with its
 * per-alias connections, the named tables of tabelasDoModulo and two queries, all reachable
 * through the global DM_Cupom. ConectaSessao and ConectaServidor drop whatever was built, connect,
 * then let criaComponentes build the tables and configura set filters, read-only flags,
 * master–detail links, lookup and calculated fields and field-change handlers. The handlers copy
 * descriptive columns from the register tables into invoice and note headers. The module also
 * keeps the user's LOGNET row and retries record locks.
 */
#include "sarvel/core/U_CPM001.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/ColunasDeCodigo.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Format.h"
#include "platform/ui/WaitCursor.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace sarvel {

// Set by the constructor; the destructor clears it only if it still points to that instance.
TDM_Cupom* DM_Cupom = nullptr;

namespace {

struct Componente
{
    const char* nome;
    const char* alias;
    const char* arquivo;
};

// The data module's table components: name, alias and table file.
const Componente tabelasDoModulo[] = {
    {"P_Cupom", "N_VENDAS", "P_CUPOM"}, {"Destin", "N_VENDAS", "DESTIN"}, {"TbPrCab", "N_VENDAS", "TBPRCAB"},
    {"Transpor", "N_VENDAS", "TRANSPOR"}, {"CondPgto", "N_VENDAS", "CONDPGTO"}, {"NotaC", "N_VENDAS", "NOTAC"},
    {"NotaI", "N_VENDAS", "NOTAI"}, {"NotaV", "N_VENDAS", "NOTAV"}, {"Tbprite", "N_VENDAS", "TBPRITE"},
    {"FaturaC", "N_VENDAS", "FATURAC"}, {"FaturaI", "N_VENDAS", "FATURAI"}, {"FaturaV", "N_VENDAS", "FATURAV"},
    {"NumeroNF", "N_VENDAS", "NUMERONF"}, {"tbParametroBalcao", "N_VENDAS", "P_SARWIN"},
    {"Dupc", "N_VENDAS", "DUPC"}, {"Dupi", "N_VENDAS", "DUPI"}, {"Dupnf", "N_VENDAS", "DUPNF"},
    {"NotaIC", "N_VENDAS", "NOTAIC"}, {"NumeroDP", "N_VENDAS", "NUMERODP"}, {"TrDescto", "N_VENDAS", "TRDESCTO"},
    {"P_Fatura", "N_VENDAS", "P_FATURA"}, {"FaturaIC", "N_VENDAS", "FATURAIC"}, {"Faturaid", "N_VENDAS", "FATURAID"},
    {"Estados", "N_VENDAS", "ESTADOS"}, {"Notaidv", "N_VENDAS", "NOTAIDV"}, {"Veiculos", "N_VENDAS", "VEICULOS"},
    {"BalCxI", "N_VENDAS", "BALCXI"}, {"BalCxC", "N_VENDAS", "BALCXC"}, {"PedidoC", "N_VENDAS", "PEDIDOC"},
    {"PedidoI", "N_VENDAS", "PEDIDOI"}, {"PedidoV", "N_VENDAS", "PEDIDOV"}, {"FaturaCC", "N_VENDAS", "FATURACC"},
    {"Notacavl", "N_VENDAS", "NOTACAVL"}, {"P_Cartao", "N_VENDAS", "P_CARTAO"}, {"NotaCC", "N_VENDAS", "NOTACC"},
    {"Empresas", "N_CADASTRO", "EMPRESAS"}, {"Destinat", "N_CADASTRO", "DESTINAT"},
    {"Represen", "N_CADASTRO", "REPRESEN"}, {"TpPagto", "N_CADASTRO", "TPPAGTO"}, {"Cartoes", "N_CADASTRO", "CARTOES"},
    {"FichaCli", "N_CADASTRO", "FICHACLI"}, {"Usuarios", "N_CADASTRO", "USUARIOS"},
    {"TpDoctos", "N_CADASTRO", "TPDOCTOS"}, {"Feriados", "N_CADASTRO", "FERIADOS"}, {"Cidades", "N_CADASTRO", "CIDADES"},
    {"DestMsg", "N_CADASTRO", "DESTMSG"}, {"tbContrDia", "N_CADASTRO", "CONTRDIA"}, {"tbLognet", "N_CADASTRO", "LOGNET"},
    {"tbLogSys", "N_CADASTRO", "LOGSYS"},
    {"Itens", "N_ESTOQUE", "ITENS"}, {"Estqprm", "N_ESTOQUE", "ESTQPRM"}, {"Sdestq", "N_ESTOQUE", "SDESTQ"},
    {"Familia", "N_ESTOQUE", "FAMILIA"}, {"TpPagto_Est", "N_ESTOQUE", "TPPAGTO"}, {"tpItem", "N_ESTOQUE", "TPITEM"},
    {"NotaEC", "N_ESTOQUE", "NOTAEC"}, {"NotaEI", "N_ESTOQUE", "NOTAEI"}, {"Marcas", "N_ESTOQUE", "MARCAS"},
    {"Iten_Com", "N_ESTOQUE", "ITEN_COM"}, {"Unidades", "N_ESTOQUE", "UNIDADES"}, {"FornProd", "N_ESTOQUE", "FORNPROD"},
    {"Bancos", "N_CHEQREC", "BANCO"}, {"ChequeC", "N_CHEQREC", "CHEQUEC"}, {"ChequeI", "N_CHEQREC", "CHEQUEI"},
    {"Duplic", "N_CTAREC", "DUPLIC"}, {"P_Duplic", "N_CTAREC", "P_DUPLIC"},
    {"MovCont", "N_CTACOR", "MOVCONT"}, {"SaldCont", "N_CTACOR", "SALDCONT"}, {"Contas", "N_CTACOR", "CONTA"},
    {"PlContas", "N_CTACOR", "PLCONTAS"},
    {"P_Titulo", "N_CTAPAG", "P_TITULO"}, {"Titulos", "N_CTAPAG", "TITULOS"},
    {"OCC", "N_COMPRAS", "OCC"}, {"OCI", "N_COMPRAS", "OCI"}, {"OCV", "N_COMPRAS", "OCV"},
};

// CR separates the message's own lines; CRLF comes before the engine's message.
const QString CR = u"\r"_s;
const QString CRLF = u"\r\n"_s;

QString horaAgora()
{
    // Produced as "hh:mm:ss"; the five-character columns keep "hh:mm".
    return text::formatDateTime(u"hh:nn:ss"_s, os::Clock::now()).left(5);
}

} // namespace

// Checks run in a fixed order and the first match wins. 'VENDA/TROCA' is matched with its case;
// the other words are matched on the upper-cased text. For example 'Devolucao de consignado' gives
// tdConsignado, because CONSIG is tested before DEVOL. A plain 'Venda' with movement type 'E'
// gives tdDevolucao.
TTipoDestinacao TipoDestinacaoDe(const QString& descricao, const QString& tipoMovimentoEstoque)
{
    if (descricao.contains(u"VENDA/TROCA"_s)) {
        return TTipoDestinacao::tdTroca;
    }
    const QString maiusculas = descricao.toUpper();
    if (maiusculas.contains(u"ORCAMENTO"_s)) {
        return TTipoDestinacao::tdOrcamento;
    }
    if (maiusculas.contains(u"CONSIG"_s)) {
        return TTipoDestinacao::tdConsignado;
    }
    if (maiusculas.contains(u"DEVOL"_s)) {
        return TTipoDestinacao::tdDevolucao;
    }
    if (tipoMovimentoEstoque == u"E"_s) {
        return TTipoDestinacao::tdDevolucao;
    }
    return TTipoDestinacao::tdVenda;
}

TDM_Cupom::TDM_Cupom()
{
    // Published first, so the global points to this module before anything else runs in the
    // constructor.
    DM_Cupom = this;
    kit::DeclaraColunasDeCodigo();
}

TDM_Cupom::~TDM_Cupom()
{
    // Teardown runs in order: roll back an open transaction, drop this session's LOGNET row, close
    // the tables and then the queries, release them, unhook the rollback listener and free the
    // session.
    if (m_sessao) {
        // A destructor lets nothing out: a connection the engine has already ended (the server
        // gone) leaves the rows to the server, which rolls back what was not committed.
        try {
            if (m_sessao->inTransaction()) {
                m_sessao->rollback();
            }
        } catch (const std::exception&) {
        }
        try {
            Exclui_Log();
        } catch (const std::exception&) {
        }
        for (auto& tabela : m_tabelas) {
            try {
                tabela->close();
            } catch (const std::exception&) {
            }
        }
        for (auto& consulta : m_consultas) {
            try {
                consulta->close();
            } catch (const std::exception&) {
            }
        }
        // Tables and queries go before the connections they were built on, and those go before the
        // session.
        m_tabelas.clear();
        m_consultas.clear();
        m_conexoes.clear();
        // Unhooked while the session still exists.
        if (m_aposDesfazer) {
            m_sessao->removeTransactionListener(m_aposDesfazer.get());
        }
        m_sessao.reset();
    }
    if (DM_Cupom == this) {
        DM_Cupom = nullptr;
    }
}

// Drops everything a previous connection built, so that either Conecta method can be called again.
// Unlike the destructor, it does no rollback, no explicit close and no LOGNET removal.
void TDM_Cupom::desliga()
{
    m_tabelas.clear();
    m_consultas.clear();
    m_conexoes.clear();
    m_porNome.clear();
    m_nomes.clear();
    if (m_sessao && m_aposDesfazer) {
        m_sessao->removeTransactionListener(m_aposDesfazer.get());
    }
    m_sessao.reset();
}

namespace {

// Sarvel.ini [BANCO] SINCRONIZA_DISCO: how a commit waits for the disk. "COMPLETA" (the default,
// and any other value) survives a power loss; "NORMAL" and "DESLIGADA" trade that for speed on a
// slow disk (see db::SqliteSession::DiskSync); a killed station is safe at every level.
db::SqliteSession::DiskSync sincronizaDisco()
{
    // Spaces and case are ignored: ' normal ' counts as NORMAL.
    const QString valor = LeIni(u"BANCO"_s, u"SINCRONIZA_DISCO"_s, QString()).trimmed().toUpper();
    if (valor == u"NORMAL"_s) {
        return db::SqliteSession::DiskSync::Normal;
    }
    if (valor == u"DESLIGADA"_s) {
        return db::SqliteSession::DiskSync::Off;
    }
    return db::SqliteSession::DiskSync::Full;
}

} // namespace

// The session's aliases are stored upper-cased in m_conexoes, so conexao finds 'n_vendas' and
// 'N_VENDAS' alike.
void TDM_Cupom::ConectaSessao(const QString& raiz)
{
    desliga();
    db::SqliteSession::Options opcoes;
    opcoes.root = raiz;
    opcoes.busyTimeoutMs = EsperaGravacaoMs();
    opcoes.diskSync = sincronizaDisco();
    auto sessao = std::make_unique<db::SqliteSession>(opcoes);
    for (const QString& alias : sessao->aliases()) {
        m_conexoes.insert(alias.toUpper(), std::shared_ptr<db::Connection>(sessao->onAlias(alias)));
    }
    // criaComponentes needs m_sessao set, for the rollback listener, and m_conexoes filled, for
    // cria.
    m_sessao = std::move(sessao);
    criaComponentes();
}

void TDM_Cupom::ConectaServidor(const db::FbConnection::Settings& servidor)
{
    desliga();
    db::FbSession::Options opcoes;
    opcoes.settings = servidor;
    auto sessao = std::make_unique<db::FbSession>(opcoes);
    // A row another station holds while it stores is waited for as long as a write of the data
    // tree waits for the other stations, before the clerk is told it is in use.
    sessao->connection().setLockWaitMs(EsperaGravacaoMs());
    for (const QString& alias : sessao->aliases()) {
        m_conexoes.insert(alias.toUpper(), std::shared_ptr<db::Connection>(sessao->onAlias(alias)));
    }
    m_sessao = std::move(sessao);
    criaComponentes();
}

void TDM_Cupom::criaComponentes()
{
    // Passes the session's rollback notice on to TransacaoDesfeita. A new listener is registered
    // on each connect, after desliga has unhooked the old one.
    struct AposDesfazer : db::TransactionListener
    {
        explicit AposDesfazer(TDM_Cupom& dm) : m_dm(dm) {}
        void transactionRolledBack() override { m_dm.TransacaoDesfeita(); }
        TDM_Cupom& m_dm;
    };
    m_aposDesfazer = std::make_unique<AposDesfazer>(*this);
    m_sessao->addTransactionListener(m_aposDesfazer.get());
    // If an alias is missing from the session, conexao throws inside cria and the build stops
    // there.
    for (const Componente& c : tabelasDoModulo) {
        cria(QString::fromLatin1(c.nome), QString::fromLatin1(c.alias), QString::fromLatin1(c.arquivo));
    }
    // Qry_Generica starts with no statement; GQuery starts on Itens over the stock connection.
    m_consultas.push_back(std::make_unique<db::Query>(conexao(u"N_VENDAS"_s)));
    Qry_Generica = m_consultas.back().get();
    Qry_Generica->setName(u"Qry_Generica"_s);
    m_consultas.push_back(std::make_unique<db::Query>(conexao(u"N_ESTOQUE"_s), u"select * from Itens"_s));
    GQuery = m_consultas.back().get();
    GQuery->setName(u"GQuery"_s);
    // configura comes last, because it looks up every component by name.
    configura();
}

int TDM_Cupom::EsperaGravacaoMs()
{
    // How long a write waits while another station commits, before the clerk is told the files
    // are busy. A value that is not a whole number of milliseconds keeps the default.
    bool ok = false;
    const int ms = LeIni(u"BANCO"_s, u"ESPERA_GRAVACAO_MS"_s, QString()).trimmed().toInt(&ok);
    // A negative or non-numeric value, such as '-5' or '2s', falls back to DefaultWriteWaitMs; '0'
    // is kept.
    return ok && ms >= 0 ? ms : db::SqliteSession::DefaultWriteWaitMs;
}

db::Connection& TDM_Cupom::sessao() const
{
    if (!m_sessao) {
        // Throws a connection error instead of dereferencing an empty session.
        throw db::DbError(db::ErrorKind::Connection, u"Banco de dados não conectado."_s);
    }
    return *m_sessao;
}

db::Connection& TDM_Cupom::conexao(const QString& alias) const
{
    // The lookup ignores case, because the keys were stored upper-cased.
    const auto it = m_conexoes.constFind(alias.toUpper());
    if (it == m_conexoes.constEnd()) {
        throw db::DbError(db::ErrorKind::NotFound, u"Alias %1 não encontrado."_s.arg(alias));
    }
    return **it;
}

db::Connection& TDM_Cupom::conexao(TPathDirBDE alias) const
{
    return conexao(nomeAlias(alias));
}

db::Table* TDM_Cupom::tabela(const QString& componente) const
{
    // Names are kept lower-cased, so 'p_cupom' and 'P_Cupom' find the same table; an unknown name
    // gives null.
    return m_porNome.value(componente.toLower(), nullptr);
}

QStringList TDM_Cupom::componentes() const
{
    // Names come in creation order, with their original case.
    return m_nomes;
}

db::Table* TDM_Cupom::cria(const QString& componente, const QString& alias, const QString& arquivo)
{
    // m_tabelas owns the table; m_porNome and m_nomes only point at it and name it.
    auto tabela = std::make_unique<db::Table>(conexao(alias), arquivo);
    db::Table* t = tabela.get();
    m_tabelas.push_back(std::move(tabela));
    m_porNome.insert(componente.toLower(), t);
    m_nomes << componente;
    return t;
}

void TDM_Cupom::configura()
{
    // Each name has to match a component of tabelasDoModulo; otherwise the lookup gives null for
    // its pointer.
    const auto t = [this](const char* nome) { return tabela(QString::fromLatin1(nome)); };
    P_Cupom = t("P_Cupom"); Destin = t("Destin"); TbPrCab = t("TbPrCab"); Transpor = t("Transpor");
    CondPgto = t("CondPgto"); NotaC = t("NotaC"); NotaI = t("NotaI"); NotaV = t("NotaV"); Tbprite = t("Tbprite");
    FaturaC = t("FaturaC"); FaturaI = t("FaturaI"); FaturaV = t("FaturaV"); NumeroNF = t("NumeroNF");
    tbParametroBalcao = t("tbParametroBalcao"); Dupc = t("Dupc"); Dupi = t("Dupi"); Dupnf = t("Dupnf");
    NotaIC = t("NotaIC"); NumeroDP = t("NumeroDP"); TrDescto = t("TrDescto"); P_Fatura = t("P_Fatura");
    FaturaIC = t("FaturaIC"); Faturaid = t("Faturaid"); Estados = t("Estados"); Notaidv = t("Notaidv");
    Veiculos = t("Veiculos"); BalCxI = t("BalCxI"); BalCxC = t("BalCxC"); PedidoC = t("PedidoC");
    PedidoI = t("PedidoI"); PedidoV = t("PedidoV"); FaturaCC = t("FaturaCC"); Notacavl = t("Notacavl");
    P_Cartao = t("P_Cartao"); NotaCC = t("NotaCC");
    Empresas = t("Empresas"); Destinat = t("Destinat"); Represen = t("Represen"); TpPagto = t("TpPagto");
    Cartoes = t("Cartoes"); FichaCli = t("FichaCli"); Usuarios = t("Usuarios"); TpDoctos = t("TpDoctos");
    Feriados = t("Feriados"); Cidades = t("Cidades"); DestMsg = t("DestMsg"); tbContrDia = t("tbContrDia");
    tbLognet = t("tbLognet"); tbLogSys = t("tbLogSys");
    Itens = t("Itens"); Estqprm = t("Estqprm"); Sdestq = t("Sdestq"); Familia = t("Familia");
    TpPagto_Est = t("TpPagto_Est"); tpItem = t("tpItem"); NotaEC = t("NotaEC"); NotaEI = t("NotaEI");
    Marcas = t("Marcas"); Iten_Com = t("Iten_Com"); Unidades = t("Unidades"); FornProd = t("FornProd");
    Bancos = t("Bancos"); ChequeC = t("ChequeC"); ChequeI = t("ChequeI");
    Duplic = t("Duplic"); P_Duplic = t("P_Duplic");
    MovCont = t("MovCont"); SaldCont = t("SaldCont"); Contas = t("Contas"); PlContas = t("PlContas");
    P_Titulo = t("P_Titulo"); Titulos = t("Titulos");
    OCC = t("OCC"); OCI = t("OCI"); OCV = t("OCV");

    // These four read-only sources show only the rows flagged for the use named in their filter.
    Destin->setReadOnly(true);
    Destin->setFilter(u"Utiliza_Balcao='S' "_s);
    Destin->setFiltered(true);
    TbPrCab->setReadOnly(true);
    TbPrCab->setFilter(u"Usa_TLMK='S' AND Ativa='S'"_s);
    TbPrCab->setFiltered(true);
    CondPgto->setReadOnly(true);
    CondPgto->setFilter(u"[Utiliza_Quintor] = 'S'"_s);
    CondPgto->setFiltered(true);
    TpPagto->setReadOnly(true);
    TpPagto->setFilter(u"[Utiliza_Quintor]='S'"_s);
    TpPagto->setFiltered(true);
    for (db::Table* somenteLeitura : {Empresas, Transpor, Destinat, Itens, Tbprite, Bancos, Cartoes, Familia}) {
        somenteLeitura->setReadOnly(true);
    }
    // Sort orders of the master tables, which match the keys the details link on below.
    Itens->setIndexFieldNames(u"Codigo do Item"_s);
    FaturaC->setIndexFieldNames(u"Numero da OF"_s);
    NotaC->setIndexFieldNames(u"Codigo da Empresa;Numero do Documento;Serie do Documento"_s);
    PedidoC->setIndexFieldNames(u"Numero do Pedido"_s);

    const QString of = u"Numero da OF"_s;
    // FaturaI and Faturaid are also ordered by OF and item. All five details follow the current
    // FaturaC row through Numero da OF.
    for (db::Table* detalhe : {FaturaI, Faturaid}) {
        detalhe->setIndexFieldNames(u"Numero da OF;Item da OF"_s);
        detalhe->setMasterSource(FaturaC, of, of);
    }
    for (db::Table* detalhe : {FaturaV, FaturaIC, FaturaCC}) {
        detalhe->setMasterSource(FaturaC, of, of);
    }
    // Notes link on company, number and series, the same three fields NotaC is indexed on.
    const QString nota = u"Codigo da Empresa;Numero do Documento;Serie do Documento"_s;
    for (db::Table* detalhe : {NotaI, NotaV, NotaIC, Notaidv}) {
        detalhe->setMasterSource(NotaC, nota, nota);
    }
    NotaEI->setMasterSource(NotaEC, u"Numero do Lancamento"_s, u"Numero do Lancamento"_s);
    for (db::Table* detalhe : {PedidoI, PedidoV}) {
        detalhe->setMasterSource(PedidoC, u"Numero do Pedido"_s, u"Numero do Pedido"_s);
    }
    Iten_Com->setMasterSource(Itens, u"Codigo do Item"_s, u"Codigo do Item"_s);
    for (db::Table* detalhe : {OCI, OCV}) {
        detalhe->setMasterSource(OCC, u"Numero da OC"_s, u"Numero da OC"_s);
    }

    // Nome_Empresa resolves Cod_Empresa against Empresas' Codigo da Empresa and shows Nome
    // Fantasia Empresa in up to 20 characters.
    Represen->addLookupField(u"Nome_Empresa"_s, db::FieldType::String, 20,
                             {Empresas, u"Cod_Empresa"_s, u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s});
    FaturaI->addLookupField(u"Referencia"_s, db::FieldType::String, 20,
                            {Itens, u"Codigo do Item"_s, u"Codigo do Item"_s, u"Referencia"_s});
    Tbprite->addLookupField(u"Lookup_Itens_Referencia"_s, db::FieldType::String, 20,
                            {Itens, u"Codigo do Item"_s, u"Codigo do Item"_s, u"Referencia"_s});
    // Obs_Calculado is filled on each calculation by NotaVCalcFields.
    NotaV->addCalculatedField(u"Obs_Calculado"_s, db::FieldType::String, 40);
    NotaV->onCalcFields += [this](db::DataSet&) { NotaVCalcFields(); };

    // Each handler below runs when its field changes on its table, wrapped by ligaHandler.
    ligaHandler(FaturaC, u"Codigo da Empresa"_s, &TDM_Cupom::FaturaCCodigodaEmpresaChange);
    ligaHandler(FaturaC, u"Codigo do Representante"_s, &TDM_Cupom::FaturaCCodigodoRepresentanteChange);
    ligaHandler(FaturaC, u"Condicao de Pagamento"_s, &TDM_Cupom::FaturaCCondicaodePagamentoChange);
    ligaHandler(FaturaC, u"Codigo da Tabela"_s, &TDM_Cupom::FaturaCCodigodaTabelaChange);
    ligaHandler(FaturaC, u"Codigo da Transportadora"_s, &TDM_Cupom::FaturaCCodigodaTransportadoraChange);
    ligaHandler(FaturaC, u"Codigo da Destinacao"_s, &TDM_Cupom::FaturaCCodigodaDestinacaoChange);
    ligaHandler(FaturaC, u"Forma de Pagamento"_s, &TDM_Cupom::FaturaCFormadePagamentoChange);
    ligaHandler(FaturaV, u"Codigo_Banco"_s, &TDM_Cupom::FaturaVCodigo_BancoChange);
    ligaHandler(NotaC, u"Codigo da Empresa"_s, &TDM_Cupom::NotaCCodigodaEmpresaChange);
    ligaHandler(NotaC, u"Codigo do Representante"_s, &TDM_Cupom::NotaCCodigodoRepresentanteChange);
    ligaHandler(NotaC, u"Condicao de Pagamento"_s, &TDM_Cupom::NotaCCondicaodePagamentoChange);
    ligaHandler(NotaC, u"Codigo da Transportadora"_s, &TDM_Cupom::NotaCCodigodaTransportadoraChange);
    ligaHandler(NotaC, u"Codigo da Destinacao"_s, &TDM_Cupom::NotaCCodigodaDestinacaoChange);
    ligaHandler(NotaC, u"Forma de Pagamento"_s, &TDM_Cupom::NotaCFormadePagamentoChange);
    ligaHandler(NotaV, u"Codigo_Banco"_s, &TDM_Cupom::NotaVCodigo_BancoChange);
}

void TDM_Cupom::ligaHandler(db::Table* tabela, const QString& campo, void (TDM_Cupom::*handler)())
{
    // Bound by name: the handler holds across every opening of the table.
    tabela->onFieldChange(campo, [this, handler](db::Field&) {
        // EEstoque passes up to whatever set the field. Database errors and other standard errors
        // are shown as a message and go no further, so the field change itself stands.
        try {
            (this->*handler)();
        } catch (const EEstoque&) {
            // The stock of the lines could not be moved: the operation that changed the field
            // (the sale screen's destination change) refuses itself and says why.
            throw;
        } catch (const db::DbError& e) {
            kit::TMensagens::MSG_Erro(e.message());
        } catch (const std::exception& e) {
            kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        }
    });
}

// Runs one edit, post or delete and retries on a database error. Edit and delete on a db::Table
// get up to 7 tries with 100 ms waits between them, about 600 ms in all. A post, or an action on a
// dataset that is not a db::Table, fails at once. FalhaLockRecord is reset on entry and keeps the
// kind of the last failure.
bool TDM_Cupom::LockRecord(db::DataSet& Tabela, TTipoNaveg TipoNaveg, bool MostrarMsgErro)
{
    ui::WaitCursor ampulheta;
    auto* tabela = dynamic_cast<db::Table*>(&Tabela);
    const QString nomeTabela = tabela ? tabela->tableName().toUpper() : QString();
    int tentativas = 0;
    FalhaLockRecord.reset();
    for (;;) {
        try {
            switch (TipoNaveg) {
            case TTipoNaveg::tnEditar:
                if (!Tabela.isEditing()) {
                    Tabela.edit();
                }
                break;
            case TTipoNaveg::tnSalvar:
                if (Tabela.isEditing()) {
                    Tabela.post();
                }
                break;
            case TTipoNaveg::tnDeletar:
                Tabela.remove();
                break;
            }
            return true;
        } catch (const db::DbError& erro) {
            // Example: an edit that fails 7 times ends with tentativas at 6, and the failure falls
            // through to the report below.
            const bool repete = TipoNaveg != TTipoNaveg::tnSalvar && tabela != nullptr;
            if (repete && tentativas < 6) {
                ++tentativas;
                os::Clock::wait(100);
                continue;
            }
            FalhaLockRecord = erro.kind();
            // Only key violations and lookup errors are shown, and only for tables when the caller
            // asks; other kinds just return false.
            if (MostrarMsgErro && tabela != nullptr) {
                if (erro.kind() == db::ErrorKind::KeyViolation) {
                    kit::TMensagens::MSG_Erro(u"Registro duplicado"_s + CR + nomeTabela + CRLF + erro.message());
                }
                if (erro.kind() == db::ErrorKind::LookupError) {
                    kit::TMensagens::MSG_Erro(u"Erro de Lookup na tabela"_s + CR + nomeTabela + CRLF + erro.message());
                }
            }
            return false;
        }
    }
}

// An empty message is replaced by the standard supervisor warning; the answer is the supervisor's
// confirmation.
bool TDM_Cupom::Libera_Bloqueio(const QString& mensagem)
{
    QString texto = mensagem;
    if (texto.isEmpty()) {
        texto = u"Operação com intervenção do Supervisor !"_s + CR + CR
                + u"O desbloqueio para esta operação será registrada pelo Sistema"_s + CR
                + u"para futuras consultas ou auditorias !"_s;
    }
    return kit::TMensagens::MSG_Conf_Supervisor(texto, true, 0);
}

// Appends this station's LOGNET row under the user's Chapa and a connection number from 1 to 99. A
// failed post is cancelled and the next number is tried, up to 99 tries. On success it records
// which row belongs to this session, for Atualiza_Log and Exclui_Log.
bool TDM_Cupom::Grava_Log(const QString&)
{
    db::Table& log = *tbLognet;
    log.open();
    bool gravado = false;
    for (int tentativa = 0; tentativa < 99 && !gravado; ++tentativa) {
        // When the pair is taken, the number moves on and wraps: 99 taken gives 100, which becomes
        // 1.
        if (log.locate(u"Chapa;NConexao"_s, {Sys.Chapa_Usuario, Sys.NConexao})) {
            Sys.NConexao += 1;
            if (Sys.NConexao >= 100) {
                Sys.NConexao = 1;
            }
        }
        log.append();
        log.fieldByName(u"Chapa"_s).setAsString(Sys.Chapa_Usuario);
        log.fieldByName(u"NConexao"_s).setAsInteger(Sys.NConexao);
        log.fieldByName(u"Nome"_s).setAsString(Sys.Nome_Usuario);
        log.fieldByName(u"Estacao"_s).setAsString(Sys.Estacao);
        log.fieldByName(u"Login"_s).setAsString(Sys.Login);
        log.fieldByName(u"Data"_s).setAsDate(os::Clock::today());
        log.fieldByName(u"Hora"_s).setAsString(horaAgora());
        log.fieldByName(u"Data_Rotina"_s).setAsDate(os::Clock::today());
        log.fieldByName(u"Hora_Rotina"_s).setAsString(horaAgora());
        log.fieldByName(u"Rotina"_s).setAsString(u"SARVEL"_s);
        // Asked without a message, so a clash only leads to the next number.
        gravado = LockRecord(log, TTipoNaveg::tnSalvar, false);
        if (!gravado) {
            log.cancel();
        }
    }
    log.close();
    if (!gravado) {
        // The number left in Sys belongs to another station's row: this session has none.
        Sys.NConexao = 0;
        m_logChapa.clear();
        kit::TMensagens::MSG_Erro(u"Não foi possível registrar a conexão do usuário "_s + Sys.Chapa_Usuario
                                  + u" na tabela LOGNET."_s + CRLF + u"Todos os números de conexão estão em uso."_s);
        return false;
    }
    m_logChapa = Sys.Chapa_Usuario;
    m_logNConexao = Sys.NConexao;
    m_logEstacao = Sys.Estacao;
    return true;
}

// Stamps the routine date and time on this session's row. Nothing happens if Grava_Log did not
// succeed or the row is gone, and a lock or post that fails is dropped without a message.
void TDM_Cupom::Atualiza_Log()
{
    if (m_logChapa.isEmpty()) {
        return;
    }
    db::Table& log = *tbLognet;
    log.open();
    if (log.locate(u"Chapa;NConexao"_s, {m_logChapa, m_logNConexao})) {
        if (LockRecord(log, TTipoNaveg::tnEditar, false)) {
            log.fieldByName(u"Data_Rotina"_s).setAsDate(os::Clock::today());
            log.fieldByName(u"Hora_Rotina"_s).setAsString(horaAgora());
            if (!LockRecord(log, TTipoNaveg::tnSalvar, false)) {
                log.cancel();
            }
        }
    }
}

// Removes this session's LOGNET row, but only while the row at the saved Chapa and number still
// names this station; a row another station has since taken is left. After a run without error
// m_logChapa is empty, so a later call returns at once.
void TDM_Cupom::Exclui_Log()
{
    if (!m_sessao || tbLognet == nullptr || m_logChapa.isEmpty()) {
        return;
    }
    try {
        tbLognet->open();
        if (tbLognet->locate(u"Chapa;NConexao"_s, {m_logChapa, m_logNConexao})
            && tbLognet->fieldByName(u"Estacao"_s).asString() == m_logEstacao) {
            tbLognet->remove();
        }
        tbLognet->close();
        m_logChapa.clear();
    } catch (const db::DbError&) {
        // The program is ending: a row left behind is taken over by the next login of the user.
    }
}

// Loads Param from the current row of tbParametroBalcao, then limits Represen to the company's
// active representatives. Quotes are doubled first, so a code such as O'K appears in the filter as
// 'O''K'.
void TDM_Cupom::CarregaParametros()
{
    Param.carrega(*tbParametroBalcao);
    QString codigo = Param.Codigo_Empresa;
    codigo.replace(u'\'', u"''"_s);
    // The code is a quoted literal of the filter, which the data layer binds as a value.
    Represen->setFilter(u"[Cod_Empresa]='"_s + codigo + u"' and [Inativo Represent]<>'S'"_s);
    Represen->setFiltered(true);
}

// Positions tbParametroBalcao on the company's row and loads it, closing the table on both the
// success and the error path. A missing row throws ESemParametrosEmpresa with the supervisor
// message.
void TDM_Cupom::CarregaParametrosEmpresa(const QString& empresa)
{
    db::Table& parametros = *tbParametroBalcao;
    parametros.open();
    try {
        if (!parametros.locate(u"Codigo_Empresa"_s, empresa)) {
            throw ESemParametrosEmpresa((u"Não foram encontrados parametros para essa empresa, "_s + CR + CR
                                      + u"Entre em contato com o supervisor do sistema"_s + CR
                                      + u" para solucionar o problema !"_s)
                                         .toStdString());
        }
        CarregaParametros();
    } catch (...) {
        parametros.close();
        throw;
    }
    parametros.close();
}

// An empty name is reported but still returned; a longer name is cut to its first 21 characters.
QString TDM_Cupom::RetNomeUsuario()
{
    const QString nome = os::userName();
    if (nome.isEmpty()) {
        kit::TMensagens::MSG_Erro(u"Ocorreu o erro 0 ao procurar o nome do usuario computador."_s);
    }
    return nome.left(21);
}

// The same year and month, at the month's day count; a February in a leap year gives day 29.
QDate TDM_Cupom::Ultimo_Dia_Data(const QDate& data)
{
    return QDate(data.year(), data.month(), data.daysInMonth());
}

void TDM_Cupom::GetSys_Modo_OrdemDup()
{
    // The value is fixed to 'L', whatever the tables hold.
    Sys_Modo_OrdemDup = u"L"_s;
}

// Opens the register if needed and locates the code on its first field, whatever that field is
// named. A table with no fields answers false. On a match the register's current row is that
// match, which copia reads next.
bool TDM_Cupom::procura(db::Table& registro, const QVariant& codigo)
{
    if (!registro.isActive()) {
        registro.open();
    }
    if (registro.fieldCount() == 0) {
        return false;
    }
    return registro.locate(registro.field(0).fieldName(), codigo);
}

// Each column is copied by value between fields with the same name on both sides.
void TDM_Cupom::copia(db::DataSet& destino, const db::Table& origem, const QStringList& colunas)
{
    for (const QString& coluna : colunas) {
        destino.fieldByName(coluna).setValue(origem.fieldByName(coluna).value());
    }
}

// An unknown company code shows an error and leaves the header's name as it was.
void TDM_Cupom::FaturaCCodigodaEmpresaChange()
{
    if (procura(*Empresas, FaturaC->fieldValue(u"Codigo da Empresa"_s))) {
        copia(*FaturaC, *Empresas, {u"Nome Fantasia Empresa"_s});
    } else {
        kit::TMensagens::MSG_Erro(u"Erro Leitura no Cadastro p/ Empresa Padrão !"_s);
    }
}

void TDM_Cupom::FaturaCCodigodoRepresentanteChange()
{
    if (procura(*Represen, FaturaC->fieldValue(u"Codigo do Representante"_s))) {
        copia(*FaturaC, *Represen, {u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s});
    }
}

// After the copy, an empty parcel count becomes 1 and an empty day composition becomes '0'; the
// note version keeps what was copied.
void TDM_Cupom::FaturaCCondicaodePagamentoChange()
{
    if (procura(*CondPgto, FaturaC->fieldValue(u"Condicao de Pagamento"_s))) {
        copia(*FaturaC, *CondPgto, {u"Descricao CondPagto"_s, u"Numero de Parcelas"_s, u"Tipo de Pagamento"_s,
                                    u"Composicao de Dias"_s});
        if (FaturaC->fieldByName(u"Numero de Parcelas"_s).isNull()) {
            FaturaC->fieldByName(u"Numero de Parcelas"_s).setAsInteger(1);
        }
        if (FaturaC->fieldByName(u"Composicao de Dias"_s).asString().isEmpty()) {
            FaturaC->fieldByName(u"Composicao de Dias"_s).setAsString(u"0"_s);
        }
    }
}

void TDM_Cupom::FaturaCCodigodaTabelaChange()
{
    if (!procura(*TbPrCab, FaturaC->fieldValue(u"Codigo da Tabela"_s))) {
        kit::TMensagens::MSG_Erro(u"Erro Leitura no Cadastro p/ Tabela de Preço Padrão !"_s);
    }
}

// An unknown carrier is ignored here, while the note version warns. Plate and plate UF are copied
// only when the header has none and the carrier has one. The freight payer takes the carrier's
// first character, or '2' when that is empty.
void TDM_Cupom::FaturaCCodigodaTransportadoraChange()
{
    if (!procura(*Transpor, FaturaC->fieldValue(u"Codigo da Transportadora"_s))) {
        return;
    }
    copia(*FaturaC, *Transpor, {u"Nome Fantasia Transport"_s});
    if (FaturaC->fieldByName(u"Placa do Veiculo"_s).asString().isEmpty()
        && !Transpor->fieldByName(u"Placa do Veiculo"_s).asString().isEmpty()) {
        copia(*FaturaC, *Transpor, {u"Placa do Veiculo"_s, u"UF Veiculo"_s});
    }
    const QString frete = Transpor->fieldByName(u"Frete por Conta"_s).asString().left(1);
    FaturaC->fieldByName(u"Frete por Conta"_s).setAsString(frete.isEmpty() ? u"2"_s : frete);
}

void TDM_Cupom::FaturaCCodigodaDestinacaoChange()
{
    if (!procura(*Destin, FaturaC->fieldValue(u"Codigo da Destinacao"_s))) {
        kit::TMensagens::MSG_Erro(u"Erro Leitura no Cadastro p/ Destinações Padrão !"_s);
        return;
    }
    // The lines' stock is taken back under the old movement and put again under the new one
    // (the sale screen's TipoDestinacao) as one write: a line that cannot move undoes it all.
    db::TransactionGuard transacao(conexao(TPathDirBDE::N_ESTOQUE));
    if (FaturaI->isActive()) {
        // Read before copia overwrites it below, so the old lines leave under the movement they
        // entered with.
        const QString tipoAnterior = FaturaC->fieldByName(u"Tipo Movimento Estoque"_s).asString();
        try {
            FaturaI->first();
            while (!FaturaI->eof()) {
                Atualiza_Estoque(*FaturaI, TTipoOperacao::toExcluir, tipoAnterior);
                FaturaI->next();
            }
        } catch (const db::DbError& erro) {
            // Refused like a line that cannot move: the caller must not keep the new destination.
            throw EEstoque(erro.message());
        }
    }
    copia(*FaturaC, *Destin, {u"Descricao da Destinacao"_s, u"CFO"_s, u"Atualiza Estoque"_s,
                              u"Tipo Movimento Estoque"_s, u"IndPres"_s});
    // Without a sale screen, only the stock reversal and the copied columns are committed.
    if (FCupom == nullptr) {
        transacao.commit();
        return;
    }
    // A budget destination stamps issue, exit and inclusion date and time, the user and the day's
    // control number afresh.
    if (FCupom->TipoDestinacao() == TTipoDestinacao::tdOrcamento) {
        FaturaC->fieldByName(u"Data de Emissao"_s).setAsDate(os::Clock::today());
        FaturaC->fieldByName(u"Data de Saida"_s).setAsDate(os::Clock::today());
        FaturaC->fieldByName(u"Hora de Saida"_s).setAsString(horaAgora());
        FaturaC->fieldByName(u"Codigo_Usuario"_s).setAsString(Sys.Chapa_Usuario);
        FaturaC->fieldByName(u"Data_Inclusao"_s).setAsDate(os::Clock::today());
        FaturaC->fieldByName(u"Hora_Inclusao"_s).setAsString(horaAgora());
        FaturaC->fieldByName(u"Numero_Controle_Dia"_s).setAsString(Sys.Numero_ContrDia);
    }
    // The new kind comes from the description just copied; for example 'ORCAMENTO BALCAO' gives
    // tdOrcamento.
    FCupom->setTipoDestinacao(TipoDestinacaoDe(FaturaC->fieldByName(u"Descricao da Destinacao"_s).asString(),
                                               FaturaC->fieldByName(u"Tipo Movimento Estoque"_s).asString()));
    transacao.commit();
}

void TDM_Cupom::TransacaoDesfeita()
{
    // The warnings were about balances the rollback has taken back.
    AvisosEstoque.clear();
    // Also clears the reentry flag, so a rollback in the middle of formaPagtoMudou does not leave
    // it set.
    m_emHandler = false;
}

// Acts only when the totals screen exists, its payment-form field has the focus, the parcels are
// open and no earlier call is still running. It deletes every parcel whose form differs from the
// header's new one, then lets the screen re-enable the due dates. m_emHandler is cleared on both
// the normal and the error path.
void TDM_Cupom::formaPagtoMudou(db::Table& cabecalho, db::Table& parcelas)
{
    if (m_emHandler || FTotalizaCupom == nullptr || !FTotalizaCupom->formaPagtoComFoco() || !parcelas.isActive()) {
        return;
    }
    m_emHandler = true;
    try {
        const QString forma = cabecalho.fieldByName(u"Forma de Pagamento"_s).asString();
        parcelas.first();
        // The loop relies on remove leaving the cursor on the following row; next runs only when a
        // row is kept.
        while (!parcelas.eof()) {
            if (parcelas.fieldByName(u"Forma de Pagamento"_s).asString() != forma) {
                parcelas.remove();
            } else {
                parcelas.next();
            }
        }
        FTotalizaCupom->HabilitaVencimentos();
    } catch (...) {
        m_emHandler = false;
        throw;
    }
    m_emHandler = false;
}

void TDM_Cupom::FaturaCFormadePagamentoChange()
{
    formaPagtoMudou(*FaturaC, *FaturaV);
}

// The name comes from the current Bancos row, not from a search by code; nothing happens when
// Bancos is closed or empty.
void TDM_Cupom::FaturaVCodigo_BancoChange()
{
    if (Bancos->isActive() && !Bancos->isEmpty()) {
        FaturaV->fieldByName(u"Nome_Banco"_s).setValue(Bancos->fieldValue(u"Nome_Banco"_s));
    }
}

void TDM_Cupom::NotaCCodigodaEmpresaChange()
{
    // Same as the invoice version, on the note header.
    if (procura(*Empresas, NotaC->fieldValue(u"Codigo da Empresa"_s))) {
        copia(*NotaC, *Empresas, {u"Nome Fantasia Empresa"_s});
    } else {
        kit::TMensagens::MSG_Erro(u"Erro Leitura no Cadastro p/ Empresa Padrão !"_s);
    }
}

void TDM_Cupom::NotaCCodigodoRepresentanteChange()
{
    if (procura(*Represen, NotaC->fieldValue(u"Codigo do Representante"_s))) {
        copia(*NotaC, *Represen, {u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s});
    }
}

void TDM_Cupom::NotaCCondicaodePagamentoChange()
{
    if (procura(*CondPgto, NotaC->fieldValue(u"Condicao de Pagamento"_s))) {
        copia(*NotaC, *CondPgto, {u"Descricao CondPagto"_s, u"Numero de Parcelas"_s, u"Tipo de Pagamento"_s,
                                  u"Composicao de Dias"_s});
    }
}

// Unlike the invoice version, this one warns on an unknown carrier and always overwrites plate and
// plate UF.
void TDM_Cupom::NotaCCodigodaTransportadoraChange()
{
    if (!procura(*Transpor, NotaC->fieldValue(u"Codigo da Transportadora"_s))) {
        kit::TMensagens::MSG_Erro(u"Erro Leitura no Cadastro p/ Transportador Padrão !"_s);
        return;
    }
    copia(*NotaC, *Transpor, {u"Nome Fantasia Transport"_s, u"Placa do Veiculo"_s, u"UF Veiculo"_s});
    const QString frete = Transpor->fieldByName(u"Frete por Conta"_s).asString().left(1);
    NotaC->fieldByName(u"Frete por Conta"_s).setAsString(frete.isEmpty() ? u"2"_s : frete);
}

// Copies the destination columns only; unlike the invoice version, no stock moves here.
void TDM_Cupom::NotaCCodigodaDestinacaoChange()
{
    if (procura(*Destin, NotaC->fieldValue(u"Codigo da Destinacao"_s))) {
        copia(*NotaC, *Destin, {u"Descricao da Destinacao"_s, u"CFO"_s, u"Atualiza Estoque"_s,
                                u"Tipo Movimento Estoque"_s, u"IndPres"_s});
    } else {
        kit::TMensagens::MSG_Erro(u"Erro Leitura no Cadastro p/ Destinações Padrão !"_s);
    }
}

void TDM_Cupom::NotaCFormadePagamentoChange()
{
    formaPagtoMudou(*NotaC, *NotaV);
}

void TDM_Cupom::NotaVCodigo_BancoChange()
{
    if (Bancos->isActive() && !Bancos->isEmpty()) {
        NotaV->fieldByName(u"Nome_Banco"_s).setValue(Bancos->fieldValue(u"Nome_Banco"_s));
    }
}

// Builds a summary of up to 40 characters by payment form. Cheques (CH, CP) give bank - number -
// CPF, and cards (CT, CL, CD) give number - name - NA: observation. Any other form gives the
// observation alone. For example bank 341, cheque 1234 and CPF x give '341 - 1234 - x'.
void TDM_Cupom::NotaVCalcFields()
{
    const db::Table& v = *NotaV;
    const QString forma = v.fieldByName(u"Forma de Pagamento"_s).asString();
    QString texto;
    if (forma == u"CH"_s || forma == u"CP"_s) {
        texto = v.fieldByName(u"Codigo_Banco"_s).asString() + u" - "_s + v.fieldByName(u"Numero_Cheque"_s).asString()
                + u" - "_s + v.fieldByName(u"CPF"_s).asString();
    } else if (forma == u"CT"_s || forma == u"CL"_s || forma == u"CD"_s) {
        texto = v.fieldByName(u"Numero do Cartao"_s).asString() + u" - "_s
                + v.fieldByName(u"Nome do Cartao"_s).asString() + u" - NA: "_s
                + v.fieldByName(u"Observacao"_s).asString();
    } else {
        texto = v.fieldByName(u"Observacao"_s).asString();
    }
    NotaV->fieldByName(u"Obs_Calculado"_s).setValue(texto.left(40));
}

} // namespace sarvel
