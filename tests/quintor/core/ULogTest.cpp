#include "platform/os/TestClock.h"
#include "quintor/core/ULog.h"

#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using quintor::TLog;

QStringList linhas(const QTextEdit& edit)
{
    return edit.toPlainText().split(QLatin1Char('\n'));
}

TEST(TLog, LinhasDe81Colunas)
{
    const QString regra = TLog::linhaRegra();
    EXPECT_EQ(regra.size(), 81);
    EXPECT_EQ(regra, QLatin1Char('+') + QString(79, QLatin1Char('-')) + QLatin1Char('+'));

    const struct
    {
        QString linha;
        const char* caso;
    } casos[] = {
        {TLog::linhaTitulo(QStringLiteral("Importação")), "título"},
        {TLog::linhaSimples(QStringLiteral("Importado - CAD_AREA      Qtd.: 00003 Tempo: 00:00:00")), "simples"},
        {TLog::linhaSimples(QString()), "simples vazia"},
        {TLog::linhaColorida({QStringLiteral("Erro:"), QStringLiteral("Arquivo X contem erros")}), "colorida"},
        {TLog::linhaRodape(7, 65), "rodapé"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.linha.size(), 81) << c.caso;
        EXPECT_TRUE(c.linha.startsWith(QLatin1Char('|'))) << c.caso;
        EXPECT_TRUE(c.linha.endsWith(QLatin1Char('|'))) << c.caso;
    }
    EXPECT_EQ(TLog::linhaRodape(7, 3725), QStringLiteral("|Número de registros: 0007 - Tempo gasto: 01:02:05").leftJustified(80) + QLatin1Char('|'));
    EXPECT_EQ(TLog::linhaTitulo(QStringLiteral("AB")), QLatin1Char('|') + QString(38, QLatin1Char(' ')) + QStringLiteral("AB")
                                                           + QString(39, QLatin1Char(' ')) + QLatin1Char('|'));
}

TEST(TLog, TituloDe80OuMaisFicaComoEsta)
{
    const QString longo(85, QLatin1Char('x'));
    EXPECT_EQ(TLog::linhaTitulo(longo), QLatin1Char('|') + longo + QLatin1Char('|'));
    EXPECT_EQ(TLog::linhaTitulo(QString(80, QLatin1Char('y'))).size(), 82);
    // A simple text of 79 or more is followed directly by the border.
    EXPECT_EQ(TLog::linhaSimples(QString(79, QLatin1Char('z'))), QLatin1Char('|') + QString(79, QLatin1Char('z')) + QLatin1Char('|'));
    EXPECT_EQ(TLog::linhaSimples(QString(90, QLatin1Char('z'))).size(), 92);
}

TEST(TLog, RodapeCom12345RegistrosNaoCorta)
{
    const QString linha = TLog::linhaRodape(12345, 0);
    EXPECT_TRUE(linha.startsWith(QStringLiteral("|Número de registros: 12345 - Tempo gasto: 00:00:00 ")));
    EXPECT_EQ(linha.size(), 81);
    EXPECT_EQ(linha.count(QLatin1Char(' ')) + 1, TLog::linhaRodape(1234, 0).count(QLatin1Char(' ')));
}

TEST(TLog, TextoColoridoComDuasPalavrasEmDuasCores)
{
    QTextEdit edit;
    TLog log;
    log.setRichEdit(&edit);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(edit.font().bold());
    const QColor vermelho(Qt::red);
    const QColor verde(Qt::darkGreen);
    log.TextoColorido({QStringLiteral("Erro:"), QStringLiteral("Falha")}, {vermelho, verde});
    const QString esperado = QStringLiteral("|Erro: Falha ").leftJustified(80) + QLatin1Char('|');
    EXPECT_EQ(linhas(edit).value(0), esperado);

    // Colour of each character of the line.
    const QTextBlock bloco = edit.document()->firstBlock();
    QList<QColor> cores(esperado.size());
    for (auto it = bloco.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        for (int i = 0; i < f.length(); ++i) {
            const int p = f.position() - bloco.position() + i;
            if (p < cores.size()) {
                cores[p] = f.charFormat().foreground().color();
            }
        }
    }
    EXPECT_EQ(cores[0], TLog::CorPadrao);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(cores[i], vermelho) << i;   // "Erro: "
    }
    for (int i = 7; i <= 12; ++i) {
        EXPECT_EQ(cores[i], verde) << i;      // "Falha "
    }
    EXPECT_EQ(cores[13], TLog::CorPadrao);
    EXPECT_EQ(cores[80], TLog::CorPadrao);
}

TEST(TLog, CabecalhoERodapeNoControle)
{
    os::TestClock relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
    QTextEdit edit;
    TLog log;
    log.setRichEdit(&edit);
    log.Cabecalho(QStringLiteral("Importação"), true);
    log.TextoSimples(QStringLiteral("linha"));
    log.Linha();
    log.Rodape(3, QDateTime(QDate(2024, 3, 15), QTime(9, 58, 30)));
    const QStringList l = linhas(edit);
    ASSERT_GE(l.size(), 10);
    EXPECT_EQ(l[0], QString());
    EXPECT_EQ(l[1], TLog::linhaRegra());
    EXPECT_EQ(l[2], TLog::linhaTitulo(QStringLiteral("Importação")));
    EXPECT_EQ(l[3], TLog::linhaTitulo(QStringLiteral("Aguarde essa operação pode levar alguns minutos !")));
    EXPECT_EQ(l[4], TLog::linhaRegra());
    EXPECT_EQ(l[5], TLog::linhaSimples(QStringLiteral("linha")));
    EXPECT_EQ(l[6], TLog::linhaRegra());
    EXPECT_EQ(l[7], TLog::linhaRodape(3, 90));
    EXPECT_EQ(l[8], TLog::linhaRegra());
    EXPECT_EQ(l[9], QString());
}

} // namespace
