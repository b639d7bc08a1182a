/*
 * Loads the named monster's pictures once, then gives each part the one under its node's name.
 */
#include "monster/rig/steps/SOSetUpRuntimeLoad.h"

#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/MonsterPictures.h"

namespace zibbo {

ASSET(SOSetUpRuntimeLoad)

Task<> SOSetUpRuntimeLoad::LoadMonster() {
    Pictures pictures = co_await LoadTexturesAsync(dataMonster.name);
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        SpriteRenderer& renderer = *part->GetSpriteRenderer();
        // Without a name, the picture is looked up from the key of the sprite the part now shows,
        // so that sprite must already be set.
        renderer.SetPicture(
            dataMonster.name.empty()
                ? Assets::Get<Sprite>(MonsterPictures::FamilyColoursOf(renderer.sprite->Key()))->GetTexture()
                : pictures[part->node->Name()]);
    }
}

}  // namespace zibbo
