/*
 * Looks up the ends and slots of a stretch of ground once, then empties and refills those slots
 * each time the stretch is reused. Fill sorts the slots into two lists, and the subclass's Spawn
 * decides what goes on them.
 */
#include "minigames/platform/runner/ground/SlottedPlatform.h"

#include "core/D.h"

namespace zibbo {

void SlottedPlatform::OnStart() {
    endPlatform = FindEnd("EndPlatform");
    endGap = FindEnd("EndGap");
    if (endPlatform) {
        // With the node at x = 10 and the end at x = 30 this is 10, so the middle is passed beyond
        // x = 20.
        middle = glm::distance(node->Position(), endPlatform->Position()) / 2;
    }
    powerUps = FindSlots("PowerUps");
    obstacles = FindSlots("Obstacles");
    obstacleOrPowerUp = FindSlots("ObstacleOrPowerUp");
    Fill();
}

void SlottedPlatform::Use(const Node& tr) {
    node->SetPosition(tr.Position());
    node->SetActive(true);
    // Without this, new items would join the old ones on the same slots.
    DesUse();
    Fill();
}

void SlottedPlatform::DesUse() {
    for (const Slots* group : {&powerUps, &obstacles, &obstacleOrPowerUp}) {
        for (const Ref<Node>& slot : *group) {
            for (const Ref<Node>& item : slot->Children()) {
                Destroy(item);
            }
        }
    }
}

Ref<Node> SlottedPlatform::FindEnd(const std::string& name) const {
    const Ref<Node> end = node->Find(name);
    if (!end) {
        D::Print("e## En " + node->Name() + " no se encontro [" + name + "]");
    }
    return end;
}

SlottedPlatform::Slots SlottedPlatform::FindSlots(std::string_view group) const {
    const Ref<Node> parent = node->Find(group);
    return parent ? parent->Children() : Slots();
}

void SlottedPlatform::Fill() {
    // Copies, because slots dealt into the members would stay there for the next use.
    Slots powerUpSlots = powerUps;
    Slots obstacleSlots = obstacles;
    for (const Ref<Node>& slot : obstacleOrPowerUp) {
        (Random::Chance(0.5F) ? powerUpSlots : obstacleSlots).push_back(slot);
    }
    Spawn(powerUpSlots, obstacleSlots);
}

}  // namespace zibbo
