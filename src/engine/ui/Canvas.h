#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the graphics below its node and lets fingers reach them. A root canvas on the screen keeps its rectangle the
/// size of the screen, so world positions below it are screen units. Disabling a canvas hides everything in it.
class Canvas : public Renderer {
public:
    bool world = false;  ///< Drawn by the camera, among the sprites. A nested canvas follows its root.

    /// The enabled canvases, in no particular order.
    static const std::vector<Canvas*>& All();
    /// The outermost canvas at or above the node, or empty.
    static Ref<Canvas> RootOf(const Node& node);

    /// Whether it and every canvas around it is enabled.
    bool IsShowing() const;

    /// Gives a root canvas on the screen the screen's rectangle.
    void FitToScreen();

    void Draw(DrawList& list) override;
    bool IsScreenSpace() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS_WITH(Renderer, world)
};

}  // namespace engine
