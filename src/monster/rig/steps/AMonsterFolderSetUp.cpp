#include "monster/rig/steps/AMonsterFolderSetUp.h"

#include "monster/records/MonsterFolder.h"
#include "monster/rig/MonsterPictures.h"

namespace zibbo {

Task<bool> AMonsterFolderSetUp::SwapAllSprite(DataMonster monster) {
    dataMonster = std::move(monster);
    co_return true;
}

Task<bool> AMonsterFolderSetUp::AfterSwapAllSprite() {
    co_await LoadMonster();
    co_return true;
}

Task<AMonsterFolderSetUp::Pictures> AMonsterFolderSetUp::LoadTexturesAsync(std::string name) {
    if (!MonsterFolder::Exists(name)) co_return Pictures();
    const auto table = std::make_shared<Pictures>();
    std::vector<Task<>> loads;
    std::error_code readsAsEmpty;
    for (const auto& file : std::filesystem::directory_iterator(MonsterFolder::PathOf(name), readsAsEmpty)) {
        loads.push_back(DownloadTextureAsync(name, file.path().filename().string(), table));
    }
    co_await WhenAll(std::move(loads));
    co_return std::move(*table);
}

Task<> AMonsterFolderSetUp::DownloadTextureAsync(std::string name, std::string key, Shared<Pictures> table) {
    co_await NextFrame();
    if (Shared<Texture> picture = MonsterPictures::ReadTexture(name, key)) {
        table->emplace(key, std::move(picture));
    } else {
        Log::Warning("Error loading Texture '{0}': {1}", (MonsterFolder::PathOf(name) / key).string(),
                     "it is damaged, too large or a link");
    }
}

}  // namespace zibbo
