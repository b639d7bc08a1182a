#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

/// One frame of one of the monster's animations, and the picture on its button.
struct PoseData {
    Shared<Sprite> poseImage;
    int frame = 0;
    std::string animation;
    FIELDS(poseImage, frame, animation)
};

/// The poses that photo mode offers.
class MonsterPoseData : public Asset {
public:
    std::vector<PoseData> pData;
    /// Clips are keyed by time; this says how their frames are counted.
    float frameRate = 30;
    FIELDS(pData, frameRate)
};

}  // namespace zibbo
