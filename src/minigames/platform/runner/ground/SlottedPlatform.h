#pragma once

#include "core/Game.h"

namespace zibbo {

/// Base of the stretches of ground that end at their child "EndPlatform" or, after a gap, at "EndGap". Their slots are
/// the children of "PowerUps", "Obstacles" and "ObstacleOrPowerUp".
class SlottedPlatform : public Component {
public:
    /// Either end, by chance.
    Ref<Node> NextPosition() const { return Random::Chance(0.5F) ? endPlatform : endGap; }
    bool IsPassMiddle(const Node& entity) const { return entity.Position().x > node->Position().x + middle; }
    /// Moves there, and fills its slots afresh.
    void Use(const Node& tr);
    /// Empties its slots, and stays where it is.
    void DesUse();

protected:
    using Slots = std::vector<Ref<Node>>;

    void OnStart() override;
    virtual void Spawn(const Slots& /*powerUpSlots*/, const Slots& /*obstacleSlots*/) {}

private:
    Ref<Node> FindEnd(const std::string& name) const;
    Slots FindSlots(std::string_view group) const;
    void Fill();

    Ref<Node> endPlatform;
    Ref<Node> endGap;
    Slots powerUps;
    Slots obstacles;
    Slots obstacleOrPowerUp;
    float middle = 0;
};

}  // namespace zibbo
