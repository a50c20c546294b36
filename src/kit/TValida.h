#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace db { class Field; }

namespace kit {

// Required-field validation: a control reported as missing gets an error indicator beside it
// (a red mark whose tool tip is the message), its message goes into the summary, and the focus
// moves to it as each operation says. Reporting the same control again replaces its mark and
// message; a control found present loses them.
//
// Ownership: the object owns the indicators it creates (as children of the controls' parents,
// deleted with the object or by limpa()).
class TValida : public QObject
{
public:
    explicit TValida(QObject* owner = nullptr);
    ~TValida() override;

    // Reports Controle as missing and gives it the focus (only when it can take it, when the
    // profile says so: Quintor).
    static void ValidaParametos(TValida& Valida, QWidget* Controle, const QString& Mensagem);
    // True when Campo holds a value; otherwise reports Controle as missing without moving the
    // focus. Missing: text fields and float fields with an empty text; small, plain and large
    // integers and currency fields at zero or less; dates and date-times without a value.
    static bool ValidaErros(TValida& Valida, QWidget* Controle, const QString& Mensagem, const db::Field& Campo);

    // The presence rule of ValidaErros, alone.
    static bool campoPreenchido(const db::Field& Campo);

    QStringList resumo() const;
    // The indicator beside a control, or null.
    QLabel* indicador(const QWidget* controle) const;
    void limpa();

private:
    void marca(QWidget* controle, const QString& mensagem);
    void desmarca(QWidget* controle);

    struct Marca
    {
        QPointer<QWidget> controle;
        QPointer<QLabel> indicador;
        QString mensagem;
    };
    QList<Marca> m_marcas;
};

} // namespace kit
