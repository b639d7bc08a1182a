#pragma once

#include "engine/Engine.h"

/// Carries fingers to the interface each frame, and answers what is where. Points are screen units, y up.
namespace engine::EventSystem {

/// Every node that stops fingers at the point, front to back.
std::vector<Ref<Node>> RaycastAll(Vec2 point);
/// The frontmost of them, or empty.
Ref<Node> Raycast(Vec2 point);
bool IsOverUi(Vec2 point);
/// Whether any node hit at the point has the tag, even a covered one.
bool IsOverTag(Vec2 point, std::string_view tag);
/// The node whose PointerHandlers would hear a press at the point, or empty.
Ref<Node> PressTarget(Vec2 point);

/// For the next seconds of real time a finger that lands on a control that is there now is heard by nothing: a tap that
/// was aimed at something that has just gone must not land on what lay under it. Controls that come later, as a new
/// popup's or scene's do, take taps at once, and fingers that are already down go on as they were.
void HoldPresses(double seconds);
/// Whether a finger that landed at the point now would be heard by nothing for that reason.
bool IsHeld(Vec2 point);

/// The upright box around the node's rectangle, on the screen.
Rect ScreenRect(const Node& node);
/// The part of that box which masks and the screen's edges leave in sight; nothing when the node is inactive, faded
/// out by its groups, without area, or in no enabled canvas.
std::optional<Rect> VisibleRect(const Node& node);
/// Whether some graphic on or below the node can be seen, covered or not.
bool IsShown(const Node& node);
/// A screen point in the node's own space, and back.
Vec2 ScreenToLocal(const Node& node, Vec2 point);
Vec2 LocalToScreen(const Node& node, Vec2 point);

}  // namespace engine::EventSystem
