#pragma once

#include "core/Game.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

/// Lists the slots of the rig above it, with the labels that one library has for each.
class MonsterPartsResolver : public Component {
public:
    struct ExtraPartData {
        std::string name;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<Node> part;

        void SetActive(bool active) const { part->SetActive(active); }
        void SetVisible(bool visible) const { spriteRenderer->SetEnabled(visible); }
    };

    struct PartData {
        std::string category;
        std::string label;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<SpriteResolver> spriteResolver;
        std::vector<std::string> allLabels;
        std::vector<ExtraPartData> extraParts;
    };

    /// By category, each on its first label. A category that the rig has no child for is left out.
    static std::map<std::string, PartData> FindSlots(const Node& rig, const SpriteLibraryAsset& library);

    std::map<std::string, PartData> parts;

protected:
    void OnCreate() override { parts = FindSlots(*node->Parent(), *mosnterLibraryAsset); }

private:
    Shared<SpriteLibraryAsset> mosnterLibraryAsset = std::make_shared<SpriteLibraryAsset>();
    FIELDS(mosnterLibraryAsset)
};

}  // namespace zibbo
