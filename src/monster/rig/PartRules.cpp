/*
 * Resolves an extra part to a sprite key, going through the template's renderer when it is a
 * prefab.
 */
#include "monster/rig/PartRules.h"

#include "engine/render/SpriteRenderer.h"

namespace zibbo {

ASSET(SOExtraPartConfig)

std::string SOExtraPartConfig::SpriteKey() const {
    return isPrefab ? Assets::Template(extraPart)->Get<SpriteRenderer>()->sprite->Key() : extraPart;
}

}  // namespace zibbo
