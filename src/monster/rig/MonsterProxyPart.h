#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

/// Lets a part's renderer and animator be on another node than the part itself.
class MonsterProxyPart : public Component {
public:
    /// Those of the shown proxies on and under a node that have one.
    static std::vector<Ref<Animator>> AnimatorsUnder(const Node& root);

    Ref<SpriteRenderer> getSpriteRenderer() const { return spriteRenderer; }
    Ref<Animator> getAnimator() const { return animator; }
    void Play(const std::string& name) const;

private:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;
    FIELDS(spriteRenderer, animator)
};

}  // namespace zibbo
