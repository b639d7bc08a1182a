#pragma once

#include "minigames/platform/runner/ground/IPlatformTemplate.h"
#include "minigames/platform/runner/ground/SlottedPlatform.h"

namespace zibbo {

/// A stretch of tiled ground that dresses itself for a landscape: the tiles of its child "Platform", its props, and
/// what stands on its slots.
class PlatformTemplate : public SlottedPlatform, public IPlatformTemplate {
public:
    /// Which sprite of a switchable tile a landscape shows.
    static int MapNameToInt(std::string_view mapName);

    const std::string& Name() const override { return node->Name(); }
    void SetName(std::string value) override { node->SetName(std::move(value)); }
    PlatformTemplate& Init(const PlatformVariationItem& item) override;
    Ref<Node> NextPosition() const override { return SlottedPlatform::NextPosition(); }
    bool IsPassMiddle(const Node& entity) const override { return SlottedPlatform::IsPassMiddle(entity); }
    void Use(const Node& tr) override { SlottedPlatform::Use(tr); }
    void DesUse() override { SlottedPlatform::DesUse(); }

private:
    void Spawn(const Slots& powerUpSlots, const Slots& obstacleSlots) override;
    bool IsSlotFilled() const;
    void SwitchTiles() const;

    float spawnPercent = 20;
    /// One child for each landscape, named after it.
    Ref<Node> propsParent;
    FIELDS(spawnPercent, propsParent)

    PlatformVariationItem platformVariationItem;
};

}  // namespace zibbo
