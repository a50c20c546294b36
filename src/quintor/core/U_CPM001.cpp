#include "quintor/core/U_CPM001.h"
#include "quintor/core/ColunasFaturamento.h"
#include "quintor/core/ComandoDaAtualizacao.h"
#include "quintor/core/ScriptsAplicados.h"
#include "quintor/core/VezDeAtualizar.h"
#include "quintor/core/SenhaBanco.h"
#include "quintor/core/TrocaTipoColuna.h"
#include "quintor/core/ValoresExatos.h"

#include "kit/ColunasDeCodigo.h"
#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/os/Paths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

namespace quintor {

namespace {

TDM_Cupom* g_dm = nullptr;

QString quotedFilterValue(const QString& valor)
{
    QString v = valor;
    return QLatin1Char('\'') + v.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A setting's path: relative names ("Dados\DBTOLM.FDB") stand under the program folder.
QString caminhoLocal(const QString& valor)
{
    return os::localPath(valor);
}

QColor corBotao()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return QGuiApplication::palette().color(QPalette::Button);
    }
    return QColor(240, 240, 240);
}

// Finds the register row of `codigo` (the register opened when closed); when there is none, says
// `erro` (when given) and answers false.
bool localizaCadastro(db::Table& cadastro, const QString& coluna, const QString& codigo,
                      const QString& erro = QString())
{
    if (!cadastro.isActive()) {
        cadastro.open();
    }
    if (cadastro.locate(coluna, codigo)) {
        return true;
    }
    if (!erro.isEmpty()) {
        kit::TMensagens::MSG_Erro(erro);
    }
    return false;
}

// Keeps an order default typed in the header ([PARAMETROS] of Quintor.ini) when it changed.
void guardaPadrao(const QString& chave, const QString& codigo)
{
    if (!codigo.isEmpty() && codigo != LeIni(QStringLiteral("PARAMETROS"), chave)) {
        GravaIni(QStringLiteral("PARAMETROS"), chave, codigo);
    }
}

// The store's prompt dismissed at the station: the password is unknown only for that, the settings
// file and the stored password being right.
class PedidoDoCofreRecusado : public db::DbError
{
public:
    PedidoDoCofreRecusado()
        : db::DbError(db::ErrorKind::Connection,
                      QStringLiteral("O pedido de senha do cofre de senhas do sistema foi recusado, e sem ele a senha do "
                                     "servidor não pode ser lida.\r\nAbra o Quintor de novo e responda a esse pedido."))
    {
    }
};

} // namespace

TDM_Cupom* DM_Cupom()
{
    return g_dm;
}

QString ArquivoBaseEmCriacao(const QString& database)
{
    return database + QStringLiteral(".criando");
}

EstadoTamanho HabilitaTamanho(const QString& titulo, const QString& status)
{
    EstadoTamanho estado;
    estado.corDesabilitado = corBotao();
    if (titulo.isEmpty()) {
        return estado;
    }
    estado.mudaHabilitacao = true;
    estado.habilitado = !status.isEmpty() && status != QLatin1String("I") && status != QLatin1String("E");
    if (status == QLatin1String("I")) {
        estado.corDesabilitado = QColor(160, 160, 164);
    } else if (status == QLatin1String("E")) {
        estado.corDesabilitado = QColor(192, 220, 192);
    }
    return estado;
}

TTipoDestinacao TipoDestinacaoDe(const QString& descricao)
{
    if (descricao.contains(QLatin1String("VENDA/TROCA"))) {
        return TTipoDestinacao::tdTroca;
    }
    const QString maiusculo = descricao.toUpper();
    if (maiusculo.contains(QLatin1String("ORCAMENTO"))) {
        return TTipoDestinacao::tdOrcamento;
    }
    if (maiusculo.contains(QLatin1String("CONSIG"))) {
        return TTipoDestinacao::tdConsignado;
    }
    if (maiusculo.contains(QLatin1String("DEVOL"))) {
        return TTipoDestinacao::tdDevolucao;
    }
    return TTipoDestinacao::tdVenda;
}

double NDecimal(int n, double valor)
{
    return TruncaDecimais(n, valor);
}

TDM_Cupom::TDM_Cupom(FabricaAguarde fabricaAguarde)
    : m_fabricaAguarde(std::move(fabricaAguarde))
{
    g_dm = this;
    kit::DeclaraColunasDeCodigo();
    DataModuleCreate();
}

TDM_Cupom::~TDM_Cupom()
{
    DataModuleDestroy();
    m_gQuery.reset();
    m_qryDestinat.reset();
    m_porNome.clear();
    m_tabelas.clear();
    TDados::defineConexao(nullptr);
    m_conexao.reset();
    if (g_dm == this) {
        g_dm = nullptr;
    }
}

