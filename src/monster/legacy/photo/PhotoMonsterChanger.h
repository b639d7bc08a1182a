#pragma once

#include "engine/render/SpriteLibrary.h"
#include "monster/legacy/photo/PhotoUISignals.h"

namespace zibbo {

/// Dresses the monster in the photo as the one that is chosen.
class PhotoMonsterChanger : public Component {
public:
    void ChangeCurrentMonster(const std::vector<std::string>& partName);

protected:
    void OnStart() override { PhotoUISignals::swapMonster.Add(this, &PhotoMonsterChanger::ChangeCurrentMonster); }
    void OnDestroy() override { PhotoUISignals::swapMonster.RemoveAll(this); }

private:
    /// Head, body, left arm, right arm, left leg, right leg.
    std::vector<Ref<SpriteResolver>> spr;
    FIELDS(spr)
};

}  // namespace zibbo
