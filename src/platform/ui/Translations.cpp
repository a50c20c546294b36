#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <locale.h>

namespace ui {

namespace {

// Texts of Qt that Debian's qtbase_pt_BR leaves in English.
class ComplementoTraducoes : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const QHash<QString, QString> textos = {
            {QStringLiteral("QAbstractFileIconProvider|Folder"), QStringLiteral("Pasta")},
            {QStringLiteral("QAbstractFileIconProvider|Drive"), QStringLiteral("Unidade")},
            {QStringLiteral("QAbstractFileIconProvider|Shortcut"), QStringLiteral("Atalho")},
            {QStringLiteral("QAbstractFileIconProvider|Unknown"), QStringLiteral("Desconhecido")},
            {QStringLiteral("QFileDialog|Folder"), QStringLiteral("Pasta")},
        };
        return textos.value(QLatin1String(context) + QLatin1Char('|') + QLatin1String(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

QString pastaTraducoesQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void preparaLocalePortugues()
{
    const QByteArray todos = qgetenv("LC_ALL");
    if (!todos.isEmpty()) {
        qputenv("LANG", todos);
        qunsetenv("LC_ALL");
    }
    // Only when the system has that locale: one it lacks makes the C library refuse the whole
    // environment at the start, and everything then runs in the plain C locale, whose texts are
    // ASCII (the database engine could then neither create nor open a file whose path has accents).
    if (locale_t ptBr = newlocale(LC_TIME_MASK, "pt_BR.UTF-8", locale_t(nullptr)); ptBr != locale_t(nullptr)) {
        freelocale(ptBr);
        qputenv("LC_TIME", "pt_BR.UTF-8");
    }
}

bool instalaTraducoesPortugues()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        return true;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pt_BR"), pastaTraducoesQt())) {
        delete translator;
        return false;
    }
    // Installed first, looked up last: Qt's own file wins where it has the text.
    QCoreApplication::installTranslator(new ComplementoTraducoes(QCoreApplication::instance()));
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace ui
