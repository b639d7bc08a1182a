#pragma once

#include "core/Game.h"

/// What a player can see and reach. Points are the screen's, y up; the answers are for scripts, y down.
namespace zibbo::playtest::Eyes {

bool IsShown(const Node& node);
/// The first match that is shown, or empty.
Ref<Node> FindShown(std::string_view target);
/// The first match that is shown, or else the first that is there; throws when there is none.
Ref<Node> Find(std::string_view target);
/// The same, empty when there is none.
Ref<Node> FindAny(std::string_view target);
bool IsLoading();

/// Where a finger would land on the node; nothing when it is hidden, off screen or covered.
std::optional<Vec2> Reach(const Node& node);
/// The controls that a finger can reach.
std::vector<Ref<Node>> Controls();

Value Look();
Value Inspect(const Node& node);

}  // namespace zibbo::playtest::Eyes
