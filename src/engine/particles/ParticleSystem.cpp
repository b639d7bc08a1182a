/*
 * Emits, moves and draws particles stored in world space, so live ones stay behind when the node
 * moves unless `follow` carries them. `OnLateFrame` first ages and moves the living, then emits by
 * the clock, then removes the finished and raises the signals. Off a canvas `Draw` shows them; on
 * one it does nothing, and the `ParticleGraphic` that `Emit` makes sure of calls `DrawParticles`
 * instead.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleGraphic.h"
#include "engine/ui/Canvas.h"

namespace engine {

COMPONENT(ParticleSystem)
ACTION(ParticleSystem, Play)
ACTION(ParticleSystem, Stop)
ACTION(ParticleSystem, Restart)

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Start();
    }
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Start() {
    if (!std::exchange(emitting, true)) {
        clock = owed = 0;
    }
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : node->GetAllInChildren<ParticleSystem>()) {
        system->Start();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : node->GetAllInChildren<ParticleSystem>()) {
        system->emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : node->GetAllInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

void ParticleSystem::Restart() {
    // `Stop` has to come first: `Start` resets the clock only if the system was not emitting, and
    // without that, past bursts would not fire again.
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::IsOnCanvas() const {
    return static_cast<bool>(node->GetInParents<Canvas>());
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) {
        return;
    }
    const bool onCanvas = IsOnCanvas();
    if (onCanvas && !node->Get<ParticleGraphic>()) {
        node->Add<ParticleGraphic>();
    }
    const Affine frame = node->WorldMatrix() * Affine::Scaling(Vec2(onCanvas ? Sprite::UNITS_PER_WORLD_UNIT : 1));
    // One length for a frame that may scale unevenly: scales of 2 and 8 give 4. A mirrored frame
    // has a negative determinant, hence the absolute value.
    const float unit = std::sqrt(std::abs(frame.Determinant()));
    // `OnLateFrame` does not track the node while nothing plays, so the old position may be stale
    // and would make `follow` jump.
    if (particles.empty()) {
        lastPosition = frame.origin;
    }
    // Only the room left is filled: with 290 of 300 alive, a call for 50 adds 10.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Vec2 heading = Rotated({1, 0}, direction + spread * Random::Range(-0.5F, 0.5F));
        const Vec2 inBox = area * Vec2{Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F)};
        // The square root spreads births evenly over the fan's surface; a plain fraction would
        // crowd them near its tip.
        particles.push_back({.position = frame.Apply(inBox + heading * radius * std::sqrt(Random::Fraction())),
                             .velocity = frame.ApplyVector(heading * speed.Draw()),
                             .unit = unit,
                             .size = size.Draw() * unit,
                             .angle = rotation.Draw(),
                             .spin = spin.Draw(),
                             .lifetime = lifetime.Draw(),
                             .color = colors.empty() ? Color::White() : Random::Pick(colors),
                             .sprite = sprites.empty() ? nullptr : Random::Pick(sprites)});
    }
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) {
        return;
    }
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    MoveParticles(seconds);
    if (emitting) {
        EmitFor(seconds);
    }
    // The finished are removed before any signal is raised, so handlers may emit new particles
    // without disturbing this pass.
    const auto finished = std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
    for (std::size_t i = 0; i < finished; ++i) {
        onParticleFinished.Raise();
    }
    // Asked again because a handler may have destroyed the system or set it going anew.
    if (IsAlive() && !IsPlaying()) {
        if (destroyWhenDone) {
            Destroy(node);
        }
        onLastParticleFinished.Raise();
    }
}

void ParticleSystem::EmitFor(float seconds) {
    const float before = std::exchange(clock, clock + seconds);
    bool burstsToCome = false;
    for (const Burst& burst : bursts) {
        // The start counts and the end does not, so a burst at 0 fires in the first step and one
        // exactly at `clock` waits for the next, never firing twice.
        if (burst.time >= before && burst.time < clock) {
            Emit(burst.count);
        }
        burstsToCome |= burst.time >= clock;
    }
    // The remainder carries over, so slow rates still emit: at 50 a second, steps of 0.016 owe
    // 0.8, then 1.6, which emits one and keeps 0.6.
    owed += rate * seconds;
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    if (!loop) {
        // A burst set later than `duration` keeps the system emitting until it has fired.
        emitting = burstsToCome || (rate > 0 && clock < duration);
    } else if (clock >= duration) {
        clock = 0;
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    const Vec2 position(node->Position());
    const Vec2 carried = follow ? position - lastPosition : Vec2(0);
    lastPosition = position;
    // Exponential decay makes drag independent of the frame rate: two steps of 0.01 slow a
    // particle as much as one of 0.02.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - Vec2(0, gravity * particle.unit * seconds);
        particle.position += particle.velocity * seconds + carried;
        particle.angle += particle.spin * seconds;
    }
}

Vec2 ParticleSystem::PlaceOf(const Particle& particle) const {
    if (!target) {
        return particle.position;
    }
    // With `attractAfter` 0.3, a particle at 0.65 of its life has a pull of 0.5, squared to 0.25,
    // so it sets off gently. Only the drawn place bends; the stored position flies on.
    const float pull = InverseLerp(attractAfter, 1, particle.age / particle.lifetime);
    return Lerp(particle.position, target->WorldMatrix().Apply(target->Rect().Local().Center()), pull * pull);
}

void ParticleSystem::Draw(DrawList& list) {
    if (!particles.empty() && !IsOnCanvas()) {
        DrawParticles(list, {}, Color::White());
    }
}

void ParticleSystem::DrawParticles(DrawList& list, const Affine& fromWorld, Color tint) const {
    list.SetBlend(blend);
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        Color color = tint * particle.color * colorOverLife.Evaluate(life);
        color.a *= Clamp01(alphaOverLife.Evaluate(life));
        const float width = particle.size * sizeOverLife.Evaluate(life);
        // Counted back from its own lifetime, so that a burst does not tumble in step.
        const float facing = std::cos(2 * PI * tumble * (particle.lifetime - particle.age));
        list.SetTransform(fromWorld * Affine::Translation(PlaceOf(particle)) * Affine::Rotation(particle.angle) *
                          Affine::Scaling({width, width * facing}));
        if (const Shared<Sprite>& sprite = particle.sprite) {
            // Dividing by the sprite's width makes it 1 wide and keeps its proportions: 200 by 100
            // becomes 1 by 0.5.
            list.AddSprite(*sprite, Rect::FromCenter({0, 0}, sprite->Size() / sprite->Size().x), color);
        } else {
            list.AddQuad(nullptr, Rect::FromCenter({0, 0}, {1, 1}), color);
        }
    }
    list.SetBlend(Blend::Normal);
}

}  // namespace engine
