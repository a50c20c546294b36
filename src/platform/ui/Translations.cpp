#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    qputenv("LC_TIME", "pt_BR.UTF-8");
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
