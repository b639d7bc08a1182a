#pragma once

#include "engine/ui/Text.h"
#include "minigames/frame/shared/Pointer.h"

namespace zibbo {

/// The plainest game-over menu: it stops time, shows the score, and reloads the scene when asked to.
class EndingListener : public Component {
protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void GameOver();
    static void ResumeTime() { Time::SetScale(1); }

    Ref<Pointer> p;
    Ref<Text> finalScore;
    Ref<Node> gameOverMenu;
    FIELDS(p, finalScore, gameOverMenu)
};

}  // namespace zibbo
