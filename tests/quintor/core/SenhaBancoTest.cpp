// The database password out of Quintor.ini: kept in the secret store, moved there from the file
// on the next start, ISC_PASSWORD where no store answers, none for the embedded engine.
#include "QuintorFixture.h"

#include "quintor/core/SenhaBanco.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/U_CPM001.h"
#include "support/CofreDeTeste.h"

#include <cstdio>

#include <QFile>

using namespace quintortest;
using namespace quintor;

namespace {

using Modo = testsupport::CofreDeTeste::Modo;
const QString Id = QStringLiteral("Quintor/DADOS/Password");

class SenhaBancoTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        ReiniciaSenhaBanco();
        m_isc = qgetenv("ISC_PASSWORD");
    }
    void TearDown() override
    {
        qputenv("ISC_PASSWORD", m_isc);
        ReiniciaSenhaBanco();
        QuintorTest::TearDown();
    }
    testsupport::CofreDeTeste m_cofre;
    QByteArray m_isc;
};

} // namespace

TEST_F(SenhaBancoTest, DeOndeVemASenhaDoServidor)
{
    const struct
    {
        const char* nome;
        const char* servidor;
        const char* noArquivo;
        Modo cofre;
        const char* noCofre;   // "-": nothing stored
        const char* isc;
        bool conhecida;
        const char* lida;
        const char* arquivoDepois;
        const char* cofreDepois;
    } casos[] = {
        {"arquivo vai para o cofre", "srv", "antiga", Modo::Responde, "-", "", true, "antiga", "", "antiga"},
        {"arquivo vence o cofre e o substitui", "srv", "nova", Modo::Responde, "velha", "", true, "nova", "", "nova"},
        {"sem cofre o arquivo fica", "srv", "antiga", Modo::SemCofre, "-", "", true, "antiga", "antiga", "-"},
        {"do cofre", "srv", "", Modo::Responde, "guardada", "env", true, "guardada", "", "guardada"},
        {"sem cofre, ISC_PASSWORD", "srv", "", Modo::SemCofre, "-", "env", true, "env", "", "-"},
        {"cofre vazio, ISC_PASSWORD", "srv", "", Modo::Responde, "-", "env", true, "env", "", "-"},
        {"motor embutido: nenhuma", "", "", Modo::Responde, "guardada", "env", true, "", "", "guardada"},
        {"motor embutido: a do arquivo vai para o cofre", "", "antiga", Modo::Responde, "-", "", true, "antiga", "", "antiga"},
        // A store that does not confirm the write: the file keeps the password, which is used.
        {"gravação sem resposta: o arquivo fica", "srv", "antiga", Modo::Nunca, "velha", "", true, "antiga", "antiga", "velha"},
        {"gravação cancelada: o arquivo fica", "srv", "antiga", Modo::Cancela, "velha", "", true, "antiga", "antiga", "velha"},
        {"gravação recusada: o arquivo fica", "srv", "antiga", Modo::Recusa, "velha", "", true, "antiga", "antiga", "velha"},
        {"gravação com falha: o arquivo fica", "srv", "antiga", Modo::Falha, "velha", "", true, "antiga", "antiga", "velha"},
        // A read with no answer is unknown, never an empty password; ISC_PASSWORD still stands in.
        {"leitura sem resposta: desconhecida", "srv", "", Modo::Nunca, "guardada", "", false, "", "", "guardada"},
        {"leitura cancelada: desconhecida", "srv", "", Modo::Cancela, "guardada", "", false, "", "", "guardada"},
        {"leitura recusada: desconhecida", "srv", "", Modo::Recusa, "guardada", "", false, "", "", "guardada"},
        {"leitura com falha: desconhecida", "srv", "", Modo::Falha, "guardada", "", false, "", "", "guardada"},
        {"leitura sem resposta, ISC_PASSWORD", "srv", "", Modo::Nunca, "guardada", "env", true, "env", "", "guardada"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        ReiniciaSenhaBanco();
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QString::fromLatin1(k.servidor));
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString::fromLatin1(k.noArquivo));
        m_cofre.modo = k.cofre;
        m_cofre.guardadas.clear();
        if (QByteArray(k.noCofre) != "-") {
            m_cofre.guardadas.insert(Id, QString::fromLatin1(k.noCofre));
        }
        qputenv("ISC_PASSWORD", k.isc);
        const SenhaServidor lida = LeSenhaBanco();
        EXPECT_EQ(lida.conhecida, k.conhecida);
        EXPECT_EQ(lida.senha, QString::fromLatin1(k.lida));
        EXPECT_EQ(lida.motivo.isEmpty(), k.conhecida);
        EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")), QString::fromLatin1(k.arquivoDepois));
        EXPECT_EQ(m_cofre.guardadas.value(Id, QStringLiteral("-")), QString::fromLatin1(k.cofreDepois));
    }
}

