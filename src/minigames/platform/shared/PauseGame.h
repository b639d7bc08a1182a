#pragma once

#include "minigames/frame/shared/GameDifficulty.h"

namespace zibbo {

/// Makes the button on its node stop and start time.
class PauseGame : public Component {
public:
    void TaskOnClick() { Pause(); }
    void Pause();

private:
    void OnStart() override;

    Ref<GameDifficulty> gD;
    FIELDS(gD)
};

}  // namespace zibbo
