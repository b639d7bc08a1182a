#pragma once

#include <deque>

#include "minigames/platform/runner/ground/IPlatformTemplate.h"

namespace zibbo {

/// Lays the runner's ground from a few recycled stretches: one more whenever the player passes the middle of the
/// newest. It goes on from the last of its own children, so it needs one.
class PlatformGeneratorrr : public Component {
public:
    void Generate();

    /// Read when it is created.
    std::string platformVariationName;

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Load();
    void AddCopy(const Ref<Node>& original);

    Shared<PlatformVariation> platformVariation;
    Ref<Node> player;
    std::string platformAddressabelesTag = "MonsterPlatform";
    FIELDS(platformVariation, player, platformAddressabelesTag, platformVariationName)

    PlatformVariationItem platformVariationItem;
    /// Oldest first.
    std::deque<Ref<IPlatformTemplate>> inUsePlatrforms;
    std::vector<Ref<IPlatformTemplate>> freePlatrforms;
    Ref<IPlatformTemplate> currentPlatrform;
    bool isEndLoad = false;
};

}  // namespace zibbo
