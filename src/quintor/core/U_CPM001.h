#pragma once

#include "quintor/core/Aguarde.h"
#include "quintor/core/UTipos.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class DataSet;
class FbConnection;
class Field;
class Query;
class Table;
}

namespace quintor {

class VezDeAtualizar;

// The generator of order numbers; made by the start-up's upgrade (and by DBTOLM.sql).
inline constexpr const char* kGeradorNumeroPedido = "GEN_VEN_PEDIDOC_NUMERO";
// The mark of a server database while the start-up makes it: a generator made right after the
// file and dropped once the creation script has run.
inline constexpr const char* kBaseEmCriacao = "QUINTOR_BASE_EM_CRIACAO";

// How one size editor of the item dialog is to look (HabilitaTamanho): with an empty title only
// the disabled colour is set and the editor keeps its state.
struct EstadoTamanho
{
    bool mudaHabilitacao = false;
    bool habilitado = false;
    QColor corDesabilitado;
};
EstadoTamanho HabilitaTamanho(const QString& titulo, const QString& status);
// The kind of operation of a destination description: "VENDA/TROCA" (as written) -> tdTroca;
// else, upper-cased, "ORCAMENTO" -> tdOrcamento, "CONSIG" -> tdConsignado, "DEVOL" ->
// tdDevolucao; else tdVenda.
TTipoDestinacao TipoDestinacaoDe(const QString& descricao);
// The name a new database is built under until its creation script has run.
QString ArquivoBaseEmCriacao(const QString& database);
// The value truncated to n decimals (see TruncaDecimais).
double NDecimal(int n, double valor);

// Quintor's data module: the one Firebird connection, a table per register and order table, the
// customer list query, the company parameters, the record-lock gateway and the order tables'
// field handlers. One instance per process (DM_Cupom()), alive from the start-up to the end.
//
// Start-up (DataModuleCreate, run by the constructor; never raises, shows its own failures):
// warn when the archive extractor is missing; when the "Database" file does not exist create it
// (four creation lines, dialect 3, the configured password) and fill it from Dados/DBTOLM.sql
// through the Aguarde window: with the embedded engine (empty Server) the station's disk is
// tested, and the file is built under a temporary name (ArquivoBaseEmCriacao) renamed only at
// the end, so that a creation cut short is built again at the next start; with a server the
// server is asked first (attach), the file is made only when the server answers that it does not
// exist, and it is dropped again when its filling fails; it carries a mark while it is filled, so
// that one a killed station left half made is dropped and made again at the next start (refused
// with a message while another station has it open); connect with the settings of [DADOS];
// open CAD_EMPRESAS, VEN_DESTIN, VEN_TBPRCAB, VEN_TRANSPOR and CAD_TPPAGTO; under the upgrade's
// turn (VezDeAtualizar: stations on one server database take turns) run Dados/DATAM.sql once
// (RunScriptSql), the
// upgrade list, the widening of VEN_PEDIDOV.CPF to 18, then the money columns to NUMERIC(15,4)
// (ConverteColunasMonetarias). Every group of the upgrade is checked whole at every start (each
// column, PAG_3's place, and the generators, indices and triggers of VEN_PEDLOTE, VEN_VEN_REGC,
// VEN_VEN_REGD and VEN_PEDIDO_EDICAO), so that a start cut in the middle of one is finished by the
// next; a one-shot script whose run was cut short goes on after its last statement done. A failure of creation, connection or opening shows "Não foi possível conectar ao Banco de Dados..." and
// leaves the module disconnected (conectado() false): the program then ends.
// Failed script statements and failed upgrade statements (after five attempts) are gathered in
// falhas() and shown once, as one warning, at the end of the start-up.
//
// RunScriptSql(file): a script without statements is left alone. A script this database has
// already applied (the same file name and statements, ScriptsAplicados) is not run again, whichever
// station's copy it is; its file is emptied, and a notice says so when it cannot be. Otherwise
// every statement runs (a failure goes to the window's log and the run goes on), each committed
// with the count of statements done, so that a run the program's end cut short goes on after the
// last statement done at the next start; then the script is
// recorded as applied and the file is emptied (a notice when it cannot be); when some statement
// failed, the script as it was is kept beside it in "<file>.falhas" (appended to). The notices are
// shown once, after the turn has ended.
//
// Hooks for the windows of the order entry (empty until those windows exist): the order
// screen's kind of operation, the closing's payment-form focus and instalments, the item
// dialog's size editors.
class TDM_Cupom
{
public:
    explicit TDM_Cupom(FabricaAguarde fabricaAguarde = {});
    ~TDM_Cupom();
    TDM_Cupom(const TDM_Cupom&) = delete;
    TDM_Cupom& operator=(const TDM_Cupom&) = delete;

