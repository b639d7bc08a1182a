#include "monster/rig/steps/AMonsterFolderSetUp.h"

#include <future>

#include "engine/async/Aside.h"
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
    // Each file is read and checked on a thread of its own, while the frames go on.
    const auto reads = std::make_shared<std::vector<std::pair<std::string, std::future<Shared<Texture>>>>>();
    std::error_code readsAsEmpty;
    for (const auto& file : std::filesystem::directory_iterator(MonsterFolder::PathOf(name), readsAsEmpty)) {
        std::string key = file.path().filename().string();
        reads->emplace_back(key, Aside([name, key] { return MonsterPictures::ReadTexture(name, key); }));
    }
    co_await Until([reads] {
        return std::ranges::all_of(*reads, [](const auto& read) {
            return read.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    });
    Pictures pictures;
    for (auto& [key, read] : *reads) {
        if (Shared<Texture> picture = read.get()) {
            pictures.emplace(key, std::move(picture));
        } else {
            Log::Warning("Error loading Texture '{0}': {1}", (MonsterFolder::PathOf(name) / key).string(),
                         "it is damaged, too large or a link");
        }
    }
    co_return pictures;
}

}  // namespace zibbo
