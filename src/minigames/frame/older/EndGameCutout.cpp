/*
 * Plays the iris's animations as routines that a caller can await one after another. The image and
 * animator stay off until CloseToPoint turns them on, so that one comes before Close and Open.
 */
#include "minigames/frame/older/EndGameCutout.h"

namespace zibbo {

COMPONENT(EndGameCutout)

void EndGameCutout::OnEnable() {
    cam = Camera::Main();
    anim = node->Get<Animator>();
    image = node->Get<Image>();
    anim->SetEnabled(false);
    image->SetEnabled(false);
}

Routine EndGameCutout::CloseToPoint(Vec3 position) {
    CentreOn(position);
    anim->SetEnabled(true);
    image->SetEnabled(true);
    anim->PlayFrom("Out", 0);
    co_await CheckAnimationCompleted("Out");
}

// Plays one round of the loop where the iris already is, so the position is not used.
Routine EndGameCutout::Close(Vec3 /*position*/) {
    anim->Play("Loop");
    co_await CheckAnimationCompleted("Loop");
}

Routine EndGameCutout::Open(Vec3 position) {
    CentreOn(position);
    anim->Play("In");
    co_await CheckAnimationCompleted("In");
}

void EndGameCutout::CentreOn(Vec3 position) {
    // A monster that fell out of sight must not take the iris with it.
    node->SetPosition(glm::clamp(cam->WorldToScreen(Vec2(position)), Vec2(0), Screen::Size()));
}

// Waits until the animator is in the named state and has reached `time`, where 1 is one full play.
// The name is taken by value because the routine outlives the call.
Routine EndGameCutout::CheckAnimationCompleted(std::string animation, std::function<void()> OnComplete, float time) {
    while (!anim->IsPlaying(animation) || anim->NormalizedTime() < time) {
        co_await NextFrame();
    }
    if (OnComplete) {
        OnComplete();
    }
}

}  // namespace zibbo
