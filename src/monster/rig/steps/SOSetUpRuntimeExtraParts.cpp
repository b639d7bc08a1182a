/*
 * Puts on the extra parts that a label calls for, by the rules in `partsRuntimeConfig`, and takes
 * them off again. Each category has two lists: holders that belong to the rig, which are emptied
 * and hidden on release, and instantiated prefabs, which are destroyed. `Keep` files each extra in
 * one of them, and a swap releases the old extras before it loads new ones. `Init` must come
 * first, since the rig it stores is where holders are looked up.
 */
#include "monster/rig/steps/SOSetUpRuntimeExtraParts.h"

#include "core/extensions/ObjectExtensions.h"
#include "monster/records/LabelComparator.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPartHandler.h"

namespace zibbo {

ASSET(SOSetUpRuntimeExtraParts)

namespace {

/// Its place in MONSTER_CATEGORIES.
std::size_t IndexOf(const std::string& category) {
    const auto* found = std::ranges::find(MONSTER_CATEGORIES, category);
    // The callers index fixed arrays with the result unchecked, so an unknown category has to stop
    // here.
    if (found == MONSTER_CATEGORIES.end()) throw std::out_of_range("Not expected category value: " + category);
    return found - MONSTER_CATEGORIES.begin();
}

}  // namespace

Task<bool> SOSetUpRuntimeExtraParts::Init(Ref<Component> rig) {
    behaviourMonster = rig;
    // Extras already on the rig are filed too, so that a later swap can release them.
    for (const Ref<MonsterPartHandler>& part : Parts(true)) {
        if (part->IsExtraPart()) Keep(part);
    }
    co_return true;
}

Task<bool> SOSetUpRuntimeExtraParts::SwapSprite(std::string category, std::string label) {
    // The old extras go even when the new label has no rule and the answer is false.
    ReleaseExtras(category);
    const auto rule = std::ranges::find(partsRuntimeConfig, label, &PartSolverAffectToEnable::label);
    if (rule == partsRuntimeConfig.end()) co_return false;
    co_await LoadAffectParts(*rule, category);
    co_return true;
}

Task<bool> SOSetUpRuntimeExtraParts::SwapAllSprite(DataMonster monster) {
    Release();
    for (const char* category : MONSTER_CATEGORIES) {
        const std::string label = ObjectExtensions::GetProp(monster, category);
        // The first matching rule counts, and a category without one is left with no extras.
        const auto rule = std::ranges::find_if(partsRuntimeConfig, [&](const PartSolverAffectToEnable& candidate) {
            return LabelComparator::Equals(candidate.label, label);
        });
        if (rule != partsRuntimeConfig.end()) co_await LoadAffectParts(*rule, category);
    }
    co_return true;
}

void SOSetUpRuntimeExtraParts::Release() {
    for (const char* category : MONSTER_CATEGORIES) {
        ReleaseExtras(category);
    }
}

// The rule and the category are taken by value, so that they outlast the frames waited for here.
Task<> SOSetUpRuntimeExtraParts::LoadAffectParts(PartSolverAffectToEnable rule, std::string category) {
    for (const Shared<SOExtraPartConfig>& extra : rule.enableList) {
        if (!extra) {
            Log::Warning("SOPartsRuntimeConfig, empty part in ToEnable array");
            co_return;
        }
        co_await NextFrame();
        // The rig may have been destroyed during the wait, so this is checked for each extra.
        if (!behaviourMonster) co_return;
        const auto part = MonsterPartHandler::On(extra->IsPrefab() ? LoadGameObject(*extra) : LoadSprite(*extra));
        // The category must be set before `Keep`, which picks the list by it.
        part->SetExtraPartCategory(category);
        Keep(part);
    }
}

Ref<Node> SOSetUpRuntimeExtraParts::LoadSprite(const SOExtraPartConfig& extra) const {
    // The holder is a node that the rig already has. `ReleaseSpriteRendererAsset` undoes these
    // steps and leaves it in place for the next extra.
    const Ref<Node> holder = RigChild(extra.RootPath());
    holder->Get<SpriteRenderer>()->sprite = Assets::Get<Sprite>(extra.ExtraPart());
    holder->SetActive(true);
    return holder;
}

Ref<Node> SOSetUpRuntimeExtraParts::LoadGameObject(const SOExtraPartConfig& extra) const {
    return Assets::Instantiate(extra.ExtraPart(), RigChild(extra.RootPath()));
}

// A node counts as a holder if the path of a listed extra that is no prefab leads to it. Asking
// the rules, and not how the part was loaded, also works for the parts that `Init` finds.
bool SOSetUpRuntimeExtraParts::IsSpriteHolder(const Ref<Node>& part) const {
    return std::ranges::any_of(partsRuntimeConfig, [&](const PartSolverAffectToEnable& rule) {
        return std::ranges::any_of(rule.enableList, [&](const Shared<SOExtraPartConfig>& extra) {
            return extra && !extra->IsPrefab() && behaviourMonster->node->Find(extra->RootPath()) == part;
        });
    });
}

auto SOSetUpRuntimeExtraParts::GetExtraSpriteRendererPartList(const std::string& category) -> Extras& {
    // The lists must stand in the order of `MONSTER_CATEGORIES`: index 0 gives the `lLeg` list and
    // index 5 the `rLeg` list.
    const std::array lists{&lLegExtraPartSpriteRender, &headExtraPartSpriteRender, &bodyExtraPartSpriteRender,
                           &rArmExtraPartSpriteRender, &lArmExtraPartSpriteRender, &rLegExtraPartSpriteRender};
    return *lists[IndexOf(category)];
}

auto SOSetUpRuntimeExtraParts::GetExtraGameObjectPartList(const std::string& category) -> Extras& {
    const std::array lists{&lLegExtraPartGameObject, &headExtraPartGameObject, &bodyExtraPartGameObject,
                           &rArmExtraPartGameObject, &lArmExtraPartGameObject, &rLegExtraPartGameObject};
    return *lists[IndexOf(category)];
}

void SOSetUpRuntimeExtraParts::Keep(const Ref<MonsterPartHandler>& extra) {
    Extras& list = IsSpriteHolder(extra->node) ? GetExtraSpriteRendererPartList(extra->Category())
                                               : GetExtraGameObjectPartList(extra->Category());
    // An extra that is listed already is not added twice, and so is released once.
    if (std::ranges::count(list, extra) == 0) list.push_back(extra);
}

void SOSetUpRuntimeExtraParts::ReleaseExtras(const std::string& category) {
    ReleaseSpriteRendererAsset(GetExtraSpriteRendererPartList(category));
    ReleaseAsset(GetExtraGameObjectPartList(category));
}

void SOSetUpRuntimeExtraParts::ReleaseSpriteRendererAsset(Extras& sprites) {
    // `std::exchange` empties the kept list before anything is destroyed, so no released extra
    // stays in it.
    for (const Ref<MonsterPartHandler>& extra : std::exchange(sprites, {})) {
        if (!extra) continue;
        DestroyImmediate(extra->Surface());
        extra->GetSpriteRenderer()->sprite = nullptr;
        // White takes off any tint, which the next sprite on this holder would otherwise inherit.
        extra->GetSpriteRenderer()->color = {1, 1, 1, 1};
        extra->node->SetActive(false);
        // The handler goes last, because the lines above reach the surface, renderer and node
        // through it.
        DestroyImmediate(extra);
    }
}

void SOSetUpRuntimeExtraParts::ReleaseAsset(Extras& objects) {
    for (const Ref<MonsterPartHandler>& extra : std::exchange(objects, {})) {
        // A prefab was instantiated for this extra alone, so its whole node goes.
        if (extra) DestroyImmediate(extra->node);
    }
}

}  // namespace zibbo
