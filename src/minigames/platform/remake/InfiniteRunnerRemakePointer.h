#pragma once

#include "core/Game.h"
#include "engine/ui/Text.h"

namespace zibbo {

class InfiniteRunnerRemakePlayerController;

/// Keeps and shows the distance run, in whole metres.
class InfiniteRunnerRemakePointer : public Component {
public:
    int points() const { return currentScore; }
    /// Catches up with the player.
    void AddPoints();

private:
    void OnStart() override { Show(); }
    void Show() { scoreText->SetText(fmt::format("{}m", currentScore)); }

    Ref<InfiniteRunnerRemakePlayerController> player;
    int currentScore = 0;
    Ref<Text> scoreText;
    FIELDS(player, currentScore, scoreText)
};

}  // namespace zibbo
