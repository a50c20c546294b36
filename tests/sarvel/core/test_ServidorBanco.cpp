// Sarvel's server password: from the secret store, ISC_PASSWORD where the store has none or there
// is no store, unknown (never empty) when the store refused, failed or did not answer; and
// "sarvel --senha-servidor" ends with a failure status when nothing was stored.
#include "sarvel/core/ServidorBanco.h"

#include "platform/db/DbError.h"
#include "support/CofreDeTeste.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace sarvel;
using Modo = testsupport::CofreDeTeste::Modo;

namespace {

// Key under which the tests seed the server password in the test store and read it back
// afterwards. The reader and the writer under test must use this same entry for the final checks
// to mean anything.
const QString Id = u"Sarvel/BANCO/Senha"_s;

// Saves ISC_PASSWORD before each test and writes it back after. Every test overwrites that
// variable with qputenv, so without this a later test in the same process would start with the
// previous case's value.
class ServidorBancoTest : public ::testing::Test
{
protected:
    void SetUp() override { m_isc = qgetenv("ISC_PASSWORD"); }
    void TearDown() override { qputenv("ISC_PASSWORD", m_isc); }
    QByteArray m_isc;
};

// Returns everything written to a temporary stream, then closes it, so a stream passed here must
// not be used again. The rewind is needed because the writer leaves the position at the end. fgets
// fills 256-byte chunks, and a longer line arrives in several chunks that are appended in order.
// The result is decoded with the local 8-bit codec.
QString conteudo(std::FILE* f)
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

// A locked keyring whose unlock prompt was dismissed answers the read "no such entry": the
// password is unknown and the start does not attach with an empty one; it says why.
TEST_F(ServidorBancoTest, ChaveiroTrancadoComPedidoDispensadoNaoENenhuma)
{
    // A stored entry behind a locked store, with ISC_PASSWORD emptied so nothing else can supply a
    // value. The read must report the password as not known, rather than as known and empty.
    testsupport::CofreDeTeste cofre(testsupport::CofreDeTeste::Modo::Responde);
    cofre.trancada = true;
    cofre.guardadas.insert(Id, u"guardada"_s);
    qputenv("ISC_PASSWORD", "");
    const SenhaServidor lida = LeSenhaServidor();
    EXPECT_FALSE(lida.conhecida);
    EXPECT_TRUE(lida.senha.isEmpty());
    ServidorBanco banco;
    banco.servidor = u"srv"_s;
    banco.base = u"/dados/SARVEL.FDB"_s;
    // settings() must throw instead of returning settings with an empty password. ADD_FAILURE
    // catches the case where it returns normally.
    try {
        (void)banco.settings();
        ADD_FAILURE() << "settings() with an unknown password";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains(u"recusou o pedido"_s)) << e.message().toStdString();
    }
    // Unlocked, the same store gives it.
    cofre.trancada = false;
    EXPECT_EQ(LeSenhaServidor().senha, u"guardada"_s);
}

TEST_F(ServidorBancoTest, DeOndeVemASenhaDoServidor)
{
    // Each case gives the store mode, what is stored, ISC_PASSWORD, and the expected known flag
    // and text. With no store and no variable the password is known and empty. Nunca, Cancela,
    // Recusa and Falha give unknown unless ISC_PASSWORD is set; the last row shows "env" winning
    // over an unanswered store.
    const struct
    {
        const char* nome;
        Modo cofre;
        const char* noCofre;   // "-": nothing stored
        const char* isc;
        bool conhecida;
        const char* lida;
    } casos[] = {
        {"do cofre", Modo::Responde, "guardada", "env", true, "guardada"},
        {"cofre vazio, ISC_PASSWORD", Modo::Responde, "-", "env", true, "env"},
        {"sem cofre, ISC_PASSWORD", Modo::SemCofre, "-", "env", true, "env"},
        {"sem cofre nem ISC_PASSWORD: nenhuma", Modo::SemCofre, "-", "", true, ""},
        {"sem resposta: desconhecida", Modo::Nunca, "guardada", "", false, ""},
        {"cancelada ao fim da espera: desconhecida", Modo::Cancela, "guardada", "", false, ""},
        {"recusada: desconhecida", Modo::Recusa, "guardada", "", false, ""},
        {"falha: desconhecida", Modo::Falha, "guardada", "", false, ""},
        {"sem resposta, ISC_PASSWORD", Modo::Nunca, "guardada", "env", true, "env"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        testsupport::CofreDeTeste cofre(k.cofre);
        // The "-" marker leaves the store without the entry; any other value is inserted under Id
        // before the read.
        if (QByteArray(k.noCofre) != "-") {
            cofre.guardadas.insert(Id, QString::fromLatin1(k.noCofre));
        }
        qputenv("ISC_PASSWORD", k.isc);
        const SenhaServidor lida = LeSenhaServidor();
        EXPECT_EQ(lida.conhecida, k.conhecida);
        EXPECT_EQ(lida.senha, QString::fromLatin1(k.lida));
        ServidorBanco banco;
        banco.servidor = u"srv"_s;
        banco.base = u"/dados/SARVEL.FDB"_s;
        // A known password, the empty one included, must reach settings().password unchanged. An
        // unknown one must make settings() throw a DbError whose text names the store failure and
        // the command that stores a password.
        if (k.conhecida) {
            EXPECT_EQ(banco.settings().password, QString::fromLatin1(k.lida));
        } else {
            // No attachment with a stand-in: the start-up says why and where the password goes.
            try {
                (void)banco.settings();
                ADD_FAILURE() << "settings() with an unknown password";
            } catch (const db::DbError& e) {
                EXPECT_TRUE(e.message().contains(u"não pôde ser lida do cofre de senhas"_s)) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(u"\"sarvel --senha-servidor\""_s)) << e.message().toStdString();
            }
        }
        // Answers any request still pending in the store, such as an unanswered read, and runs
        // deferred deletes so nothing from this case reaches the next one. It then checks that
        // reading never changed the stored entry, with "-" meaning absent.
        cofre.respondePendentes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(cofre.guardadas.value(Id, u"-"_s), QString::fromLatin1(k.noCofre));
    }
}

