#include "platform/ui/Tone.h"

#include <QApplication>
#include <QGuiApplication>

namespace ui {

namespace {

Tone::Player& player()
{
    static Tone::Player current;
    return current;
}

} // namespace

void Tone::play(int frequencyHz, int durationMs)
{
    if (player()) {
        player()(frequencyHz, durationMs);
        return;
    }
    // Qt has no tone generator of its own; the platform beep stands in for any frequency.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QApplication::beep();
    }
}

Tone::Player Tone::setPlayer(Player newPlayer)
{
    Player previous = std::move(player());
    player() = std::move(newPlayer);
    return previous;
}

} // namespace ui
