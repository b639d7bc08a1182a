/*
 * Swaps the pieces of the older rig. OnCreate finds the slots, hands each rule's extra parts to
 * the slot that the rule's label belongs to, and only then listens for swaps. Random dressing,
 * UpdateParts and the signal all end in SwapSprite, which sets the label, switches extra parts,
 * adjusts sorting layers, handles the legs and then tells others. blockCategoryes and
 * prevCategoryes carry the sorting state from one swap to the next, and lastRLeg and lastLLeg the
 * legs hidden by the legless body.
 */
#include "monster/legacy/rig/MonsterTemplate.h"

#include "core/extensions/SpriteLibraryAssetExtension.h"
#include "engine/paint/PaintSurface.h"
#include "minigames/frame/LevelController.h"
#include "monster/MonsterSignals.h"
#include "monster/legacy/rig/MonsterSpriteSwapper.h"
#include "monster/rig/MonsterProxyPart.h"

namespace zibbo {

COMPONENT(MonsterTemplate)
ACTION(MonsterTemplate, RandomSwith)

namespace {

/// A surface takes its painting with it, so the renderer is given the picture back afterwards.
void StripAndKeepPaint(const Ref<SpriteRenderer>& renderer) {
    const Shared<Texture> picture = renderer->Picture();
    DestroyImmediate(renderer->node->Get<PaintSurface>());
    renderer->SetPicture(picture);
    Destroy(renderer->node->Get<SpriteResolver>());
    Destroy(renderer->node->Get<SpriteLibrary>());
    Destroy(renderer->node->Get<MonsterSpriteSwapper>());
}

}  // namespace

void MonsterTemplate::OnCreate() {
    // Without a library there are no slots and no listener, so swap signals pass this rig by.
    if (!mosnterLibraryAsset) return Log::Error("Error not 'mosnterLibraryAsset' not found");
    parts = MonsterPartsResolver::FindSlots(*monsterTemplate, *mosnterLibraryAsset);
    for (const PartSolverAffect& rule : partsVariation) {
        const auto slot =
            parts.find(SpriteLibraryAssetExtension::GetCategoryByLabel(*mosnterLibraryAsset, rule.onSelectPartName));
        if (slot == parts.end()) continue;
        for (const Ref<Node>& extra : rule.toEnable) {
            const Ref<SpriteRenderer> own = extra->Get<SpriteRenderer>();
            // Extras of several rules for one category gather in the same slot, so that HideExtras
            // can clear whichever was on. An extra without a renderer of its own uses its proxy's.
            slot->second.extraParts.push_back(
                {extra->Name(), own ? own : extra->Get<MonsterProxyPart>()->getSpriteRenderer(), extra});
            extra->SetActive(false);
        }
    }
    MonsterSignals::_OnSwapMonsterSprite.Add(this, &MonsterTemplate::SwapSprite);
}

void MonsterTemplate::RemoveSwapListener() {
    MonsterSignals::_OnSwapMonsterSprite.RemoveAll(this);
}

void MonsterTemplate::SetActivePart(const std::string& category, bool active) const {
    parts.at(category).spriteRenderer->SetEnabled(active);
    for (const ExtraPartData& extra : parts.at(category).extraParts) {
        extra.SetVisible(active);
    }
}

void MonsterTemplate::ApplayRandomSwith() {
    if (useRandom) RandomSwith();
}

void MonsterTemplate::RandomSwith() {
    SwapAllBodyLast([](const PartData& part) { return Random::Pick(part.allLabels); });
}

void MonsterTemplate::UpdateParts() {
    // Legs remembered from the previous monster must not come back over these.
    lastRLeg.clear();
    lastLLeg.clear();
    SwapAllBodyLast(&PartData::label);
}

// Body goes last because ForAlienUfo acts on the legs. Were a leg swapped after a legless body,
// its extra parts could show again and its remembered label would be cleared.
void MonsterTemplate::SwapAllBodyLast(const std::function<std::string(const PartData&)>& labelOf) {
    for (const auto& [category, part] : parts) {
        if (category != "Body") SwapSprite(category, labelOf(part));
    }
    if (parts.contains("Body")) SwapSprite("Body", labelOf(parts.at("Body")));
}

void MonsterTemplate::SwapSprite(const std::string& category, std::string label) {
    // The category must be a slot, since at() throws otherwise.
    PartData& part = parts.at(category);
    part.spriteResolver->SetCategoryAndLabel(category, label);
    part.label = label;
    // All off first, then the new rule's on, so an extra part that both labels use ends up shown.
    HideExtras(category);
    if (const PartSolverAffect* rule = RuleOf(label)) {
        for (const Ref<Node>& extra : rule->toEnable) {
            extra->SetActive(true);
        }
    }
    CalcualteOrder(category, label);
    ForAlienUfo(category, label);
    MonsterSignals::OnAfterSwapMonsterSprite(category, std::move(label));
}

const MonsterTemplate::PartSolverAffect* MonsterTemplate::RuleOf(const std::string& label) const {
    const auto rule = std::ranges::find(partsVariation, label, &PartSolverAffect::onSelectPartName);
    return rule == partsVariation.end() ? nullptr : &*rule;
}

void MonsterTemplate::HideExtras(const std::string& category) const {
    for (const ExtraPartData& extra : parts.at(category).extraParts) {
        extra.SetActive(false);
    }
}

void MonsterTemplate::CalcualteOrder(const std::string& category, const std::string& label) {
    // Another part's rule placed this one, and that placement holds until the other part is
    // swapped.
    if (blockCategoryes.contains(category)) return;
    ReverOrder(category);
    GenerateOrder(category, label);
}

// Undoes the rule of the category's previous label. A part's home layer has the name of its
// category: if a Body rule had moved RLeg, RLeg goes back to layer RLeg and may follow its own
// rules again.
void MonsterTemplate::ReverOrder(const std::string& category) {
    if (const auto previous = prevCategoryes.extract(category)) {
        // prevCategoryes holds only labels that have a rule, so RuleOf finds one here.
        for (const PartOrder& order : RuleOf(previous.mapped())->toSorting) {
            Move(order.partName, order.partName);
            blockCategoryes.erase(order.partName);
        }
    }
}

void MonsterTemplate::GenerateOrder(const std::string& category, const std::string& label) {
    const PartSolverAffect* rule = RuleOf(label);
    if (!rule || rule->toSorting.empty()) return;
    prevCategoryes[category] = label;
    for (const PartOrder& order : rule->toSorting) {
        Move(order.partName, order.partLayer);
        // A part that blocked itself could never take its rule back.
        if (order.partName != category) blockCategoryes[order.partName] = label;
    }
}

void MonsterTemplate::Move(const std::string& category, const std::string& layer) const {
    parts.at(category).spriteRenderer->sortingLayer = layer;
    for (const ExtraPartData& extra : parts.at(category).extraParts) {
        extra.spriteRenderer->sortingLayer = layer;
    }
}

void MonsterTemplate::ForAlienUfo(const std::string& category, const std::string& label) {
    if (category != "Body") {
        // A leg chosen directly replaces the one remembered from before the legless body.
        if (IsLeg(category)) LastLabelOf(category).clear();
        return;
    }
    const bool inCreator = LevelController::controller && LevelController::LevelName() == "creator";
    for (const char* leg : {"RLeg", "LLeg"}) {
        parts.at(leg).spriteRenderer->SetEnabled(label != LEGLESS_BODY);
        if (label == LEGLESS_BODY) {
            LastLabelOf(leg) = parts.at(leg).label;
            HideExtras(leg);
        } else if (inCreator && !LastLabelOf(leg).empty()) {
            // SwapSprite takes the label by value, which matters here: the nested call comes back
            // to ForAlienUfo for the leg and clears the remembered string.
            SwapSprite(leg, LastLabelOf(leg));
        }
    }
}

void MonsterTemplate::ClearAllComponents() {
    for (const auto& [category, part] : parts) {
        for (const ExtraPartData& extra : part.extraParts) {
            StripAndKeepPaint(extra.spriteRenderer);
        }
        StripAndKeepPaint(part.spriteRenderer);
    }
    // Done before parts is emptied, since a swap that arrived afterwards would look its category
    // up in an empty map.
    RemoveSwapListener();
    parts.clear();
    Destroy(node);
}

Routine MonsterTemplate::CallBackLater(std::function<void(bool)> callback) {
    co_await NextFrame();
    co_await NextFrame();
    callback(false);
}

}  // namespace zibbo
