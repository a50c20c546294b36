#include "platform/ui/NumericKind.h"

#include "platform/text/Parse.h"
#include "platform/ui/ErrorReporter.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace ui {

namespace {

const char* const kKindProperty = "tipoNumerico";
const char* const kNegativeProperty = "tipoNumericoNegativo";
const char* const kGuardName = "guardaNumerica";

// Decimals a typed text carries, trailing zeros left out ("1,2340" has three).
int typedPlaces(const QString& text)
{
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return 0;
    }
    QString decimals = text.mid(comma + 1).trimmed();
    while (decimals.endsWith(QLatin1Char('0'))) {
        decimals.chop(1);
    }
    return int(decimals.size());
}

// Keeps a plain line edit's last accepted text and refuses, on leaving it, what its kind refuses.
class NumericGuard : public QObject
{
public:
    explicit NumericGuard(QLineEdit* edit)
        : QObject(edit)
        , m_edit(edit)
        , m_accepted(edit->text())
    {
        setObjectName(QString::fromLatin1(kGuardName));
        // A text the window sets is accepted as it stands; what the user types is checked.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_edit->isModified()) {
                m_accepted = text;
            }
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] { check(); });
    }

    static NumericGuard* of(const QLineEdit* edit)
    {
        return static_cast<NumericGuard*>(edit->findChild<QObject*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly));
    }

    bool check()
    {
        const auto kind = numericKind(m_edit);
        QString refused = kind ? kind->refusal(m_edit->text()) : QString();
        if (refused.isEmpty() && kind && !m_edit->text().trimmed().isEmpty() && !parseTyped(m_edit->text(), kind)) {
            refused = notANumberText();
        }
        if (refused.isEmpty()) {
            m_accepted = m_edit->text();
            return true;
        }
        QPointer<QLineEdit> edit = m_edit;
        const QString back = m_accepted;
        edit->setText(back);
        mostraErro(refused);
        if (edit) {
            edit->setFocus();
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    QString m_accepted;
};

} // namespace

int NumericKind::places() const
{
    switch (holds) {
    case Holds::Money:
        return 2;
    case Holds::Quantity:
        return 3;
    case Holds::Price:
    case Holds::Rate:
        return 4;
    case Holds::Whole:
        return 0;
    }
    return 2;
}

QString NumericKind::pattern() const
{
    const int n = places();
    return n == 0 ? QStringLiteral("[-+]?[0-9.]*") : QStringLiteral("[-+]?[0-9.]*,?[0-9]{0,%1}").arg(n);
}

QString NumericKind::refusal(double value) const
{
    return value < 0 && !negative ? negativeRefusedText() : QString();
}

QString NumericKind::refusal(const QString& text) const
{
    const QString typed = typedAsPtBr(text, *this);
    const auto number = typed.isEmpty() ? std::nullopt : text::parseNumber(typed);
    if (!number) {
        return QString();
    }
    if (const QString r = refusal(*number); !r.isEmpty()) {
        return r;
    }
    return typedPlaces(typed) > places() ? placesRefusedText(places()) : QString();
}

QString negativeRefusedText()
{
    return QStringLiteral("Valor negativo não é permitido neste campo!");
}

QString placesRefusedText(int places)
{
    return places == 0 ? QStringLiteral("Informe um número inteiro neste campo!")
                       : QStringLiteral("Este campo aceita no máximo %1 casas decimais!").arg(places);
}

QString notANumberText()
{
    return QStringLiteral("Valor digitado inválido! Informe um número neste campo.");
}

QString typedAsPtBr(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || typed.count(QLatin1Char('.')) != 1 || typed.contains(QLatin1Char(','))) {
        return typed;
    }
    // One point and no comma: a thousands group only when 1 to 3 digits, not led by a zero, stand
    // before it and exactly three after it; anything else can only be the decimal separator.
    static const QRegularExpression grupo(QStringLiteral("^[-+]?[1-9][0-9]{0,2}\\.[0-9]{3}$"));
    static const QRegularExpression decimal(QStringLiteral("^[-+]?[0-9]*\\.[0-9]*$"));
    if (grupo.match(typed).hasMatch() || !decimal.match(typed).hasMatch()) {
        return typed;
    }
    QString r = typed;
    r.replace(QLatin1Char('.'), QLatin1Char(','));
    return r;
}

std::optional<double> parseTyped(const QString& text)
{
    const QString typed = typedAsPtBr(text);
    return typed.isEmpty() ? std::nullopt : text::parseNumber(typed);
}

QString typedAsPtBr(const QString& text, std::optional<NumericKind> kind)
{
    if (!kind || kind->holds != NumericKind::Holds::Rate) {
        return typedAsPtBr(text);
    }
    const QString typed = text.trimmed();
    static const QRegularExpression pontoSozinho(QStringLiteral("^[-+]?[0-9]*\\.[0-9]*$"));
    if (!pontoSozinho.match(typed).hasMatch() || typed == QStringLiteral(".")) {
        return typedAsPtBr(text);
    }
    QString r = typed;
    r.replace(QLatin1Char('.'), QLatin1Char(','));
    return r;
}

std::optional<double> parseTyped(const QString& text, std::optional<NumericKind> kind)
{
    const QString typed = typedAsPtBr(text, kind);
    return typed.isEmpty() ? std::nullopt : text::parseNumber(typed);
}

void markNumeric(QWidget* edit, NumericKind kind)
{
    edit->setProperty(kKindProperty, int(kind.holds));
    edit->setProperty(kNegativeProperty, kind.negative);
}

void declareNumeric(QLineEdit* edit, NumericKind kind)
{
    markNumeric(edit, kind);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(kind.pattern()), edit));
    if (edit->metaObject() == &QLineEdit::staticMetaObject && NumericGuard::of(edit) == nullptr) {
        new NumericGuard(edit);
    }
}

std::optional<NumericKind> numericKind(const QWidget* edit)
{
    const QVariant holds = edit->property(kKindProperty);
    if (!holds.isValid()) {
        return std::nullopt;
    }
    return NumericKind{NumericKind::Holds(holds.toInt()), edit->property(kNegativeProperty).toBool()};
}

std::optional<std::optional<double>> readNumeric(QLineEdit* edit)
{
    if (NumericGuard* guard = NumericGuard::of(edit); guard != nullptr && !guard->check()) {
        return std::nullopt;
    }
    const QString typed = edit->text().trimmed();
    if (typed.isEmpty()) {
        return std::optional<double>();
    }
    const auto number = parseTyped(typed, numericKind(edit));
    if (!number) {
        mostraErro(notANumberText());
        edit->setFocus();
        return std::nullopt;
    }
    return number;
}

} // namespace ui
