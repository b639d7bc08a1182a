#pragma once

#include "engine/Engine.h"

namespace engine {

/// Gives its node one anchored position on an upright screen and another on a wide one, whenever it is shown.
class OrientedPlace : public Component {
protected:
    void OnEnable() override { node->Rect().SetAnchoredPosition(Screen::IsPortrait() ? portrait : landscape); }

private:
    Vec2 portrait{0};
    Vec2 landscape{0};
    FIELDS(portrait, landscape)
};

}  // namespace engine
