#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// A sprite, or a plain colour, over its node's rectangle.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Shared<Sprite> sprite;
    bool preserveAspect = false;
    bool sliced = false;  ///< Stretches only what lies inside the sprite's borders.
    bool tiled = false;
    float borderScale = 1;  ///< Size of the borders and of the tiles.
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool fillReversed = false;  ///< Fills run from the left, from the bottom, or clockwise from the top.

    void Draw(DrawList& list, const Affine& matrix, Color tint) const override;
    Vec2 PreferredSize() const override;

private:
    Rect Area() const;
    void DrawRadial(DrawList& list, const Rect& area, Color shade) const;

    FIELDS_WITH(Graphic, sprite, preserveAspect, sliced, tiled, borderScale, fill, fillAmount, fillReversed)
};

}  // namespace engine
