/*
 * Listens to swapUISprite from creation to destruction and shows the matching sprites on its own
 * node's Image.
 */
#pragma once

#include "engine/ui/Image.h"
#include "monster/legacy/photo/PhotoUISignals.h"

namespace zibbo {

/// The photo's frame, or its background.
class PhotoUISpriteSwap : public Component {
public:
    void SwapSprite(const Shared<Sprite>& sprite, PhotoUITypes swapped);

protected:
    void OnCreate() override { PhotoUISignals::swapUISprite.Add(this, &PhotoUISpriteSwap::SwapSprite); }
    void OnStart() override { img = node->Get<Image>(); }
    void OnDestroy() override { PhotoUISignals::swapUISprite.RemoveAll(this); }

private:
    // Set for each instance, so two of them can hear the same signal and take different sprites.
    PhotoUITypes type = PhotoUITypes::Frame;
    FIELDS(type)

    Ref<Image> img;
};

}  // namespace zibbo
