#include "engine/render/GpuTextures.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <future>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

/// Art is drawn from its half-size level until the screen is magnified, and then takes four times the room.
constexpr std::size_t BUDGET_BYTES = 24 << 20;
constexpr std::size_t MAGNIFIED_BUDGET_BYTES = 4 * BUDGET_BYTES;

/// Something that pops up from nothing is first drawn from the smallest level and passes through every level; making
/// all of them from here on spares a decode for each.
constexpr int COARSEST_FIRST_LEVEL = 1;
/// Each holds a whole picture in memory until it is uploaded.
constexpr std::size_t DECODES_AT_ONCE = 4;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Says whether every pixel was opaque.
bool Premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        opaque = false;
        const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    return opaque;
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(Texture::SideAt(source.Width(), 1), Texture::SideAt(source.Height(), 1));
    for (int y = 0; y < half.Height(); ++y) {
        const Pixel* upper = &source.At(0, 2 * y);
        const Pixel* lower = &source.At(0, std::min(2 * y + 1, source.Height() - 1));
        Pixel* row = &half.At(0, y);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, source.Width() - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>(
                    (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) /
                    4);
            };
            row[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

GpuTextures::GpuTextures(SDL_Renderer* renderer) : renderer(renderer) {
    // Without that blend every translucent picture would sit on a black box, as it does with SDL's software renderer.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        throw std::runtime_error(
            fmt::format("The renderer '{}' cannot blend premultiplied colours, so it cannot draw "
                        "this game; leave SDL_RENDER_DRIVER unset to draw with OpenGL",
                        info.name ? info.name : "?"));
    }
}

GpuTextures::~GpuTextures() {
    while (!entries.empty()) {
        Drop(*entries.begin()->first);
    }
}

bool GpuTextures::Prepare(std::span<const DrawList::Batch> batches, bool magnified) {
    ++frame;
    budget = magnified ? MAGNIFIED_BUDGET_BYTES : BUDGET_BYTES;
    std::vector<const Texture*> missing;
    bool uploaded = false;
    for (const DrawList::Batch& batch : batches) {
        const Texture* texture = batch.texture;
        if (!texture) continue;
        Entry& entry = entries[texture];
        entry.lastFrame = frame;
        // Only the sizes that are drawn while a copy is made are made, and whatever is drawn a little smaller later
        // comes from the smallest of them. Something that shrinks further gets every smaller size at once.
        const bool finer = batch.level < entry.finest;
        if (finer || batch.level > entry.coarsest + 1) {
            if (finer) {
                const bool fromNothing = batch.level == texture->LevelCount() - 1;
                entry.finest = fromNothing ? std::min(batch.level, COARSEST_FIRST_LEVEL) : batch.level;
            } else {
                entry.coarsest = texture->LevelCount() - 1;
            }
            if (std::ranges::count(missing, texture) == 0) missing.push_back(texture);
        } else if (!texture->stale.IsEmpty()) {
            Upload(texture->Pixels(), texture->stale, entry);
            uploaded = true;
        }
        if (std::ranges::count(missing, texture) > 0) entry.coarsest = std::max(entry.coarsest, batch.level);
        texture->stale = {};
    }

    using Decoding = std::future<std::optional<Texture::Level>>;
    const auto decode = [&](const Texture* texture) {
        return std::async(std::launch::async, [texture, level = entries[texture].finest] {
            return texture->pixels ? std::nullopt : texture->DecodeLevel(level);
        });
    };
    const auto upload = [&](const Texture* texture, Decoding& decoding) {
        Entry& entry = entries[texture];
        Create(*texture, entry);
        if (const std::optional<Texture::Level> decoded = decoding.get()) {
            Upload(decoded->pixels, decoded->pixels.Area(), entry, decoded->number);
        } else {
            Upload(texture->Pixels(), texture->Pixels().Area(), entry);
        }
    };
    // The largest is decoded aside while the others pass through the other places, and is uploaded last.
    std::span rest(missing);
    std::optional<Decoding> largest;
    if (missing.size() > 1) {
        std::ranges::swap(missing.front(), *std::ranges::max_element(missing, {}, [&](const Texture* texture) {
                              const int level = entries[texture].finest;
                              return static_cast<long long>(Texture::SideAt(texture->Width(), level)) *
                                     Texture::SideAt(texture->Height(), level);
                          }));
        largest = decode(missing.front());
        rest = rest.subspan(1);
    }
    std::deque<Decoding> decoding;
    for (auto next = rest.begin(); const Texture* texture : rest) {
        for (; next != rest.end() && decoding.size() + (largest ? 1 : 0) < DECODES_AT_ONCE; ++next) {
            decoding.push_back(decode(*next));
        }
        upload(texture, decoding.front());
        decoding.pop_front();
    }
    if (largest) upload(missing.front(), *largest);
    KeepToBudget();
    return uploaded || !missing.empty();
}

