#pragma once

#include "monster/rig/MonsterPartsResolver.h"
#include "monster/rig/PartRules.h"

namespace zibbo {

/// The older rig. It dresses the slots from one library of all pieces, switches their extra parts, and sorts them.
class MonsterTemplate : public Component {
public:
    using PartData = MonsterPartsResolver::PartData;
    using ExtraPartData = MonsterPartsResolver::ExtraPartData;

    struct PartSolverAffect {
        std::string onSelectPartName;
        std::vector<Ref<Node>> toEnable;
        std::vector<PartOrder> toSorting;
        FIELDS(onSelectPartName, toEnable, toSorting)
    };

    static constexpr std::string_view LEGLESS_BODY = "_001_Body_AlienUfo";
    static bool IsLeg(std::string_view category) { return category == "RLeg" || category == "LLeg"; }

    Ref<Node> operator[](const std::string& category) const { return parts.at(category).spriteRenderer->node; }
    std::map<std::string, PartData>& allParts() { return parts; }

    /// Shows or hides a slot with its extra parts.
    void SetActivePart(const std::string& category, bool active) const;
    void RandomSwith();
    /// Only when `useRandom` is set.
    void ApplayRandomSwith();
    /// Applies every slot's label again.
    void UpdateParts();
    void RemoveSwapListener();
    /// Leaves a bare puppet, and destroys this component's whole node.
    void ClearAllComponents();
    /// Calls back with false after two frames.
    Routine CallBackLater(std::function<void(bool)> callback);

protected:
    void OnCreate() override;
    void OnStart() override { ApplayRandomSwith(); }
    void OnDestroy() override { RemoveSwapListener(); }

private:
    void SwapSprite(const std::string& category, std::string label);
    void SwapAllBodyLast(const std::function<std::string(const PartData&)>& labelOf);
    const PartSolverAffect* RuleOf(const std::string& label) const;
    void HideExtras(const std::string& category) const;
    void CalcualteOrder(const std::string& category, const std::string& label);
    void ReverOrder(const std::string& category);
    void GenerateOrder(const std::string& category, const std::string& label);
    std::string& LastLabelOf(std::string_view leg) { return leg == "RLeg" ? lastRLeg : lastLLeg; }
    void Move(const std::string& category, const std::string& layer) const;
    void ForAlienUfo(const std::string& category, const std::string& label);

    Ref<Node> monsterTemplate;
    Shared<SpriteLibraryAsset> mosnterLibraryAsset;
    std::vector<PartSolverAffect> partsVariation;
    bool useRandom = false;
    FIELDS(monsterTemplate, mosnterLibraryAsset, partsVariation, useRandom)

    std::map<std::string, PartData> parts;
    /// The categories that another's rule has moved, and those whose own rule is in force; each with that rule's label.
    std::map<std::string, std::string> blockCategoryes;
    std::map<std::string, std::string> prevCategoryes;
    /// The legs' labels, while the legless body is on.
    std::string lastRLeg;
    std::string lastLLeg;
};

}  // namespace zibbo
