#pragma once

#include "core/Game.h"

namespace zibbo {

class ALobbyMonster;

/// A monster's speech bubbles: a canvas on its hip, with one child for each thing that it can feel. The interface is
/// drawn over the world, so a bubble that would dip behind one of `clearOf` is lifted above it.
class BubblesHandler : public Component {
public:
    /// Shows the bubble of that name alone, in one of its variants. The empty name hides them all.
    void ShowBubbles(const ALobbyMonster& movement, std::string_view name) const;

    /// The same for a monster that keeps a canvas of its own.
    static Ref<Node> MakeCanvas(const Ref<Node>& original, const Node& monster);
    static void Show(const Ref<Node>& canvas, bool mirrored, std::string_view name);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    /// Screen units that the shown bubble must rise to clear those of `clearOf` that it overlaps.
    float Lift() const;

    Ref<Node> textBubblesTemplate;
    /// Controls of the interface that no bubble may hide behind.
    std::vector<Ref<Node>> clearOf;
    FIELDS(textBubblesTemplate, clearOf)

    Ref<Node> textBubblesCanvas;
    /// Where the canvas hangs on the hip.
    Vec3 hanging{0};
};

}  // namespace zibbo
