#pragma once

#include <unordered_map>
#include <vector>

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

    /// Uploads whatever is missing or has changed. Null when the driver refuses it.
    SDL_Texture* Get(const Texture& texture, int level);
    void Drop(const Texture& texture);
    /// While the copies take more than their budget, drops those that have gone unused the longest.
    void EndFrame();

private:
    struct Entry {
        std::vector<SDL_Texture*> levels;
        int finest = 0;
        std::size_t bytes = 0;
        long lastFrame = 0;
    };

    void Create(const Texture& texture, Entry& entry, int finest);
    static void Upload(const Bitmap& pixels, PixelRect area, const Entry& entry);

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, Entry> entries;
    std::size_t bytes = 0;
    long frame = 0;
};

}  // namespace engine
