#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

/// Builds dormant nodes from a list of descriptions; `Tree::Enter` wakes them. Throws ContentError and leaves nothing.
std::vector<Ref<Node>> BuildScene(const Value& nodes);

/// The same for one template. `root` is set before any field is read, so that templates may point at each other.
void BuildTemplate(const std::string& key, Ref<Node>& root);

/// The roots of the scene being built, among which references are looked up last.
const std::vector<Ref<Node>>& RootsBeingBuilt();

}  // namespace engine
