/*
 * Ties a sprite renderer to a Painting and turns strokes in world space into strokes in its
 * pixels. A painting is made at once by Init, or arrives through `coming` after InitAside.
 * ShowAll, hooked to the layout phase, takes in those that have arrived and then brings every
 * changed one up to date. The renderer is given the texture once, since later changes go into that
 * same texture.
 */
#include "engine/paint/PaintSurface.h"

#include <future>
#include <span>

#include "engine/async/Aside.h"
#include "engine/paint/PaintController.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

COMPONENT(PaintSurface)

const FrameHook PaintSurface::SHOW_HOOK(FramePhase::Layout, &PaintSurface::ShowAll);

std::vector<Ref<PaintSurface>>& PaintSurface::All() {
    static std::vector<Ref<PaintSurface>> surfaces;
    // Each call drops destroyed and released surfaces, so walk a copy if the loop may lead to
    // another call.
    std::erase_if(surfaces, [](const Ref<PaintSurface>& surface) { return !surface || !surface->IsInitialised(); });
    return surfaces;
}

void PaintSurface::ShowAll() {
    std::vector<Painting*> changed;
    for (const Ref<PaintSurface>& surface : std::vector(All())) {
        if (surface->coming.IsHere()) {
            surface->Guarded([&] { surface->Arrive(); });
        }
        if (surface && surface->painting && !surface->painting->IsUpToDate()) changed.push_back(&*surface->painting);
    }
    if (changed.empty()) return;
    // Each painting is its own, and a monster brings several that changed at once, as when a saved one is opened. The
    // last is shown here: a stroke changes one painting a frame, and a thread for it would cost more than it saves.
    std::vector<std::future<void>> showing;
    for (Painting* painting : std::span(changed).first(changed.size() - 1)) {
        showing.push_back(std::async(std::launch::async, [painting] { painting->Result(); }));
    }
    changed.back()->Result();
    // Waits for each thread and rethrows here what its painting threw.
    for (std::future<void>& shown : showing) {
        shown.get();
    }
}

void PaintSurface::Start() {
    // Has to come first: it takes the old picture off the old renderer, which the next line
    // replaces.
    Release();
    renderer = Target()->Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) throw std::runtime_error(Target()->Path() + " has no sprite to paint");
    drawing = renderer->sprite;
}

void PaintSurface::Init() {
    Start();
    // Asked for after the release and before the new painting exists. The surface counts as
    // uninitialised at this point, so an earlier entry of it is dropped and it is never listed
    // twice.
    std::vector<Ref<PaintSurface>>& others = All();
    painting.emplace(drawing->GetTexture()->CopyPixels());
    others.emplace_back(this);
    renderer->SetPicture(painting->Result());
}

void PaintSurface::InitAside(std::function<void(Painting&)> prepare) {
    Start();
    std::vector<Ref<PaintSurface>>& others = All();
    // The work captures the texture and `prepare` but not the surface, which may be released in
    // the meantime.
    coming = Aside([texture = drawing->GetTexture(), prepare = std::move(prepare)] {
        Painting made(texture->CopyPixels());
        if (prepare) prepare(made);
        // Takes in what `prepare` changed while still on the other thread.
        made.Result();
        return made;
    });
    others.emplace_back(this);
}

void PaintSurface::Arrive() {
    painting.emplace(coming.Take());
    if (renderer) renderer->SetPicture(painting->Result());
}

void PaintSurface::Release() {
    coming = {};
    // A picture that something else has put on the renderer since is left alone.
    if (painting && renderer && renderer->Picture() == painting->Result()) renderer->SetPicture(nullptr);
    painting.reset();
    drawing = nullptr;
    painted = false;
}

Painting& PaintSurface::GetPainting() {
    if (coming.IsValid()) Arrive();
    if (!painting) throw std::runtime_error("The paint surface of " + node->Path() + " is not initialised");
    return *painting;
}

// A renderer that has been given another sprite no longer matches the painting's pixels, so it
// takes no strokes.
bool PaintSurface::TakesInput() const {
    return IsActiveAndEnabled() && painting && renderer && renderer->IsActiveAndEnabled() &&
           renderer->sprite == drawing;
}

std::optional<Affine> PaintSurface::WorldToPixels() const {
    if (!painting || !renderer) return std::nullopt;
    const Rect area = drawing->Bounds();
    const Texture& texture = *drawing->GetTexture();
    // Built from pixels to world and then inverted. For a sprite of 2 by 1 units and 200 by 100
    // pixels, pixel (100, 50) scales to (1, -0.5), which from the top left corner is the middle.
    // The height is negative because pixel rows count downwards.
    const Affine toWorld = renderer->Matrix() * Affine::Translation({area.x, area.Max().y}) *
                           Affine::Scaling(area.Size() / Vec2(texture.Width(), -texture.Height()));
    if (!std::isnormal(toWorld.Determinant())) return std::nullopt;
    return toWorld.Inverse();
}

bool PaintSurface::Covers(Vec2 worldPoint) const {
    const std::optional<Affine> toPixels = WorldToPixels();
    return toPixels && painting->Covers(toPixels->Apply(worldPoint));
}

bool PaintSurface::Apply(const PaintController& controller, std::span<const Vec2> path) {
    const std::optional<Affine> toPixels = WorldToPixels();
    if (!toPixels || path.empty()) return false;
    if (controller.statesSettings) painting->SetUndoLimit(controller.statesSettings->maxActionsCount);
    const Pixel color = Pixel::From(controller.brushColor);
    // The controller sends the bucket a path in the first frame of a press alone, so holding the
    // finger does not fill again.
    if (controller.tool == PaintTool::Bucket)
        return painting->Fill(toPixels->Apply(path.back()), color, bucketTolerance);

    // The root of the determinant is the number of pixels to a world unit: at 100 pixels a unit, a
    // brush of 0.3 has a radius of 15.
    const float radius = controller.brushSize / 2 * std::sqrt(std::abs(toPixels->Determinant()));
    bool met = false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = toPixels->Apply(path[i - 1]);
        const Vec2 to = toPixels->Apply(path[i]);
        met |= controller.tool == PaintTool::Erase ? painting->Erase(from, to, radius)
                                                   : painting->Brush(from, to, radius, color);
    }
    return met;
}

}  // namespace engine
