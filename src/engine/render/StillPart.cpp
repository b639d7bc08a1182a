#include "engine/render/StillPart.h"

namespace engine {
namespace {

/// In pictures' worth of pixels: a part is kept when it covers this much, since copying it costs about one picture.
constexpr float WORTH_KEEPING = 1.5f;

}  // namespace

void StillPart::Follow(const PictureChange::Lead& unchanged) {
    if (unchanged.batches < kept.batches) kept = {};
    steady = unchanged.batches < last.batches ? unchanged : last;
    last = unchanged;
}

int StillPart::Keep(std::span<const DrawList::Batch> batches, glm::ivec2 size, const Submit& submit) {
    if (size != textureSize) {
        texture.reset();
        kept = {};
    }
    const auto picture = static_cast<float>(size.x * size.y);
    // A larger part replaces the kept one only when it spares a picture more, so that it is not redrawn every frame.
    const float worth = kept.batches == 0 ? WORTH_KEEPING * picture : kept.cover + picture;
    if (steady.batches <= kept.batches || steady.cover < worth) return kept.batches;

    if (!texture) {
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!texture) return kept.batches = 0;
        textureSize = size;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    }
    kept = {};
    if (SDL_SetRenderTarget(renderer, texture.get()) != 0) return 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    bool whole = true;
    for (const DrawList::Batch& batch : batches.first(steady.batches)) {
        whole = submit(batch) && whole;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    if (whole) kept = steady;
    return kept.batches;
}

void StillPart::Show(std::span<const PixelRect> parts) {
    // One draw for them all: the software renderer pays for each draw much as for thousands of pixels.
    corners.clear();
    order.clear();
    const Vec2 size(textureSize);
    for (const PixelRect& part : parts) {
        const int first = static_cast<int>(corners.size());
        for (const glm::ivec2& corner : {glm::ivec2(part.left, part.top), glm::ivec2(part.right, part.top),
                                         glm::ivec2(part.right, part.bottom), glm::ivec2(part.left, part.bottom)}) {
            const Vec2 at(corner);
            corners.push_back({{at.x, at.y}, {255, 255, 255, SDL_ALPHA_OPAQUE}, {at.x / size.x, at.y / size.y}});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            order.push_back(first + corner);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderGeometry(renderer, texture.get(), corners.data(), static_cast<int>(corners.size()), order.data(),
                       static_cast<int>(order.size()));
}

}  // namespace engine
