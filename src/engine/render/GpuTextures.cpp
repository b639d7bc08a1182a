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
/// What a frame puts into the copies of hidden pictures, made and filled, at most: a few milliseconds.
constexpr std::size_t READY_BYTES_A_FRAME = 3 << 20;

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
    while (!readying.empty()) {
        Drop(*readying.front().texture);
    }
    while (!entries.empty()) {
        Drop(*entries.begin()->first);
    }
}

bool GpuTextures::Want(Entry& entry, const Texture& texture, int level) {
    // Only the sizes that are drawn while a copy is made are made, and whatever is drawn a little smaller later comes
    // from the smallest of them. Something that shrinks further gets every smaller size at once.
    const bool finer = level < entry.finest;
    if (!finer && level <= entry.coarsest + 1) return false;
    if (finer) {
        const bool fromNothing = level == texture.LevelCount() - 1;
        entry.finest = fromNothing ? std::min(level, COARSEST_FIRST_LEVEL) : level;
    } else {
        entry.coarsest = texture.LevelCount() - 1;
    }
    return true;
}

GpuTextures::Decoding GpuTextures::Decode(const Texture& texture, int level) {
    return std::async(std::launch::async, DecoderOf(texture, level));
}

GpuTextures::Decoder GpuTextures::DecoderOf(const Texture& texture, int level) {
    if (texture.drawer) {
        // The drawer as it is now shows every change so far.
        texture.changes.clear();
        return [draw = texture.drawer, area = PixelRect{0, 0, texture.Width(), texture.Height()}] {
            Bitmap whole = draw(area);
            const bool opaque = Premultiply(whole);
            return std::optional<Decoded>(Decoded{{0, std::move(whole)}, opaque});
        };
    }
    // Premultiplying there too leaves the frame only the copying.
    return [&texture, level]() -> std::optional<Decoded> {
        std::optional<Texture::Level> decoded = texture.pixels ? std::nullopt : texture.DecodeLevel(level);
        if (!decoded) return std::nullopt;
        const bool opaque = Premultiply(decoded->pixels);
        return Decoded{std::move(*decoded), opaque};
    };
}

