#include "platform/ui/ErrorReporter.h"

#include <QtGlobal>

namespace ui {

namespace {

std::function<void(const QString&)>& handler()
{
    static std::function<void(const QString&)> current;
    return current;
}

} // namespace

void mostraErro(const QString& texto)
{
    if (handler()) {
        handler()(texto);
        return;
    }
    qWarning("%s", qPrintable(texto));
}

std::function<void(const QString&)> defineMostraErro(std::function<void(const QString&)> novo)
{
    auto anterior = std::move(handler());
    handler() = std::move(novo);
    return anterior;
}

} // namespace ui