// A locked keyring whose unlock prompt was dismissed: the store answers the read "no such entry".
// The password is unknown (nothing goes to the server with an empty one, the reason is said);
// ISC_PASSWORD still stands in. A store that truly has none lets the start go on without one.
TEST_F(SenhaBancoTest, ChaveiroTrancadoComPedidoDispensadoNaoENenhuma)
{
    const struct
    {
        const char* nome;
        bool guardada;
        const char* isc;
        bool conhecida;
        const char* lida;
    } casos[] = {
        {"guardada, trancada", true, "", false, ""},
        {"guardada, trancada, ISC_PASSWORD", true, "env", true, "env"},
        {"nenhuma, trancada", false, "", true, ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        ReiniciaSenhaBanco();
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("srv"));
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString());
        m_cofre.modo = Modo::Responde;
        m_cofre.trancada = true;
        m_cofre.guardadas.clear();
        if (k.guardada) {
            m_cofre.guardadas.insert(Id, QStringLiteral("guardada"));
        }
        qputenv("ISC_PASSWORD", k.isc);
        const SenhaServidor lida = LeSenhaBanco();
        EXPECT_EQ(lida.conhecida, k.conhecida);
        EXPECT_EQ(lida.senha, QString::fromLatin1(k.lida));
        if (!k.conhecida) {
            EXPECT_TRUE(lida.motivo.contains(QStringLiteral("recusou o pedido"))) << lida.motivo.toStdString();
        }
    }
    m_cofre.trancada = false;
}

// A store that answers after the wait ended (a prompt answered late): the late answer reaches no
// one and crashes nothing; the file kept its password, and a late write that did store it is
// harmless (the next start moves the file's again).
TEST_F(SenhaBancoTest, RespostaTardiaDoCofreNaoDerrubaNemApagaOArquivo)
{
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("srv"));
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QStringLiteral("antiga"));
    m_cofre.modo = Modo::Tarde;
    const SenhaServidor lida = LeSenhaBanco();
    EXPECT_TRUE(lida.conhecida);
    EXPECT_EQ(lida.senha, QStringLiteral("antiga"));
    EXPECT_EQ(m_cofre.abandonados, 1);
    ASSERT_EQ(m_cofre.pendentes.size(), 1);
    m_cofre.respondePendentes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")), QStringLiteral("antiga"));
    EXPECT_EQ(m_cofre.guardadas.value(Id), QStringLiteral("antiga"));
    // The store gave no answer in this run: it is not asked again (each question would wait).
    const int pedidos = m_cofre.pedidos;
    EXPECT_EQ(LeSenhaBanco().senha, QStringLiteral("antiga"));
    EXPECT_EQ(m_cofre.pedidos, pedidos);
}

// "quintor --senha-servidor": the exit status says whether the store kept the password; a file
// password is emptied only once the store confirmed the new one.
TEST_F(SenhaBancoTest, SenhaServidorPelaEntradaSaiComFalhaQuandoNadaFoiGuardado)
{
    const struct
    {
        const char* nome;
        Modo cofre;
        int saida;
        const char* cofreDepois;
        const char* arquivoDepois;
        const char* mensagem;
    } casos[] = {
        {"guardada", Modo::Responde, 0, "nova", "", "Senha do servidor guardada no cofre de senhas do sistema."},
        {"sem cofre", Modo::SemCofre, 1, "-", "antiga", "ISC_PASSWORD"},
        {"sem resposta", Modo::Nunca, 1, "-", "antiga", "não respondeu a tempo"},
        {"cancelada ao fim da espera", Modo::Cancela, 1, "-", "antiga", "não respondeu a tempo"},
        {"recusada (pedido do cofre dispensado)", Modo::Recusa, 1, "-", "antiga", "ou o pedido foi cancelado"},
        {"falha", Modo::Falha, 1, "-", "antiga", "falhou"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QStringLiteral("antiga"));
        m_cofre.modo = k.cofre;
        m_cofre.guardadas.clear();
        std::FILE* entrada = std::tmpfile();
        std::FILE* saida = std::tmpfile();
        std::FILE* erros = std::tmpfile();
        std::fputs("nova\n", entrada);
        std::rewind(entrada);
        EXPECT_EQ(SenhaServidorPelaEntrada(entrada, saida, erros), k.saida);
        const auto conteudo = [](std::FILE* f) {
            std::rewind(f);
            QByteArray texto;
            char bloco[256];
            while (std::fgets(bloco, sizeof bloco, f) != nullptr) {
                texto += bloco;
            }
            std::fclose(f);
            return QString::fromLocal8Bit(texto);
        };
        const QString escrito = conteudo(saida) + conteudo(erros);
        std::fclose(entrada);
        EXPECT_TRUE(escrito.contains(QString::fromUtf8(k.mensagem))) << escrito.toStdString();
        EXPECT_EQ(m_cofre.guardadas.value(Id, QStringLiteral("-")), QString::fromLatin1(k.cofreDepois));
        EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")), QString::fromLatin1(k.arquivoDepois));
    }
    // Nothing on the standard input.
    std::FILE* vazia = std::tmpfile();
    std::FILE* descarte = std::tmpfile();
    EXPECT_EQ(SenhaServidorPelaEntrada(vazia, descarte, descarte), 2);
    std::fclose(vazia);
    std::fclose(descarte);
}

