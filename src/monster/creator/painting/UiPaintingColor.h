#pragma once

#include "core/Game.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// The palette (child 0) and the button that slides it open (child 1). A swatch's own picture is its highlight, and
/// its first child has its colour.
class UiPaintingColor : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetOpen(bool open);
    void Select(const Ref<Node>& swatch);
    Task<> SelectInitialColor();

    float speedOpenPallete = 500;
    /// The swatches that the first colour is drawn from.
    std::vector<Ref<Node>> initialColor;
    FIELDS(speedOpenPallete, initialColor)

    Ref<Node> pallete;
    Ref<Image> tintImg;
    Ref<Image> currentSilueteSelction;
    float initialPalleteWidth = 0;
    bool isPalleteOnened = false;
};

}  // namespace zibbo
