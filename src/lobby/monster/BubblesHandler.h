#pragma once

#include "core/Game.h"

namespace zibbo {

class ALobbyMonster;

/// A monster's speech bubbles: a canvas on its hip, with one child for each thing that it can feel.
class BubblesHandler : public Component {
public:
    /// Shows the bubble of that name alone, in one of its variants. The empty name hides them all.
    void ShowBubbles(const ALobbyMonster& movement, std::string_view name) const;

    /// The same for a monster that keeps a canvas of its own.
    static Ref<Node> MakeCanvas(const Ref<Node>& original, const Node& monster);
    static void Show(const Ref<Node>& canvas, bool mirrored, std::string_view name);

protected:
    void OnCreate() override { textBubblesCanvas = MakeCanvas(textBubblesTemplate, *node); }

private:
    Ref<Node> textBubblesTemplate;
    FIELDS(textBubblesTemplate)

    Ref<Node> textBubblesCanvas;
};

}  // namespace zibbo
