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

    float PreferredSize(int axis) override;

protected:
    explicit LinearLayout(int axis) : mainAxis(axis) {}

    FIELDS_WITH(Layout, spacing, controlWidth, controlHeight, expandWidth, expandHeight)

private:
    void Arrange(int axis) override;
    float BaseSize(LayoutItem& item, int axis) const;
    float Flexibility(const LayoutItem& item, int axis) const;

    int mainAxis;
};

/// Left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(X) {}
};

/// Top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Y) {}
};

}  // namespace engine
