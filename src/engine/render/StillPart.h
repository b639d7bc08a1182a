#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureChange.h"

namespace engine {

/// The leading part of the draw list that stays as it was, such as a room behind a monster that breathes, drawn once
/// into a texture that each frame then copies in place of drawing it again. Drawn over the same opaque clear with the
/// same blending, the texture holds the very colours the window would, so the picture does not change by a pixel.
class StillPart {
public:
    /// Draws one batch into the renderer's target, and says whether its picture was there to draw.
    using Submit = std::function<bool(const DrawList::Batch&)>;

    explicit StillPart(SDL_Renderer* renderer) : renderer(renderer) {}

    /// After each comparison of a frame's list with the last one: lets go of what no longer leads the list.
    void Follow(const PictureChange::Lead& unchanged);
    /// Keeps more of the list when that has stayed as it was for two frames and spares enough drawing, and says how
    /// many of its leading batches `Show` draws. `size` is the picture's, in pixels.
    int Keep(std::span<const DrawList::Batch> batches, glm::ivec2 size, const Submit& submit);
    /// Copies what is kept over those parts of the viewport, all at once.
    void Show(std::span<const PixelRect> parts);

private:
    SDL_Renderer* renderer;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, &SDL_DestroyTexture};
    glm::ivec2 textureSize{0};
    PictureChange::Lead kept, steady, last;
    /// The last parts shown, kept for their room.
    std::vector<SDL_Vertex> corners;
    std::vector<int> order;
};

}  // namespace engine
