#pragma once

#include "engine/Engine.h"

namespace engine {

class ContentSizeFitter;
class Graphic;
class Layout;
class LayoutElement;

/// A node as layouts see it. It remembers the components that matter, so that no frame has to look for them.
class LayoutItem {
public:
    /// Call it before the rest, each time the node may have changed.
    void Watch(const Ref<Node>& target);
    bool Watches(const Ref<Node>& target) const { return node == target; }

    bool IsIgnored() const;
    /// Whether a fitter of its own decides its size.
    bool IsFitted(int axis) const;
    float Flexibility(int axis) const;
    /// What its element, its layout or its graphic asks for, or else its own size.
    float PreferredSize(int axis);
    /// The size that it was last given by anything but a layout.
    float OwnSize(int axis);

    /// `start` counts from the parent's left or top edge.
    void Place(int axis, float start, float size);

private:
    Ref<Node> node;
    size_t componentCount = 0;
    Ref<LayoutElement> element;
    Ref<ContentSizeFitter> fitter;
    Ref<Layout> layout;
    Ref<Graphic> graphic;

    Vec2 ownSize;
    Vec2 placedSize{-1};
};

}  // namespace engine
