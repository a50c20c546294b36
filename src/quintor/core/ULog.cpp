#include "quintor/core/ULog.h"

#include "platform/os/Clock.h"
#include "quintor/core/U_CPR001.h"

#include <QFont>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace quintor {

const QColor TLog::CorPadrao(0x00, 0x00, 0x80);

namespace {

constexpr int Largura = 81;

QString completa(QString linha)
{
    // Blanks up to position 80, then the border.
    if (linha.size() < Largura - 1) {
        linha += QString(Largura - 1 - linha.size(), QLatin1Char(' '));
    }
    return linha + QLatin1Char('|');
}

} // namespace

QTextEdit* TLog::RichEdit() const
{
    return m_richEdit;
}

void TLog::setRichEdit(QTextEdit* richEdit)
{
    m_richEdit = richEdit;
    if (!richEdit) {
        return;
    }
    QFont fonte(QStringLiteral("Liberation Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setBold(true);
    richEdit->setFont(fonte);
    richEdit->setTextColor(CorPadrao);
    richEdit->setLineWrapMode(QTextEdit::NoWrap);
    richEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit->setReadOnly(true);
    richEdit->setAcceptRichText(false);
}

QString TLog::linhaRegra()
{
    return QLatin1Char('+') + QString(Largura - 2, QLatin1Char('-')) + QLatin1Char('+');
}

QString TLog::linhaTitulo(const QString& texto)
{
    return QLatin1Char('|') + FormataTexto(texto, Largura - 2, QLatin1Char('C')) + QLatin1Char('|');
}

QString TLog::linhaSimples(const QString& texto)
{
    return completa(QLatin1Char('|') + texto);
}

QString TLog::linhaColorida(const QStringList& textos)
{
    QString linha = QStringLiteral("|");
    for (const QString& t : textos) {
        linha += t + QLatin1Char(' ');
    }
    return completa(linha);
}

QString TLog::linhaRodape(int numeroRegistros, qint64 segundos)
{
    segundos %= 24 * 3600;
    if (segundos < 0) {
        segundos += 24 * 3600;
    }
    const QString tempo = QStringLiteral("%1:%2:%3")
                              .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
                              .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
                              .arg(segundos % 60, 2, 10, QLatin1Char('0'));
    return completa(QStringLiteral("|Número de registros: ") + QStringLiteral("%1").arg(numeroRegistros, 4, 10, QLatin1Char('0'))
                    + QStringLiteral(" - Tempo gasto: ") + tempo);
}

void TLog::escreve(const QString& linha)
{
    if (!m_richEdit) {
        return;
    }
    QTextCursor cursor = m_richEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(CorPadrao);
    cursor.insertText(linha + QLatin1Char('\n'), formato);
    m_richEdit->setTextCursor(cursor);
    m_richEdit->verticalScrollBar()->setValue(m_richEdit->verticalScrollBar()->maximum());
}

void TLog::Cabecalho(const QString& texto, bool msgAguarde)
{
    escreve(QString());
    escreve(linhaRegra());
    escreve(linhaTitulo(texto));
    if (msgAguarde) {
        escreve(linhaTitulo(QStringLiteral("Aguarde essa operação pode levar alguns minutos !")));
    }
    escreve(linhaRegra());
}

void TLog::TextoSimples(const QString& texto)
{
    escreve(linhaSimples(texto));
}

void TLog::TextoColorido(const QStringList& textos, const QList<QColor>& cores)
{
    if (!m_richEdit) {
        return;
    }
    QTextCursor cursor = m_richEdit->textCursor();
    QTextCharFormat padrao;
    padrao.setForeground(CorPadrao);
    cursor.insertText(QStringLiteral("|"), padrao);
    const QString linha = linhaColorida(textos);
    for (qsizetype i = 0; i < textos.size(); ++i) {
        QTextCharFormat cor;
        cor.setForeground(i < cores.size() ? cores[i] : CorPadrao);
        cursor.insertText(textos[i] + QLatin1Char(' '), cor);
    }
    qsizetype usado = 1;
    for (const QString& t : textos) {
        usado += t.size() + 1;
    }
    cursor.insertText(linha.mid(usado) + QLatin1Char('\n'), padrao);
    m_richEdit->setTextCursor(cursor);
    m_richEdit->setTextColor(CorPadrao);
}

void TLog::Linha()
{
    escreve(linhaRegra());
}

void TLog::Rodape(int numeroRegistros, const QDateTime& horaInicio)
{
    escreve(linhaRodape(numeroRegistros, horaInicio.secsTo(os::Clock::now())));
    escreve(linhaRegra());
    escreve(QString());
}

} // namespace quintor
