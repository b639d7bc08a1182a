#pragma once

#include "core/Game.h"

namespace zibbo {

/// Where an end panel shows the monster. Dressing one takes the loading overlay, so the frame dresses it backstage as
/// the scene opens, tagged "EndMonster", and this fetches it.
class EndMonsterSpot : public Component {
protected:
    void OnStart() override;
};

}  // namespace zibbo
