/*
 * Lists the voices when the voice signal comes and hides the list when another part is chosen.
 * Open builds the cards anew each time, marking the monster's present voice. A tap reports the
 * chosen voice and plays a random one of its sounds.
 */
#include "monster/creator/screen/UiVoiceSelectionList.h"

#include "core/extensions/ArrayExtensions.h"
#include "core/signals/SignalsAudio.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/ui/Image.h"

namespace zibbo {

COMPONENT(UiVoiceSelectionList)

void UiVoiceSelectionList::OnEnable() {
    UiSignalsMonsterCreator::_OnClickVoice.Add(this, &UiVoiceSelectionList::Open);
    UiSignalsMonsterCreator::_OnClickPart.Add(this, &UiVoiceSelectionList::OnClickPart);
}

void UiVoiceSelectionList::OnDisable() {
    UiSignalsMonsterCreator::_OnClickVoice.RemoveAll(this);
    UiSignalsMonsterCreator::_OnClickPart.RemoveAll(this);
}

void UiVoiceSelectionList::Open() {
    Clear();
    audioLoader->SetActive(true);
    // The monster's data holds the bare voice, so the prefix is added to compare it with the pack
    // names.
    currentSelectionVoices = "SL_Monster_Voice_" + monsterTemplateNEW->GetDataMonster().voice;
    for (const MonsterVoices& pack : voices) {
        // "SL_Monster_Voice_3" gives "3". A name without an underscore is kept whole, since npos +
        // 1 wraps to 0.
        const std::string voice = pack.name.substr(pack.name.find_last_of('_') + 1);
        const Ref<Node> item =
            AddItem(pack.name, microphoneIcon, pack.name == currentSelectionVoices, [voice, sounds = pack.list] {
                UiSignalsMonsterCreator::OnClickChooseVoice(voice);
                SignalsAudio::OnPlay(ArrayExtensions::RandomElement(sounds));
            });
        item->Child(PORTRAIT)->Get<Image>()->sprite = pack.portrait;
        // A pack without a portrait hides the picture's node.
        item->Child(PORTRAIT)->SetActive(pack.portrait != nullptr);
    }
}

void UiVoiceSelectionList::OnClickPart(const std::string& /*category*/, bool isSamePart) const {
    if (!isSamePart) {
        audioLoader->SetActive(false);
    }
}

}  // namespace zibbo
