#include "monster/rig/steps/SOSOSetUpRuntimeSave.h"

#include <future>

#include "monster/MonsterSignals.h"
#include "monster/rig/MonsterPartHandler.h"
#include "monster/rig/MonsterPictures.h"

namespace zibbo {

ASSET(SOSOSetUpRuntimeSave)

Task<bool> SOSOSetUpRuntimeSave::Init(Ref<Component> rig) {
    Release();
    MonsterSignals::_OnSaveMonster.Add(this, &SOSOSetUpRuntimeSave::OnSaveMonster);
    return SetUpStep::Init(rig);
}

void SOSOSetUpRuntimeSave::Release() {
    MonsterSignals::_OnSaveMonster.RemoveAll(this);
}

void SOSOSetUpRuntimeSave::OnSaveMonster(const DataMonster& monster) const {
    // The parts are drawn and encoded side by side, so that the frame of the save lasts about as long as its largest
    // picture.
    std::vector<std::pair<std::string, std::future<std::string>>> encodings;
    for (const Ref<MonsterPartHandler>& part : Parts()) {
        encodings.emplace_back(part->node->Name(),
                               std::async(std::launch::async, [picture = part->Surface()->GetPainting().Result()] {
                                   return picture->EncodePng();
                               }));
    }
    MonsterPictures::Table pictures;
    for (auto& [part, encoding] : encodings) {
        pictures[part] = encoding.get();
    }
    MonsterPictures::Write(monster.name, pictures);
}

}  // namespace zibbo
