#pragma once

#include "engine/ui/Text.h"
#include "minigames/frame/shared/Pointer.h"

namespace zibbo {

/// The plainest game-over menu: it stops time, shows the score, and reloads the scene when asked to.
class EndingListener : public Component {
protected:
    void OnStart() override;
    void OnDisable() override;
    /// The next scene must not wake frozen.
    void OnDestroy() override { Time::SetScale(1); }

private:
    void GameOver();

    Ref<Pointer> p;
    Ref<Text> finalScore;
    Ref<Node> gameOverMenu;
    FIELDS(p, finalScore, gameOverMenu)
};

}  // namespace zibbo
