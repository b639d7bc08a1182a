#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// A button that chooses one piece, and shows it on its child "Icon".
class MonsterSpriteButtonAction : public Component {
public:
    void Init(Shared<Sprite> sprite, std::string category, std::string label);

protected:
    void OnStart() override;

private:
    Ref<Button> b;
    std::string categoryName;
    std::string lavelName;
    FIELDS(categoryName, lavelName)
};

}  // namespace zibbo
