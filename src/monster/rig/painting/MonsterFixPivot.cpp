/*
 * When colouring is clicked, waits a frame and puts a `Fixer` on the node of each part's renderer.
 * The `Fixer` moves that node to the centre of the sprite's bounds when it starts, and removes
 * itself a tenth of a second later.
 */
#include "monster/rig/painting/MonsterFixPivot.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "monster/rig/MonsterPartHandler.h"

namespace zibbo {

COMPONENT(MonsterFixPivot)
COMPONENT_AS(MonsterFixPivot::Fixer, "MonsterFixPivotFixer")

namespace {
constexpr float FIXER_SECONDS = 0.1F;
}

void MonsterFixPivot::OnEnable() {
    UiSignalsMonsterCreator::_OnClickColoring.Add(this, [this] { StartRoutine(RecalculatePiecesPivots()); });
}

void MonsterFixPivot::OnDisable() {
    UiSignalsMonsterCreator::_OnClickColoring.RemoveAll(this);
}

Routine MonsterFixPivot::RecalculatePiecesPivots() {
    co_await NextFrame();
    for (const Ref<MonsterPartHandler>& part : node->GetAllInChildren<MonsterPartHandler>()) {
        const Ref<SpriteRenderer> renderer = part->GetSpriteRenderer();
        // The `Fixer` sits on the renderer's own node, where `Populate` looks if the field is
        // empty.
        renderer->node->Add<Fixer>()->SpriteRendererPiece = renderer;
    }
}

void MonsterFixPivot::Fixer::OnStart() {
    node->SetPosition(spriteRenderer()->Bounds().Center());
    CallAfter(FIXER_SECONDS, &Fixer::Clear);
}

void MonsterFixPivot::Fixer::Clear() {
    SpriteRendererPiece = {};
    Destroy(this);
}

}  // namespace zibbo
