#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

/// What stands on the runner's ground in one landscape.
struct PlatformVariationItem {
    std::string name;
    Shared<Sprite> platformSheetTextrue;  ///< For the designer; the game does not read it.
    std::vector<Ref<Node>> powerUps;
    std::vector<Ref<Node>> obstacles;
    FIELDS(name, platformSheetTextrue, powerUps, obstacles)
};

/// The runner's landscapes. Their names ignore letter case.
class PlatformVariation : public Asset {
public:
    const std::vector<PlatformVariationItem>& Items() const { return items; }
    /// An empty record for an unknown name.
    PlatformVariationItem GetByName(std::string_view name) const;
    static bool HasName(std::string_view name, const PlatformVariationItem& item);

private:
    std::vector<PlatformVariationItem> items;
    FIELDS(items)
};

}  // namespace zibbo