bool GpuTextures::Prepare(std::span<const DrawList::Batch> batches, std::span<const DrawList::Batch> hidden,
                          bool magnified) {
    ++frame;
    budget = magnified ? MAGNIFIED_BUDGET_BYTES : BUDGET_BYTES;
    std::vector<const Texture*> missing;
    bool uploaded = false;
    for (const DrawList::Batch& batch : batches) {
        const Texture* texture = batch.texture;
        if (!texture) continue;
        Finish(*texture);
        Entry& entry = entries[texture];
        entry.lastFrame = frame;
        if (Want(entry, *texture, batch.level)) {
            if (std::ranges::count(missing, texture) == 0) missing.push_back(texture);
        } else if (!texture->stale.IsEmpty()) {
            UploadChanges(*texture, entry);
            uploaded = true;
        }
        if (std::ranges::count(missing, texture) > 0) entry.coarsest = std::max(entry.coarsest, batch.level);
        texture->stale = {};
    }

    const auto upload = [&](const Texture* texture, Decoding& decoding) {
        Entry& entry = entries[texture];
        Create(*texture, entry);
        if (const std::optional<Decoded> decoded = decoding.get()) {
            Upload(*decoded, entry);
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
        largest = Decode(*missing.front(), entries[missing.front()].finest);
        rest = rest.subspan(1);
    }
    std::deque<Decoding> decoding;
    for (auto next = rest.begin(); const Texture* texture : rest) {
        for (; next != rest.end() && decoding.size() + (largest ? 1 : 0) < DECODES_AT_ONCE; ++next) {
            decoding.push_back(Decode(**next, entries[*next].finest));
        }
        upload(texture, decoding.front());
        decoding.pop_front();
    }
    if (largest) upload(missing.front(), *largest);
    Ready(hidden);
    KeepToBudget();
    return uploaded || !missing.empty();
}

bool GpuTextures::HiddenReady() const {
    return std::ranges::none_of(readying, [&](const Readying& each) { return each.lastFrame == frame; });
}

void GpuTextures::Ready(std::span<const DrawList::Batch> hidden) {
    for (const DrawList::Batch& batch : hidden) {
        const Texture* texture = batch.texture;
        if (!texture) continue;
        // Those it has copies of are kept for when the cover goes.
        if (const auto found = entries.find(texture); found != entries.end()) {
            found->second.lastFrame = frame;
            continue;
        }
        auto each = std::ranges::find(readying, texture, &Readying::texture);
        if (each == readying.end()) {
            texture->uploadedTo = this;
            each = readying.insert(readying.end(), {.texture = texture});
        }
        each->lastFrame = frame;
        // Its sizes are settled once its file is asked for, as they are for a picture that is drawn.
        if (!Begun(*each)) {
            Want(each->entry, *texture, batch.level);
            each->entry.coarsest = std::max(each->entry.coarsest, batch.level);
        }
    }
    // What is no longer hidden, and was not begun, is left for whenever it is drawn.
    std::erase_if(readying, [&](const Readying& each) {
        const bool left = each.lastFrame != frame && !Begun(each);
        if (left) each.texture->uploadedTo = nullptr;
        return left;
    });
    // The largest are asked for first, as they take the longest to decode.
    std::ranges::sort(readying, std::ranges::greater{}, [](const Readying& each) {
        const int level = std::min(each.entry.finest, each.texture->LevelCount() - 1);
        return static_cast<long long>(Texture::SideAt(each.texture->Width(), level)) *
               Texture::SideAt(each.texture->Height(), level);
    });
    std::size_t allowance = READY_BYTES_A_FRAME;
    auto begun = static_cast<std::size_t>(std::ranges::count_if(readying, &GpuTextures::Begun));
    for (auto each = readying.begin(); each != readying.end();) {
        if (!Begun(*each)) {
            if (begun >= DECODES_AT_ONCE) {
                ++each;
                continue;
            }
            ++begun;
        }
        if (Advance(*each, allowance, false)) {
            each = readying.erase(each);
            --begun;
        } else {
            ++each;
        }
    }
}

bool GpuTextures::Advance(Readying& each, std::size_t& allowance, bool wait) {
    const Texture& texture = *each.texture;
    if (!each.arrived) {
        // The drawing of one frame readies what the game shows under its loading screen, which goes once that is
        // done: where frames take no time, a file that is read aside arrives on the next frame however quick it was,
        // so that the screen goes on the same frame in every run.
        if (!each.decoding.IsValid() && !texture.pixels) each.decoding = Aside(DecoderOf(texture, each.entry.finest));
        if (each.decoding.IsValid()) {
            if (!wait && !each.decoding.IsHere()) return false;
            each.decoded = each.decoding.Take();
        }
        each.arrived = true;
    }
    if (allowance == 0) return false;
    const Bitmap& pixels = each.decoded ? each.decoded->level.pixels : texture.Pixels();
    const int firstLevel = each.decoded ? each.decoded->level.number : 0;
    const bool premultiplied = each.decoded.has_value();
    if (!each.nextTop) {
        const std::size_t before = each.entry.bytes;
        Create(texture, each.entry);
        allowance -= std::min(allowance, each.entry.bytes - before);
        each.nextTop = Aligned(pixels, pixels.Area(), each.entry, firstLevel).top;
        // Its pixels are filled in from now on as they are; what changes later is filled in again when it is drawn.
        texture.stale = {};
        if (premultiplied) each.entry.opaque &= each.decoded->opaque;
    }
    const PixelRect area = Aligned(pixels, pixels.Area(), each.entry, firstLevel);
    while (*each.nextTop < area.bottom && allowance > 0) {
        const int top = *each.nextTop;
        each.nextTop = UploadStrip(pixels, area, top, each.entry, firstLevel, premultiplied);
        allowance -= std::min(allowance, sizeof(Pixel) * area.Width() * (*each.nextTop - top));
    }
    if (*each.nextTop < area.bottom) return false;
    each.entry.lastFrame = each.lastFrame;
    entries[&texture] = std::move(each.entry);
    return true;
}

void GpuTextures::Finish(const Texture& texture) {
    const auto each = std::ranges::find(readying, &texture, &Readying::texture);
    if (each == readying.end()) return;
    std::size_t allowance = std::numeric_limits<std::size_t>::max();
    Advance(*each, allowance, true);
    readying.erase(each);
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

void GpuTextures::Upload(const Bitmap& pixels, PixelRect area, Entry& entry, int firstLevel, glm::ivec2 origin) {
    area = Aligned(pixels, area, entry, firstLevel);
    for (int top = area.top; top < area.bottom;) {
        top = UploadStrip(pixels, area, top, entry, firstLevel, false, origin);
    }
}

void GpuTextures::UploadChanges(const Texture& texture, Entry& entry) {
    if (!texture.drawer) {
        Upload(texture.Pixels(), texture.stale, entry);
        return;
    }
    if (texture.changes.empty()) {
        Upload(texture.CopyPixels(), texture.stale, entry);
        return;
    }
    // Each change lies on whole tiles of the painting, which are whole pixels of every level.
    for (const Texture::Change& change : texture.changes) {
        Upload(change.pixels, change.pixels.Area(), entry, 0, {change.area.left, change.area.top});
    }
    texture.changes.clear();
}

void GpuTextures::Upload(const Decoded& decoded, Entry& entry) {
    const Bitmap& pixels = decoded.level.pixels;
    entry.opaque &= decoded.opaque;
    const PixelRect area = Aligned(pixels, pixels.Area(), entry, decoded.level.number);
    for (int top = area.top; top < area.bottom;) {
        top = UploadStrip(pixels, area, top, entry, decoded.level.number, true);
    }
}

PixelRect GpuTextures::Aligned(const Bitmap& pixels, PixelRect area, const Entry& entry, int firstLevel) {
    const int grain = 1 << (entry.coarsest - firstLevel);
    const auto down = [&](int edge) { return edge / grain * grain; };
    area = {down(area.left), down(area.top), down(area.right + grain - 1), down(area.bottom + grain - 1)};
    return area.Intersection(pixels.Area());
}

int GpuTextures::UploadStrip(const Bitmap& pixels, PixelRect area, int top, Entry& entry, int firstLevel,
                             bool premultiplied, glm::ivec2 origin) {
    // Working in strips of whole coarsest pixels keeps the temporary copies small and every halving exact.
    constexpr int STRIP_ROWS = 64;
    const std::span levels = std::span(entry.levels).subspan(firstLevel, entry.coarsest - firstLevel + 1);
    const int bottom = std::min(top + STRIP_ROWS, area.bottom);
    const int rowBytes = pixels.Width() * static_cast<int>(sizeof(Pixel));
    if (premultiplied && levels.size() == 1) {
        // Nothing to halve, so the rows go as they lie.
        const SDL_Rect place{origin.x + area.left, origin.y + top, area.Width(), bottom - top};
        if (levels[0]) SDL_UpdateTexture(levels[0], &place, &pixels.At(area.left, top), rowBytes);
        return bottom;
    }
    Bitmap strip = pixels.Cropped({area.left, top, area.right, bottom});
    if (!premultiplied) entry.opaque &= Premultiply(strip);
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        if (level > 0) strip = Halved(strip);
        if (!levels[level]) continue;
        const SDL_Rect place{(origin.x + area.left) >> level, (origin.y + top) >> level, strip.Width(), strip.Height()};
        SDL_UpdateTexture(levels[level], &place, strip.Pixels().data(),
                          strip.Width() * static_cast<int>(sizeof(Pixel)));
    }
    return bottom;
}

void GpuTextures::Drop(const Texture& texture) {
    const auto destroy = [&](const Entry& entry) {
        for (SDL_Texture* level : entry.levels) {
            if (level) SDL_DestroyTexture(level);
        }
        bytes -= entry.bytes;
    };
    if (const auto each = std::ranges::find(readying, &texture, &Readying::texture); each != readying.end()) {
        // Its file is being read on another thread.
        if (each->decoding.IsValid()) each->decoding.Wait();
        destroy(each->entry);
        readying.erase(each);
    }
    if (const auto found = entries.find(&texture); found != entries.end()) {
        destroy(found->second);
        entries.erase(found);
    }
    texture.uploadedTo = nullptr;
    texture.changes.clear();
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
