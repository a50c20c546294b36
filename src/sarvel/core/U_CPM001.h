#pragma once

#include <stdexcept>

#include "sarvel/core/EEstoque.h"
#include "sarvel/core/U_Tipos.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
class DataSet;
class Field;
class Query;
class SqliteSession;
class Table;
class TransactionListener;
} // namespace db

namespace sarvel {

// What the data module needs of the sale screen while it exists (set by the screen, cleared when
// it closes): its current kind of operation, and the quantity and cost total a line had before
// the alteration in progress (0 outside an alteration).
class TelaVenda
{
public:
    virtual ~TelaVenda() = default;
    virtual TTipoDestinacao TipoDestinacao() const = 0;
    virtual void setTipoDestinacao(TTipoDestinacao tipo) = 0;
    virtual double QUANT() const { return 0; }
    virtual double CTTOTAL() const { return 0; }
    // False when the line being altered kept no unit cost (written before the cost was kept, or
    // by another program): the ledger then takes back what its quantity costs at today's average.
    virtual bool CTTOTALGuardado() const { return true; }
};

// What the data module needs of the closing screen while it exists: whether its payment-form box
// has the focus, and the refresh of its due dates.
class TelaFechamento
{
public:
    virtual ~TelaFechamento() = default;
    virtual bool formaPagtoComFoco() const = 0;
    virtual void HabilitaVencimentos() = 0;
};

// Sarvel's one data module: the session on the firm's data tree, every shared table, the
// record-lock gateway, the supervisor release, the station's connection row and the field
// handlers of the sale and note headers.
//
// States: created without a session (tables null); ConectaSessao() binds the session to a data
// drive root (the SQLite tree), ConectaServidor() to the firm's Firebird database on a server, and
// either creates every table component, closed; the users open what they need. The one
// instance is reachable as DM_Cupom while it lives.
//
// Ownership: the module owns the session, the alias connections, the tables and the queries.
// Destruction removes this station's connection row (Exclui_Log) and closes every open table.
//
// Errors: ConectaSessao() throws db::DbError (Connection) when the tree cannot be opened.
// LockRecord answers false for an engine error (after its retries and messages) and lets any
// other exception through. The field handlers never raise: they show their messages through
// TMensagens.MSG_Erro.
//
// Stock ledger (U_CPM001_Estoque.cpp): one balance row per company, item, year and month in
// SDESTQ, moved line by line as a sale is entered. Atualiza_Estoque writes under a
// db::TransactionGuard (joining the caller's) and raises EEstoque when the movement cannot be
// written; it never shows a dialog. Its negative-balance warning is queued in AvisosEstoque for
// the caller to show (MostraAvisosEstoque) once its own write has ended.
//
// Notes:
// - LockRecord retries edits and deletes 6 times, 100 ms apart (os::Clock), and never retries a
//   post; it never cancels the edit itself. When it answers false, FalhaLockRecord holds the kind
//   of the engine error (a key violation tells a caller that another station stored the key).
// - Grava_Log gives up after 99 tries (connection numbers run 1..99), reports it and answers
//   false; the session then has no connection row (Sys.NConexao 0) and must not go on.
// - Exclui_Log deletes only the row this module wrote (same user, number and station): a
//   station that gave up, or never logged in, deletes nothing.
// The company chosen at login has no parameter row: what() is the whole message to show.
class ESemParametrosEmpresa : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TDM_Cupom
{
public:
    TDM_Cupom();
    ~TDM_Cupom();
    TDM_Cupom(const TDM_Cupom&) = delete;
    TDM_Cupom& operator=(const TDM_Cupom&) = delete;

    // Opens the session on the data drive root (the folder that stands for "X:\") with the nine
    // aliases, and creates the tables.
    void ConectaSessao(const QString& raiz);
    // Opens the session on the firm's tables in a Firebird database on a server (every alias's
    // tables in the one database), and creates the tables; the data drive stays the place of the
    // firm's files. Throws db::DbError (Connection) when the server does not answer.
    void ConectaServidor(const db::FbConnection::Settings& servidor);
    // Sarvel.ini [BANCO] ESPERA_GRAVACAO_MS: a write's wait for the other stations (default 5000).
    static int EsperaGravacaoMs();
    bool conectado() const { return m_sessao != nullptr; }
    // The session, on either engine (statements may name any alias).
    db::Connection& sessao() const;
    // A connection on which unqualified table names resolve in the alias first.
    db::Connection& conexao(const QString& alias) const;
    db::Connection& conexao(TPathDirBDE alias) const;
    // Every table component by its name ("FaturaC"); null when unknown.
    db::Table* tabela(const QString& componente) const;
    QStringList componentes() const;

