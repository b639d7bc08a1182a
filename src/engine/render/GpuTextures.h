#pragma once

#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The window's premultiplied copies of the textures it has lately drawn, each in the sizes that were needed.
class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer);
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Uploads whatever the batches need that is missing or has changed. Files are decoded several at a time.
    /// `magnified` says that a unit of the screen covers more than a pixel. Says whether any pixels were uploaded.
    bool Prepare(std::span<const DrawList::Batch> batches, bool magnified);
    /// A prepared texture, set to be drawn with a tint that is opaque or not. Null when the driver refused it.
    SDL_Texture* Get(const Texture& texture, int level, bool opaqueTint);
    void Drop(const Texture& texture);
    /// What the copies take.
    std::size_t Bytes() const { return bytes; }

private:
    struct Entry {
        std::vector<SDL_Texture*> levels;
        int finest = std::numeric_limits<int>::max();
        int coarsest = 0;
        bool opaque = true;
        std::size_t bytes = 0;
        long lastFrame = 0;
    };

    /// While the copies take more than their budget, drops those that have gone unused the longest, smallest first.
    void KeepToBudget();
    void Create(const Texture& texture, Entry& entry);
    /// Fills that part of `firstLevel`, and of each coarser one that was made.
    static void Upload(const Bitmap& pixels, PixelRect area, Entry& entry, int firstLevel = 0);

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, Entry> entries;
    std::size_t bytes = 0;
    std::size_t budget = 0;
    long frame = 0;
};

}  // namespace engine
