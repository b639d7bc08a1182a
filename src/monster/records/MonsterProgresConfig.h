#pragma once

#include "core/Game.h"
#include "engine/animation/Curve.h"

namespace zibbo {

struct LevelNoramliceRate {
    std::string sceneLevelName;
    float corectionRate = 1;
    FIELDS(sceneLevelName, corectionRate)
};

/// What each scene's points are worth, and how many a level needs.
class MonsterProgresConfig : public Asset {
public:
    /// 0 for a scene that has no rate.
    float CorectPointByLevel(const std::string& sceneLevelName, int points) const;
    float GetMaxPointToNextLevel(int level) const;

private:
    /// Below this level the answer is `startLevelRatio`; from it on, the curve's.
    int startLevelCurve = 0;
    float startLevelRatio = 0;
    Curve curveRatio = Curve::EaseInOut(0, 0, 100, 100);
    std::vector<LevelNoramliceRate> levelNoramliceRate;
    FIELDS(startLevelCurve, startLevelRatio, curveRatio, levelNoramliceRate)
};

}  // namespace zibbo
