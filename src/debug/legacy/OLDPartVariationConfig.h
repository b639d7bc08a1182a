#pragma once

#include "monster/legacy/rig/MonsterTemplate.h"

namespace zibbo::test {

/// Holds a set of the older rig's settings, and does nothing with them.
class OLDPartVariationConfig : public Component {
    Ref<Node> monsterTemplate;
    Shared<SpriteLibraryAsset> mosnterLibraryAsset;
    std::vector<MonsterTemplate::PartSolverAffect> partsVariation;
    bool useRandom = false;
    FIELDS(monsterTemplate, mosnterLibraryAsset, partsVariation, useRandom)
};

}  // namespace zibbo::test
