#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/async/Aside.h"
#include "engine/paint/Painting.h"

namespace engine {

class PaintController;
class Sprite;
class SpriteRenderer;

/// Makes a sprite renderer paintable, and has it show the painting. The scene's `PaintController` brings the strokes;
/// while disabled it takes none, but is still drawn and can be saved.
class PaintSurface : public Component {
public:
    /// The node whose sprite renderer is painted; its own unless another is set.
    Ref<Node> Target() const { return target ? target : node; }
    void SetTarget(Ref<Node> newTarget) { target = newTarget; }

    /// Starts a fresh painting of the target's present sprite. Throws when it has none.
    void Init();
    /// The same, the painting made on another thread and `prepare` run on it there, since decoding the sprite is most
    /// of the work. Until it has come, the renderer shows its own sprite and the surface takes no paint; the first
    /// frame that finds it made shows it, and `GetPainting` waits for it.
    void InitAside(std::function<void(Painting&)> prepare = {});
    /// Drops the painting and its history; the renderer shows its own sprite again. Destroying the surface does too.
    void Release();
    bool IsInitialised() const { return painting || coming.IsValid(); }
    /// Whether the painting is here, not on its way.
    bool IsReady() const { return painting.has_value(); }
    /// The layers, the history and the result. Throws before `Init`.
    Painting& GetPainting();

    /// Whether the stroke under way has reached this surface.
    bool IsPainted() const { return painted; }
    /// Whether the sprite has ink or paper at a point of the world.
    bool Covers(Vec2 worldPoint) const;

    /// Raised on every held frame, from the one in which a stroke first reaches the surface.
    Signal<> onPress;
    /// Raised on each of those frames in which paint was laid on it.
    Signal<> onDraw;
    /// Raised once when that stroke ends, even if the surface was disabled meanwhile. Each such stroke is exactly one
    /// step of the painting's history.
    Signal<> onRelease;

    float bucketTolerance = 1;

protected:
    void OnDestroy() override { Release(); }

private:
    friend class PaintController;

    /// The initialised surfaces, oldest first.
    static std::vector<Ref<PaintSurface>>& All();
    static void ShowAll();

    /// Checks the target and takes its sprite, for a painting of it.
    void Start();
    /// Takes the painting that has come, and shows it.
    void Arrive();
    bool TakesInput() const;
    /// From the world to the painting's pixels; nothing when it is squashed flat.
    std::optional<Affine> WorldToPixels() const;
    /// Uses the controller's tool along a path through the world.
    bool Apply(const PaintController& controller, std::span<const Vec2> path);

    static const FrameHook SHOW_HOOK;

    Ref<Node> target;
    FIELDS(target, bucketTolerance)

    Ref<SpriteRenderer> renderer;
    Shared<Sprite> drawing;
    std::optional<Painting> painting;
    Coming<Painting> coming;
    bool painted = false;
};

}  // namespace engine
