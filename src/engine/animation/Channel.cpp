/*
 * Ties each animated property to the place on a node where its number is kept, for reading and
 * writing. The rest of the arithmetic needs no node: it combines a value with the rest value or
 * mixes two values, by rules that depend only on the kind of property.
 */
#include "engine/animation/Channel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using enum Channel::Property;

// Relies on the enum's order, in which the places, sizes and the angle come first, up to Rotation.
bool IsOffset(Channel::Property property) {
    return property <= Rotation;
}
bool IsFactor(Channel::Property property) {
    return property == ScaleX || property == ScaleY;
}
int AxisOf(Channel::Property property) {
    return property == Y || property == Height || property == ScaleY ? 1 : 0;
}

template <class Vector>
Vector With(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// A sprite renderer takes precedence over a graphic on the same node.
Color* ColorOf(const Node& node) {
    if (const Ref<SpriteRenderer> renderer = node.Get<SpriteRenderer>()) {
        return &renderer->color;
    }
    const Ref<Graphic> graphic = node.Get<Graphic>();
    return graphic ? &graphic->color : nullptr;
}

/// Where one of the node's components keeps the property, or null.
float* FieldOf(const Node& node, Channel::Property property) {
    if (property == Fill) {
        const Ref<Image> image = node.Get<Image>();
        return image ? &image->fillAmount : nullptr;
    }
    // A canvas group takes alpha ahead of the node's own colour.
    if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>(); group && property == Alpha) {
        return &group->alpha;
    }
    // Follows the enum's order from Red on: Alpha is three places after Red and picks the fourth
    // part. Fill is dealt with above, and callers must keep Active and Frame away from here.
    constexpr std::array PARTS{&Color::r, &Color::g, &Color::b, &Color::a};
    Color* color = ColorOf(node);
    return color ? &(color->*PARTS.at(static_cast<int>(property) - static_cast<int>(Red))) : nullptr;
}

Shared<Sprite>* SpriteOf(const Node& node) {
    if (const Ref<SpriteRenderer> renderer = node.Get<SpriteRenderer>()) {
        return &renderer->sprite;
    }
    const Ref<Image> image = node.Get<Image>();
    return image ? &image->sprite : nullptr;
}

}  // namespace

float Channel::Read(const Node& node) const {
    switch (property) {
        case X:
        case Y: return node.Rect().AnchoredPosition()[AxisOf(property)];
        case Width:
        case Height: return node.Rect().SizeDelta()[AxisOf(property)];
        case Rotation: return node.LocalAngle();
        case ScaleX:
        case ScaleY: return node.LocalScale()[AxisOf(property)];
        case Active: return node.IsActiveSelf() ? 1 : 0;
        // No picture index can be read back from a node, so this gives the value that Write
        // ignores.
        case Frame: return -1;
        default: const float* field = FieldOf(node, property); return field ? *field : 1;
    }
}

void Channel::Write(Node& node, float value) const {
    RectTransform& rect = node.Rect();
    switch (property) {
        case X:
        case Y: return rect.SetAnchoredPosition(With(rect.AnchoredPosition(), AxisOf(property), value));
        case Width:
        case Height: return rect.SetSizeDelta(With(rect.SizeDelta(), AxisOf(property), value));
        case Rotation: return node.SetLocalAngle(value);
        case ScaleX:
        case ScaleY: return node.SetLocalScale(With(node.LocalScale(), AxisOf(property), value));
        case Active: return node.SetActive(value > 0);
        case Frame:
            // A negative number leaves the picture alone, and an index past the end of the list
            // throws.
            if (Shared<Sprite>* sprite = SpriteOf(node); sprite && value >= 0) {
                *sprite = sprites.at(static_cast<std::size_t>(value));
            }
            return;
        default:
            if (float* field = FieldOf(node, property)) {
                *field = value;
            }
    }
}

// A place of 5 over a rest of 10 gives 15, a scale of 0.5 over a rest of 2 gives 1, and an alpha
// of 0.5 stays 0.5.
float Channel::OnTopOf(float rest, float value) const {
    if (IsOffset(property)) {
        return rest + value;
    }
    return IsFactor(property) ? rest * value : value;
}

// The counterpart of OnTopOf: putting this value on top of the same rest value gives the rest
// value again.
float Channel::Neutral(float rest) const {
    if (IsOffset(property)) {
        return 0;
    }
    return IsFactor(property) ? 1 : rest;
}

float Channel::Mix(float from, float to, float weight) const {
    // A picture index halfway between two others would be a different picture, so the new value
    // takes over as soon as the weight is above 0.
    if (property == Active || property == Frame) {
        return weight > 0 ? to : from;
    }
    return property == Rotation ? LerpAngle(from, to, weight) : Lerp(from, to, weight);
}

}  // namespace engine