    bool conectado() const { return m_conexao != nullptr; }
    db::FbConnection& IBCConnection();
    // Failures of the start-up's scripts and upgrade statements ("statement: engine text").
    const QStringList& falhas() const { return m_falhas; }

    void RunScriptSql(const QString& arquivo);

    // --- tables ------------------------------------------------------------------------------
    db::Table& tabela(const QString& componente);
    db::Table& ibctbEmpresas() { return tabela(QStringLiteral("ibctbEmpresas")); }
    db::Table& ibctbRepresen() { return tabela(QStringLiteral("ibctbRepresen")); }
    db::Table& ibctbDestinat() { return tabela(QStringLiteral("ibctbDestinat")); }
    db::Table& ibctbTpPagto() { return tabela(QStringLiteral("ibctbTpPagto")); }
    db::Table& ibctbUsuarios() { return tabela(QStringLiteral("ibctbUsuarios")); }
    db::Table& ibctbCondPgto() { return tabela(QStringLiteral("ibctbCondPgto")); }
    db::Table& ibctbDestin() { return tabela(QStringLiteral("ibctbDestin")); }
    db::Table& ibctbTranspor() { return tabela(QStringLiteral("ibctbTranspor")); }
    db::Table& ibctbTbPrCab() { return tabela(QStringLiteral("ibctbTbPrCab")); }
    db::Table& ibctbItens() { return tabela(QStringLiteral("ibctbItens")); }
    db::Table& ibctbVEN_PedidoC() { return tabela(QStringLiteral("ibctbVEN_PedidoC")); }
    db::Table& ibctbVEN_PedidoV() { return tabela(QStringLiteral("ibctbVEN_PedidoV")); }
    db::Table& ibctbVEN_PedidoG() { return tabela(QStringLiteral("ibctbVEN_PedidoG")); }
    db::Table& ibctbEST_TpGrade() { return tabela(QStringLiteral("ibctbEST_TpGrade")); }
    db::Table& ibctbEST_CORES() { return tabela(QStringLiteral("ibctbEST_CORES")); }
    db::Table& ibctbVEN_P_QuiWin() { return tabela(QStringLiteral("ibctbVEN_P_QuiWin")); }
    db::Table& ibctbVEN_VEN_REGC() { return tabela(QStringLiteral("ibctbVEN_VEN_REGC")); }
    QStringList componentes() const;
    db::Query& ibcQryDestinat();
    // The general query of the search forms (no text of its own: the search writes it, opens
    // it, and PesquisaModal answers the first column of its current row).
    db::Query& ibcGQuery();

    // --- company parameters and customers ---------------------------------------------------------
    bool CarregaParametros();
    // The customer list of the logged representative when there is only one representative.
    void ibctbDestinatAfterOpen();
    // After a login: the customer table unfiltered, the customer list restricted to the logged
    // representative when VariosRepresentantes is false.
    void aplicaFiltroRepresentante();

    // --- record-lock gateway ---------------------------------------------------------------------
    // Edit / post / delete / cancel, retried at once: six silent failures, the seventh is shown
    // (TMensagens) and answers false. tnDeletar on an unsaved new row only cancels it.
    bool LockRecordII(db::DataSet& tabela, TTipoNaveg tipoNaveg, bool mostrarMsgErro = true);
    static constexpr int TentativasLock = 7;

    // --- field handlers of the order tables (bound by field name: DataSet::onFieldChange) --------
    void ibctbVEN_PedidoCCODIGO_DA_DESTINACAOChange(db::Field& campo);
    void ibctbVEN_PedidoCCODIGO_DA_EMPRESAChange(db::Field& campo);
    void ibctbVEN_PedidoCCODIGO_DA_TABELAChange(db::Field& campo);
    void ibctbVEN_PedidoCCODIGO_DA_TRANSPORTADORAChange(db::Field& campo);
    void ibctbVEN_PedidoCCODIGO_DO_REPRESENTANTEChange(db::Field& campo);
    void ibctbVEN_PedidoCCONDICAO_DE_PAGAMENTOChange(db::Field& campo);
    void ibctbVEN_PedidoCFORMA_DE_PAGAMENTOChange(db::Field& campo);
    void ibctbVEN_PedidoGCODIGO_DA_COR_TECIDOChange(db::Field& campo);
    void ibctbVEN_PedidoGCODIGO_DA_GRADEChange(db::Field& campo);
    void SomaQuantidade(db::Field& campo);

