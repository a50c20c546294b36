// The secret store's calls: a write counts only when the store confirmed it, a read not answered
// is unknown (never an empty secret), and a job that outlives the wait is abandoned safely.
#include "platform/secrets/SecretStore.h"

#include "support/CofreDeTeste.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using secrets::Resposta;
using secrets::SecretStore;
using secrets::Situacao;
using testsupport::CofreDeTeste;
using Modo = CofreDeTeste::Modo;

namespace {

void apagaAdiados()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(SecretStore, CadaRespostaDoCofre)
{
    const struct
    {
        const char* nome;
        Modo modo;
        Situacao leitura;
        bool conhecida;
        Situacao gravacao;
        const char* guardadaDepois;   // "-": none
        int abandonados;              // after the write and the read
        const char* descricao;
    } casos[] = {
        {"responde", Modo::Responde, Situacao::Feito, true, Situacao::Feito, "nova", 0, ""},
        {"sem cofre", Modo::SemCofre, Situacao::SemCofre, false, Situacao::SemCofre, "velha", 0, "não tem cofre de senhas"},
        {"recusa", Modo::Recusa, Situacao::Recusado, false, Situacao::Recusado, "velha", 0, "recusou o pedido"},
        {"falha", Modo::Falha, Situacao::Falhou, false, Situacao::Falhou, "velha", 0, "falhou"},
        {"nunca responde", Modo::Nunca, Situacao::SemResposta, false, Situacao::SemResposta, "velha", 2, "não respondeu a tempo"},
        {"responde tarde", Modo::Tarde, Situacao::SemResposta, false, Situacao::SemResposta, "velha", 2, "não respondeu a tempo"},
        {"cancelado ao fim da espera", Modo::Cancela, Situacao::SemResposta, false, Situacao::SemResposta, "velha", 2,
         "não respondeu a tempo"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        CofreDeTeste cofre(k.modo);
        cofre.guardadas.insert(QStringLiteral("Prog/CHAVE"), QStringLiteral("velha"));
        const Resposta gravada = SecretStore::grava(QStringLiteral("Prog"), QStringLiteral("CHAVE"), QStringLiteral("nova"));
        EXPECT_EQ(gravada.situacao, k.gravacao);
        EXPECT_EQ(gravada.feito(), k.gravacao == Situacao::Feito);
        EXPECT_EQ(cofre.guardadas.value(QStringLiteral("Prog/CHAVE"), QStringLiteral("-")), QString::fromUtf8(k.guardadaDepois));
        const Resposta lida = SecretStore::le(QStringLiteral("Prog"), QStringLiteral("CHAVE"));
        EXPECT_EQ(lida.situacao, k.leitura);
        EXPECT_EQ(lida.conhecida(), k.conhecida);
        // Unknown is no secret at all, never an empty one standing for it.
        EXPECT_EQ(lida.segredo, k.conhecida ? QStringLiteral("nova") : QString());
        EXPECT_TRUE(lida.descricao().contains(QString::fromUtf8(k.descricao))) << lida.descricao().toStdString();
        EXPECT_EQ(cofre.abandonados, k.abandonados);
        // Late answers reach no one: nothing crashes and the answers already given stand.
        cofre.respondePendentes();
        apagaAdiados();
        EXPECT_EQ(lida.situacao, k.leitura);
    }
}

TEST(SecretStore, LeituraSemEntradaEApagar)
{
    CofreDeTeste cofre(Modo::Responde);
    const Resposta nada = SecretStore::le(QStringLiteral("Prog"), QStringLiteral("NADA"));
    EXPECT_EQ(nada.situacao, Situacao::NaoHa);
    EXPECT_TRUE(nada.conhecida());
    EXPECT_FALSE(nada.feito());
    cofre.guardadas.insert(QStringLiteral("Prog/CHAVE"), QStringLiteral("x"));
    EXPECT_TRUE(SecretStore::apaga(QStringLiteral("Prog"), QStringLiteral("CHAVE")).feito());
    EXPECT_FALSE(cofre.guardadas.contains(QStringLiteral("Prog/CHAVE")));
}

// A locked collection whose unlock prompt was dismissed: the secret service answers a read with
// "no such entry". Kept there, the entry is refused (unknown), never "none"; an entry that is
// not there is "none" all the same.
TEST(SecretStore, ColecaoTrancadaComPedidoRecusadoNaoENenhuma)
{
    CofreDeTeste cofre(Modo::Responde);
    cofre.trancada = true;
    cofre.guardadas.insert(QStringLiteral("Prog/CHAVE"), QStringLiteral("guardada"));
    const Resposta lida = SecretStore::le(QStringLiteral("Prog"), QStringLiteral("CHAVE"));
    EXPECT_EQ(lida.situacao, Situacao::Recusado);
    EXPECT_FALSE(lida.conhecida());
    EXPECT_TRUE(lida.segredo.isEmpty());
    EXPECT_TRUE(lida.descricao().contains(QStringLiteral("recusou o pedido")));
    EXPECT_EQ(SecretStore::le(QStringLiteral("Prog"), QStringLiteral("OUTRA")).situacao, Situacao::NaoHa);
    cofre.trancada = false;
    const Resposta destrancada = SecretStore::le(QStringLiteral("Prog"), QStringLiteral("CHAVE"));
    EXPECT_EQ(destrancada.situacao, Situacao::Feito);
    EXPECT_EQ(destrancada.segredo, QStringLiteral("guardada"));
}

// A late write still lands in the store (as the real one would), with no one waiting for it.
TEST(SecretStore, GravacaoTardiaChegaAoCofreSemNinguemEsperando)
{
    CofreDeTeste cofre(Modo::Tarde);
    EXPECT_EQ(SecretStore::grava(QStringLiteral("Prog"), QStringLiteral("CHAVE"), QStringLiteral("tarde")).situacao,
              Situacao::SemResposta);
    EXPECT_FALSE(cofre.guardadas.contains(QStringLiteral("Prog/CHAVE")));
    cofre.respondePendentes();
    apagaAdiados();
    EXPECT_EQ(cofre.guardadas.value(QStringLiteral("Prog/CHAVE")), QStringLiteral("tarde"));
}

// The desktop's store with no session bus: no store, said at once (not a hang, not a crash).
TEST(SecretStore, CofreDoDesktopSemBarramentoNaoConfirmaNada)
{
    const QByteArray barramento = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tolm-bus");
    secrets::Backend* anterior = SecretStore::instala(nullptr);
    const int espera = SecretStore::espera();
    SecretStore::defineEspera(SecretStore::EsperaPadrao);
    const Resposta gravada = SecretStore::grava(QStringLiteral("TolmTeste"), QStringLiteral("CHAVE"), QStringLiteral("x"));
    const Resposta lida = SecretStore::le(QStringLiteral("TolmTeste"), QStringLiteral("CHAVE"));
    SecretStore::instala(anterior);
    SecretStore::defineEspera(espera);
    if (barramento.isNull()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", barramento);
    }
    EXPECT_EQ(gravada.situacao, Situacao::SemCofre);
    EXPECT_EQ(lida.situacao, Situacao::SemCofre);
    EXPECT_TRUE(lida.segredo.isEmpty());
    EXPECT_FALSE(lida.descricao().isEmpty());
}

// A session bus that takes the connection and never answers (its daemon stopped): the desktop's
// store answers that it did not answer, at once here (a wait of 0), instead of hanging in QtDBus;
// the read is unknown, never an empty secret.
TEST(SecretStore, CofreDoDesktopComBarramentoMudoNaoTrava)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // A socket that listens and never reads nor answers.
    const QByteArray caminho = pasta.filePath(QStringLiteral("bus")).toLocal8Bit();
    const int mudo = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(mudo, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    ASSERT_LT(size_t(caminho.size()), sizeof endereco.sun_path);
    std::memcpy(endereco.sun_path, caminho.constData(), size_t(caminho.size()));
    ASSERT_EQ(::bind(mudo, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(::listen(mudo, 4), 0);
    const QByteArray barramento = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + caminho);
    secrets::Backend* anterior = SecretStore::instala(nullptr);
    const int espera = SecretStore::espera();
    SecretStore::defineEspera(0);
    const Resposta gravada = SecretStore::grava(QStringLiteral("TolmTeste"), QStringLiteral("CHAVE"), QStringLiteral("x"));
    const Resposta lida = SecretStore::le(QStringLiteral("TolmTeste"), QStringLiteral("CHAVE"));
    SecretStore::instala(anterior);
    SecretStore::defineEspera(espera);
    if (barramento.isNull()) {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        qputenv("DBUS_SESSION_BUS_ADDRESS", barramento);
    }
    ::close(mudo);
    EXPECT_EQ(gravada.situacao, Situacao::SemResposta);
    EXPECT_FALSE(gravada.feito());
    EXPECT_EQ(lida.situacao, Situacao::SemResposta);
    EXPECT_FALSE(lida.conhecida());
    EXPECT_TRUE(lida.segredo.isEmpty());
    EXPECT_TRUE(lida.descricao().contains(QStringLiteral("não respondeu a tempo")));
    // What goes to the log and to "--senha-servidor" is Portuguese too.
    EXPECT_EQ(gravada.detalhe, QStringLiteral("o barramento de sessão do D-Bus não responde"));
    EXPECT_EQ(lida.detalhe, QStringLiteral("o barramento de sessão do D-Bus não responde"));
}

// A password typed at a terminal ("--senha-servidor" run by hand) is not echoed on it; the terminal
// gets its echo back afterwards. Piped input is read as it comes.
TEST(SecretStore, SenhaDigitadaNoTerminalNaoAparece)
{
    int mestre = -1;
    int escravo = -1;
    ASSERT_EQ(::openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
    std::FILE* entrada = ::fdopen(escravo, "r");
    ASSERT_NE(entrada, nullptr);
    std::FILE* avisos = std::tmpfile();
    // The text is typed once the echo is off (as a person types after the prompt).
    std::thread digita([escravo, mestre] {
        termios t{};
        while (::tcgetattr(escravo, &t) == 0 && (t.c_lflag & ECHO) != 0) {
            std::this_thread::yield();
        }
        const char linha[] = "Segredo#9\n";
        EXPECT_EQ(::write(mestre, linha, sizeof linha - 1), ssize_t(sizeof linha - 1));
    });
    QString senha;
    const bool lida = secrets::leSenhaDaEntrada(entrada, avisos, senha);
    digita.join();
    EXPECT_TRUE(lida);
    EXPECT_EQ(senha, QStringLiteral("Segredo#9"));
    termios depois{};
    ASSERT_EQ(::tcgetattr(escravo, &depois), 0);
    EXPECT_NE(depois.c_lflag & ECHO, 0u);
    // What the terminal shows: the line end only, never the password.
    char tela[256] = {};
    ::fcntl(mestre, F_SETFL, ::fcntl(mestre, F_GETFL) | O_NONBLOCK);
    const ssize_t n = ::read(mestre, tela, sizeof tela - 1);
    EXPECT_FALSE(QByteArray(tela, n > 0 ? n : 0).contains("Segredo")) << tela;
    std::rewind(avisos);
    char prompt[64] = {};
    EXPECT_NE(std::fgets(prompt, sizeof prompt, avisos), nullptr);
    EXPECT_STREQ(prompt, "Senha: ");
    std::fclose(avisos);
    std::fclose(entrada);
    ::close(mestre);

    // Piped: read as given, no prompt.
    std::FILE* cano = std::tmpfile();
    std::FILE* semAviso = std::tmpfile();
    std::fputs("outra\r\n", cano);
    std::rewind(cano);
    EXPECT_TRUE(secrets::leSenhaDaEntrada(cano, semAviso, senha));
    EXPECT_EQ(senha, QStringLiteral("outra"));
    EXPECT_EQ(std::ftell(semAviso), 0L);
    EXPECT_FALSE(secrets::leSenhaDaEntrada(cano, semAviso, senha));
    std::fclose(cano);
    std::fclose(semAviso);
}
