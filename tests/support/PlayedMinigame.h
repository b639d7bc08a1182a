#pragma once

#include "core/Game.h"

namespace zibbo {

/// What shows that a run went well.
enum class Measure {
    SavedScore,     ///< the points that the save stored
    PointsCounted,  ///< the points that the game counted during the run, for a game that saves a score of 0
    SecondsInPlay,  ///< for a game that keeps no score at all
};

/// A minigame, and how a player goes about it. The functions are called once a frame during play.
struct PlayedMinigame {
    std::string scene;
    /// Plays well, by what is on screen.
    std::function<void()> steer;
    float steerSeconds = 20;
    /// Plays badly; only for a game that does not end when it is left alone.
    std::function<void()> blunder;
    /// The older frame offers no second chance and shows no break before a run.
    bool isOlder = false;
    /// No card leads to it: it is opened by name as the game starts, as a developer does. Home leaves it for good.
    bool isOpenedByName = false;
    /// A game judged by anything but its saved score saves 0, and so earns nothing.
    Measure measure = Measure::SavedScore;
};

/// The ways a child goes from one run to the next.
enum class Between {
    QuickTaps,          ///< every control is tapped in the first frame that it takes a tap
    PatientTaps,        ///< and here half a second later
    SecondChanceTaken,  ///< the first run goes on after a watched advert
    BreakBeforeRetry,   ///< the Retry brings a cartoon break, watched to its end
    BreakClosedEarly,   ///< closed at once, with nothing earned
    BreakFailing,       ///< the adverts are down
    PauseMidRun,
    FocusLostMidRun,
    HomeAndBack,  ///< the next run comes from the lobby's card; not for a game that has none
    Restart,      ///< and in a new start of the game
};
std::string_view NameOf(Between path);
/// Whether the path can be walked in the game's frame.
bool Fits(Between path, const PlayedMinigame& game);

/// Enters from the lobby's card (or by name) and plays a careless run, goes on to the next run by the path, steers it,
/// loses and goes home. It fails the test unless the steered run at least doubled the careless run's measure and
/// lasted, the player stayed in sight of the camera while a run was on, each run was paid once, the loading screen went
/// within 2 s of every scene change, and level, best score and both balances agree throughout, also after a restart.
/// With ZIBBO_SHOTS naming a folder, it leaves pictures there. It must pass on any ZIBBO_SEED, since every change to
/// the game shifts the stream of chance.
void PlayWholeRound(const PlayedMinigame& game, Between path);

/// Makes a fresh player for each round, since a bot remembers what it saw.
using MinigamePlayer = std::function<PlayedMinigame()>;
/// Puts a game into the table of rounds: `const bool listed = ListMinigame([] { ... });` at file scope.
bool ListMinigame(MinigamePlayer player);
const std::vector<MinigamePlayer>& ListedMinigames();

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
