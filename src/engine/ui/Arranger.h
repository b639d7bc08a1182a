#pragma once

#include "engine/Engine.h"

namespace engine {

/// Base of the components that size and place rectangles. The enabled ones run once a frame, after the late frames:
/// all widths first, since heights depend on them, and each time from the root down.
class Arranger : public Component {
public:
    static constexpr int X = 0;
    static constexpr int Y = 1;

    /// Settles every layout and fitter on and below the node now, without waiting for the end of the frame.
    static void Rebuild(const Ref<Node>& node);
    static void RebuildAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Settle(std::vector<Arranger*>& arrangers);

    virtual void Arrange(int axis) = 0;
    /// Such a one runs before a layout on the same node.
    virtual bool SizesItsOwnNode() const { return false; }

    std::pair<int, bool> turn;
};

}  // namespace engine
