/*
 * Builds sprites, either from an SVG's root attributes together with a baked WebP texture, or from
 * a texture at run time. LoadFile reads only the attributes from the SVG; the pixels come from the
 * baked file of the same key.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

/// The attributes of the file's `<svg>` element, each after a space.
std::string RootAttributes(const std::filesystem::path& svg) {
    std::ifstream file(svg);
    // Each piece ends at a '>', so a tag that spans several lines is read as one.
    for (std::string tag; std::getline(file, tag, '>');) {
        if (const std::size_t start = tag.find("<svg"); start != std::string::npos) {
            // ReadAttribute looks for a space before the name, so an attribute on a new line would
            // otherwise be missed.
            std::ranges::replace(tag, '\n', ' ');
            return tag.substr(start);
        }
    }
    return {};
}

/// Leaves the numbers as they are when there is no such attribute.
template <class... Numbers>
void ReadAttribute(const std::string& attributes, const std::string& name, Numbers&... numbers) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + name + "=";
    const std::size_t start = attributes.find(opening);
    if (start == std::string::npos) return;
    std::istringstream text(attributes.substr(start + opening.size()));
    // Skips the opening quote, then reads numbers separated by spaces. Text after the last number
    // is ignored, so "24px" gives 24.
    if (!(text.ignore() >> ... >> numbers)) {
        throw ContentError("expected " + std::to_string(sizeof...(numbers)) + " number(s) in the picture's " + name);
    }
}

}  // namespace

Shared<Sprite> Sprite::LoadFile(const std::string& key) {
    const std::string attributes = RootAttributes(Assets::FileOf("art", key, ".svg"));
    auto sprite = std::make_shared<Sprite>();
    try {
        Border& border = sprite->border;
        ReadAttribute(attributes, "width", sprite->size.x);
        ReadAttribute(attributes, "height", sprite->size.y);
        ReadAttribute(attributes, "data-pivot", sprite->pivot.x, sprite->pivot.y);
        ReadAttribute(attributes, "data-border", border.left, border.top, border.right, border.bottom);
        // The size starts at zero, so this also catches missing attributes.
        if (sprite->size.x <= 0 || sprite->size.y <= 0) throw ContentError("expected a width and a height");
        sprite->texture = std::make_shared<Texture>(Paths::Baked() / (key + ".webp"));
    } catch (const std::runtime_error& error) {
        throw ContentError(key + ".svg: " + error.what());
    }
    return sprite;
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // A texture 200 pixels wide at 50 pixels per unit becomes 400 interface units, or 4 world
    // units.
    sprite->size = Vec2(texture->Width(), texture->Height()) * UNITS_PER_WORLD_UNIT / pixelsPerUnit;
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

float Sprite::PixelsPerUnit() const {
    return texture->Width() / WorldSize().x;
}

Rect Sprite::Bounds() const {
    // Puts the pivot at the origin: a 2 by 3 sprite with pivot (0.5, 0) spans (-1, 0) to (1, 3).
    return Rect::FromMinMax(-pivot * WorldSize(), (1.0F - pivot) * WorldSize());
}

}  // namespace engine
