#pragma once

#include <functional>

namespace ui {

// The short tones of the message dialogs. By default a tone is the platform's beep (silent on
// the offscreen platform); tests install a player to see which tones were asked for.
class Tone
{
public:
    using Player = std::function<void(int frequencyHz, int durationMs)>;

    static void play(int frequencyHz, int durationMs);
    // Replaces the player; an empty function restores the default. Answers the previous one.
    static Player setPlayer(Player player);
};

} // namespace ui
