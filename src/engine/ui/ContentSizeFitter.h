#pragma once

#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutItem.h"

namespace engine {

/// Sizes its node to what its layout, text or sprite prefers.
class ContentSizeFitter : public Arranger {
public:
    bool width = false;
    bool height = false;

    bool Fits(int axis) const { return IsEnabled() && (axis == X ? width : height); }

private:
    void Arrange(int axis) override;
    bool SizesItsOwnNode() const override { return true; }

    FIELDS(width, height)

    LayoutItem item;
};

}  // namespace engine
