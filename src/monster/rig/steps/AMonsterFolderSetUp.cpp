/*
 * Keeps the monster's record in `SwapAllSprite` and lets the subclass load its pictures in
 * `AfterSwapAllSprite`, so the two must run in that order. `LoadTexturesAsync` does the reading
 * for subclasses.
 */
#include "monster/rig/steps/AMonsterFolderSetUp.h"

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
    // The files are read and checked on another thread, one after another, while the frames go on.
    using Read = std::pair<std::string, Shared<Texture>>;
    const auto reading = std::make_shared<Coming<std::vector<Read>>>(Aside([name] {
        std::vector<Read> reads;
        std::error_code readsAsEmpty;
        // The error code makes a folder that cannot be opened read as empty instead of throwing.
        for (const auto& file : std::filesystem::directory_iterator(MonsterFolder::PathOf(name), readsAsEmpty)) {
            std::string key = file.path().filename().string();
            // The whole file name is the key. A null texture stays in the list, so that the
            // warning can be given once the reading is over.
            reads.emplace_back(key, MonsterPictures::ReadTexture(name, key));
        }
        // In the same order on every file system, for the warnings.
        std::ranges::sort(reads, {}, &Read::first);
        return reads;
    }));
    // The task waits here without blocking its thread, and `reading` is shared with the condition
    // that is checked.
    co_await Until([reading] { return reading->IsHere(); });
    Pictures pictures;
    for (auto& [key, picture] : reading->Take()) {
        if (picture) {
            pictures.emplace(key, std::move(picture));
        } else {
            Log::Warning("Error loading Texture '{0}': {1}", (MonsterFolder::PathOf(name) / key).string(),
                         "it is damaged, too large or a link");
        }
    }
    co_return pictures;
}

}  // namespace zibbo