SDL_Texture* GpuTextures::Get(const Texture& texture, int level, bool opaqueTint) {
    const Entry& entry = entries.at(&texture);
    SDL_Texture* made = entry.levels[std::min(level, entry.coarsest)];
    // Without blending, a driver can skip whatever a backdrop hides.
    SDL_SetTextureBlendMode(made, entry.opaque && opaqueTint ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    return made;
}

void GpuTextures::Create(const Texture& texture, Entry& entry) {
    texture.uploadedTo = this;
    entry.levels.resize(texture.LevelCount());
    entry.coarsest = std::min(entry.coarsest, texture.LevelCount() - 1);
    for (int level = entry.finest; level <= entry.coarsest; ++level) {
        if (entry.levels[level]) continue;
        const int width = Texture::SideAt(texture.Width(), level);
        const int height = Texture::SideAt(texture.Height(), level);
        entry.bytes += sizeof(Pixel) * width * height;
        bytes += sizeof(Pixel) * width * height;
        KeepToBudget();  // First, so that the new copy can take the memory of the old ones.
        entry.levels[level] =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_SetTextureScaleMode(entry.levels[level], SDL_ScaleModeLinear);
    }
}

void GpuTextures::Upload(const Bitmap& pixels, PixelRect area, Entry& entry, int firstLevel) {
    // Working in strips of whole coarsest pixels keeps the temporary copies small and every halving exact.
    constexpr int STRIP_ROWS = 64;
    const std::span levels = std::span(entry.levels).subspan(firstLevel, entry.coarsest - firstLevel + 1);
    const int levelCount = static_cast<int>(levels.size());
    const int grain = 1 << (levelCount - 1);
    const auto down = [&](int edge) { return edge / grain * grain; };
    area = {down(area.left), down(area.top), down(area.right + grain - 1), down(area.bottom + grain - 1)};
    area = area.Intersection(pixels.Area());

    for (int top = area.top; top < area.bottom; top += STRIP_ROWS) {
        Bitmap strip = pixels.Cropped({area.left, top, area.right, std::min(top + STRIP_ROWS, area.bottom)});
        entry.opaque &= Premultiply(strip);
        for (int level = 0; level < levelCount; ++level) {
            if (level > 0) strip = Halved(strip);
            if (!levels[level]) continue;
            const SDL_Rect place{area.left >> level, top >> level, strip.Width(), strip.Height()};
            SDL_UpdateTexture(levels[level], &place, strip.Pixels().data(),
                              strip.Width() * static_cast<int>(sizeof(Pixel)));
        }
    }
}

void GpuTextures::Drop(const Texture& texture) {
    const auto found = entries.find(&texture);
    if (found == entries.end()) return;
    for (SDL_Texture* level : found->second.levels) {
        if (level) SDL_DestroyTexture(level);
    }
    bytes -= found->second.bytes;
    texture.uploadedTo = nullptr;
    entries.erase(found);
}

void GpuTextures::KeepToBudget() {
    while (bytes > budget) {
        // Of those last drawn together, such as a scene's under a picture that covers it, the smallest go first: the
        // largest would cost the most to make again, all at once, when they are drawn again.
        const auto oldest = std::ranges::min_element(
            entries, {}, [](const auto& e) { return std::pair(e.second.lastFrame, e.second.bytes); });
        if (oldest->second.lastFrame == frame) break;
        Drop(*oldest->first);
    }
}

}  // namespace engine
