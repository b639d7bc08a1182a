#pragma once

#include "core/Game.h"

namespace zibbo {

/// Fills its node with one of the layouts that suit its place on the track. List it before whatever measures the node.
class PlatformLayout : public Component {
    struct Stage {
        float from = 0;  ///< The x at which it takes over from the stage before.
        std::vector<Ref<Node>> layouts;
        FIELDS(from, layouts)
    };

    void OnCreate() override;

    std::vector<Stage> stages;
    FIELDS(stages)
};

}  // namespace zibbo