namespace {

QString textoDe(std::FILE* f)
{
    std::rewind(f);
    QByteArray texto;
    char bloco[256];
    while (std::fgets(bloco, sizeof bloco, f) != nullptr) {
        texto += bloco;
    }
    std::fclose(f);
    return QString::fromLocal8Bit(texto);
}

} // namespace

// "quintor --senha-servidor" never replaces the password in force with one that would not be used:
// an empty line stores nothing; a Password in Quintor.ini that cannot be emptied (the file cannot
// be rewritten) would win at the next start and carry itself back into the store over the new
// one, so the store is not touched and the run fails.
TEST_F(SenhaBancoTest, SenhaServidorPelaEntradaNaoTrocaASenhaEmVigorPorUmaQueNaoValeria)
{
    const struct
    {
        const char* nome;
        const char* linha;
        bool arquivoTravado;   // Quintor.ini cannot be rewritten
        int saida;
        const char* cofreDepois;
        const char* arquivoDepois;
        const char* mensagem;
    } casos[] = {
        {"linha vazia", "\n", false, 2, "guardada", "antiga", "está vazia: nada foi guardado"},
        {"linha só com fim de linha do Windows", "\r\n", false, 2, "guardada", "antiga", "está vazia: nada foi guardado"},
        {"arquivo que não pode ser gravado", "nova\n", true, 1, "guardada", "antiga", "não pôde ser gravado"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QStringLiteral("antiga"));
        QByteArray original;
        if (k.arquivoTravado) {
            // The settings file refuses a rewrite of a file holding a NUL byte (what follows it could
            // never be read back); the Password before it still reads.
            QFile arquivo(arquivoIni());
            ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
            original = arquivo.readAll();
            arquivo.write(QByteArray("\0", 1));
        }
        m_cofre.modo = Modo::Responde;
        m_cofre.guardadas.clear();
        m_cofre.guardadas.insert(Id, QStringLiteral("guardada"));
        std::FILE* entrada = std::tmpfile();
        std::FILE* saida = std::tmpfile();
        std::FILE* erros = std::tmpfile();
        std::fputs(k.linha, entrada);
        std::rewind(entrada);
        EXPECT_EQ(SenhaServidorPelaEntrada(entrada, saida, erros), k.saida);
        std::fclose(entrada);
        const QString escrito = textoDe(saida) + textoDe(erros);
        EXPECT_TRUE(escrito.contains(QString::fromUtf8(k.mensagem))) << escrito.toStdString();
        EXPECT_FALSE(escrito.contains(QStringLiteral("nova")));
        EXPECT_EQ(m_cofre.guardadas.value(Id, QStringLiteral("-")), QString::fromLatin1(k.cofreDepois));
        EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")), QString::fromLatin1(k.arquivoDepois));
        if (k.arquivoTravado) {
            QFile arquivo(arquivoIni());
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            arquivo.write(original);
        }
    }
}

// A start on a server with no password in the file while the store does not answer: nothing is
// created nor attempted (no half-built database), the file is unchanged, and the box says why and
// where the password is given.
TEST_F(SenhaBancoTest, PartidaComCofreSemRespostaNaoCriaNadaENaoMudaOArquivo)
{
    if (!servidor()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    m_cofre.modo = Modo::Nunca;
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString());
    qunsetenv("ISC_PASSWORD");
    const QString antes = le(m_dir.file(QStringLiteral("Quintor.ini")));
    ui::ModalScript script;
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("A senha do servidor não pôde ser lida do cofre de senhas"))
        .run([](QDialog& caixa) {
            const QString texto = caixa.property("tolmText").toString();
            EXPECT_TRUE(texto.contains(QStringLiteral("não respondeu a tempo"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("quintor --senha-servidor"))) << texto.toStdString();
        })
        .press(QStringLiteral("&Ok"));
    iniciaComScript(script, true);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m_dm->conectado());
    EXPECT_FALSE(QFile::exists(dados(QStringLiteral("DBTOLM.FDB"))));
    EXPECT_FALSE(QFile::exists(ArquivoBaseEmCriacao(dados(QStringLiteral("DBTOLM.FDB")))));
    EXPECT_EQ(le(m_dir.file(QStringLiteral("Quintor.ini"))), antes);
}