    bool LockRecord(db::DataSet& Tabela, TTipoNaveg TipoNaveg, bool MostrarMsgErro);
    // The kind of the engine error behind LockRecord's last false; empty after a success.
    std::optional<db::ErrorKind> FalhaLockRecord;
    bool FalhouPorChaveDuplicada() const { return FalhaLockRecord == db::ErrorKind::KeyViolation; }
    bool Libera_Bloqueio(const QString& mensagem);
    // Appends this station's connection row; false (after the message) when no number was free.
    bool Grava_Log(const QString& operacao = {});
    void Atualiza_Log();
    void Exclui_Log();
    void CarregaParametros();
    // Loads the parameter row of the company (the login's step); throws ESemParametrosEmpresa
    // with the message to show when the company has no row.
    void CarregaParametrosEmpresa(const QString& empresa);
    static QString RetNomeUsuario();
    static QDate Ultimo_Dia_Data(const QDate& data);
    void GetSys_Modo_OrdemDup();

    bool FPrimeiraConsulta = true;

    // Screens that the handlers talk to while they exist (null otherwise).
    TelaVenda* FCupom = nullptr;
    TelaFechamento* FTotalizaCupom = nullptr;
    // Stock ledger. Atualiza_Estoque moves the month balance of the current line of TabelaItens
    // (FATURAI or FATURAID) under the sale header FaturaC; raises EEstoque when it cannot.
    // Every movement of a line is what its own "Custo Medio Unitario" (four places) times its
    // quantity, cut to cents, gives: a new or altered line records that cost, and cancelling it
    // (or aborting, or a destination change) gives exactly that back. A line without a cost
    // moves at the month's average.
    void Atualiza_Estoque(db::DataSet& TabelaItens, TTipoOperacao TipoOperacao, const QString& TipoMovimento);
    // Whether lines of an item type move the stock ledger at all: services, made-to-measure goods
    // and the other kinds C, D, F, G, H, I (and a line without a type) never do.
    static bool TipoMovimentaEstoque(const QString& tipoItem);
    // The four-place unit cost of a line of quantity q whose movement was `movido` (cut to cents):
    // T2(q × cost) = movido, the nearest such to `custoMedio`; none when no four-place cost gives it.
    static std::optional<double> CustoUnitarioDaLinha(double q, double custoMedio, double movido);
    // Makes sure the item has its ESTQPRM row and its SDESTQ row of the sale's month; true when
    // both exist afterwards. With Mensagem, a notice (ESTQ_CONFIRMA: a question) comes before
    // any write; a no answers false.
    bool Cria_Ficha(const QString& ESTQ_EMPRESA, const QString& ESTQ_ITEM, bool ESTQ_CONFIRMA, bool Mensagem);
    // Whether the sale's lines may move from the old destination to the new one without a
    // forbidden negative balance; shows its report when not.
    bool Checa_Estoque(const QString& NewDestinacao, const QString& OldDestinacao);
    // True when the destination moves stock out ("Atualiza Estoque" and "Tipo Movimento Estoque"
    // both "S").
    bool GetAtualizaEstoqueDestin(const QString& CodigoDestin);
    // Warnings of the ledger waiting to be shown (negative balances after taking back an entry).
    QStringList AvisosEstoque;
    // Shows the queued warnings (MSG_Atencao, one each) and empties the queue.
    void MostraAvisosEstoque();
    // Told after every rollback of the session's transaction: the module drops what it kept of
    // the undone work (the ledger's queued warnings, a handler left half-way).
    void TransacaoDesfeita();

