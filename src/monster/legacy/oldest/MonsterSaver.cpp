/*
 * Keeps the stored monsters in two places: `mData` is the full list that saving writes back, while
 * `loadedData` is a queue that loaders may empty. Loading happens on creation, so the queue is
 * filled before this component's OnStart.
 */
#include "monster/legacy/oldest/MonsterSaver.h"

#include "core/GameManager.h"
#include "core/files/SaveJSON.h"
#include "engine/storage/Files.h"

namespace zibbo {

COMPONENT(MonsterSaver)
ACTION(MonsterSaver, UpdateMonsterParts)

namespace {
SaveJSON File() {
    return {GameManager::getSavePath(), "MonsterData", ".json"};
}
}  // namespace

void MonsterSaver::OnStart() {
    // Sized to the slots because UpdateMonsterParts writes into it without growing it.
    partNames.resize(spr.size());
    if (inputField) inputField->onValueChanged.Add(this, &MonsterSaver::UpdateMonsterName);
}

void MonsterSaver::LoadParts() {
    std::optional<MonstersData> stored;
    try {
        stored = File().Load<MonstersData>();
    } catch (const ContentError&) {
        // Left in place, it would be overwritten by the next save.
        Log::Warning("MonsterData.json is damaged, and was moved to {}", Files::SetAside(File().File()).string());
    }
    if (!stored) return Log::Warning("Missing Savefile.");
    mData = *stored;
    LoadMonsterData();
}

void MonsterSaver::LoadMonsterData() {
    // Appends, so a second call would queue the same records again.
    std::ranges::copy(mData.monsterData, std::back_inserter(loadedData));
}

void MonsterSaver::UpdateMonsterParts() {
    std::ranges::transform(spr, partNames.begin(), [](const Ref<SpriteResolver>& slot) { return slot->GetLabel(); });
}

void MonsterSaver::SetMonsterData(MonsterData& data) const {
    data.name = monsterName.value_or("");
    // Right comes before left here, while MonsterData::Labels lists left first: index 2 is the
    // right arm here and the left arm there. Fewer than six part names make `at` throw.
    for (std::size_t slot = 0;
         std::string * label : {&data.head, &data.body, &data.r_arm, &data.l_arm, &data.r_leg, &data.l_leg}) {
        *label = partNames.at(slot++);
    }
}

void MonsterSaver::SaveParts() {
    monsterSavedRecently = false;
    if (!monsterName) {
        StartRoutine(ShowWarningText(noNameWarningText));
    } else if (std::ranges::count(mData.monsterData, *monsterName, &MonsterData::name) > 0) {
        StartRoutine(ShowWarningText(existingNameWarningText));
    } else {
        // Works on a copy, so `mData` stays unchanged if filling the new record throws.
        MonstersData grown = mData;
        SetMonsterData(grown.monsterData.emplace_back());
        monsterSavedRecently = File().Save(grown);
        mData = std::move(grown);
    }
}

// Takes the node by value so that the coroutine still holds it after the wait.
Routine MonsterSaver::ShowWarningText(Ref<Node> warning) {
    warning->SetActive(true);
    co_await Seconds(textShowTime);
    warning->SetActive(false);
}

}  // namespace zibbo
