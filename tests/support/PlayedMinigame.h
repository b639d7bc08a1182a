#pragma once

#include "core/Game.h"

namespace zibbo {

/// A minigame, and how a player goes about it. The functions are called once a frame during play.
struct PlayedMinigame {
    std::string scene;
    /// Plays well, by what is on screen.
    std::function<void()> steer;
    float steerSeconds = 20;
    /// Plays badly; only for a game that does not end when it is left alone.
    std::function<void()> blunder;
};

/// Enters from the lobby's card, steers, pauses, loses, takes the second chance where there is one, retries without
/// steering, goes home and restarts. It fails the test unless steering at least doubled the score, each run was paid
/// once, and level, best score and both balances agree throughout. With ZIBBO_SHOTS naming a folder, it leaves pictures
/// there. It must pass on any ZIBBO_SEED, since every change to the game shifts the stream of chance.
void PlayWholeRound(const PlayedMinigame& game);

/// The finger that steers. Points are the screen's, y up.
namespace Thumb {

/// Presses, or slides there when it is down already.
void HoldAt(Vec2 point);
/// Holds a control. Going from one to another takes two frames.
void Hold(std::string_view target);
/// Presses now, and lifts on the next frame.
void Tap(Vec2 point);
void Lift();

}  // namespace Thumb

}  // namespace zibbo
