#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// How the creator's panels and buttons open and close.
namespace Panels {

enum class Edge { Left, Right };

/// Puts a panel that is anchored to an edge of the screen just inside it, or just outside.
void Show(const Ref<Node>& panel, Edge edge, bool shown);

/// Grows or shrinks a rectangle by `speed` units a second.
Routine Resize(Ref<Node> target, Vec2 size, float speed);

/// Hides the marker that was shown, and shows and remembers another.
void MoveMarker(Ref<Node>& current, const Ref<Node>& marker);
void MoveHighlight(Ref<Image>& current, const Ref<Image>& highlight);

/// The node's button, which is added when it has none.
Ref<Button> ButtonOf(const Ref<Node>& control);

}  // namespace Panels

}  // namespace zibbo
