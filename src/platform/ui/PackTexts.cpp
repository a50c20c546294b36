/*
 * Keeps one function-static table of texts set by key; a lookup without an entry falls back to the
 * part of the key after its first colon.
 */
#include "platform/ui/PackTexts.h"

#include <QHash>

namespace ui {

namespace {

QHash<QString, QString>& catalogue()
{
    static QHash<QString, QString> texts;
    return texts;
}

} // namespace

QString PackTexts::text(const QString& key)
{
    const auto it = catalogue().constFind(key);
    if (it != catalogue().cend()) {
        return it.value();
    }
    const int colon = key.indexOf(QLatin1Char(':'));
    // With no entry, "boolean:True" answers "True"; a key without a colon comes back whole.
    return colon < 0 ? key : key.mid(colon + 1);
}

void PackTexts::set(const QString& key, const QString& value)
{
    catalogue().insert(key, value);
}

void PackTexts::reset()
{
    catalogue().clear();
}

bool PackTexts::isSet(const QString& key)
{
    return catalogue().contains(key);
}

QStringList PackTexts::keysSet()
{
    return catalogue().keys();
}

} // namespace ui
