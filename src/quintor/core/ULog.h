#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace quintor {

// A progress report written as a box of fixed-width lines into a text control: every line is 81
// characters, a border at positions 1 and 81 and 79 characters between them, in a fixed-pitch
// bold font (Liberation Mono) in navy; coloured lines carry words in colours of their own.
//
// Line kinds:
//   rule      "+", 79 "-", "+"
//   title     "|", the text centred in 79 characters, "|" (a text of 80 or more stays as it is)
//   simple    "|", the text, blanks up to position 80, "|" (79 characters or more: "|" follows)
//   coloured  "|", each word and one blank in its colour, blanks up to position 80, "|"
//   footer    "|Número de registros: " + count (at least 4 digits) + " - Tempo gasto: hh:mm:ss",
//             blanks up to position 80, "|"
//
// The control is not owned (setRichEdit binds it and makes it read-only, scroll bars always
// shown); without a control the lines are dropped. The footer's elapsed time is the clock's now
// (os::Clock) minus the start, as hours, minutes and seconds of the time of day.
class TLog
{
public:
    static const QColor CorPadrao;

    TLog() = default;

    void setRichEdit(QTextEdit* richEdit);
    QTextEdit* RichEdit() const;

    // An empty line, a rule, the title, when `msgAguarde` the title "Aguarde essa operação pode
    // levar alguns minutos !", and a rule.
    void Cabecalho(const QString& texto, bool msgAguarde);
    void TextoSimples(const QString& texto);
    // Word i in colour i; the two lists have the same length (missing colours: the standard one).
    // Inserted at the control's caret, ending with a line break.
    void TextoColorido(const QStringList& textos, const QList<QColor>& cores);
    void Linha();
    void Rodape(int numeroRegistros, const QDateTime& horaInicio);

    // The lines themselves (for the control and the tests).
    static QString linhaRegra();
    static QString linhaTitulo(const QString& texto);
    static QString linhaSimples(const QString& texto);
    static QString linhaColorida(const QStringList& textos);
    static QString linhaRodape(int numeroRegistros, qint64 segundos);

private:
    void escreve(const QString& linha);

    QPointer<QTextEdit> m_richEdit;
};

} // namespace quintor
