// The settings files shipped with the programs are in the one encoding the programs read them
// in (Windows-1252): no line of them is UTF-8.
#include "platform/text/Encoding.h"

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

} // namespace