    // N_VENDAS
    db::Table *P_Cupom = nullptr, *Destin = nullptr, *TbPrCab = nullptr, *Transpor = nullptr, *CondPgto = nullptr,
              *NotaC = nullptr, *NotaI = nullptr, *NotaV = nullptr, *Tbprite = nullptr, *FaturaC = nullptr,
              *FaturaI = nullptr, *FaturaV = nullptr, *NumeroNF = nullptr, *tbParametroBalcao = nullptr,
              *Dupc = nullptr, *Dupi = nullptr, *Dupnf = nullptr, *NotaIC = nullptr, *NumeroDP = nullptr,
              *TrDescto = nullptr, *P_Fatura = nullptr, *FaturaIC = nullptr, *Faturaid = nullptr,
              *Estados = nullptr, *Notaidv = nullptr, *Veiculos = nullptr, *BalCxI = nullptr, *BalCxC = nullptr,
              *PedidoC = nullptr, *PedidoI = nullptr, *PedidoV = nullptr, *FaturaCC = nullptr,
              *Notacavl = nullptr, *P_Cartao = nullptr, *NotaCC = nullptr;
    // N_CADASTRO
    db::Table *Empresas = nullptr, *Destinat = nullptr, *Represen = nullptr, *TpPagto = nullptr,
              *Cartoes = nullptr, *FichaCli = nullptr, *Usuarios = nullptr, *TpDoctos = nullptr,
              *Feriados = nullptr, *Cidades = nullptr, *DestMsg = nullptr, *tbContrDia = nullptr,
              *tbLognet = nullptr, *tbLogSys = nullptr;
    // N_ESTOQUE
    db::Table *Itens = nullptr, *Estqprm = nullptr, *Sdestq = nullptr, *Familia = nullptr,
              *TpPagto_Est = nullptr, *tpItem = nullptr, *NotaEC = nullptr, *NotaEI = nullptr,
              *Marcas = nullptr, *Iten_Com = nullptr, *Unidades = nullptr, *FornProd = nullptr;
    // N_CHEQREC
    db::Table *Bancos = nullptr, *ChequeC = nullptr, *ChequeI = nullptr;
    // N_CTAREC
    db::Table *Duplic = nullptr, *P_Duplic = nullptr;
    // N_CTACOR
    db::Table *MovCont = nullptr, *SaldCont = nullptr, *Contas = nullptr, *PlContas = nullptr;
    // N_CTAPAG
    db::Table *P_Titulo = nullptr, *Titulos = nullptr;
    // N_COMPRAS
    db::Table *OCC = nullptr, *OCI = nullptr, *OCV = nullptr;
    // The general queries: Qry_Generica on N_VENDAS, GQuery on N_ESTOQUE (the search forms').
    db::Query *Qry_Generica = nullptr, *GQuery = nullptr;

    // Field handlers of the sale header, instalments and note header (bound by field name).
    void FaturaCCodigodaEmpresaChange();
    void FaturaCCodigodoRepresentanteChange();
    void FaturaCCondicaodePagamentoChange();
    void FaturaCCodigodaTabelaChange();
    void FaturaCCodigodaTransportadoraChange();
    void FaturaCCodigodaDestinacaoChange();
    void FaturaCFormadePagamentoChange();
    void FaturaVCodigo_BancoChange();
    void NotaCCodigodaEmpresaChange();
    void NotaCCodigodoRepresentanteChange();
    void NotaCCondicaodePagamentoChange();
    void NotaCCodigodaTransportadoraChange();
    void NotaCCodigodaDestinacaoChange();
    void NotaCFormadePagamentoChange();
    void NotaVCodigo_BancoChange();
    void NotaVCalcFields();

private:
    db::Table* cria(const QString& componente, const QString& alias, const QString& arquivo);
    void configura();
    void ligaHandler(db::Table* tabela, const QString& campo, void (TDM_Cupom::*handler)());
    // Finds the header's code in the register by its first field; opens the register when closed.
    bool procura(db::Table& registro, const QVariant& codigo);
    void copia(db::DataSet& destino, const db::Table& origem, const QStringList& colunas);
    void formaPagtoMudou(db::Table& cabecalho, db::Table& parcelas);
    // The sale's month ("yyyy", "mm") from the header's "Data de Saida", else "Data de Emissao".
    std::pair<QString, QString> mesDaVenda() const;
    bool localizaFicha(const QString& empresa, const QString& item, const QString& ano, const QString& mes);

    void desliga();
    void criaComponentes();

    std::unique_ptr<db::Connection> m_sessao;
    std::unique_ptr<db::TransactionListener> m_aposDesfazer;
    QHash<QString, std::shared_ptr<db::Connection>> m_conexoes;
    std::vector<std::unique_ptr<db::Table>> m_tabelas;
    std::vector<std::unique_ptr<db::Query>> m_consultas;
    QHash<QString, db::Table*> m_porNome;
    QStringList m_nomes;
    bool m_emHandler = false;
    // The connection row this module wrote (empty user: none).
    QString m_logChapa;
    int m_logNConexao = 0;
    QString m_logEstacao;
};

extern TDM_Cupom* DM_Cupom;

// The kind of operation a destination's description gives, first match wins: "VENDA/TROCA"
// (case as written) an exchange; "ORCAMENTO", "CONSIG", "DEVOL" in any case; else a movement
// type "E" a return; otherwise a sale.
TTipoDestinacao TipoDestinacaoDe(const QString& descricao, const QString& tipoMovimentoEstoque);

} // namespace sarvel
