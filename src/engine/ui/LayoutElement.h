#pragma once

#include "engine/Engine.h"

namespace engine {

/// Tells the parent's layout how to treat this node.
class LayoutElement : public Component {
public:
    bool ignore = false;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    float flexibleWidth = 0;  ///< Its share of the spare room.
    float flexibleHeight = 0;

private:
    FIELDS(ignore, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight)
};

}  // namespace engine
