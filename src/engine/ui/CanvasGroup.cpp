/*
 * Both queries climb from the node to the root, and a group that is absent or disabled counts as
 * neutral: alpha 1, switch on.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

COMPONENT(CanvasGroup)

float CanvasGroup::AlphaAt(const Node& node) {
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    // Clamped per group, so two nested groups at 0.5 give 0.25 and none can brighten what it
    // holds.
    return (group && group->IsEnabled() ? Clamp01(group->alpha) : 1) * (node.Parent() ? AlphaAt(*node.Parent()) : 1);
}

bool CanvasGroup::AllAllow(const Node& node, bool CanvasGroup::* flag) {
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    return (!group || !group->IsEnabled() || (*group).*flag) && (!node.Parent() || AllAllow(*node.Parent(), flag));
}

}  // namespace engine
