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
    // A scene may carry these two for its designer; the game does not read them.
    int partIndex = 0;
    std::vector<std::string> partNames;
    /// The labels on offer, from its start.
    std::vector<std::string> labelNames;
    FIELDS(spr, selector, buttonTemplate, selectedPart, partIndex, partNames, labelNames)
};

}  // namespace zibbo
