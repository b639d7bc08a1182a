#pragma once

#include <functional>
#include <future>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/Aside.h"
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
    /// The pictures of `hidden`, which a picture over the whole window hides for now, are made ready a few at a time
    /// and a little a frame, without waiting for their files: none is drawn from before its copy is whole.
    bool Prepare(std::span<const DrawList::Batch> batches, std::span<const DrawList::Batch> hidden, bool magnified);
    /// Whether every picture that the last `Prepare` was told was hidden has its copy.
    bool HiddenReady() const;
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
    /// A level of a picture's file, premultiplied on the thread that decoded it.
    struct Decoded {
        Texture::Level level;
        bool opaque;
    };
    using Decoding = std::future<std::optional<Decoded>>;
    using Decoder = std::function<std::optional<Decoded>()>;
    /// A hidden picture on its way: its copy is filled a strip at a time and is drawn from only once it is whole.
    struct Readying {
        const Texture* texture;
        Entry entry;
        /// Set aside, as later frames look for it.
        Coming<std::optional<Decoded>> decoding;
        std::optional<Decoded> decoded;
        bool arrived = false;
        /// The first row of the next strip, once its levels are made.
        std::optional<int> nextTop;
        long lastFrame = 0;
    };

    static bool Begun(const Readying& readying) { return readying.decoding.IsValid() || readying.arrived; }
    /// Notes that `level` is drawn. Says whether the entry lacks that level, or one next to it, and must be made.
    static bool Want(Entry& entry, const Texture& texture, int level);
    static Decoding Decode(const Texture& texture, int level);
    /// The work of decoding that level, to be done on another thread.
    static Decoder DecoderOf(const Texture& texture, int level);
    /// Goes on with the hidden pictures until this frame's share of work is spent.
    void Ready(std::span<const DrawList::Batch> hidden);
    /// Moves one on by up to `allowance` bytes of pixels, waiting for its file only when told to. Says whether its
    /// copy is whole, and then it is drawn from.
    bool Advance(Readying& readying, std::size_t& allowance, bool wait);
    /// Makes the copy whole at once, for a picture that is to be drawn now.
    void Finish(const Texture& texture);
    /// While the copies take more than their budget, drops those that have gone unused the longest, smallest first.
    void KeepToBudget();
    void Create(const Texture& texture, Entry& entry);
    /// Fills that part of `firstLevel`, and of each coarser one that was made. The pixels lie at `origin` in the
    /// picture.
    static void Upload(const Bitmap& pixels, PixelRect area, Entry& entry, int firstLevel = 0, glm::ivec2 origin = {});
    /// Brings a copy up to date with what changed in its texture since.
    static void UploadChanges(const Texture& texture, Entry& entry);
    static void Upload(const Decoded& decoded, Entry& entry);
    /// `area` whole in coarsest pixels, for `UploadStrip`.
    static PixelRect Aligned(const Bitmap& pixels, PixelRect area, const Entry& entry, int firstLevel);
    /// Fills the rows of `area` from `top` on, a strip of them. Returns the row after it.
    static int UploadStrip(const Bitmap& pixels, PixelRect area, int top, Entry& entry, int firstLevel,
                           bool premultiplied = false, glm::ivec2 origin = {});

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, Entry> entries;
    std::vector<Readying> readying;
    std::size_t bytes = 0;
    std::size_t budget = 0;
    long frame = 0;
};

}  // namespace engine
