#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sets children one after another along an axis.
class LinearLayout : public Layout {
public:
    float spacing = 0;
    bool controlWidth = false;  ///< Children get their preferred width rather than keep their own.
    bool controlHeight = false;
    bool expandWidth = false;  ///< Children are stretched over the spare width.
    bool expandHeight = false;

protected:
    FIELDS_WITH(Layout, spacing, controlWidth, controlHeight, expandWidth, expandHeight)
};

/// Left to right.
class HorizontalLayout : public LinearLayout {};

/// Top to bottom.
class VerticalLayout : public LinearLayout {};

}  // namespace engine
