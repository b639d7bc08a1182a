/*
 * Moves the player partly by shifting its node sideways and partly through its rigidbody, which
 * takes the bounces and the rocket thrust. Steer, UpdateCollider and BurnRocket act only when a
 * derived player calls them. A rocket lives in an optional that StartRocket fills and BurnRocket
 * empties when its time is up.
 */
#include "minigames/platform/jump/Jumper.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/input/Input.h"

namespace zibbo {

namespace {
constexpr float ROCKET_START_SPEED = 1.1F;
constexpr float ROCKET_OVERSHOOT = 0.1F;
}  // namespace

void Jumper::OnCreate() {
    rB = node->Get<Rigidbody>();
    bC = node->Get<BoxCollider>();
}

void Jumper::OnStart() {
    ShowJetPack(false);
    if (sensSlider) {
        speed = sensSlider->GetValue();
    }
    if (sensSlider && gyroscopeToggle) {
        sensSlider->onValueChanged.Add(this, &Jumper::SetSpeed);
        gyroscopeToggle->onValueChanged.Add(this, &Jumper::SetGyroscope);
    }
    anim->Play(idleState);
}

void Jumper::Stop(bool pause, bool isEndGame) {
    if (isEndGame) {
        PlaySoundDead();
    }
    canMoce = !pause;
    rB->simulated = !pause;
}

void Jumper::Jump(float jumpForce) {
    SignalsMonsterAudio::OnPlay(MonsterAudio::jump);
    // Clearing the fall first makes a bounce depend on its force alone, not on how fast the player
    // came down.
    rB->SetVelocityY(0);
    rB->AddForce({0, jumpForce});
}

void Jumper::PlaySoundDead() {
    SignalsMonsterAudio::OnPlay(MonsterAudio::death);
}

void Jumper::PlaySoundDamage() {
    SignalsMonsterAudio::OnPlay(MonsterAudio::damage);
}

float Jumper::KeyDirection() {
    if (Input::IsKeyDown("D")) {
        return 1;
    }
    return Input::IsKeyDown("A") ? -1 : 0;
}

float Jumper::TiltDirection() {
    return KeyDirection() != 0 ? KeyDirection() : Input::Tilt().x;
}

float Jumper::TouchDirection() {
    if (Input::TouchCount() == 0) {
        return 0;
    }
    // A touch exactly in the middle counts as left.
    return Input::Touches().front().position.x > Screen::Width() / 2 ? 1 : -1;
}

void Jumper::Steer(float direction) {
    if (direction != 0) {
        node->Move(Vec2(direction * speed * Time::Delta(), 0));
        playerModel->SetLocalEulerAngles({0, direction > 0 ? 0 : 180, 0});
    }
}

void Jumper::UpdateCollider() {
    if (!dontDisableCollider) {
        // The collider is on only while falling, so the player rises through platforms and lands
        // on them from above.
        bC->SetEnabled(rB->Velocity().y < 0);
    }
}

void Jumper::StartRocket(Rocket next) {
    rocket = std::move(next);
    ShowJetPack(true);
    rB->SetVelocityY(0);
    SignalsAudio::OnPlay(rocket->flyingSound);
}

void Jumper::BurnRocket() {
    if (!rocket) {
        return;
    }
    // The exchange lets this kick run on the first step only. With a maximum above the starting
    // speed, that step pushes with three times the force: two here and one below.
    if (!std::exchange(rocket->isLit, true)) {
        rB->SetVelocityY(ROCKET_START_SPEED);
        rB->AddForce({0, 2 * rocket->force});
    }
    if (rB->Velocity().y < rocket->maxVelocity) {
        rB->AddForce({0, rocket->force});
    } else {
        // Holds the speed just over the limit: a maximum of 10 gives 10.1, and thrust returns only
        // once something slows it below 10.
        rB->SetVelocityY(rocket->maxVelocity + ROCKET_OVERSHOOT);
    }

    rocket->secondsLeft -= Time::Delta();
    if (rocket->secondsLeft <= 0) {
        SignalsAudio::OnStop(rocket->flyingSound);
        ShowJetPack(false);
        anim->Play(rocket->stateAfter);
        // Cleared last, because the sound and the animation state above are read from it.
        rocket.reset();
    }
}

void Jumper::ShowJetPack(bool shown) {
    if (jetPack) {
        jetPack->node->SetActive(shown);
        jetPack->Play("active");
    }
}

}  // namespace zibbo
