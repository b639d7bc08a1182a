#pragma once

#include "core/Game.h"

namespace zibbo {

/// Moves its node to a place given in fractions of the main camera's view, from the bottom left.
class ReposicionInCameraRectBounds : public Component {
public:
    void Reposition() const { Reposition(anchorPercentX, anchorPercentY); }
    void Reposition(float percentX, float percentY) const;

protected:
    void OnEnable() override;

private:
    bool repositionOnEnable = false;
    bool useX = false;
    bool useY = false;
    float anchorPercentX = 0;
    float anchorPercentY = 0;
    FIELDS(repositionOnEnable, useX, useY, anchorPercentX, anchorPercentY)
};

}  // namespace zibbo
