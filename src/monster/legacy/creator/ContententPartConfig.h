#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

struct PartWith {
    std::string name;
    float with = 0;
    FIELDS(name, with)
};

/// The older creator's label buttons that have a width or a picture of their own. A picture is named after its label.
class ContententPartConfig : public Asset {
public:
    std::vector<PartWith> partsWith;
    std::vector<Shared<Sprite>> partsReplaceUi;
    FIELDS(partsWith, partsReplaceUi)
};

}  // namespace zibbo
