#pragma once

#include "core/Game.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

/// When colouring begins, moves each part under its node to the centre of its sprite.
class MonsterFixPivot : public Component {
public:
    /// Moves one part, and then removes itself.
    class Fixer : public Component {
    public:
        /// `SpriteRendererPiece`, or else its own node's.
        Ref<SpriteRenderer> spriteRenderer() { return Populate(SpriteRendererPiece); }

        template <class T>
        Ref<T> Populate(Ref<T>& reference) const {
            if (!reference) reference = node->Get<T>();
            return reference;
        }

        Ref<SpriteRenderer> SpriteRendererPiece;

    protected:
        void OnStart() override;

    private:
        void Clear();
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RecalculatePiecesPivots();
};

}  // namespace zibbo
