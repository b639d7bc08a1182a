#pragma once

#include "engine/Engine.h"

namespace engine {

/// Sizes its node to what its layout, text or sprite prefers.
class ContentSizeFitter : public Component {
public:
    bool width = false;
    bool height = false;

private:
    FIELDS(width, height)
};

}  // namespace engine
