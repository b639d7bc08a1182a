/*
 * Init stores the landscape, switches the tiles to it and shows the matching props. Spawn later
 * draws power-ups and obstacles from that stored landscape, so Init has to come first.
 */
#include "minigames/platform/runner/ground/PlatformTemplate.h"

#include "core/D.h"
#include "core/themes/SwitchableTile.h"

namespace zibbo {

COMPONENT(PlatformTemplate)

namespace {
constexpr Vec3 POWER_UP_LIFT{0, 2, 0};
}  // namespace

// The enchanted forest maps to 1 and any other name to 0, so an unknown landscape gets the first
// look.
int PlatformTemplate::MapNameToInt(std::string_view mapName) {
    return PlatformVariation::HasName(mapName, {.name = "ENCHANTEDFOREST"}) ? 1 : 0;
}

PlatformTemplate& PlatformTemplate::Init(const PlatformVariationItem& item) {
    platformVariationItem = item;
    SwitchTiles();
    for (const Ref<Node>& props : propsParent->Children()) {
        // The match is exact, including case; a landscape without a child of its name shows no
        // props.
        props->SetActive(props->Name() == item.name);
    }
    return *this;
}

void PlatformTemplate::SwitchTiles() const {
    const Ref<Node> platform = node->Find("Platform");
    // A missing child or tilemap is only logged, and Init goes on to the props.
    if (!platform) {
        D::Print("e## " + Name() + " no tine un hijo con el nombre [Platform]");
    } else if (const Ref<Tilemap> tilemap = platform->Get<Tilemap>()) {
        SwitchableTile::SwitchAll(*tilemap, MapNameToInt(platformVariationItem.name));
    } else {
        D::Print("e## En " + Name() + " un hijo no tine el componente Tilemap");
    }
}

void PlatformTemplate::Spawn(const Slots& powerUpSlots, const Slots& obstacleSlots) {
    for (const Ref<Node>& slot : powerUpSlots) {
        // The list is tested first so that nothing is drawn from an empty one. Each slot then
        // makes its own draw, so a stretch may end up full or bare.
        if (!platformVariationItem.powerUps.empty() && IsSlotFilled()) {
            Instantiate(Random::Pick(platformVariationItem.powerUps), slot->Position() + POWER_UP_LIFT, slot);
        }
    }
    for (const Ref<Node>& slot : obstacleSlots) {
        if (!platformVariationItem.obstacles.empty() && IsSlotFilled()) {
            Instantiate(Random::Pick(platformVariationItem.obstacles), slot);
        }
    }
}

bool PlatformTemplate::IsSlotFilled() const {
    // The comparison is strict: at 20, a draw of 19 fills the slot and a draw of 20 leaves it
    // empty. At 0 no slot is filled.
    return spawnPercent > static_cast<float>(Random::Range(0, 100));
}

}  // namespace zibbo
