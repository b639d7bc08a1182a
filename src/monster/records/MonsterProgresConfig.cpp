/*
 * Weighs a scene's points by its configured rate and tells how many points a level needs, reading
 * only the asset's own fields.
 */
#include "monster/records/MonsterProgresConfig.h"

#include "core/D.h"

namespace zibbo {

ASSET(MonsterProgresConfig)

float MonsterProgresConfig::CorectPointByLevel(const std::string& sceneLevelName, int points) const {
    // The first entry with exactly this name wins; a rate of 0.5 turns 30 points into 15.
    const auto entry = std::ranges::find(levelNoramliceRate, sceneLevelName, &LevelNoramliceRate::sceneLevelName);
    if (entry == levelNoramliceRate.end()) {
        D::Print(fmt::format("e## No seencontro nigun nombre de escena para {0} y puntos {1}", sceneLevelName, points));
        return 0;
    }
    return entry->corectionRate * static_cast<float>(points);
}

float MonsterProgresConfig::GetMaxPointToNextLevel(int level) const {
    return level < startLevelCurve ? startLevelRatio : curveRatio.Evaluate(static_cast<float>(level));
}

}  // namespace zibbo