    // Hooks set by the order entry's windows while they exist.
    std::function<std::optional<TTipoDestinacao>()> tipoDestinacaoPedido;
    std::function<void(TTipoDestinacao)> defineTipoDestinacaoPedido;
    std::function<bool()> formaPagtoComFoco;
    std::function<void()> habilitaVencimentos;
    std::function<void(int tamanho, const EstadoTamanho& estado)> aplicaTamanho;
    std::function<void(int tamanho, bool visivel)> mostraRotuloTamanho;

private:
    void DataModuleCreate();
    void DataModuleDestroy();
    void criaComponentes();
    // Attaches to the database, making it first when it does not exist: the embedded engine tests
    // the station's disk; with a server the server is asked (attach), and only its answer that
    // the file does not exist makes it.
    void conectaOuCria(const QString& database);
    // With a server: whether the database attached is one whose creation did not end (it holds
    // the mark kBaseEmCriacao, or not one table yet).
    bool baseEmCriacao();

    void criaBaseDados(const QString& database);
    // Empties a script file; false when it could not be (read-only file or folder).
    static bool esvaziaScript(const QString& arquivo);
    void conectaNormal(const QString& database);
    // Rolls back what earlier versions of the program left prepared and undecided when they died
    // in the middle of a commit (transactions in limbo: their rows could be read by no station),
    // and says in the program's log what it did.
    void desfazTransacoesPendentes();
    void atualizaEsquema();
    // The turn of this station to run the start-up's scripts and upgrade (VezDeAtualizar), held
    // until the object returned goes; waits while another station holds it (the "Aguarde" window
    // says so), at most kTentativasVez pauses of kPausaVez ms, then sets `esgotado`. Null without
    // `esgotado`: no turn could be taken (no second connection, no right to write) and the upgrade
    // runs as before.
    std::unique_ptr<VezDeAtualizar> esperaVezDeAtualizar(bool& esgotado);
    static constexpr int kPausaVez = 250;
    static constexpr int kTentativasVez = 1200; // 5 minutes
    bool colunaExiste(const QString& tabela, const QString& coluna);
    // The declared length of a text column (0 when it cannot be read).
    int tamanhoDeclarado(const QString& tabela, const QString& coluna);
    // The place of a column in its table (0 for the first), or -1 when it is not there.
    int posicaoColuna(const QString& tabela, const QString& coluna);
    bool geradorExiste(const QString& gerador);
    // The 1-based place of a column among its table's columns (0: no such column), and how many
    // columns the table has.
    int lugarDaColuna(const QString& tabela, const QString& coluna);
    int quantidadeDeColunas(const QString& tabela);
    // What an upgrade group makes besides columns: each object is made when it is missing.
    enum class Objeto { Gerador, Indice, Gatilho };
    struct ObjetoDoGrupo
    {
        Objeto tipo;
        const char* nome;
        const char* sql;
    };
    bool objetoExiste(Objeto tipo, const QString& nome);
    void completaObjetos(std::initializer_list<ObjetoDoGrupo> objetos);
    // A run of the script `arquivo` was cut short: its record holds statements done and no moment.
    bool scriptInterrompido(const QString& arquivo);
    // Runs one upgrade statement. When it fails and `aindaPreciso` says the database no longer
    // needs it (another station starting at the same moment applied it first), it is no failure.
    void comando(const QString& sql, const std::function<bool()>& aindaPreciso = {});
    std::unique_ptr<Aguarde> novoAguarde();
    void mostraFalhas();

    FabricaAguarde m_fabricaAguarde;
    std::unique_ptr<db::FbConnection> m_conexao;
    std::vector<std::pair<QString, std::unique_ptr<db::Table>>> m_tabelas;
    QHash<QString, db::Table*> m_porNome;
    std::unique_ptr<db::Query> m_qryDestinat;
    std::unique_ptr<db::Query> m_gQuery;
    QStringList m_falhas;
    // Notices of the start-up's scripts (a file that could not be emptied), shown after the turn.
    QStringList m_avisos;
};

// The process's data module, or null before it is created and after it is freed.
TDM_Cupom* DM_Cupom();

} // namespace quintor
