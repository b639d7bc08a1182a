#pragma once

#include "minigames/arcade/hill/SpookyPointer.h"
#include "minigames/arcade/hill/track/MapSO.h"

namespace zibbo {

/// What the pieces of the track share: the level, which rises with the score, and where the next can is due.
class MapSpritesLibrary : public Component {
public:
    const Shared<MapSO>& GetLevelObject() const { return levelToBuild.at(level); }
    void NextLevel();

    /// Whether the car has been put on the track, `yOffset` above it.
    bool gameStarted = false;
    float yOffset = 2;
    /// The car's x from which the next can is put out, and how much further the one after it is.
    float fuelDistance = 0;
    float fuelAddDistance = 0;

private:
    void OnFrame() override { NextLevel(); }

    Ref<SpookyPointer> points;
    /// Doubles with each level.
    float pointsRequired = 0;
    std::vector<Shared<MapSO>> levelToBuild;
    int level = 0;
    FIELDS(yOffset, fuelDistance, fuelAddDistance, points, pointsRequired, levelToBuild, level)
};

}  // namespace zibbo