// A start on a server whose store's prompt was dismissed at the station (the read refused): the box
// says that only, and that the prompt must be answered; neither the settings file nor the stored
// password is put in question, and nothing is created.
TEST_F(SenhaBancoTest, PartidaComPedidoDoCofreRecusadoDizSoIsso)
{
    if (!servidor()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    m_cofre.modo = Modo::Recusa;
    m_cofre.guardadas.insert(Id, QStringLiteral("guardada"));
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString());
    qunsetenv("ISC_PASSWORD");
    const QString antes = le(m_dir.file(QStringLiteral("Quintor.ini")));
    QString mostrado;
    ui::ModalScript script;
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("O pedido de senha do cofre de senhas do sistema foi recusado"))
        .run([&mostrado](QDialog& caixa) { mostrado = caixa.property("tolmText").toString(); })
        .press(QStringLiteral("&Ok"));
    iniciaComScript(script, true);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(script.hasSteps());
    // The box shows each line break as one.
    EXPECT_EQ(mostrado, QStringLiteral("O pedido de senha do cofre de senhas do sistema foi recusado, e sem ele a senha "
                                       "do servidor não pode ser lida.\nAbra o Quintor de novo e responda a esse "
                                       "pedido."))
        << mostrado.toStdString();
    EXPECT_FALSE(m_dm->conectado());
    EXPECT_FALSE(QFile::exists(dados(QStringLiteral("DBTOLM.FDB"))));
    EXPECT_EQ(le(m_dir.file(QStringLiteral("Quintor.ini"))), antes);
    EXPECT_EQ(m_cofre.guardadas.value(Id), QStringLiteral("guardada"));
}

// A start whose store refuses to take the file's password (the prompt dismissed): the program
// starts with the file's password, Quintor.ini is unchanged, and the box says so in Portuguese.
TEST_F(SenhaBancoTest, PartidaComCofreQueRecusaAvisaEMantemOArquivo)
{
    m_cofre.modo = Modo::Recusa;
    const QString antes = le(m_dir.file(QStringLiteral("Quintor.ini")));
    ui::ModalScript script;
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("A senha do servidor continua em"))
        .run([](QDialog& caixa) {
            const QString texto = caixa.property("tolmText").toString();
            EXPECT_TRUE(texto.contains(QStringLiteral("ou o pedido foi cancelado"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("quintor --senha-servidor"))) << texto.toStdString();
        })
        .press(QStringLiteral("&Ok"));
    iniciaComScript(script);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(script.hasSteps());
    EXPECT_TRUE(m_dm->conectado());
    EXPECT_EQ(le(m_dir.file(QStringLiteral("Quintor.ini"))), antes);
    EXPECT_TRUE(m_cofre.guardadas.isEmpty());
}

// The server refuses the password: the box names "quintor --senha-servidor", not the settings file
// alone (the password is not there).
TEST_F(SenhaBancoTest, SenhaRecusadaPeloServidorApontaSenhaServidor)
{
    if (!servidor()) {
        GTEST_SKIP() << "TOLM_FB_SERVER not set: no Firebird server for this run";
    }
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString());
    m_cofre.guardadas.insert(Id, QStringLiteral("errada-de-proposito"));
    ui::ModalScript script;
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("recusou o usuário ou a senha"))
        .run([](QDialog& caixa) {
            const QString texto = caixa.property("tolmText").toString();
            EXPECT_TRUE(texto.contains(QStringLiteral("\"quintor --senha-servidor\""))) << texto.toStdString();
        })
        .press(QStringLiteral("&Ok"));
    iniciaComScript(script);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m_dm->conectado());
}

// The start-up moves the password of the file to the store and connects with it; the next start
// connects from the store alone.
TEST_F(SenhaBancoTest, PartidaMoveASenhaDoArquivoParaOCofre)
{
    const QString senha = LeIni(QStringLiteral("DADOS"), QStringLiteral("Password"));
    ASSERT_FALSE(senha.isEmpty());
    inicia();
    EXPECT_TRUE(m_dm->conectado());
    EXPECT_TRUE(LeIni(QStringLiteral("DADOS"), QStringLiteral("Password")).isEmpty());
    EXPECT_EQ(m_cofre.guardadas.value(Id), senha);
    QFile ini(m_dir.file(QStringLiteral("Quintor.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains(senha.toUtf8()));
    finaliza();
    inicia();
    EXPECT_TRUE(m_dm->conectado());
}
