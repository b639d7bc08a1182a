#include "monster/rig/steps/SOSetUpRuntimeLoad.h"

#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/MonsterPictures.h"

namespace zibbo {

ASSET(SOSetUpRuntimeLoad)

Task<bool> SOSetUpRuntimeLoad::SwapAllSprite(DataMonster monster) {
    dataMonster = std::move(monster);
    co_return true;
}

Task<bool> SOSetUpRuntimeLoad::AfterSwapAllSprite() {
    LoadMonster();
    co_return true;
}

void SOSetUpRuntimeLoad::LoadMonster() const {
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        SpriteRenderer& renderer = *part->GetSpriteRenderer();
        renderer.SetPicture(
            dataMonster.name.empty()
                ? Assets::Get<Sprite>(MonsterPictures::FamilyColoursOf(renderer.sprite->Key()))->GetTexture()
                : MonsterPictures::ReadTexture(dataMonster.name, part->node->Name()));
    }
}

}  // namespace zibbo