TEST_F(ServidorBancoTest, SenhaServidorPelaEntradaSaiComFalhaQuandoNadaFoiGuardado)
{
    // Each store mode gives an exit status, the entry afterwards and a fragment expected in the
    // combined output. Only Responde returns 0 and stores "nova" from the input line; every other
    // mode returns 1 and leaves the entry absent.
    const struct
    {
        const char* nome;
        Modo cofre;
        int saida;
        const char* cofreDepois;
        const char* mensagem;
    } casos[] = {
        {"guardada", Modo::Responde, 0, "nova", "Senha do servidor guardada no cofre de senhas do sistema."},
        {"sem cofre", Modo::SemCofre, 1, "-", "ISC_PASSWORD"},
        {"sem resposta", Modo::Nunca, 1, "-", "não respondeu a tempo"},
        {"cancelada ao fim da espera", Modo::Cancela, 1, "-", "não respondeu a tempo"},
        {"recusada", Modo::Recusa, 1, "-", "ou o pedido foi cancelado"},
        {"falha", Modo::Falha, 1, "-", "falhou"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        testsupport::CofreDeTeste cofre(k.cofre);
        // Three temporary files are passed as the input, output and error streams. "nova\n" is
        // written and rewound so that SenhaServidorPelaEntrada reads it from the start.
        std::FILE* entrada = std::tmpfile();
        std::FILE* saida = std::tmpfile();
        std::FILE* erros = std::tmpfile();
        std::fputs("nova\n", entrada);
        std::rewind(entrada);
        EXPECT_EQ(SenhaServidorPelaEntrada(entrada, saida, erros), k.saida);
        std::fclose(entrada);
        // The expected message may land in either output stream, so both are joined before
        // searching. conteudo closes saida and erros; entrada is closed on its own because
        // conteudo never sees it.
        const QString escrito = conteudo(saida) + conteudo(erros);
        EXPECT_TRUE(escrito.contains(QString::fromUtf8(k.mensagem))) << escrito.toStdString();
        EXPECT_EQ(cofre.guardadas.value(Id, u"-"_s), QString::fromLatin1(k.cofreDepois));
    }
}

// "sarvel --senha-servidor" with an empty line stores nothing: the password in force stays.
TEST_F(ServidorBancoTest, SenhaServidorPelaEntradaComLinhaVaziaNaoGuardaNada)
{
    // Both a bare LF and a CRLF line must count as empty, so a trailing CR is never taken as a
    // one-character password.
    for (const char* linha : {"\n", "\r\n"}) {
        SCOPED_TRACE(linha);
        testsupport::CofreDeTeste cofre(Modo::Responde);
        cofre.guardadas.insert(Id, u"guardada"_s);
        std::FILE* entrada = std::tmpfile();
        std::FILE* saida = std::tmpfile();
        std::FILE* erros = std::tmpfile();
        std::fputs(linha, entrada);
        std::rewind(entrada);
        // Status 2 sets empty input apart from the store failures, which return 1. pedidos staying
        // 0 shows the store got no request at all, and "guardada" stays in force.
        EXPECT_EQ(SenhaServidorPelaEntrada(entrada, saida, erros), 2);
        std::fclose(entrada);
        const QString escrito = conteudo(saida) + conteudo(erros);
        EXPECT_TRUE(escrito.contains(u"está vazia: nada foi guardado"_s)) << escrito.toStdString();
        EXPECT_EQ(cofre.guardadas.value(Id, u"-"_s), u"guardada"_s);
        EXPECT_EQ(cofre.pedidos, 0);
    }
}
