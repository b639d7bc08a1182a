/*
 * Gathers the animators that the proxies under a node point to, and plays a state on a single
 * proxy's animator, printing a message when it has none.
 */
#include "monster/rig/MonsterProxyPart.h"

#include "core/D.h"

namespace zibbo {

COMPONENT(MonsterProxyPart)

std::vector<Ref<Animator>> MonsterProxyPart::AnimatorsUnder(const Node& root) {
    std::vector<Ref<Animator>> animators;
    for (const Ref<MonsterProxyPart>& proxy : root.GetAllInChildren<MonsterProxyPart>()) {
        if (proxy->animator) animators.push_back(proxy->animator);
    }
    return animators;
}

void MonsterProxyPart::Play(const std::string& name) const {
    animator ? animator->Play(name) : D::Print("e## No Animator en " + node->Name());
}

}  // namespace zibbo
