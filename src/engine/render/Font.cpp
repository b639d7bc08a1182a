/*
 * Measures the letters of the baked font and draws them as textured quads from an atlas that fills
 * as letters are first needed. `Draw` picks a raster size, looks the letter up by size and
 * outline, and has `Rasterise` paint it into a page when it is new. Measures come from a second
 * handle that stays at one large size, so they do not depend on what was drawn. Cached glyphs
 * point into the pages, so `TrimCache` drops both together, and must not run while a draw list
 * still refers to a page.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

// SDL_ttf measures in whole pixels, so at this size rounding costs about a thousandth of an em.
constexpr int MEASURING_SIZE = 1000;
/// A page of the atlas is half as high as it is wide, since a screen's letters seldom fill more: the rest would take
/// memory twice over, in the picture and in the renderer's copy.
constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 512;
constexpr std::size_t MAX_PAGES = 4;
/// Clear pixels around a letter, so that filtering never reaches its neighbour.
constexpr int PADDING = 2;
// Must ascend, as `RasterSize` takes the first that is large enough. A few fixed sizes let text
// that grows or shrinks smoothly reuse its letters.
constexpr std::array RASTER_SIZES{16, 20, 26, 32, 40, 52, 64, 80, 104, 128, 180, 256};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle Open(int size) {
    const std::string file = (Paths::Baked() / "font.ttf").string();
    if (!TTF_WasInit()) TTF_Init();
    FontHandle font(TTF_OpenFont(file.c_str(), size), &TTF_CloseFont);
    if (!font) throw std::runtime_error("Cannot open the font " + file + ": " + TTF_GetError());
    // Hinting would snap outlines to the pixel grid of one size, while these letters are scaled
    // and placed between pixels.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Letters sit between pixels, so small ones are drawn from a finer picture, which keeps them sharp.
int RasterSize(float pixelsPerEm) {
    constexpr float OVERSAMPLING = 1.55f;
    constexpr float OVERSAMPLED_UP_TO = 104;
    // 20 pixels an em ask for 31 and get 32; 80 ask for 124, are held to 104 and get 104; 120 stay
    // at 120 and get 128. Beyond the largest size letters are magnified.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * OVERSAMPLING, OVERSAMPLED_UP_TO));
    const auto fitting = std::ranges::find_if(RASTER_SIZES, [&](int size) { return size >= wanted; });
    return fitting == RASTER_SIZES.end() ? RASTER_SIZES.back() : *fitting;
}

/// Adds a rendered letter's coverage to `ink`, with its top left corner at (inset, inset).
void AddCoverage(Bitmap& ink, const SDL_Surface& letter, int inset) {
    constexpr int ALPHA_SHIFT = 24;
    for (int y = 0; y < std::min(letter.h, ink.Height() - inset); ++y) {
        // Rows are `pitch` bytes apart, which may be more than the width needs, so the step is
        // taken in bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(letter.pixels) + y * letter.pitch);
        for (int x = 0; x < std::min(letter.w, ink.Width() - inset); ++x) {
            Pixel& pixel = ink.At(x + inset, y + inset);
            // The letter and its ring overlap, so the sum is capped at 255 instead of wrapping
            // round.
            pixel.a = static_cast<std::uint8_t>(std::min<Uint32>(255, pixel.a + (row[x] >> ALPHA_SHIFT)));
        }
    }
}

PixelRect InkedArea(const Bitmap& ink) {
    PixelRect area;
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            if (ink.At(x, y).a > 0) area = area.Union({x, y, x + 1, y + 1});
        }
    }
    return area;
}

}  // namespace

struct Font::Face {
    /// Where a letter is in the atlas, and the area it covers in ems. A blank has no page.
    struct Glyph {
        const Texture* page = nullptr;
        Rect uv{};
        Rect area{};
    };

    /// The width of the letters between two bars, which keep the outer letters' overhang out of the measure.
    int WidthBetweenBars(std::u32string_view letters) const {
        std::vector<Uint16> text{'|'};
        text.insert(text.end(), letters.begin(), letters.end());
        // The zero ends the string for SDL_ttf.
        text.insert(text.end(), {'|', 0});
        int width = 0;
        TTF_SizeUNICODE(measuring.get(), text.data(), &width, nullptr);
        return width;
    }

    SurfaceHandle Render(char32_t letter, int outline) const {
        // The outline is a setting of the shared handle, so it is set before every rendering, even
        // to 0.
        TTF_SetFontOutline(drawing.get(), outline);
        return {TTF_RenderGlyph32_Blended(drawing.get(), letter, {255, 255, 255, 255}), &SDL_FreeSurface};
    }

    Glyph Rasterise(char32_t letter, int size, int outline) {
        TTF_SetFontSize(drawing.get(), size);
        const SurfaceHandle plain = Render(letter, 0);
        // An empty glyph is returned here and for a letter without ink; the caller caches it, so
        // neither is tried again.
        if (!plain) return {};
        int minX = 0;
        int maxY = 0;
        TTF_GlyphMetrics32(drawing.get(), letter, &minX, nullptr, nullptr, &maxY, nullptr);
        const int margin = outline + PADDING;
        // Where the pen stands on the baseline within `ink`. A letter that reaches left of the pen
        // has its picture shifted right by that much, so the origin shifts with it.
        const Vec2 origin(std::max(0, -minX) + margin, std::max(TTF_FontAscent(drawing.get()), maxY) + margin);

        Bitmap ink(plain->w + 2 * margin, plain->h + 2 * margin, {255, 255, 255, 0});
        AddCoverage(ink, *plain, margin);
        if (outline > 0) {
            // The ring's picture is larger by the outline on each side, so an inset smaller by the
            // outline centres it on the letter.
            if (const SurfaceHandle ring = Render(letter, outline)) AddCoverage(ink, *ring, PADDING);
        }
        const PixelRect inked = InkedArea(ink);
        if (inked.IsEmpty()) return {};
        // One clear pixel is kept around the ink, so that filtering fades the edge instead of
        // cutting it.
        const PixelRect kept =
            PixelRect{inked.left - 1, inked.top - 1, inked.right + 1, inked.bottom + 1}.Intersection(ink.Area());

        const PixelRect place = Reserve(kept.Width(), kept.Height());
        // `Reserve` may have added a page, so the last one is fetched only after it.
        Texture& page = pages.back();
        page.Edit(place).Paste(ink.Cropped(kept), place.left, place.top);
        const float em = static_cast<float>(size);
        const auto width = static_cast<float>(page.Width());
        const auto height = static_cast<float>(page.Height());
        // Both rectangles count y upwards, hence the subtractions. At size 64, with the baseline
        // at row 62 and the ink ending at row 78, the area starts at -0.25 em.
        return {&page,
                {place.left / width, 1 - place.bottom / height, place.Width() / width, place.Height() / height},
                {(kept.left - origin.x) / em, (origin.y - kept.bottom) / em, kept.Width() / em, kept.Height() / em}};
    }

    /// Fills the last page shelf by shelf. A letter too high for a page gets a page as high as itself.
    PixelRect Reserve(int width, int height) {
        // `right` is the next free column, `top` the shelf's upper edge and `bottom` where the
        // next shelf starts. After widths of 500 and 400 the next column is 904, so a letter 200
        // wide starts a new shelf. This comes before the height test, which needs the new top.
        if (shelf.right + width > PAGE_WIDTH) shelf = {0, shelf.bottom, 0, shelf.bottom};
        if (pages.empty() || shelf.top + height > pages.back().Height()) {
            pages.emplace_back(Bitmap(PAGE_WIDTH, std::max(PAGE_HEIGHT, height)), Texture::Kind::Atlas);
            shelf = {};
        }
        const PixelRect place{shelf.right, shelf.top, shelf.right + width, shelf.top + height};
        shelf.right = place.right + PADDING;
        shelf.bottom = std::max(shelf.bottom, place.bottom + PADDING);
        return place;
    }

    FontHandle measuring = Open(MEASURING_SIZE);
    FontHandle drawing = Open(RASTER_SIZES.front());
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    // A deque, because adding a page at its end leaves the others where they are, and glyphs hold
    // pointers to them.
    std::deque<Texture> pages;
    PixelRect shelf;
};

Font::Font() : face(std::make_unique<Face>()) {}

Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

float Font::Ascent() const {
    return static_cast<float>(TTF_FontAscent(face->measuring.get())) / MEASURING_SIZE;
}

float Font::Descent() const {
    // SDL_ttf gives the descent as a negative number; here it is a positive distance.
    return static_cast<float>(-TTF_FontDescent(face->measuring.get())) / MEASURING_SIZE;
}

float Font::LineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(face->measuring.get())) / MEASURING_SIZE;
}

float Font::CapHeight() const {
    int top = 0;
    TTF_GlyphMetrics32(face->measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / MEASURING_SIZE;
}

bool Font::Has(char32_t letter) const {
    return TTF_GlyphIsProvided32(face->measuring.get(), letter) != 0;
}

float Font::Advance(char32_t letter) const {
    const auto [known, isNew] = face->advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return known->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Both letters fit in one key, 32 bits each. A pair with a zero or missing letter keeps the 0
    // it starts with.
    const auto [known, isNew] = face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    // The font keeps its kerning in a table that only the text shaper reads, so it is found by measuring.
    if (isNew && left != 0 && right != 0 && Has(left) && Has(right)) {
        // Both sums hold four bars and each letter once, so the widths cancel and the kerning is
        // left: 1650 + 400 against 1100 + 1000 gives -50, or -0.05 em.
        const int together = face->WidthBetweenBars(std::u32string{left, right}) + face->WidthBetweenBars({});
        const int apart = face->WidthBetweenBars({&left, 1}) + face->WidthBetweenBars({&right, 1});
        known->second = static_cast<float>(together - apart) / MEASURING_SIZE;
    }
    return known->second;
}

void Font::Draw(DrawList& list, char32_t letter, Vec2 pen, float size, const Color& color, float outline) {
    constexpr float WIDEST_OUTLINE = 0.5f;
    if (!(size > 0) || color.a <= 0) return;
    const int rasterSize = RasterSize(size * list.PixelsPerUnit());
    // The outline is in the same units as `size`. An outline of 1 at size 20 is 0.05 em, which at
    // raster size 64 is 3.2 and rounds to 3 pixels; a thin one still gets 1.
    const float outlinePixels = std::min(outline / size, WIDEST_OUTLINE) * static_cast<float>(rasterSize);
    const int rasterOutline = outline > 0 ? std::max(1, static_cast<int>(std::lround(outlinePixels))) : 0;

    const auto [known, isNew] = face->glyphs.try_emplace({letter, rasterSize, rasterOutline});
    if (isNew) known->second = face->Rasterise(letter, rasterSize, rasterOutline);
    const auto& [page, uv, area] = known->second;
    if (!page) return;
    list.AddQuad(page, {pen.x + area.x * size, pen.y + area.y * size, area.width * size, area.height * size}, color,
                 uv);
}

void Font::TrimCache() {
    Face& face = *Default().face;
    if (face.pages.size() <= MAX_PAGES) return;
    // The shelf needs no reset, since `Reserve` starts a fresh one when there are no pages.
    // Advances and kernings stay, as they do not refer to the atlas.
    face.glyphs.clear();
    face.pages.clear();
}

}  // namespace engine
