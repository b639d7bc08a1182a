#pragma once

#include "core/Game.h"
#include "engine/paint/PaintSurface.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

/// Marks a node of a rig as one drawn part: a slot or an extra part. The node's name is that of its saved picture.
class MonsterPartHandler : public Component {
public:
    /// The node's handler, added if it has none.
    static Ref<MonsterPartHandler> On(const Ref<Node>& part);

    bool IsInUse() const { return node->IsActive(); }
    Ref<SpriteRenderer> GetSpriteRenderer() const { return spriteRenderer; }
    /// Empty unless the part is paintable.
    Ref<PaintSurface> Surface() const { return spriteRenderer->node->Get<PaintSurface>(); }
    bool IsExtraPart() const { return isExtraPart; }
    const std::string& Category() const { return category; }

    void SetCategory(std::string newCategory) { category = std::move(newCategory); }
    void SetExtraPartCategory(std::string newCategory);

protected:
    void OnEnable() override { FillSpriteRenderer(); }

private:
    void FillSpriteRenderer();

    Ref<SpriteRenderer> spriteRenderer;
    bool isExtraPart = false;
    std::string category;
    FIELDS(spriteRenderer, isExtraPart, category)
};

}  // namespace zibbo
