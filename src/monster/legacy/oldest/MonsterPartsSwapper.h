#pragma once

#include "core/Game.h"
#include "engine/render/SpriteLibrary.h"

namespace zibbo {

/// Makes a button for every label of one category.
class MonsterPartsSwapper : public Component {
public:
    Ref<SpriteResolver> GetSpriteResolver() const { return spr; }

protected:
    void OnStart() override;

private:
    Ref<SpriteResolver> spr;
    Ref<Node> selector;
    Ref<Node> buttonTemplate;
    std::string selectedPart;
    FIELDS(spr, selector, buttonTemplate, selectedPart)
};

}  // namespace zibbo
