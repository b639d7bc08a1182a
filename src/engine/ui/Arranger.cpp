/*
 * Keeps a list of the enabled arrangers and settles them all in the layout phase. Rebuild settles
 * one node's subtree at once, and does not fit the canvases first. Both go through Settle, which
 * puts the arrangers in order and then runs them all for X before any for Y.
 */
#include "engine/ui/Arranger.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

std::vector<Arranger*> enabledArrangers;

const FrameHook hook(FramePhase::Layout, &Arranger::RebuildAll);

int DepthOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace

void Arranger::Rebuild(const Ref<Node>& node) {
    std::vector<Arranger*> below;
    for (const Ref<Arranger>& arranger : node->GetAllInChildren<Arranger>()) {
        if (arranger->IsEnabled()) {
            below.push_back(arranger.Get());
        }
    }
    Settle(below);
}

void Arranger::RebuildAll() {
    // The screen may have turned since the canvases last looked.
    for (Canvas* canvas : Canvas::All()) {
        canvas->FitToScreen();
    }
    Settle(enabledArrangers);
}

void Arranger::Settle(std::vector<Arranger*>& arrangers) {
    for (Arranger* arranger : arrangers) {
        // False sorts before true: at depth 2, an arranger that sizes its own node has {2, false}
        // and comes before a layout with {2, true}.
        arranger->turn = {DepthOf(*arranger->node), !arranger->SizesItsOwnNode()};
    }
    // The list of enabled arrangers is sorted in place, so while the order still holds, this check
    // is all it costs.
    if (!std::ranges::is_sorted(arrangers, {}, &Arranger::turn)) {
        std::ranges::sort(arrangers, {}, &Arranger::turn);
    }
    for (const int axis : {X, Y}) {
        for (Arranger* arranger : arrangers) {
            arranger->Arrange(axis);
        }
    }
}

void Arranger::OnEnable() {
    enabledArrangers.push_back(this);
}

void Arranger::OnDisable() {
    std::erase(enabledArrangers, this);
}

}  // namespace engine
