#include "monster/rig/steps/SOSetUpRuntimeExtraParts.h"

#include "core/extensions/ObjectExtensions.h"
#include "monster/records/LabelComparator.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPartHandler.h"

namespace zibbo {

ASSET(SOSetUpRuntimeExtraParts)

Task<bool> SOSetUpRuntimeExtraParts::SwapSprite(std::string category, std::string label) {
    if (std::ranges::count(MONSTER_CATEGORIES, category) == 0) {
        throw std::out_of_range("Not expected category value: " + category);
    }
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

Task<> SOSetUpRuntimeExtraParts::LoadAffectParts(PartSolverAffectToEnable rule, std::string category) {
    for (const Shared<SOExtraPartConfig>& extra : rule.enableList) {
        if (!extra) {
            Log::Warning("SOPartsRuntimeConfig, empty part in ToEnable array");
            co_return;
        }
        co_await NextFrame();
        if (!behaviourMonster) co_return;
        const Ref<Node> part = extra->IsPrefab() ? LoadGameObject(*extra) : LoadSprite(*extra);
        MonsterPartHandler::On(part)->SetExtraPartCategory(category);
    }
}

Ref<Node> SOSetUpRuntimeExtraParts::LoadSprite(const SOExtraPartConfig& extra) const {
    const Ref<Node> holder = RigChild(extra.RootPath());
    holder->Get<SpriteRenderer>()->sprite = Assets::Get<Sprite>(extra.ExtraPart());
    holder->SetActive(true);
    return holder;
}

Ref<Node> SOSetUpRuntimeExtraParts::LoadGameObject(const SOExtraPartConfig& extra) const {
    return Assets::Instantiate(extra.ExtraPart(), RigChild(extra.RootPath()));
}

bool SOSetUpRuntimeExtraParts::IsSpriteHolder(const Ref<Node>& part) const {
    return std::ranges::any_of(partsRuntimeConfig, [&](const PartSolverAffectToEnable& rule) {
        return std::ranges::any_of(rule.enableList, [&](const Shared<SOExtraPartConfig>& extra) {
            return extra && !extra->IsPrefab() && behaviourMonster->node->Find(extra->RootPath()) == part;
        });
    });
}

SOSetUpRuntimeExtraParts::Extras SOSetUpRuntimeExtraParts::ExtrasOf(const std::string& category,
                                                                    bool areSprites) const {
    Extras extras = Parts(true);
    std::erase_if(extras, [&](const Ref<MonsterPartHandler>& part) {
        return !part->IsExtraPart() || part->Category() != category || IsSpriteHolder(part->node) != areSprites;
    });
    return extras;
}

void SOSetUpRuntimeExtraParts::ReleaseExtras(const std::string& category) const {
    ReleaseSpriteRendererAsset(GetExtraSpriteRendererPartList(category));
    ReleaseAsset(GetExtraGameObjectPartList(category));
}

void SOSetUpRuntimeExtraParts::ReleaseSpriteRendererAsset(const Extras& sprites) {
    for (const Ref<MonsterPartHandler>& extra : sprites) {
        DestroyImmediate(extra->Surface());
        extra->GetSpriteRenderer()->sprite = nullptr;
        extra->GetSpriteRenderer()->color = {1, 1, 1, 1};
        extra->node->SetActive(false);
        DestroyImmediate(extra);
    }
}

void SOSetUpRuntimeExtraParts::ReleaseAsset(const Extras& objects) {
    for (const Ref<MonsterPartHandler>& extra : objects) {
        if (extra) DestroyImmediate(extra->node);
    }
}

}  // namespace zibbo
