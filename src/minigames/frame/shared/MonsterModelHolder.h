#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace zibbo {

/// Base of the players that can swap the monster they were built with for one carried in from another scene. The
/// monster is child 0 of child 0 of the player's node.
class MonsterModelHolder : public Component {
public:
    /// The model takes the place, pose, scale and head marker of the one in use, which is destroyed.
    void AddModel(const Ref<Node>& modelMonster);
    virtual Ref<Node> GetModel() const { return node->Child(0)->Child(0); }
    /// Plays a state at normal speed.
    void SetPlay(const std::string& name);
    /// Back to the rest pose, and into `idleState`.
    void ResetPlay();

    Ref<Animator> anim;
    Ref<Node> headFocus;
    std::string monsterHeadName;

protected:
    virtual Ref<Node> GetPlaceholder() const { return GetModel(); }
    /// Where a player takes what else it needs from the new model, such as the effects on its child "Particles".
    virtual void OnModelAdded(const Ref<Node>& /*model*/) {}

    std::string idleState = "Idle";
    FIELDS(anim, headFocus, monsterHeadName, idleState)
};

}  // namespace zibbo
