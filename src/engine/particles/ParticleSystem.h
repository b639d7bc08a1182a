#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/particles/FloatRange.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Throws small pictures. Lengths are world units times the node's scale; below a canvas one is 100 interface units,
/// and the particles are drawn in the canvas's order. `Play`, `Stop` and `Clear` reach the systems below it too.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 0;
        FIELDS(time, count)
    };

    /// Starts emitting, unless it is emitting already.
    void Play();
    /// Stops emitting; live particles finish.
    void Stop();
    void Clear();
    void Restart();
    /// Throws this many now, whether it plays or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// Also while its last particles finish.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list) override;
    /// `fromWorld` takes the world to the space that the list expects.
    void DrawParticles(DrawList& list, const Affine& fromWorld, Color tint) const;

    /// With a target, this is a particle's arrival.
    Signal<> onParticleFinished;
    Signal<> onLastParticleFinished;

    bool playOnEnable = true;
    bool loop = false;
    bool destroyWhenDone = false;
    bool unscaledTime = false;
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    /// They are born in a box of this size, plus up to `radius` along their way.
    Vec2 area{0};
    float radius = 0;
    /// They leave within a fan of `spread` degrees around `direction`.
    float direction = 90;
    float spread = 360;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.3F, 0.3F};
    FloatRange rotation;
    FloatRange spin;
    /// Each particle draws one of each.
    std::vector<Shared<Sprite>> sprites;
    std::vector<Color> colors;

    /// Downward acceleration.
    float gravity = 0;
    float drag = 0;
    /// Turns a second about its own long axis, like falling paper.
    float tumble = 0;
    /// Whether live particles move along with the node.
    bool follow = false;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    Blend blend = Blend::Normal;

    /// From `attractAfter` of its life on, a particle is drawn to the target, and arrives as its life ends.
    Ref<Node> target;
    float attractAfter = 0.3F;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// The length of one unit where it was born.
        float unit;
        float size;
        float angle;
        float spin;
        float lifetime;
        Color color;
        Shared<Sprite> sprite;
        float age = 0;
    };

    void Start();
    void EmitFor(float seconds);
    void MoveParticles(float seconds);
    Vec2 PlaceOf(const Particle& particle) const;
    bool IsOnCanvas() const;

    FIELDS_WITH(Renderer, playOnEnable, loop, destroyWhenDone, unscaledTime, duration, rate, bursts, maxParticles, area,
                radius, direction, spread, lifetime, speed, size, rotation, spin, sprites, colors, gravity, drag,
                tumble, follow, sizeOverLife, alphaOverLife, colorOverLife, blend, target, attractAfter)

    std::vector<Particle> particles;
    bool emitting = false;
    float clock = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    Vec2 lastPosition{0};
};

}  // namespace engine
