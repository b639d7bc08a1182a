#pragma once

#include "minigames/arcade/hill/track/PlatformController.h"

namespace zibbo::SpookyHill {

/// Another way to supply the track: as a piece comes into view, it adds a copy of the next template in turn.
class PlatformsSpawner : public Component {
    void OnStart() override;
    void OnFrame() override;
    void Begin();
    void Adopt(const Ref<PlatformController>& piece);
    void Generate();
    void Remove(const Ref<PlatformController>& piece);

    std::vector<Ref<PlatformController>> platforms;
    /// Holds at least one piece to start from.
    Ref<Node> platformsParent;
    Ref<Camera> cam;
    FIELDS(platforms, platformsParent, cam)

    std::vector<Ref<PlatformController>> _generatedPlatform;
    Shared<CameraBounds> _cameraBounds;
    size_t index = 0;
};

}  // namespace zibbo::SpookyHill
