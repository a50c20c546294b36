/*
 * Builds a throwaway Quintor installation for each test and removes it afterwards. modelo builds a
 * template database once per day and per script contents, and inicia copies it into the test
 * folder before it starts TDM_Cupom. SetUp registers the profile, routes editor errors to the
 * message box, fixes the clock and opens a scope that records any unanswered message. TearDown
 * then checks the orders while the data module is still open, closes the module, reports
 * unanswered messages and restores the global state.
 */
#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "kit/UMensagensTolm.h"
#include "platform/os/Paths.h"
#include "platform/ui/ErrorReporter.h"
#include "quintor/core/PerfilQuintor.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <stdexcept>

namespace quintortest {

namespace {

// The path ends in a slash so that callers append a file name directly; an unset TOLM_SOURCE_DIR
// gives a path starting at "/resources".
QString fonte()
{
    return qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/");
}

// Passes what the start-up tells its progress window into the fixture's AguardeVisto, so tests can
// read the messages, the maximum and the last position afterwards.
class AguardeGravador : public quintor::Aguarde
{
public:
    explicit AguardeGravador(AguardeVisto& visto) : m_visto(visto) {}
    void setMensagem(const QString& mensagem) override { m_visto.mensagens.append(mensagem); }
    void setMaximo(int maximo) override { m_visto.maximo = maximo; }
    void setPosicao(int posicao) override { m_visto.ultimaPosicao = posicao; }
    // The log is also kept locally so that LogErro returns exactly what was last set.
    QStringList LogErro() const override { return m_log; }
    void setLogErro(const QStringList& linhas) override
    {
        m_log = linhas;
        m_visto.log = linhas;
    }
    // Showing does nothing, so no window opens during a test.
    void mostra() override {}

private:
    // A reference: the AguardeVisto must outlive the recorder. Here it is the fixture's member
    // m_aguarde.
    AguardeVisto& m_visto;
    QStringList m_log;
};

// A database made from DBTOLM.sql through the embedded engine once a day for every test program
// (ctest runs each test in a process of its own) and copied into each test's folder. The file is
// named by the script's contents, made under a lock and renamed into place whole.
QString modelo()
{
    // Caches the path for the rest of the process, so later calls skip hashing and locking.
    static QString arquivo;
    if (!arquivo.isEmpty()) {
        return arquivo;
    }
    QFile script(fonte() + QStringLiteral("DBTOLM.sql"));
    if (!script.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("DBTOLM.sql não encontrado (TOLM_SOURCE_DIR)");
    }
    // These creation lines are hashed along with the script, so changing either one gives a new
    // file name.
    const QStringList linhas = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PASSWORD 'quillbent'"),
                                QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(script.readAll());
    hash.addData(linhas.join(QLatin1Char('\n')).toUtf8());
    // The first 16 hex digits of the SHA-1, plus the current date in the name, mean a new template
    // is made when the script changes or the day does.
    const QString assinatura = QString::fromLatin1(hash.result().toHex().left(16));
    const QString nome = QStringLiteral("tolm-quintor-modelo-%1-%2")
                             .arg(assinatura, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString pronto = QDir(QDir::tempPath()).filePath(nome + QStringLiteral(".FDB"));
    QLockFile trava(QDir(QDir::tempPath()).filePath(nome + QStringLiteral(".lock")));
    // A lock left behind by a process that died is taken over once it is older than ten minutes.
    trava.setStaleLockTime(10 * 60 * 1000);
    if (!trava.lock()) {
        throw std::runtime_error("trava da base modelo");
    }
    // Checked under the lock, so only the first process builds the file; the others wait and find
    // it ready.
    if (!QFile::exists(pronto)) {
        testsupport::TempDir pasta;
        const QString feito = pasta.file(QStringLiteral("MODELO.FDB"));
        db::FbConnection::CreateOptions opcoes;
        opcoes.database = feito;
        opcoes.lines = linhas;
        db::FbConnection::createDatabase(opcoes);
        db::FbConnection::Settings s;
        s.database = feito;
        {
            db::FbConnection conexao(s);
            db::FbScript::fromFile(fonte() + QStringLiteral("DBTOLM.sql")).run(conexao);
        }
        // The copy goes to a per-process temporary name and is then renamed, so the final name
        // only ever holds a complete file.
        const QString temporario = pronto + QStringLiteral(".tmp") + QString::number(QCoreApplication::applicationPid());
        const bool copiou = QFile::copy(feito, temporario) && QFile::rename(temporario, pronto);
        QFile::remove(temporario);
        // A failed copy is tolerated when another process put the file in place meanwhile.
        if (!copiou && !QFile::exists(pronto)) {
            throw std::runtime_error("cópia da base modelo");
        }
    }
    arquivo = pronto;
    return arquivo;
}

} // namespace

// Decides between a database server and the embedded engine for the whole run.
bool servidor()
{
    return !qEnvironmentVariable("TOLM_FB_SERVER").isEmpty();
}

void QuintorTest::SetUp()
{
    // The profile must be registered before anything can show a message.
    kit::definePerfil(quintor::PerfilQuintor());
    // As the program's start routes them: what an editor refuses is said in the message box.
    m_mostraErroAnterior = ui::defineMostraErro([](const QString& texto) { kit::TMensagens::MSG_Erro(texto); });
    os::setProgramFolder(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral("Dados"));
    if (servidor()) {
        // The server runs as its own user: it must reach the folder and write the database in it.
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(m_dir.path() + QStringLiteral("/Dados"), QFileDevice::Permissions(0x7777));
    }
    // QFile::copy does not overwrite, so a file already in Dados stays as it is.
    for (const char* nome : {"DBTOLM.sql", "VEN_PEDLOTE.sql", "VEN_REG.sql"}) {
        QFile::copy(fonte() + QString::fromLatin1(nome), dados(QString::fromLatin1(nome)));
    }
    // Embedded runs use the same password the template was created with.
    const QString senha = servidor() ? qEnvironmentVariable("TOLM_FB_PASSWORD") : QStringLiteral("quillbent");
    escreve(m_dir.file(QStringLiteral("Quintor.ini")),
            QStringLiteral("[DADOS]\nDatabase=Dados/DBTOLM.FDB\nUsername=SYSDBA\nPassword=%1\nServer=%2\nExtrator=/bin/sh\n")
                .arg(senha, qEnvironmentVariable("TOLM_FB_SERVER")));
    m_clock = std::make_unique<os::TestClock>(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    // m_semMensagens has no steps, so a message shown outside a test's own ScriptScope is recorded
    // as an error and reported in TearDown.
    m_scope = std::make_unique<ui::ScriptScope>(m_semMensagens);
    // Resets the global system state and parameters so that an earlier test leaves none of its
    // state behind.
    quintor::Sys() = quintor::TSys();
    quintor::Parametros() = quintor::TParametros();
}

// A function-local static, so it is empty until a test program assigns a writer.
std::function<QString(db::FbConnection&, const QString& numero)>& escritorDePedidos()
{
    static std::function<QString(db::FbConnection&, const QString&)> escritor;
    return escritor;
}

void QuintorTest::verificaPedidosGravados()
{
    if (!m_dm) {
        return;
    }
    db::FbConnection* conexao = nullptr;
    QStringList numeros;
    // Getting the connection or querying can throw when the test made the start-up fail.
    try {
        conexao = &m_dm->IBCConnection();
        if (!conexao->tableExists(QStringLiteral("VEN_PEDIDOC")) || !conexao->tableExists(QStringLiteral("VEN_PEDIDO_EDICAO"))) {
            return;
        }
        // Takes only orders with no VEN_PEDIDO_EDICAO row, that is, orders not currently under
        // edit.
        auto r = conexao->select(QStringLiteral("SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NOT EXISTS (SELECT 1 FROM "
                                                "VEN_PEDIDO_EDICAO WHERE VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO = VEN_PEDIDOC.NUMERO_DO_PEDIDO) "
                                                "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO"));
        while (r->next()) {
            numeros << r->value(0).toString();
        }
    } catch (const std::exception&) {
        return;   // no database to look at (a start-up the test made fail)
    }
    // Reads the first column of the first row as a whole number of hundredths, so money compares
    // exactly: 10.5 becomes 1050. No row or NULL gives 0.
    auto valor = [&](const char* sql, const QString& numero) {
        auto r = conexao->select(QString::fromLatin1(sql), {{QStringLiteral("n"), numero}});
        return r->next() && !r->value(0).isNull() ? qRound64(r->value(0).toDouble() * 100) : qint64(0);
    };
    for (const QString& numero : numeros) {
        if (m_pedidosIsentos.contains(numero)) {
            continue;
        }
        QStringList faltas;
        try {
            // Lines of type 'C' count as zero toward the merchandise value.
            const qint64 linhas = valor("SELECT SUM(CASE WHEN VEN_PEDIDOG.TIPO_DO_ITEM = 'C' THEN 0 ELSE VEN_PEDIDOG.PRECO_TOTAL END) "
                                        "FROM VEN_PEDIDOG WHERE VEN_PEDIDOG.NUMERO_DO_PEDIDO = :n", numero);
            const qint64 mercadoria = valor("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero);
            if (linhas != mercadoria) {
                faltas << QStringLiteral("linhas somam %1 e VALOR_MERCADORIA é %2").arg(linhas).arg(mercadoria);
            }
            // COUNT also goes through the ×100 scaling, so it is divided back: 3 rows give 300,
            // then 3.
            const qint64 parcelas = valor("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", numero) / 100;
            if (parcelas > 0) {
                const qint64 soma = valor("SELECT SUM(VALOR) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", numero);
                const qint64 total = valor("SELECT VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero);
                if (soma != total) {
                    faltas << QStringLiteral("parcelas somam %1 e VALOR_NOTA_FISCAL é %2").arg(soma).arg(total);
                }
                // When the distinct count equals the row count, no two instalments share a
                // SEQUENCIA.
                const qint64 distintas = valor("SELECT COUNT(DISTINCT SEQUENCIA) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", numero) / 100;
                if (distintas != parcelas) {
                    faltas << QStringLiteral("%1 parcelas com %2 SEQUENCIA distintas").arg(parcelas).arg(distintas);
                }
            }
            if (escritorDePedidos()) {
                const QString recusa = escritorDePedidos()(*conexao, numero);
                if (!recusa.isEmpty()) {
                    faltas << recusa;
                }
            }
        } catch (const std::exception& e) {
            // An SQL or writer error becomes one of this order's faults, and the remaining orders
            // are still checked.
            faltas << QString::fromUtf8(e.what());
        }
        if (!faltas.isEmpty()) {
            // Gives one failure per order, with all its reasons joined.
            ADD_FAILURE() << "pedido gravado " << numero.toStdString() << ": " << faltas.join(QStringLiteral("; ")).toStdString();
        }
    }
}

void QuintorTest::TearDown()
{
    // The check needs m_dm, so it runs before finaliza; messages are checked after it, so anything
    // shown while the module closes also counts.
    verificaPedidosGravados();
    finaliza();
    EXPECT_TRUE(m_semMensagens.errors().isEmpty()) << m_semMensagens.errors().join(QLatin1Char('\n')).toStdString();
    m_scope.reset();
    m_clock.reset();
    ui::defineMostraErro(std::move(m_mostraErroAnterior));
    os::setProgramFolder(QString());
}

void QuintorTest::finaliza()
{
    m_dm.reset();
}

QString QuintorTest::dados(const QString& nome) const
{
    return m_dir.path() + QStringLiteral("/Dados/") + nome;
}

void QuintorTest::escreve(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    // ASSERT_TRUE returns from this void method on failure, so nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

QString QuintorTest::le(const QString& caminho) const
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        // A marker in place of an error lets tests compare contents directly against a missing
        // file.
        return QStringLiteral("<ausente>");
    }
    return QString::fromUtf8(f.readAll());
}

quintor::TDM_Cupom& QuintorTest::inicia(bool novaBase)
{
    // With novaBase, or with a database already present, nothing is copied and the start-up uses
    // what it finds.
    if (!novaBase && !QFile::exists(dados(QStringLiteral("DBTOLM.FDB")))) {
        // A copy of the database made once per test program (on the server too: the folder and
        // the file are open to the server's user).
        QFile::copy(modelo(), dados(QStringLiteral("DBTOLM.FDB")));
        QFile::setPermissions(dados(QStringLiteral("DBTOLM.FDB")), QFileDevice::Permissions(0x6666));
    }
    // Each Aguarde the data module asks for records into m_aguarde.
    m_dm = std::make_unique<quintor::TDM_Cupom>([this]() { return std::make_unique<AguardeGravador>(m_aguarde); });
    return *m_dm;
}

void QuintorTest::iniciaComScript(ui::ModalScript& script, bool novaBase)
{
    // The script answers only during the start-up; after that, m_semMensagens takes over again.
    ui::ScriptScope scope(script);
    inicia(novaBase);
}

void QuintorTest::exec(const QString& sql, const db::Params& params)
{
    // Needs inicia first, because m_dm is dereferenced without a check.
    m_dm->IBCConnection().execute(sql, params);
}

QVariant QuintorTest::escalar(const QString& sql, const db::Params& params)
{
    auto rs = m_dm->IBCConnection().select(sql, params);
    // A query with no rows gives an empty QVariant.
    return rs->next() ? rs->value(0) : QVariant();
}

void QuintorTest::dadosBasicos(int representantes)
{
    exec(QStringLiteral("INSERT INTO CAD_EMPRESAS (CODIGO_DA_EMPRESA, NOME_FANTASIA_EMPRESA, RAZAO_SOCIAL_EMPRESA) "
                        "VALUES ('0001', 'MATRIZ', 'TECIDOS MATRIZ LTDA')"));
    exec(QStringLiteral("INSERT INTO CAD_EMPRESAS (CODIGO_DA_EMPRESA, NOME_FANTASIA_EMPRESA, RAZAO_SOCIAL_EMPRESA) "
                        "VALUES ('0002', 'FILIAL', 'TECIDOS FILIAL LTDA')"));
    exec(QStringLiteral("INSERT INTO VEN_P_QUIWIN (CODIGO_EMPRESA, CODIGO_DESTINACAO, CODIGO_FORMA_PAGTO, UTILIZA_GRADE, "
                        "FORMA_DE_SINCRONIA, IMPOSTOS) VALUES ('0001', '001', 'DN', 'S', 'D', 'N')"));
    exec(QStringLiteral("INSERT INTO VEN_P_QUIWIN (CODIGO_EMPRESA, FORMA_DE_SINCRONIA) VALUES ('0002', 'N')"));
    // Representative r gets code "000r" and name "REPRES r": r=2 gives "0002" and "REPRES 2", both
    // with company 0001 and commission 5.
    for (int r = 1; r <= representantes; ++r) {
        exec(QStringLiteral("INSERT INTO CAD_REPRESEN (CODIGO_DO_REPRESENTANTE, COD_EMPRESA, NOME_FANTASIA_REPRESENT, "
                            "COMISSAO_DO_REPRESENTANTE) VALUES (:c, '0001', :n, 5)"),
             {{QStringLiteral("c"), QStringLiteral("000%1").arg(r)}, {QStringLiteral("n"), QStringLiteral("REPRES %1").arg(r)}});
    }
    // Five users of different levels and companies; the third has an empty company, and every one
    // is linked to representative '0001'.
    const struct
    {
        const char* chapa;
        const char* nome;
        const char* nivel;
        const char* empresa;
        const char* balcao;
        const char* senha;
    } usuarios[] = {
        {"0001", "SUPERVISOR", "S", "0001", "N", "abc"},
        {"0002", "VENDEDOR", "N", "0002", "S", "123"},
        {"0003", "SEM EMPRESA", "N", "", "S", "123"},
        {"0004", "BLOQUEADO", "N", "0001", "N", "123"},
        {"0005", "ESPECIAL", "E", "0002", "N", "123"},
    };
    for (const auto& u : usuarios) {
        exec(QStringLiteral("INSERT INTO CAD_USUARIOS (CHAPA, NOME, NIVEL_DE_ACESSO, COD_EMPRESA, USUARIO_BALCAO, "
                            "CODIGO_REPRESENTANTE, SENHA) VALUES (:c, :n, :l, :e, :b, '0001', :s)"),
             {{QStringLiteral("c"), QString::fromLatin1(u.chapa)},
              {QStringLiteral("n"), QString::fromLatin1(u.nome)},
              {QStringLiteral("l"), QString::fromLatin1(u.nivel)},
              {QStringLiteral("e"), QString::fromLatin1(u.empresa)},
              {QStringLiteral("b"), QString::fromLatin1(u.balcao)},
              {QStringLiteral("s"), quintor::CodificaSenha(QString::fromLatin1(u.senha))}});
    }
}

// An empty TOLM_FB_SERVER leaves the server blank, which creates the file through the embedded
// engine.
db::FbConnection::Settings criaBase(const QString& arquivo, const QString& script)
{
    db::FbConnection::CreateOptions opcoes;
    opcoes.database = arquivo;
    opcoes.server = qEnvironmentVariable("TOLM_FB_SERVER");
    opcoes.lines = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PASSWORD '%1'").arg(qEnvironmentVariable("TOLM_FB_PASSWORD")),
                    QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
    db::FbConnection::createDatabase(opcoes);
    db::FbConnection::Settings s;
    s.database = opcoes.database;
    s.server = opcoes.server;
    s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    if (!script.isEmpty()) {
        db::FbConnection conexao(s);
        // A nonzero result from the script fails the test, but the settings are still returned.
        EXPECT_EQ(db::FbScript::fromFile(qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/") + script)
                      .run(conexao),
                  0);
    }
    return s;
}

} // namespace quintortest
