#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "monster/legacy/photo/PhotoUISignals.h"

namespace zibbo {

/// A button that offers the frame or the background that it shows.
class PhotoUIButtonSpriteSwap : public Component {
public:
    void TaskOnClick() { PhotoUISignals::swapUISprite(img->sprite, type); }

    PhotoUITypes type = PhotoUITypes::Frame;

protected:
    void OnStart() override;

private:
    Ref<Image> img;
    FIELDS(type, img)

    Ref<Button> b;
};

}  // namespace zibbo
