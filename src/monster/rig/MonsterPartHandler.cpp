/*
 * Finds the renderer that draws a part and keeps it for the rest of the rig. `On` hands out a
 * node's handler with that search done, whether enabling the component triggered it or `On` had to
 * call it.
 */
#include "monster/rig/MonsterPartHandler.h"

#include "monster/rig/MonsterProxyPart.h"

namespace zibbo {

COMPONENT(MonsterPartHandler)

Ref<MonsterPartHandler> MonsterPartHandler::On(const Ref<Node>& part) {
    Ref<MonsterPartHandler> handler = part->Get<MonsterPartHandler>();
    if (!handler) handler = part->Add<MonsterPartHandler>();
    // A rig can be dressed while it is hidden, when nothing on it is enabled.
    if (!handler->IsActiveAndEnabled()) handler->FillSpriteRenderer();
    return handler;
}

void MonsterPartHandler::SetExtraPartCategory(std::string newCategory) {
    SetCategory(std::move(newCategory));
    // Nothing here resets this mark: a later `SetCategory` changes the category alone.
    isExtraPart = true;
}

void MonsterPartHandler::FillSpriteRenderer() {
    // A proxy comes first, even when the node has a renderer of its own.
    if (const Ref<MonsterProxyPart> proxy = node->Get<MonsterProxyPart>()) {
        spriteRenderer = proxy->getSpriteRenderer();
    } else if (const Ref<SpriteRenderer> own = node->Get<SpriteRenderer>()) {
        spriteRenderer = own;
    } else {
        Log::Error("[Tobrin]: FillSpriteRenderer, no se pudo obtener SpriteRenderer de {}", node->Name());
    }
}

}  // namespace zibbo
