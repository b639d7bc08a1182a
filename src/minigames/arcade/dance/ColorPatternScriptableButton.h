#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

/// The note, the dance move and the pictures of one button.
class ColorPatternScriptableButton : public Asset {
public:
    std::string audio;  ///< A sound's id.
    std::string animName;
    Shared<Sprite> offSprite;
    Shared<Sprite> lightSprite;
    FIELDS(audio, animName, offSprite, lightSprite)
};

class ColorPatternScriptableArray : public Asset {
public:
    std::vector<Shared<ColorPatternScriptableButton>> colorPatternScriptableArray;
    FIELDS(colorPatternScriptableArray)
};

}  // namespace zibbo
