/*
 * Gives a set-up step its default behaviour: it keeps the rig it is bound to, and each swap phase
 * answers true without doing anything. A derived step overrides the phases it needs and reaches
 * the rig's nodes through the two lookups at the end, which both start from the reference that
 * `Init` stores.
 */
#include "monster/rig/AMonsterTemplateSetUp.h"

#include "monster/rig/MonsterPartHandler.h"

namespace zibbo {

Task<bool> AMonsterTemplateSetUp::Init(Ref<Component> rig) {
    behaviourMonster = rig;
    co_return true;
}

Task<bool> AMonsterTemplateSetUp::SwapSprite(std::string /*category*/, std::string /*label*/) {
    co_return true;
}

Task<bool> AMonsterTemplateSetUp::SwapAllSprite(DataMonster /*monster*/) {
    co_return true;
}

Task<bool> AMonsterTemplateSetUp::AfterSwapSprite() {
    co_return true;
}

Task<bool> AMonsterTemplateSetUp::AfterSwapAllSprite() {
    co_return true;
}

std::vector<Ref<MonsterPartHandler>> AMonsterTemplateSetUp::Parts(bool includeInactive) const {
    // Without a bound rig the list is empty, so code that can run before `Init`, such as
    // `Release`, may still ask for it.
    if (!behaviourMonster) return {};
    return behaviourMonster->node->GetAllInChildren<MonsterPartHandler>(includeInactive);
}

Ref<Node> AMonsterTemplateSetUp::RigChild(const std::string& path) const {
    // Unlike `Parts`, this needs a rig that is bound and still there, so check `behaviourMonster`
    // again after a wait.
    const Ref<Node> child = behaviourMonster->node->Find(path);
    if (!child) throw std::runtime_error(fmt::format("{} has no '{}'", behaviourMonster->node->Path(), path));
    return child;
}

}  // namespace zibbo
