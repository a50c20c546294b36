#include "platform/os/Beep.h"

#include <QCoreApplication>
#include <QVariant>

#include <utility>

namespace os {

namespace {

BeepHandler& currentHandler()
{
    static BeepHandler handler;
    return handler;
}

} // namespace

void beep(int frequencyHz, int durationMs)
{
    if (const BeepHandler& handler = currentHandler()) {
        handler(frequencyHz, durationMs);
    }
}

BeepHandler setBeepHandler(BeepHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

bool beepIsAudible()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Read through the meta-object so that this layer needs no Qt Gui: a plain QCoreApplication has
    // no such property and counts as silent.
    if (!app || !app->inherits("QGuiApplication")) {
        return false;
    }
    const QString platform = app->property("platformName").toString();
    return !platform.isEmpty() && platform != u"offscreen" && platform != u"minimal";
}

} // namespace os
