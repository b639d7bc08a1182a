#pragma once

#include "monster/records/DataMonster.h"

namespace zibbo {

class MonsterPartHandler;

/// One step of dressing a rig. The rig starts each phase on all of its steps, in order, and waits for all of them. A
/// phase that a step has no use for answers true at once; a step reports a failure by throwing.
class AMonsterTemplateSetUp : public Asset {
public:
    /// Binds the step to a rig. It must not wait.
    virtual Task<bool> Init(Ref<Component> rig);
    virtual Task<bool> SwapSprite(std::string category, std::string label);
    virtual Task<bool> SwapAllSprite(DataMonster monster);
    virtual Task<bool> AfterSwapSprite();
    virtual Task<bool> AfterSwapAllSprite();
    /// May come twice in a row, before any `Init`, or in the middle of a swap.
    virtual void Release() {}

    /// A step keeps state, so every rig works with copies of its own.
    virtual Shared<AMonsterTemplateSetUp> Clone() const = 0;

protected:
    /// The rig's parts, in tree order. Those that are switched off count only when asked for.
    std::vector<Ref<MonsterPartHandler>> Parts(bool includeInactive = false) const;
    /// Throws when the rig has no such node.
    Ref<Node> RigChild(const std::string& path) const;

    /// The rig may be destroyed during any wait.
    Ref<Component> behaviourMonster;
};

/// What a step derives from, naming itself.
template <class Step, class Base = AMonsterTemplateSetUp>
class SetUpStep : public Base {
public:
    Shared<AMonsterTemplateSetUp> Clone() const override {
        return std::make_shared<Step>(static_cast<const Step&>(*this));
    }
};

}  // namespace zibbo
