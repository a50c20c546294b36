// The settings files shipped with the programs are in the one encoding the programs read them
// in (Windows-1252): no line of them is UTF-8.
#include "platform/os/Paths.h"
#include "platform/text/Encoding.h"
#include "sarvel/core/U_CPR001.h"
#include "support/TempDir.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

// The lines with bytes above 127 that are valid UTF-8 (an accented letter written as UTF-8).
QStringList linhasUtf8(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("<não abriu> ") + caminho};
    }
    QStringList achadas;
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    for (const QByteArray& linha : linhas) {
        bool alto = false;
        for (char c : linha) {
            alto = alto || static_cast<unsigned char>(c) > 127;
        }
        if (!alto) {
            continue;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8.decode(linha);
        if (!utf8.hasError()) {
            achadas << texto;
        }
    }
    return achadas;
}

TEST(ArquivoIni, ArquivosDeConfiguracaoEmWindows1252)
{
    for (const char* arquivo : {"/resources/sarvel/Sarvel.ini", "/resources/quintor/Quintor.ini"}) {
        const QString caminho = QStringLiteral(TOLM_SOURCE_DIR) + QString::fromLatin1(arquivo);
        EXPECT_EQ(linhasUtf8(caminho), QStringList()) << arquivo;
    }
    // And read that way, the accents come out right.
    QFile arquivo(QStringLiteral(TOLM_SOURCE_DIR "/resources/sarvel/Sarvel.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text::fromWindows1252(arquivo.readAll()).contains(QStringLiteral("Configuração do Sarvel")));
}

// Sarvel.ini as the station keeps it: saved in UTF-8 by a Linux editor (with or without the mark)
// or in Windows-1252 by a Windows one. Paths with accents and blanks read as written, and a value
// written back keeps the file's encoding.
TEST(ArquivoIni, LidoNaCodificacaoEmQueFoiGravado)
{
    testsupport::TempDir pasta;
    const QString anterior = os::programFolder();
    os::setProgramFolder(pasta.path());
    const struct
    {
        const char* caso;
        QByteArray conteudo;
        QByteArray depois;   // once [EXPNFE] DIRETORIO = /home/usuário/Exportação NF-e is written
    } casos[] = {
        {"UTF-8 sem marca", "[MAPEAMENTO]\r\nCOMANDO=mount \"/srv/Representa\xC3\xA7\xC3\xA3o Sul\" X\r\n",
         "[MAPEAMENTO]\r\nCOMANDO=mount \"/srv/Representa\xC3\xA7\xC3\xA3o Sul\" X\r\n\r\n[EXPNFE]\r\n"
         "DIRETORIO=/home/usu\xC3\xA1rio/Exporta\xC3\xA7\xC3\xA3o NF-e\r\n"},
        {"UTF-8 com marca", "\xEF\xBB\xBF[MAPEAMENTO]\nCOMANDO=mount \"/srv/Representa\xC3\xA7\xC3\xA3o Sul\" X\n",
         "\xEF\xBB\xBF[MAPEAMENTO]\nCOMANDO=mount \"/srv/Representa\xC3\xA7\xC3\xA3o Sul\" X\n\n[EXPNFE]\n"
         "DIRETORIO=/home/usu\xC3\xA1rio/Exporta\xC3\xA7\xC3\xA3o NF-e\n"},
        {"Windows-1252", "[MAPEAMENTO]\r\nCOMANDO=mount \"/srv/Representa\xE7\xE3o Sul\" X\r\n",
         "[MAPEAMENTO]\r\nCOMANDO=mount \"/srv/Representa\xE7\xE3o Sul\" X\r\n\r\n[EXPNFE]\r\n"
         "DIRETORIO=/home/usu\xE1rio/Exporta\xE7\xE3o NF-e\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        {
            QFile f(pasta.file(QStringLiteral("Sarvel.ini")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.conteudo);
        }
        EXPECT_EQ(sarvel::LeIni(QStringLiteral("MAPEAMENTO"), QStringLiteral("COMANDO"), QString()),
                  QStringLiteral("mount \"/srv/Representação Sul\" X"));
        sarvel::GravaIni(QStringLiteral("EXPNFE"), QStringLiteral("DIRETORIO"), QStringLiteral("/home/usuário/Exportação NF-e"));
        QFile f(pasta.file(QStringLiteral("Sarvel.ini")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.depois);
        EXPECT_EQ(sarvel::LeIni(QStringLiteral("EXPNFE"), QStringLiteral("DIRETORIO"), QString()),
                  QStringLiteral("/home/usuário/Exportação NF-e"));
    }
    os::setProgramFolder(anterior);
}

} // namespace