db::FbConnection& TDM_Cupom::IBCConnection()
{
    if (!m_conexao) {
        throw db::DbError(db::ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    return *m_conexao;
}

db::Table& TDM_Cupom::tabela(const QString& componente)
{
    db::Table* t = m_porNome.value(componente);
    if (!t) {
        throw db::DbError(db::ErrorKind::NotFound, QStringLiteral("Tabela desconhecida: ") + componente);
    }
    return *t;
}

QStringList TDM_Cupom::componentes() const
{
    QStringList nomes;
    for (const auto& [nome, tabela] : m_tabelas) {
        nomes.append(nome);
    }
    return nomes;
}

db::Query& TDM_Cupom::ibcGQuery()
{
    if (!m_gQuery) {
        throw db::DbError(db::ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    return *m_gQuery;
}

db::Query& TDM_Cupom::ibcQryDestinat()
{
    if (!m_qryDestinat) {
        throw db::DbError(db::ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    return *m_qryDestinat;
}

std::unique_ptr<Aguarde> TDM_Cupom::novoAguarde()
{
    if (m_fabricaAguarde) {
        if (auto aguarde = m_fabricaAguarde()) {
            return aguarde;
        }
    }
    // Without a window the job still runs; its log is kept for the summary.
    class SemJanela : public Aguarde
    {
    public:
        void setMensagem(const QString&) override {}
        void setMaximo(int) override {}
        void setPosicao(int) override {}
        QStringList LogErro() const override { return m_log; }
        void setLogErro(const QStringList& linhas) override { m_log = linhas; }
        void mostra() override {}

    private:
        QStringList m_log;
    };
    return std::make_unique<SemJanela>();
}

void TDM_Cupom::DataModuleCreate()
{
    ui::WaitCursor cursor;

    // A settings file that is not one (random bytes, cut short) would give every key its default:
    // the program would then try another database, or the server with another password, and report
    // that instead. Say what is wrong and stop.
    if (!kit::ConfereArquivoIni(arquivoIni(), QStringLiteral("Quintor"))) {
        return;
    }

    const QString extrator = LeIni(QStringLiteral("DADOS"), QStringLiteral("Extrator"), QStringLiteral("/usr/bin/arj"));
    if (!QFileInfo(caminhoLocal(extrator)).isFile()) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Não foi encontrado o arquivo ") + extrator + QStringLiteral(" ! "));
    }

    QString database;
    try {
        database = caminhoLocal(
            LeIni(QStringLiteral("DADOS"), QStringLiteral("Database"), DiretorioSistema() + QStringLiteral("Dados/DBTOLM.FDB")));
        conectaOuCria(database);
        desfazTransacoesPendentes();
        criaComponentes();
        for (const char* nome : {"ibctbEmpresas", "ibctbDestin", "ibctbTbPrCab", "ibctbTranspor", "ibctbTpPagto"}) {
            tabela(QString::fromLatin1(nome)).open();
        }
    } catch (const std::exception& e) {
        m_gQuery.reset();
        m_qryDestinat.reset();
        m_porNome.clear();
        m_tabelas.clear();
        TDados::defineConexao(nullptr);
        m_conexao.reset();
        // A dismissed prompt of the store: that only, the file and the password are not in question.
        if (const auto* recusado = dynamic_cast<const PedidoDoCofreRecusado*>(&e)) {
            kit::TMensagens::MSG_Erro(recusado->message());
            return;
        }
        QString texto = mensagemDe(e);
        // The password is not in the settings file: the box says where it is given.
        if (const auto* erro = dynamic_cast<const db::DbError*>(&e); erro && erro->kind() == db::ErrorKind::LoginRefused) {
            texto += QStringLiteral("\r\n") + ComoGravarSenhaServidor();
        }
        // Which database, on which server, failed: the settings file may hold other values than
        // the user believes.
        const QString servidor = LeIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("localhost"));
        kit::TMensagens::MSG_Erro(QStringLiteral("Não foi possível conectar ao Banco de Dados\r\nVerifique o caminho no arquivo \r\n\r\n")
                                  + arquivoIni() + QStringLiteral("\r\n") + texto
                                  + QStringLiteral("\r\n\r\nBanco de Dados: ") + database
                                  + QStringLiteral("\r\nServidor: ")
                                  + (servidor.isEmpty() ? QStringLiteral("nenhum (local, sem servidor)") : servidor));
        return;
    }

    if (const QString aviso = AvisoSenhaBanco(); !aviso.isEmpty()) {
        kit::TMensagens::MSG_Atencao(aviso);
    }
    // Stations that start together on one server database take turns: the upgrade changes a table
    // in several statements (the money columns: a copy, the values, a rename, the place), and two
    // stations doing it at once left tables half converted, or the database damaged.
    bool esgotado = false;
    std::unique_ptr<VezDeAtualizar> vez = esperaVezDeAtualizar(esgotado);
    if (esgotado) {
        m_gQuery.reset();
        m_qryDestinat.reset();
        m_porNome.clear();
        m_tabelas.clear();
        TDados::defineConexao(nullptr);
        m_conexao.reset();
        kit::TMensagens::MSG_Erro(QStringLiteral("Outra estação está atualizando a Base de Dados\r\n\r\n") + database
                                  + QStringLiteral("\r\n\r\nhá mais de 5 minutos. Aguarde o fim da atualização e abra o Quintor de novo."));
        return;
    }
    const QString datam = DiretorioSistema() + QStringLiteral("Dados/DATAM.sql");
    if (QFileInfo::exists(datam)) {
        RunScriptSql(datam);
    }
    atualizaEsquema();
    // The turn ends before any message: no transaction stays open while one is shown.
    vez.reset();
    mostraFalhas();
}

void TDM_Cupom::DataModuleDestroy()
{
    if (!m_conexao) {
        return;
    }
    for (const char* nome : {"ibctbEmpresas", "ibctbDestin", "ibctbTbPrCab", "ibctbTranspor", "ibctbTpPagto",
                             "ibctbVEN_VEN_REGC"}) {
        if (db::Table* t = m_porNome.value(QString::fromLatin1(nome))) {
            t->close();
        }
    }
    if (m_qryDestinat) {
        m_qryDestinat->close();
    }
    if (m_gQuery) {
        m_gQuery->close();
    }
}

namespace {

// The server password, or the failure that stops the start-up when it is unknown.
SenhaServidor senhaConhecida()
{
    SenhaServidor senha = LeSenhaBanco();
    if (!senha.conhecida && senha.pedidoRecusado) {
        throw PedidoDoCofreRecusado();
    }
    if (!senha.conhecida) {
        throw db::DbError(db::ErrorKind::Connection,
                          QStringLiteral("A senha do servidor não pôde ser lida do cofre de senhas do sistema: ") + senha.motivo
                              + QStringLiteral("\r\nNada foi criado nem conectado. ") + ComoGravarSenhaServidor());
    }
    return senha;
}

} // namespace

void TDM_Cupom::conectaOuCria(const QString& database)
{
    const QString servidor = LeIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("localhost"));
    if (servidor.isEmpty()) {
        // The embedded engine opens the station's own file.
        if (!QFileInfo::exists(database)) {
            criaBaseDados(database);
        }
        conectaNormal(database);
        return;
    }
    // The path is the server's: the station's own disk may not hold it (a station on another
    // machine, a folder only the server reads). The server is asked, and the database made only
    // when it answers that the file does not exist.
    try {
        conectaNormal(database);
        if (!baseEmCriacao()) {
            return;
        }
        // A creation that did not end (the station that made it was killed, or is still making
        // it): dropped and made again, unless another station has it open.
        try {
            m_conexao->dropDatabase();
        } catch (const db::DbError& e) {
            TDados::defineConexao(nullptr);
            m_conexao.reset();
            // Refused while another attachment has it: the station making it now, as a rule.
            throw db::DbError(db::ErrorKind::Connection,
                              QStringLiteral("A Base de Dados %1 está incompleta (a criação dela não terminou) e não "
                                             "pôde ser apagada para ser criada de novo: %2\r\nSe outra estação a está "
                                             "criando agora, aguarde o fim da criação e abra o Quintor de novo.")
                                  .arg(database, e.message()));
        }
        TDados::defineConexao(nullptr);
        m_conexao.reset();
    } catch (const db::DbError& e) {
        if (e.kind() != db::ErrorKind::NotFound) {
            throw;
        }
    }
    criaBaseDados(database);
    conectaNormal(database);
}

bool TDM_Cupom::baseEmCriacao()
{
    auto marca = m_conexao->select(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :pNome"),
                                   {{QStringLiteral("pNome"), QString::fromLatin1(kBaseEmCriacao)}});
    if (marca->next() && marca->value(0).toInt() > 0) {
        return true;
    }
    marca.reset();
    // Made and not marked yet: not one table.
    auto tabelas = m_conexao->select(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    return tabelas->next() && tabelas->value(0).toInt() == 0;
}

void TDM_Cupom::criaBaseDados(const QString& database)
{
    const QString servidor = LeIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("localhost"));
    const bool local = servidor.isEmpty();
    // On this station's disk it is built under a temporary name and renamed once the script has
    // run: a creation cut short (program ended, machine turned off) leaves no half-built database
    // under the final name, which every later start would open and fail on; the next start builds
    // it again. A server's file cannot be renamed from here: it is built under its name and
    // dropped again when the filling fails.
    const QString provisorio = local ? ArquivoBaseEmCriacao(database) : database;
    // The password first: with none known (the secret store did not answer) nothing is begun.
    QString senha = senhaConhecida().senha;
    // The script before the file: without it no empty database is left behind.
    const db::FbScript script = db::FbScript::fromFile(DiretorioSistema() + QStringLiteral("Dados/DBTOLM.sql"));
    if (local && QFileInfo::exists(provisorio) && !QFile::remove(provisorio)) {
        throw db::DbError(db::ErrorKind::Connection,
                          QStringLiteral("Não foi possível apagar a base incompleta ") + provisorio);
    }

    std::unique_ptr<Aguarde> aguarde = novoAguarde();
    aguarde->setMensagem(QStringLiteral("Criando Base de Dados"));
    aguarde->mostra();
    QCoreApplication::processEvents();

    db::FbConnection::CreateOptions opcoes;
    opcoes.database = provisorio;
    opcoes.server = servidor;
    opcoes.dialect = 3;
    // The password comes from the secret store (SenhaBanco); the embedded engine needs none.
    opcoes.lines = {QStringLiteral("USER 'SYSDBA'")};
    if (!senha.isEmpty()) {
        opcoes.lines << QStringLiteral("PASSWORD '%1'").arg(senha.replace(QLatin1Char('\''), QStringLiteral("''")));
    }
    opcoes.lines << QStringLiteral("PAGE_SIZE 8192") << QStringLiteral("DEFAULT CHARACTER SET WIN1252");
    db::FbConnection::createDatabase(opcoes);
    if (!local) {
        // Marked at once as being made, until its script has run: a station killed meanwhile
        // leaves the mark, and the next start makes the database again (conectaOuCria).
        conectaNormal(provisorio);
        try {
            m_conexao->execute(QStringLiteral("CREATE SEQUENCE ") + QString::fromLatin1(kBaseEmCriacao));
        } catch (...) {
            try {
                m_conexao->dropDatabase();
            } catch (const std::exception&) {
            }
            TDados::defineConexao(nullptr);
            m_conexao.reset();
            throw;
        }
    }
    os::Clock::waitProcessingEvents(4000);
    if (local && !QFileInfo::exists(provisorio)) {
        throw db::DbError(db::ErrorKind::NotFound, QStringLiteral("Arquivo DBTOLM.FDB não existe"));
    }

    if (local) {
        conectaNormal(provisorio);
    }
    try {
        aguarde->setMaximo(script.statementCount());
        script.run(
            *m_conexao,
            [&](int indice, int) {
                aguarde->setPosicao(indice);
            },
            [&](int indice, const QString& mensagem) {
                aguarde->adicionaErro(mensagem);
                m_falhas.append(QStringLiteral("DBTOLM.sql, comando %1: %2").arg(indice + 1).arg(mensagem));
            });
        if (!local) {
            m_conexao->execute(QStringLiteral("DROP SEQUENCE ") + QString::fromLatin1(kBaseEmCriacao));
        }
    } catch (...) {
        if (!local) {
            try {
                m_conexao->dropDatabase();
            } catch (const std::exception&) {
                // Another station attached meanwhile: the file stays, its creation reported.
            }
        }
        TDados::defineConexao(nullptr);
        m_conexao.reset();
        throw;
    }

    TDados::defineConexao(nullptr);
    m_conexao.reset();
    if (local && !QFile::rename(provisorio, database)) {
        throw db::DbError(db::ErrorKind::Connection,
                          QStringLiteral("Não foi possível renomear ") + provisorio + QStringLiteral(" para ") + database);
    }
}

void TDM_Cupom::conectaNormal(const QString& database)
{
    TDados::defineConexao(nullptr);
    m_conexao.reset();
    db::FbConnection::Settings settings;
    settings.database = database;
    settings.password = senhaConhecida().senha;
    settings.user = LeIni(QStringLiteral("DADOS"), QStringLiteral("Username"), QStringLiteral("SYSDBA"));
    settings.server = LeIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("localhost"));
    m_conexao = std::make_unique<db::FbConnection>(settings);
    TDados::defineConexao(m_conexao.get());
}

void TDM_Cupom::desfazTransacoesPendentes()
{
    // Nothing recorded says whether the operation such a transaction belonged to was committed,
    // and the program no longer prepares transactions: rolled back, the rows are as the last
    // commit left them.
    QList<qint64> pendentes;
    try {
        pendentes = m_conexao->transactionsInLimbo();
    } catch (const std::exception& e) {
        qWarning("Quintor: as transações pendentes (em limbo) da Base de Dados não puderam ser listadas: %s",
                 qPrintable(mensagemDe(e)));
        return;
    }
    for (const qint64 numero : pendentes) {
        try {
            m_conexao->rollBackTransactionInLimbo(numero);
            qWarning("Quintor: a transação %lld, deixada pendente (em limbo) por um Quintor encerrado no meio de uma "
                     "gravação, foi desfeita.",
                     static_cast<long long>(numero));
        } catch (const std::exception& e) {
            // Another station starting at the same time may have decided it already.
            qWarning("Quintor: a transação pendente (em limbo) %lld não pôde ser desfeita: %s", static_cast<long long>(numero),
                     qPrintable(mensagemDe(e)));
        }
    }
}

void TDM_Cupom::criaComponentes()
{
    struct Def
    {
        const char* componente;
        const char* tabela;
        const char* gerador;
    };
    static const Def defs[] = {
        {"ibctbEmpresas", "CAD_EMPRESAS", "GEN_CAD_EMPRESAS_ID"},
        {"ibctbRepresen", "CAD_REPRESEN", "GEN_CAD_REPRESEN_ID"},
        {"ibctbDestinat", "CAD_DESTINAT", "GEN_CAD_DESTINAT_ID"},
        {"ibctbTpPagto", "CAD_TPPAGTO", "GEN_CAD_TPPAGTO_ID"},
        {"ibctbCartoes", "CAD_CARTOES", "GEN_CAD_CARTOES_ID"},
        {"ibctbFichaCli", "CAD_FICHACLI", "GEN_CAD_FICHACLI_ID"},
        {"ibctbUsuarios", "CAD_USUARIOS", "GEN_CAD_USUARIOS_ID"},
        {"ibctbEstados", "VEN_ESTADOS", "GEN_VEN_ESTADOS_ID"},
        {"ibctbCidades", "CAD_CIDADES", "GEN_CAD_CIDADES_ID"},
        {"ibctbDuplic", "REC_DUPLIC", "GEN_REC_DUPLIC_ID"},
        {"ibctbChequeI", "CHE_CHEQUEI", "GEN_CHE_CHEQUEI_ID"},
        {"ibctbP_Fatura", "VEN_P_FATURA", "GEN_VEN_P_FATURA_ID"},
        {"ibctbMarcas", "EST_MARCAS", "GEN_EST_MARCAS_ID"},
        {"ibctbCondPgto", "VEN_CONDPGTO", "GEN_VEN_CONDPGTO_ID"},
        {"ibctbDestin", "VEN_DESTIN", "GEN_VEN_DESTIN_ID"},
        {"ibctbTranspor", "VEN_TRANSPOR", "GEN_VEN_TRANSPOR_ID"},
        {"ibctbTbPrCab", "VEN_TBPRCAB", "GEN_VEN_TBPRCAB_ID"},
        {"ibctbTbPrIte", "VEN_TBPRITE", "GEN_VEN_TBPRITE_ID"},
        {"ibctbItens", "EST_ITENS", "GEN_EST_ITENS_ID"},
        {"ibctbIten_Com", "EST_ITEN_COM", "GEN_EST_ITEN_COM_ID"},
        {"ibctbDestMsg", "CAD_DESTMSG", "GEN_CAD_DESTMSG_ID"},
        {"ibctbTrDescto", "VEN_TRDESCTO", "GEN_VEN_TRDESCTO_ID"},
        {"ibctbBancos", "CHE_BANCO", "GEN_CHE_BANCO_ID"},
        {"ibctbTpPagto_Est", "EST_TPPAGTO", "GEN_EST_TPPAGTO_ID"},
        {"ibctbVEN_PedidoC", "VEN_PEDIDOC", "GEN_VEN_PEDIDOC_ID"},
        {"ibctbVEN_PedidoV", "VEN_PEDIDOV", "GEN_VEN_PEDIDOV_ID"},
        {"ibctbVEN_PedidoG", "VEN_PEDIDOG", "GEN_VEN_PEDIDOG_ID"},
        {"ibctbVEN_PedidoD", "VEN_PEDIDOD", "GEN_VEN_PEDIDOD_ID"},
        {"ibctbVEN_PedLote", "VEN_PEDLOTE", "GEN_VEN_PEDLOTE_ID"},
        {"ibctbEST_TpGrade", "EST_TPGRADE", nullptr},
        {"ibctbEST_CORES", "EST_CORES", "GEN_EST_CORES_ID"},
        {"ibctbVEN_P_QuiWin", "VEN_P_QUIWIN", "GEN_VEN_P_QUIWIN_ID"},
        {"ibctSystable", "CAD_SYSTABLE", "GEN_CAD_SYSTABLE_ID"},
        {"ibctbVEN_VEN_REGC", "VEN_VEN_REGC", "GEN_VEN_REGRAC_ID"},
        {"ibctbVEN_VEN_REGD", "VEN_VEN_REGD", "GEN_VEN_VEN_REGD_ID"},
    };
    m_tabelas.clear();
    m_porNome.clear();
    for (const Def& def : defs) {
        auto t = std::make_unique<db::Table>(*m_conexao, QString::fromLatin1(def.tabela));
        t->setName(QString::fromLatin1(def.componente));
        if (def.gerador) {
            t->setGenerator(QStringLiteral("ID"), QString::fromLatin1(def.gerador));
        }
        m_porNome.insert(QString::fromLatin1(def.componente), t.get());
        m_tabelas.emplace_back(QString::fromLatin1(def.componente), std::move(t));
    }

    tabela(QStringLiteral("ibctbCondPgto")).setFilter(QStringLiteral("[UTILIZA_EM_PDA] = 'S'"));
    ibctbDestin().setFilter(QStringLiteral("UTILIZA_BALCAO='S'"));
    ibctbDestin().setFiltered(true);
    ibctbTbPrCab().setFilter(QStringLiteral("USA_TLMK='S' AND ATIVA='S'"));
    ibctbTbPrCab().setFiltered(true);
    ibctbVEN_VEN_REGC().setFilter(QStringLiteral("INATIVO<>'S'"));
    ibctbVEN_VEN_REGC().setFiltered(true);

    db::Table& pedidoC = ibctbVEN_PedidoC();
    for (const char* detalhe : {"ibctbVEN_PedidoV", "ibctbVEN_PedidoG", "ibctbVEN_PedidoD", "ibctbVEN_PedLote"}) {
        tabela(QString::fromLatin1(detalhe))
            .setMasterSource(&pedidoC, QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("NUMERO_DO_PEDIDO"));
    }
    ibctbVEN_PedidoG().setIndexFieldNames(QStringLiteral("ITEM_DO_PEDIDO"));
    tabela(QStringLiteral("ibctbVEN_PedidoD")).setIndexFieldNames(QStringLiteral("DESCRICAO_NUM_LOTE"));
    tabela(QStringLiteral("ibctbVEN_PedLote")).setIndexFieldNames(QStringLiteral("MES"));
    tabela(QStringLiteral("ibctbIten_Com"))
        .setMasterSource(&ibctbItens(), QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("CODIGO_DO_ITEM"));

    db::Table& pedidoG = ibctbVEN_PedidoG();
    for (int n = 1; n <= 12; ++n) {
        const QString titulo = QStringLiteral("TITULO_GRADE%1").arg(n);
        pedidoG.addLookupField(titulo, db::FieldType::String, 9,
                               {&ibctbEST_TpGrade(), QStringLiteral("CODIGO_DA_GRADE"), QStringLiteral("CODIGO_DA_GRADE"), titulo});
    }
    pedidoG.addLookupField(QStringLiteral("DESCRICAO_COMPLEMENTAR"), db::FieldType::String, 60,
                           {&ibctbItens(), QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("CODIGO_DO_ITEM"),
                            QStringLiteral("DESCRICAO_COMPLEMENTAR")});
    ibctbRepresen().addLookupField(QStringLiteral("NOME_EMPRESA"), db::FieldType::String, 20,
                                   {&ibctbEmpresas(), QStringLiteral("COD_EMPRESA"), QStringLiteral("CODIGO_DA_EMPRESA"),
                                    QStringLiteral("NOME_FANTASIA_EMPRESA")});
    tabela(QStringLiteral("ibctbTbPrIte"))
        .addLookupField(QStringLiteral("LOOKUP_ITENS_REFERENCIA"), db::FieldType::String, 20,
                        {&ibctbItens(), QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("CODIGO_DO_ITEM"),
                         QStringLiteral("REFERENCIA")});
    pedidoG.beforeOpen += [this](db::DataSet&) {
        if (!ibctbEST_TpGrade().isActive()) {
            ibctbEST_TpGrade().open();
        }
        if (!ibctbItens().isActive()) {
            ibctbItens().open();
        }
    };
    // The order lines show what they hold: quantities with three places, the unit discount and
    // its rate with the places they were stored with (at least two, at most four).
    pedidoG.afterOpen += [](db::DataSet& g) {
        g.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.000"));
        for (const char* col : {"VALOR_DESCONTO_UNITARIO", "TAXA_DESCONTO_UNITARIO"}) {
            g.fieldByName(QString::fromLatin1(col)).setDisplayFormat(QStringLiteral(",0.00##"));
        }
    };
    ibctbRepresen().beforeOpen += [this](db::DataSet&) {
        if (!ibctbEmpresas().isActive()) {
            ibctbEmpresas().open();
        }
    };

    ibctbDestinat().afterOpen += [this](db::DataSet&) { ibctbDestinatAfterOpen(); };

    pedidoC.onFieldChange(QStringLiteral("CODIGO_DA_DESTINACAO"), [this](db::Field& f) { ibctbVEN_PedidoCCODIGO_DA_DESTINACAOChange(f); });
    pedidoC.onFieldChange(QStringLiteral("CODIGO_DA_EMPRESA"), [this](db::Field& f) { ibctbVEN_PedidoCCODIGO_DA_EMPRESAChange(f); });
    pedidoC.onFieldChange(QStringLiteral("CODIGO_DA_TABELA"), [this](db::Field& f) { ibctbVEN_PedidoCCODIGO_DA_TABELAChange(f); });
    pedidoC.onFieldChange(QStringLiteral("CODIGO_DA_TRANSPORTADORA"),
                          [this](db::Field& f) { ibctbVEN_PedidoCCODIGO_DA_TRANSPORTADORAChange(f); });
    pedidoC.onFieldChange(QStringLiteral("CODIGO_DO_REPRESENTANTE"),
                          [this](db::Field& f) { ibctbVEN_PedidoCCODIGO_DO_REPRESENTANTEChange(f); });
    pedidoC.onFieldChange(QStringLiteral("CONDICAO_DE_PAGAMENTO"),
                          [this](db::Field& f) { ibctbVEN_PedidoCCONDICAO_DE_PAGAMENTOChange(f); });
    pedidoC.onFieldChange(QStringLiteral("FORMA_DE_PAGAMENTO"), [this](db::Field& f) { ibctbVEN_PedidoCFORMA_DE_PAGAMENTOChange(f); });
    pedidoG.onFieldChange(QStringLiteral("CODIGO_DA_COR_TECIDO"), [this](db::Field& f) { ibctbVEN_PedidoGCODIGO_DA_COR_TECIDOChange(f); });
    pedidoG.onFieldChange(QStringLiteral("CODIGO_DA_GRADE"), [this](db::Field& f) { ibctbVEN_PedidoGCODIGO_DA_GRADEChange(f); });
    for (int n = 1; n <= 12; ++n) {
        pedidoG.onFieldChange(QStringLiteral("QTD%1").arg(n), [this](db::Field& f) { SomaQuantidade(f); });
    }

    m_qryDestinat = std::make_unique<db::Query>(
        *m_conexao, QStringLiteral("select CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE from CAD_DESTINAT "
                                   "where TIPO IN ('C', 'F', 'E') and RAZAO_SOCIAL <> '' order by RAZAO_SOCIAL"));
    m_qryDestinat->setName(QStringLiteral("ibcQryDestinat"));
    // The general query of the search forms: the search writes its text before each search.
    m_gQuery = std::make_unique<db::Query>(*m_conexao);
    m_gQuery->setName(QStringLiteral("ibcGQuery"));
}

void TDM_Cupom::RunScriptSql(const QString& arquivo)
{
    db::FbScript script;
    try {
        script = db::FbScript::fromFile(arquivo);
    } catch (const std::exception& e) {
        m_falhas.append(QFileInfo(arquivo).fileName() + QStringLiteral(": ") + mensagemDe(e));
        return;
    }
    if (script.statementCount() == 0) {
        return;
    }
    const QString nome = QFileInfo(arquivo).fileName();
    const QString soma = SomaDoScript(script);
    // Applied once per database: a script already recorded here (by this station or another one
    // with its own copy) is not run again, also when its file could not be emptied.
    bool registra = true;
    int feitos = 0;
    try {
        RegistroDeScripts(*m_conexao);
        feitos = ScriptFeitosAte(*m_conexao, nome, soma);
        const QDateTime aplicado = ScriptAplicadoEm(*m_conexao, nome, soma);
        if (aplicado.isValid()) {
            if (!esvaziaScript(arquivo)) {
                m_avisos.append(QStringLiteral("O script ") + arquivo + QStringLiteral(" já foi aplicado nesta Base de Dados")
                                + (aplicado.toSecsSinceEpoch() > 0 ? QStringLiteral(" em ") + aplicado.toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                                                                   : QString())
                                + QStringLiteral(" e não foi aplicado de novo, mas o arquivo não pôde ser esvaziado."));
            }
            return;
        }
    } catch (const std::exception& e) {
        // Without the record the script runs as before and is not recorded.
        registra = false;
        m_falhas.append(nome + QStringLiteral(": registro de scripts aplicados: ") + mensagemDe(e));
    }
    std::unique_ptr<Aguarde> aguarde = novoAguarde();
    aguarde->setMensagem(QStringLiteral("Atualizando Base de Dados: ") + arquivo);
    aguarde->mostra();
    QCoreApplication::processEvents();
    aguarde->setMaximo(script.statementCount());

    QStringList erros;
    auto finaliza = [&]() {
        if (!erros.isEmpty()) {
            // The emptied script would lose what did not apply: keep it beside, with the errors.
            QFile falhas(arquivo + QStringLiteral(".falhas"));
            if (falhas.open(QIODevice::Append)) {
                QString texto;
                for (const QString& erro : erros) {
                    texto += QStringLiteral("-- ") + QString(erro).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
                }
                texto += script.text();
                if (!texto.endsWith(QLatin1Char('\n'))) {
                    texto += QLatin1Char('\n');
                }
                falhas.write(text::toWindows1252(texto));
            }
        }
        bool registrado = false;
        if (registra) {
            try {
                RegistraScript(*m_conexao, nome, soma, os::Clock::now());
                registrado = true;
                ComandoDaAtualizacaoFeito();
            } catch (const std::exception& e) {
                m_falhas.append(nome + QStringLiteral(": registro de scripts aplicados: ") + mensagemDe(e));
            }
        }
        if (!esvaziaScript(arquivo)) {
            m_avisos.append(QStringLiteral("O script ") + arquivo + QStringLiteral(" foi aplicado")
                            + (registrado ? QStringLiteral(" e registrado nesta Base de Dados (não será aplicado de novo)")
                                          : QStringLiteral(", mas não pôde ser registrado nesta Base de Dados"))
                            + QStringLiteral("; o arquivo não pôde ser esvaziado."));
        }
        os::Clock::waitProcessingEvents(4000);
    };
    auto falhou = [&](int indice, const QString& mensagem) {
        aguarde->adicionaErro(mensagem);
        erros.append(QStringLiteral("comando %1: %2").arg(indice + 1).arg(mensagem));
        m_falhas.append(nome + QStringLiteral(", comando %1: %2").arg(indice + 1).arg(mensagem));
    };
    try {
        if (!registra) {
            script.run(
                *m_conexao,
                [&](int indice, int) {
                    ComandoDaAtualizacaoFeito();
                    aguarde->setPosicao(indice);
                    QCoreApplication::processEvents();
                },
                falhou);
        } else {
            // Each statement commits together with the count of statements done: a run the
            // program's end cut short goes on after the last one at the next start.
            const QList<db::FbScript::Statement>& comandos = script.statements();
            for (int i = 0; i < comandos.size(); ++i) {
                if (i >= feitos) {
                    try {
                        db::TransactionGuard guarda(*m_conexao);
                        if (!comandos.at(i).error.isEmpty()) {
                            throw db::DbError(db::ErrorKind::Other, comandos.at(i).error, comandos.at(i).sql);
                        }
                        m_conexao->executeImmediate(comandos.at(i).sql);
                        AnotaComandosFeitos(*m_conexao, nome, soma, i + 1);
                        ComandoDaAtualizacaoPorConfirmar();
                        guarda.commit();
                        ComandoDaAtualizacaoFeito();
                    } catch (const db::DbError& e) {
                        falhou(i, e.message());
                        try {
                            AnotaComandosFeitos(*m_conexao, nome, soma, i + 1);
                            ComandoDaAtualizacaoFeito();
                        } catch (const std::exception& r) {
                            m_falhas.append(nome + QStringLiteral(": registro de scripts aplicados: ") + mensagemDe(r));
                        }
                    }
                }
                aguarde->setPosicao(i);
                QCoreApplication::processEvents();
            }
        }
    } catch (...) {
        finaliza();
        throw;
    }
    finaliza();
}

bool TDM_Cupom::esvaziaScript(const QString& arquivo)
{
    QFile vazio(arquivo);
    if (!vazio.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    vazio.close();
    return QFileInfo(arquivo).size() == 0;
}

bool TDM_Cupom::colunaExiste(const QString& tabela, const QString& coluna)
{
    TDados dados(QStringLiteral("SELECT RDB$RELATION_FIELDS.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS "
                                "WHERE (RDB$RELATION_FIELDS.RDB$RELATION_NAME = :pTabela) "
                                "AND (RDB$RELATION_FIELDS.RDB$FIELD_NAME = :pColuna)"),
                 {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pColuna"), coluna}});
    db::Query& q = dados.GetDados();
    return q.isActive() && !q.isEmpty();
}

int TDM_Cupom::tamanhoDeclarado(const QString& tabela, const QString& coluna)
{
    // The names come from the upgrade list, never from outside.
    TDados dados(QStringLiteral("SELECT %1 FROM %2 WHERE (1=2)").arg(coluna, tabela));
    db::Query& q = dados.GetDados();
    return q.isActive() && q.fieldCount() > 0 ? q.field(0).size() : 0;
}

int TDM_Cupom::posicaoColuna(const QString& tabela, const QString& coluna)
{
    TDados dados(QStringLiteral("SELECT RDB$RELATION_FIELDS.RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS "
                                "WHERE (RDB$RELATION_FIELDS.RDB$RELATION_NAME = :pTabela) "
                                "AND (RDB$RELATION_FIELDS.RDB$FIELD_NAME = :pColuna)"),
                 {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pColuna"), coluna}});
    db::Query& q = dados.GetDados();
    return q.isActive() && !q.isEmpty() ? q.field(0).asInteger() : -1;
}

bool TDM_Cupom::geradorExiste(const QString& gerador)
{
    TDados dados(QStringLiteral("SELECT RDB$GENERATORS.RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                "WHERE (RDB$GENERATORS.RDB$GENERATOR_NAME = :pNome)"),
                 {{QStringLiteral("pNome"), gerador}});
    db::Query& q = dados.GetDados();
    return q.isActive() && !q.isEmpty();
}

void TDM_Cupom::comando(const QString& sql, const std::function<bool()>& aindaPreciso)
{
    QString erro;
    if (TDados::SetComando(sql, {}, &erro)) {
        ComandoDaAtualizacaoFeito();
    } else if (!aindaPreciso || aindaPreciso()) {
        m_falhas.append(sql + QStringLiteral(": ") + erro);
    }
}

std::unique_ptr<VezDeAtualizar> TDM_Cupom::esperaVezDeAtualizar(bool& esgotado)
{
    esgotado = false;
    std::unique_ptr<VezDeAtualizar> vez;
    try {
        vez = std::make_unique<VezDeAtualizar>(m_conexao->settings());
    } catch (const std::exception&) {
        return nullptr; // no second connection: the upgrade runs as before, alone or not
    }
    std::unique_ptr<Aguarde> aguarde;
    for (int tentativa = 1;; ++tentativa) {
        switch (vez->tenta()) {
        case VezDeAtualizar::Resultado::Tomada:
            return vez;
        case VezDeAtualizar::Resultado::SemVez:
            return nullptr;
        case VezDeAtualizar::Resultado::Ocupada:
            break;
        }
        if (tentativa >= kTentativasVez) {
            esgotado = true;
            return nullptr;
        }
        if (!aguarde) {
            aguarde = novoAguarde();
            aguarde->setMensagem(QStringLiteral("Aguardando a atualização da Base de Dados por outra estação"));
            aguarde->mostra();
        }
        os::Clock::waitProcessingEvents(kPausaVez);
    }
}

int TDM_Cupom::lugarDaColuna(const QString& tabela, const QString& coluna)
{
    const int posicao = posicaoColuna(tabela, coluna);
    if (posicao < 0) {
        return 0;
    }
    TDados antes(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE (RDB$RELATION_FIELDS.RDB$RELATION_NAME = :pTabela) "
                                "AND (RDB$RELATION_FIELDS.RDB$FIELD_POSITION < :pPosicao)"),
                 {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pPosicao"), posicao}});
    db::Query& q = antes.GetDados();
    return q.isActive() && !q.isEmpty() ? q.field(0).asInteger() + 1 : 0;
}

int TDM_Cupom::quantidadeDeColunas(const QString& tabela)
{
    TDados todas(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE (RDB$RELATION_FIELDS.RDB$RELATION_NAME = :pTabela)"),
                 {{QStringLiteral("pTabela"), tabela}});
    db::Query& q = todas.GetDados();
    return q.isActive() && !q.isEmpty() ? q.field(0).asInteger() : 0;
}

bool TDM_Cupom::objetoExiste(Objeto tipo, const QString& nome)
{
    QString sql;
    switch (tipo) {
    case Objeto::Gerador:
        return geradorExiste(nome);
    case Objeto::Indice:
        sql = QStringLiteral("SELECT RDB$INDICES.RDB$INDEX_NAME FROM RDB$INDICES WHERE (RDB$INDICES.RDB$INDEX_NAME = :pNome)");
        break;
    case Objeto::Gatilho:
        sql = QStringLiteral("SELECT RDB$TRIGGERS.RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE (RDB$TRIGGERS.RDB$TRIGGER_NAME = :pNome)");
        break;
    }
    TDados dados(sql, {{QStringLiteral("pNome"), nome}});
    db::Query& q = dados.GetDados();
    return q.isActive() && !q.isEmpty();
}

void TDM_Cupom::completaObjetos(std::initializer_list<ObjetoDoGrupo> objetos)
{
    for (const ObjetoDoGrupo& o : objetos) {
        const QString nome = QString::fromLatin1(o.nome);
        auto falta = [this, &o, nome] { return !objetoExiste(o.tipo, nome); };
        if (falta()) {
            comando(QString::fromLatin1(o.sql), falta);
        }
    }
}

bool TDM_Cupom::scriptInterrompido(const QString& arquivo)
{
    try {
        const db::FbScript script = db::FbScript::fromFile(arquivo);
        if (script.statementCount() == 0 || !m_conexao->tableExists(QString::fromLatin1(kTabelaScriptsAplicados))) {
            return false;
        }
        return ScriptFeitosAte(*m_conexao, QFileInfo(arquivo).fileName(), SomaDoScript(script)) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void TDM_Cupom::atualizaEsquema()
{
    const QString dados = DiretorioSistema() + QStringLiteral("Dados/");
    // One column added when missing; looked for again when the statement fails.
    auto adicionaSeFalta = [this](const QString& tabela, const QString& coluna, const QString& sql) {
        auto falta = [this, tabela, coluna] { return !colunaExiste(tabela, coluna); };
        if (falta()) {
            comando(sql, falta);
        }
    };
    adicionaSeFalta(QStringLiteral("CAD_DESTINFO"), QStringLiteral("CGC_CPF_PAI_SOCIO"), QStringLiteral("ALTER TABLE CAD_DESTINFO ADD CGC_CPF_PAI_SOCIO VARCHAR(18)"));
    adicionaSeFalta(QStringLiteral("CAD_DESTINFO"), QStringLiteral("CGC_CPF_MAE_SOCIO"), QStringLiteral("ALTER TABLE CAD_DESTINFO ADD CGC_CPF_MAE_SOCIO VARCHAR(18)"));
    // The groups of several statements are checked whole, each column on its own: a start cut in
    // the middle of a group (each statement commits alone) is finished by the next one.
    adicionaSeFalta(QStringLiteral("REC_DUPLIC"), QStringLiteral("PAG_3"), QStringLiteral("ALTER TABLE REC_DUPLIC ADD PAG_3 VARCHAR(1)"));
    adicionaSeFalta(QStringLiteral("REC_DUPLIC"), QStringLiteral("SEQ_NOSSO_NUMERO"), QStringLiteral("ALTER TABLE REC_DUPLIC ADD SEQ_NOSSO_NUMERO NUMERIC(12, 2)"));
    adicionaSeFalta(QStringLiteral("REC_DUPLIC"), QStringLiteral("NUMERO_DO_LOTE"), QStringLiteral("ALTER TABLE REC_DUPLIC ADD NUMERO_DO_LOTE NUMERIC(12, 2)"));
    adicionaSeFalta(QStringLiteral("REC_DUPLIC"), QStringLiteral("DT_ULTIMA_ANOTACAO"), QStringLiteral("ALTER TABLE REC_DUPLIC ADD DT_ULTIMA_ANOTACAO DATE"));
    // PAG_3 at place 46, or the last place of a table with fewer columns (the head office's
    // REC_DUPLIC.txt carries the columns in that order).
    auto pag3ForaDoLugar = [this] {
        const int lugar = lugarDaColuna(QStringLiteral("REC_DUPLIC"), QStringLiteral("PAG_3"));
        return lugar > 0 && lugar != std::min(46, quantidadeDeColunas(QStringLiteral("REC_DUPLIC")));
    };
    if (pag3ForaDoLugar()) {
        comando(QStringLiteral("ALTER TABLE REC_DUPLIC ALTER COLUMN PAG_3 POSITION 46"), pag3ForaDoLugar);
    }
    for (int n = 1; n <= 12; ++n) {
        adicionaSeFalta(QStringLiteral("EST_ITEN_COR"), QStringLiteral("STATUS_GRADE%1").arg(n),
                        QStringLiteral("ALTER TABLE EST_ITEN_COR ADD STATUS_GRADE%1 VARCHAR(1)").arg(n));
    }
    adicionaSeFalta(QStringLiteral("CAD_DESTINAT"), QStringLiteral("NIRE"), QStringLiteral("ALTER TABLE CAD_DESTINAT ADD NIRE VARCHAR(15)"));
    auto observacaoPedidoCurta = [this] {
        return tamanhoDeclarado(QStringLiteral("VEN_PEDIDOC"), QStringLiteral("OBSERVACAO_DO_PEDIDO")) < 300;
    };
    if (observacaoPedidoCurta()) {
        comando(QStringLiteral("ALTER TABLE VEN_PEDIDOC ALTER COLUMN OBSERVACAO_DO_PEDIDO TYPE VARCHAR(300) CHARACTER SET WIN1252;"),
                observacaoPedidoCurta);
    }
    const struct
    {
        const char* tabela;
        const char* coluna;
    } parametros[] = {{"VEN_P_QUIWIN", "INFORMA_DADOS_SOCIO"},
                      {"VEN_P_QUIWIN", "FORMA_DE_SINCRONIA"},
                      {"VEN_P_QUIWIN", "MANTEM_ULTIMA_CONSULTA"},
                      {"VEN_P_QUIWIN", "UTILIZA_OBS_LOTE"}};
    for (const auto& p : parametros) {
        adicionaSeFalta(QString::fromLatin1(p.tabela), QString::fromLatin1(p.coluna),
                        QStringLiteral("ALTER TABLE %1 ADD %2 VARCHAR(1)").arg(QString::fromLatin1(p.tabela), QString::fromLatin1(p.coluna)));
    }
    // Re-typed only while it is shorter: an ALTER at every start would take a metadata lock that
    // collides with the other stations starting on the same server database.
    auto observacaoLoteCurta = [this] {
        return colunaExiste(QStringLiteral("VEN_PEDIDOD"), QStringLiteral("OBSERVACAO"))
            && tamanhoDeclarado(QStringLiteral("VEN_PEDIDOD"), QStringLiteral("OBSERVACAO")) < 100;
    };
    if (observacaoLoteCurta()) {
        comando(QStringLiteral("ALTER TABLE VEN_PEDIDOD ALTER COLUMN OBSERVACAO TYPE VARCHAR(100)"), observacaoLoteCurta);
    }
    adicionaSeFalta(QStringLiteral("VEN_PEDIDOC"), QStringLiteral("SELECAO"), QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD SELECAO VARCHAR(1)"));
    adicionaSeFalta(QStringLiteral("VEN_PEDIDOG"), QStringLiteral("OBSERVACAO_ITEM"), QStringLiteral("ALTER TABLE VEN_PEDIDOG ADD OBSERVACAO_ITEM VARCHAR(100)"));
    // The line's observation stands just before NBM, as in a new database: the order file and the
    // head office's VEN_PEDIDOG.txt carry the columns in that order, by position. The ADD above
    // (and older versions' upgrade) appended it after NBM; it is moved once, data and all.
    auto observacaoItemForaDoLugar = [this] {
        const int observacao = posicaoColuna(QStringLiteral("VEN_PEDIDOG"), QStringLiteral("OBSERVACAO_ITEM"));
        const int nbm = posicaoColuna(QStringLiteral("VEN_PEDIDOG"), QStringLiteral("NBM"));
        return observacao >= 0 && nbm >= 0 && observacao > nbm;
    };
    if (observacaoItemForaDoLugar()) {
        // POSITION counts from 1 over the columns in their order: NBM's place.
        TDados lugar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE (RDB$RELATION_FIELDS.RDB$RELATION_NAME = 'VEN_PEDIDOG') "
                                    "AND (RDB$RELATION_FIELDS.RDB$FIELD_POSITION < :pPosicao)"),
                     {{QStringLiteral("pPosicao"), posicaoColuna(QStringLiteral("VEN_PEDIDOG"), QStringLiteral("NBM"))}});
        db::Query& q = lugar.GetDados();
        const int antes = q.isActive() && !q.isEmpty() ? q.field(0).asInteger() : 0;
        comando(QStringLiteral("ALTER TABLE VEN_PEDIDOG ALTER COLUMN OBSERVACAO_ITEM POSITION %1").arg(antes + 1),
                observacaoItemForaDoLugar);
    }
    // A text blob, as in a new database; one that an earlier version added as a binary blob is
    // converted, its observations kept.
    adicionaSeFalta(QStringLiteral("VEN_PEDIDOC"), QStringLiteral("OBSERVACAO_COMERCIAL"),
                    QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD OBSERVACAO_COMERCIAL BLOB SUB_TYPE TEXT SEGMENT SIZE 300"));
    m_falhas.append(ConverteObservacaoComercial(*m_conexao));
    // A one-shot script runs when its column is missing, and also when a run of it was cut short
    // (its record holds the statements done): it goes on after the last one. What it makes besides
    // the table is then checked one by one.
    const auto scriptDoGrupo = [this](const QString& arquivo, const QString& tabela, const QString& coluna) {
        if (QFileInfo::exists(arquivo) && (!colunaExiste(tabela, coluna) || scriptInterrompido(arquivo))) {
            RunScriptSql(arquivo);
        }
    };
    scriptDoGrupo(dados + QStringLiteral("VEN_PEDLOTE.sql"), QStringLiteral("VEN_PEDLOTE"), QStringLiteral("NUMERO_DO_PEDIDO"));
    if (colunaExiste(QStringLiteral("VEN_PEDLOTE"), QStringLiteral("NUMERO_DO_PEDIDO"))) {
        completaObjetos({{Objeto::Gerador, "GEN_VEN_PEDLOTE_ID", "CREATE SEQUENCE GEN_VEN_PEDLOTE_ID"},
                         {Objeto::Indice, "IDX_VEN_PEDLOTE_PEDIDO", "CREATE INDEX IDX_VEN_PEDLOTE_PEDIDO ON VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES)"},
                         {Objeto::Gatilho, "VEN_PEDLOTE_BI",
                          "CREATE TRIGGER VEN_PEDLOTE_BI FOR VEN_PEDLOTE ACTIVE BEFORE INSERT POSITION 0 AS "
                          "BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_VEN_PEDLOTE_ID; END"}});
    }
    adicionaSeFalta(QStringLiteral("VEN_PEDLOTE"), QStringLiteral("COMPOSICAO_DE_DIAS"), QStringLiteral("ALTER TABLE VEN_PEDLOTE ADD COMPOSICAO_DE_DIAS VARCHAR(50)"));
    adicionaSeFalta(QStringLiteral("VEN_PEDIDOC"), QStringLiteral("CODIGO_DA_REGRA"), QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD CODIGO_DA_REGRA VARCHAR(6)"));
    scriptDoGrupo(dados + QStringLiteral("VEN_REG.sql"), QStringLiteral("VEN_VEN_REGC"), QStringLiteral("CODIGO_DA_REGRA"));
    if (colunaExiste(QStringLiteral("VEN_VEN_REGC"), QStringLiteral("CODIGO_DA_REGRA"))) {
        completaObjetos({{Objeto::Gerador, "GEN_VEN_REGRAC_ID", "CREATE SEQUENCE GEN_VEN_REGRAC_ID"},
                         {Objeto::Indice, "IDX_VEN_VEN_REGC_REGRA", "CREATE INDEX IDX_VEN_VEN_REGC_REGRA ON VEN_VEN_REGC (CODIGO_DA_REGRA)"},
                         {Objeto::Gatilho, "VEN_VEN_REGC_BI",
                          "CREATE TRIGGER VEN_VEN_REGC_BI FOR VEN_VEN_REGC ACTIVE BEFORE INSERT POSITION 0 AS "
                          "BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_VEN_REGRAC_ID; END"}});
    }
    if (colunaExiste(QStringLiteral("VEN_VEN_REGD"), QStringLiteral("CODIGO_DA_REGRA"))) {
        completaObjetos({{Objeto::Gerador, "GEN_VEN_VEN_REGD_ID", "CREATE SEQUENCE GEN_VEN_VEN_REGD_ID"},
                         {Objeto::Indice, "IDX_VEN_VEN_REGD_REGRA",
                          "CREATE INDEX IDX_VEN_VEN_REGD_REGRA ON VEN_VEN_REGD (CODIGO_DA_REGRA, CODIGO_DA_COR_TECIDO)"},
                         {Objeto::Gatilho, "VEN_VEN_REGD_BI",
                          "CREATE TRIGGER VEN_VEN_REGD_BI FOR VEN_VEN_REGD ACTIVE BEFORE INSERT POSITION 0 AS "
                          "BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_VEN_VEN_REGD_ID; END"}});
    }
    // Instalments of a cheque from a firm carry its CNPJ, formatted (18 characters); older
    // databases declared 14. Re-typed in place, the column keeps its position.
    if (tamanhoDeclarado(QStringLiteral("VEN_PEDIDOV"), QStringLiteral("CPF")) < 18) {
        comando(QStringLiteral("ALTER TABLE VEN_PEDIDOV ALTER COLUMN CPF TYPE VARCHAR(18)"));
    }
    // The order-number generator, made here once rather than at the first new order, where the
    // stations would wait on each other's metadata change in silence.
    auto semGeradorNumero = [this] { return !geradorExiste(QString::fromLatin1(kGeradorNumeroPedido)); };
    if (semGeradorNumero()) {
        comando(QStringLiteral("CREATE SEQUENCE ") + QString::fromLatin1(kGeradorNumeroPedido), semGeradorNumero);
    }
    // The order screen's entry marks (a table of the program's own, in no exchange file), as
    // DBTOLM.sql makes them.
    auto semMarcasDeEdicao = [this] { return !colunaExiste(QStringLiteral("VEN_PEDIDO_EDICAO"), QStringLiteral("ID")); };
    if (semMarcasDeEdicao()) {
        comando(QStringLiteral("CREATE TABLE VEN_PEDIDO_EDICAO (ID INTEGER NOT NULL, NUMERO_DO_PEDIDO VARCHAR(6), TIPO VARCHAR(1), "
                               "GRAVADO VARCHAR(1), COPIA BLOB SUB_TYPE 0 SEGMENT SIZE 80, "
                               "CONSTRAINT PK_VEN_PEDIDO_EDICAO PRIMARY KEY (ID))"),
                semMarcasDeEdicao);
    }
    // Its generator, index and trigger each on its own: the table alone does not tell them made.
    if (!semMarcasDeEdicao()) {
        completaObjetos({{Objeto::Gerador, "GEN_VEN_PEDIDO_EDICAO_ID", "CREATE SEQUENCE GEN_VEN_PEDIDO_EDICAO_ID"},
                         {Objeto::Indice, "IDX_VEN_PEDIDO_EDICAO_PEDIDO",
                          "CREATE INDEX IDX_VEN_PEDIDO_EDICAO_PEDIDO ON VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO)"},
                         {Objeto::Gatilho, "VEN_PEDIDO_EDICAO_BI",
                          "CREATE TRIGGER VEN_PEDIDO_EDICAO_BI FOR VEN_PEDIDO_EDICAO ACTIVE BEFORE INSERT POSITION 0 AS "
                          "BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_VEN_PEDIDO_EDICAO_ID; END"}});
    }
    // The record of the rows local customers took to head-office codes (a table of the program's
    // own, in no exchange file), as DBTOLM.sql makes it; its generator, index and trigger each on
    // its own.
    auto semAdotados = [this] { return !colunaExiste(QStringLiteral("CAD_DEST_ADOTADO"), QStringLiteral("ID")); };
    if (semAdotados()) {
        comando(QStringLiteral("CREATE TABLE CAD_DEST_ADOTADO (ID INTEGER NOT NULL, TABELA VARCHAR(12), CODIGO VARCHAR(4), "
                               "CODIGO_LOCAL VARCHAR(4), CONSTRAINT PK_CAD_DEST_ADOTADO PRIMARY KEY (ID))"),
                semAdotados);
    }
    if (!semAdotados()) {
        completaObjetos({{Objeto::Gerador, "GEN_CAD_DEST_ADOTADO_ID", "CREATE SEQUENCE GEN_CAD_DEST_ADOTADO_ID"},
                         {Objeto::Indice, "IDX_CAD_DEST_ADOTADO_CODIGO",
                          "CREATE INDEX IDX_CAD_DEST_ADOTADO_CODIGO ON CAD_DEST_ADOTADO (TABELA, CODIGO)"},
                         {Objeto::Gatilho, "CAD_DEST_ADOTADO_BI",
                          "CREATE TRIGGER CAD_DEST_ADOTADO_BI FOR CAD_DEST_ADOTADO ACTIVE BEFORE INSERT POSITION 0 AS "
                          "BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_CAD_DEST_ADOTADO_ID; END"}});
    }
    // Money columns of older databases: DOUBLE PRECISION to NUMERIC(15,4).
    m_falhas.append(ConverteColunasMonetarias(*m_conexao));
    // Invoiced-sale tables of older databases: the NF-e templates' columns, in their order.
    m_falhas.append(CompletaColunasFaturamento(*m_conexao));
}

void TDM_Cupom::mostraFalhas()
{
    if (!m_falhas.isEmpty()) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("A atualização da Base de Dados não aplicou:\r\n\r\n")
                                     + m_falhas.join(QStringLiteral("\r\n")));
    }
    if (!m_avisos.isEmpty()) {
        kit::TMensagens::MSG_Atencao(m_avisos.join(QStringLiteral("\r\n\r\n")));
    }
}

bool TDM_Cupom::CarregaParametros()
{
    db::Table& p = ibctbVEN_P_QuiWin();
    p.close();
    p.open();
    if (!p.locate(QStringLiteral("CODIGO_EMPRESA"), Sys().Cod_Empresa)) {
        p.close();
        kit::TMensagens::MSG_Erro(QStringLiteral("Parametros não Cadastrado para esta Empresa !"));
        return false;
    }
    TParametros& par = Parametros();
    auto texto = [&p](const char* coluna) { return p.fieldByName(QString::fromLatin1(coluna)).asString(); };
    par.CODIGO_EMPRESA = texto("CODIGO_EMPRESA");
    par.CODIGO_FORMA_PAGTO = texto("CODIGO_FORMA_PAGTO");
    par.CODIGO_DESTINACAO = texto("CODIGO_DESTINACAO");
    par.CODIGO_TRANSPORTADORA = texto("CODIGO_TRANSPORTADORA");
    par.DATAS_VENCIMENTOS = texto("DATAS_VENCIMENTOS");
    par.CALCULA_COMISSAO_VENCTO = texto("CALCULA_COMISSAO_VENCTO");
    par.DESCONTO_UNITARIO = texto("DESCONTO_UNITARIO");
    par.IMPOSTOS = texto("IMPOSTOS");
    par.UTILIZA_ALTERACAO_PRECO = texto("UTILIZA_ALTERACAO_PRECO");
    par.UTILIZA_GRADE = texto("UTILIZA_GRADE");
    par.INFORMA_DADOS_SOCIO = texto("INFORMA_DADOS_SOCIO");
    par.FORMA_DE_SINCRONIA = texto("FORMA_DE_SINCRONIA");
    par.MANTEM_ULTIMA_CONSULTA = texto("MANTEM_ULTIMA_CONSULTA");
    par.UTILIZA_OBS_LOTE = texto("UTILIZA_OBS_LOTE");
    par.ValorMinimoBoleto = 500.00;
    par.UtilizaRegraVenda = false;
    par.ValorMinimoLoteMes = 2000.00;
    auto rs = IBCConnection().select(QStringLiteral("SELECT COUNT(*) FROM CAD_REPRESEN"));
    par.VariosRepresentantes = rs->next() && rs->value(0).toLongLong() > 1;
    p.close();
    return true;
}

void TDM_Cupom::ibctbDestinatAfterOpen()
{
    db::Table& destinat = ibctbDestinat();
    if (!Parametros().VariosRepresentantes) {
        destinat.setFilter(QStringLiteral("CODIGO_DO_REPRESENTANTE = ") + quotedFilterValue(Sys().Cod_Representante));
        destinat.setFiltered(true);
    }
}

void TDM_Cupom::aplicaFiltroRepresentante()
{
    ibctbDestinat().setFiltered(false);
    if (!Parametros().VariosRepresentantes) {
        db::Query& q = ibcQryDestinat();
        q.setFilter(QStringLiteral("CODIGO_DO_REPRESENTANTE = ") + quotedFilterValue(Sys().Cod_Representante));
        q.setFiltered(true);
    } else if (m_qryDestinat) {
        m_qryDestinat->setFiltered(false);
    }
}

bool TDM_Cupom::LockRecordII(db::DataSet& tabela, TTipoNaveg tipoNaveg, bool)
{
    ui::WaitCursor cursor;
    for (int tentativa = 1;; ++tentativa) {
        try {
            switch (tipoNaveg) {
            case TTipoNaveg::tnEditar:
                if (!tabela.isEditing()) {
                    tabela.edit();
                }
                break;
            case TTipoNaveg::tnSalvar:
                if (tabela.isEditing()) {
                    tabela.post();
                }
                break;
            case TTipoNaveg::tnDeletar:
                if (tabela.state() == db::DataSetState::Insert) {
                    // An unsaved row: dropping it is the whole delete; the row current after the
                    // cancel is another record and stays.
                    tabela.cancel();
                } else {
                    if (tabela.state() == db::DataSetState::Edit) {
                        tabela.cancel();
                    }
                    tabela.remove();
                }
                break;
            case TTipoNaveg::tnCancelar:
                if (tabela.isEditing()) {
                    tabela.cancel();
                }
                break;
            }
            return true;
        } catch (const std::exception& e) {
            if (tentativa >= TentativasLock) {
                kit::TMensagens::MSG_Erro(mensagemDe(e));
                return false;
            }
        }
    }
}

void TDM_Cupom::ibctbVEN_PedidoCCODIGO_DA_DESTINACAOChange(db::Field& campo)
{
    db::DataSet& pedido = campo.dataSet();
    if (!pedido.isEditing()) {
        return;
    }
    db::Table& destin = ibctbDestin();
    if (!localizaCadastro(destin, QStringLiteral("CODIGO_DA_DESTINACAO"), campo.asString(),
                          QStringLiteral("Erro Leitura no Cadastro p/ Destinações Padrão !"))) {
        return;
    }
    guardaPadrao(QStringLiteral("DESTINACAO"), campo.asString());
    pedido.fieldByName(QStringLiteral("DESCRICAO_DA_DESTINACAO")).setValue(destin.fieldValue(QStringLiteral("DESCRICAO_DA_DESTINACAO")));
    pedido.fieldByName(QStringLiteral("CFO")).setValue(destin.fieldValue(QStringLiteral("CFO")));
    if (tipoDestinacaoPedido) {
        const std::optional<TTipoDestinacao> atual = tipoDestinacaoPedido();
        if (atual) {
            if (*atual == TTipoDestinacao::tdOrcamento) {
                const QDateTime agora = os::Clock::now();
                pedido.fieldByName(QStringLiteral("DATA_DE_EMISSAO")).setAsDate(agora.date());
                pedido.fieldByName(QStringLiteral("DATA_INCLUSAO")).setAsDate(agora.date());
                pedido.fieldByName(QStringLiteral("HORA_INCLUSAO")).setAsString(agora.time().toString(QStringLiteral("hh:mm")));
            }
            if (defineTipoDestinacaoPedido) {
                defineTipoDestinacaoPedido(
                    TipoDestinacaoDe(pedido.fieldByName(QStringLiteral("DESCRICAO_DA_DESTINACAO")).asString()));
            }
        }
    }
}

void TDM_Cupom::ibctbVEN_PedidoCCODIGO_DA_EMPRESAChange(db::Field& campo)
{
    // An unknown code changes nothing.
    db::Table& empresas = ibctbEmpresas();
    if (!localizaCadastro(empresas, QStringLiteral("CODIGO_DA_EMPRESA"), campo.asString())) {
        return;
    }
    if (campo.dataSet().isEditing()) {
        campo.dataSet().fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA"))
            .setValue(empresas.fieldValue(QStringLiteral("NOME_FANTASIA_EMPRESA")));
    }
}

void TDM_Cupom::ibctbVEN_PedidoCCODIGO_DA_TABELAChange(db::Field& campo)
{
    if (!campo.dataSet().isEditing()) {
        return;
    }
    db::Table& tabelas = ibctbTbPrCab();
    if (!localizaCadastro(tabelas, QStringLiteral("CODIGO_DA_TABELA"), campo.asString(),
                          QStringLiteral("Erro Leitura no Cadastro p/ Tabela de Preço Padrão !"))) {
        return;
    }
    guardaPadrao(QStringLiteral("TABELA_DE_PRECO"), campo.asString());
}

void TDM_Cupom::ibctbVEN_PedidoCCODIGO_DA_TRANSPORTADORAChange(db::Field& campo)
{
    db::Table& transpor = ibctbTranspor();
    if (!localizaCadastro(transpor, QStringLiteral("CODIGO_DA_TRANSPORTADORA"), campo.asString(),
                          QStringLiteral("Erro Leitura no Cadastro p/ Transportador Padrão !"))) {
        return;
    }
    db::DataSet& pedido = campo.dataSet();
    if (!pedido.isEditing()) {
        return;
    }
    for (const char* coluna : {"NOME_FANTASIA_TRANSPORT", "PLACA_DO_VEICULO", "UF_VEICULO"}) {
        pedido.fieldByName(QString::fromLatin1(coluna)).setValue(transpor.fieldValue(QString::fromLatin1(coluna)));
    }
    const QString frete = transpor.fieldByName(QStringLiteral("FRETE_POR_CONTA")).asString();
    pedido.fieldByName(QStringLiteral("FRETE_POR_CONTA")).setAsString(frete.isEmpty() ? QStringLiteral("2") : frete);
}

void TDM_Cupom::ibctbVEN_PedidoCCODIGO_DO_REPRESENTANTEChange(db::Field& campo)
{
    db::Table& represen = ibctbRepresen();
    if (!localizaCadastro(represen, QStringLiteral("CODIGO_DO_REPRESENTANTE"), campo.asString())
        || !campo.dataSet().isEditing()) {
        return;
    }
    db::DataSet& pedido = campo.dataSet();
    pedido.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENT")).setValue(represen.fieldValue(QStringLiteral("NOME_FANTASIA_REPRESENT")));
    pedido.fieldByName(QStringLiteral("COMISSAO_DO_REPRESENTANTE"))
        .setAsFloat(represen.fieldByName(QStringLiteral("COMISSAO_DO_REPRESENTANTE")).asFloat());
}

void TDM_Cupom::ibctbVEN_PedidoCCONDICAO_DE_PAGAMENTOChange(db::Field& campo)
{
    db::Table& cond = ibctbCondPgto();
    if (!localizaCadastro(cond, QStringLiteral("CONDICAO_DE_PAGAMENTO"), campo.asString(),
                          QStringLiteral("Erro Leitura no Cadastro p/ Condição de Pagamento Padrão !"))) {
        return;
    }
    db::DataSet& pedido = campo.dataSet();
    if (!pedido.isEditing()) {
        return;
    }
    pedido.fieldByName(QStringLiteral("DESCRICAO_CONDPAGTO")).setValue(cond.fieldValue(QStringLiteral("DESCRICAO_CONDPAGTO")));
    const db::Field& parcelas = cond.fieldByName(QStringLiteral("NUMERO_DE_PARCELAS"));
    pedido.fieldByName(QStringLiteral("NUMERO_DE_PARCELAS")).setAsInteger(parcelas.isNull() ? 1 : parcelas.asInteger());
    pedido.fieldByName(QStringLiteral("TIPO_DE_PAGAMENTO")).setValue(cond.fieldValue(QStringLiteral("TIPO_DE_PAGAMENTO")));
    const db::Field& dias = cond.fieldByName(QStringLiteral("COMPOSICAO_DE_DIAS"));
    pedido.fieldByName(QStringLiteral("COMPOSICAO_DE_DIAS")).setAsString(dias.isNull() ? QStringLiteral("0") : dias.asString());
}

void TDM_Cupom::ibctbVEN_PedidoCFORMA_DE_PAGAMENTOChange(db::Field& campo)
{
    if (!formaPagtoComFoco || !formaPagtoComFoco()) {
        return;
    }
    db::Table& parcelas = tabela(QStringLiteral("ibctbVEN_PedidoV"));
    parcelas.close();
    TDados::SetComando(QStringLiteral("DELETE FROM VEN_PEDIDOV WHERE (VEN_PEDIDOV.NUMERO_DO_PEDIDO = :pPedido)"),
                       {{QStringLiteral("pPedido"), campo.dataSet().fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString()}});
    parcelas.open();
    if (habilitaVencimentos) {
        habilitaVencimentos();
    }
}

void TDM_Cupom::SomaQuantidade(db::Field& campo)
{
    db::DataSet& linhas = campo.dataSet();
    if (!linhas.isEditing()) {
        linhas.edit();
    }
    qlonglong soma = 0;
    for (int n = 1; n <= 12; ++n) {
        soma += linhas.fieldByName(QStringLiteral("QTD%1").arg(n)).asInteger();
    }
    linhas.fieldByName(QStringLiteral("QUANTIDADE")).setAsInteger(soma);
}

void TDM_Cupom::ibctbVEN_PedidoGCODIGO_DA_GRADEChange(db::Field& campo)
{
    db::DataSet& linhas = campo.dataSet();
    EstadoTamanho desabilitado;
    desabilitado.mudaHabilitacao = true;
    desabilitado.habilitado = false;
    desabilitado.corDesabilitado = corBotao();
    for (int n = 1; n <= 12; ++n) {
        if (aplicaTamanho) {
            aplicaTamanho(n, desabilitado);
        }
        if (mostraRotuloTamanho) {
            mostraRotuloTamanho(n, !linhas.fieldByName(QStringLiteral("TITULO_GRADE%1").arg(n)).asString().isEmpty());
        }
    }
    QCoreApplication::processEvents();
    if (linhas.isEditing()) {
        for (int n = 1; n <= 12; ++n) {
            linhas.fieldByName(QStringLiteral("QTD%1").arg(n)).clear();
        }
    }
}

void TDM_Cupom::ibctbVEN_PedidoGCODIGO_DA_COR_TECIDOChange(db::Field& campo)
{
    db::DataSet& linhas = campo.dataSet();
    if (!linhas.isEditing()) {
        linhas.edit();
    }
    const QString cor = campo.asString();
    db::Table& cores = ibctbEST_CORES();
    if (localizaCadastro(cores, QStringLiteral("CODIGO_DA_COR_TECIDO"), cor)) {
        linhas.fieldByName(QStringLiteral("DESCRICAO_DA_COR_TECIDO")).setValue(cores.fieldValue(QStringLiteral("DESCRICAO_DA_COR_TECIDO")));
    }
    auto rs = IBCConnection().select(
        QStringLiteral("SELECT EST_ITEN_COR.* FROM EST_ITEN_COR WHERE (EST_ITEN_COR.CODIGO_DO_ITEM = :pItem) "
                       "AND (EST_ITEN_COR.CODIGO_DA_COR_TECIDO = :pCor)"),
        {{QStringLiteral("pItem"), linhas.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).asString()},
         {QStringLiteral("pCor"), cor}});
    if (!rs->next()) {
        return;
    }
    const auto& colunas = rs->columns();
    for (int n = 1; n <= 12; ++n) {
        QString status;
        const QString nome = QStringLiteral("STATUS_GRADE%1").arg(n);
        for (int i = 0; i < colunas.size(); ++i) {
            if (colunas.at(i).name.compare(nome, Qt::CaseInsensitive) == 0) {
                status = rs->value(i).toString();
                break;
            }
        }
        const QString titulo = linhas.fieldByName(QStringLiteral("TITULO_GRADE%1").arg(n)).asString();
        if (aplicaTamanho) {
            aplicaTamanho(n, HabilitaTamanho(titulo, status));
        }
    }
}

} // namespace quintor
