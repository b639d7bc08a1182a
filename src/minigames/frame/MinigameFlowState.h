#pragma once

namespace zibbo {

/// Where a minigame run stands.
enum class MinigameFlowState {
    NONE,
    INIT_WITH_TEXT,  ///< The intro and its play button.
    START_COUNT_DOWN,
    START_PLAING,  ///< The countdown is over; the game prepares its play.
    PLAING,
    PAUSE,
    BEFOR_END_GAME,             ///< The run is over and is being saved.
    END_GAME_WITH_OPPORTUNITY,  ///< The run is over and a second chance is on offer.
    AD,                         ///< The second chance's advert is showing.
    POPUP_AFTER_AD,
    REWARD_AFTER_AD,  ///< The rewards are being applied; a new countdown follows.
    END_GAME,         ///< Saved; the end panel is playing.
};

}  // namespace zibbo
