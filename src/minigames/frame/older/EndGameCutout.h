#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// An iris that closes onto a point of the world, and opens from one. Each routine ends when its animation has played.
class EndGameCutout : public Component {
public:
    Routine CloseToPoint(Vec3 position);
    /// Stays shut.
    Routine Close(Vec3 position);
    Routine Open(Vec3 position);

protected:
    void OnEnable() override;

private:
    void CentreOn(Vec3 position);
    Routine CheckAnimationCompleted(std::string animation, std::function<void()> OnComplete = {}, float time = 1);

    Ref<Camera> cam;
    Ref<Animator> anim;
    Ref<Image> image;
};

}  // namespace zibbo
