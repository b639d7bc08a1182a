/*
 * Turns the creator's events into sounds, effects and monster animations. The handlers added at
 * creation either hold a resting state or play a passing emote, and a delayed call to Rest joins
 * the two by bringing the resting state back. Strokes are heard through the current list of paint
 * surfaces, which is swapped as a whole.
 */
#include "monster/creator/CreatorReactions.h"

#include "core/signals/SignalsAudio.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/particles/ParticleSystem.h"
#include "monster/MonsterSignals.h"

namespace zibbo {

COMPONENT(CreatorReactions)

void CreatorReactions::OnCreate() {
    MonsterSignals::_OnSwapMonsterSprite.Add(this, &CreatorReactions::OnSwap);
    UiSignalsMonsterCreator::_OnChangePaintManagerList.Add(this, &CreatorReactions::OnNewSurfaces);
    UiSignalsMonsterCreator::_OnClickTool.Add(this, [this](PaintTool chosen) { tool = chosen; });
    UiSignalsMonsterCreator::_OnClickChooseVoice.Add(this, [this] { Emote("Talk_01"); });
    UiSignalsMonsterCreator::_OnClickColoring.Add(this, [this] { Hold("none"); });
    UiSignalsMonsterCreator::_OnClickPart.Add(this, [this] { Hold("Idle"); });
    UiSignalsMonsterCreator::_OnClickVoice.Add(this, [this] { Hold("Idle"); });
    UiSignalsMonsterCreator::_OnClickDone.Add(this, [this] { Hold("Wave"); });
    creator->onSaved.Add(this, &CreatorReactions::OnSaved);
}

void CreatorReactions::OnSwap(const std::string& category, const std::string& /*label*/) {
    SignalsAudio::OnPlay("SFX_Creator--swap");
    Instantiate(swapEffect, monster->node->Find(category)->Position())->Get<ParticleSystem>()->destroyWhenDone = true;
    Emote("Surprise");
}

void CreatorReactions::OnNewSurfaces(const std::vector<Ref<PaintSurface>>& list) {
    // The exchange installs the new list and hands back the old one, whose dead references are
    // skipped. Unsubscribing first means a surface in both lists ends with one handler, not two.
    for (const Ref<PaintSurface>& surface : std::exchange(surfaces, list)) {
        if (surface) {
            surface->onDraw.RemoveAll(this);
        }
    }
    for (const Ref<PaintSurface>& surface : surfaces) {
        surface->onDraw.Add(this, &CreatorReactions::OnDraw);
    }
    if (paintHint) {
        paintHint->SetActive(!surfaces.empty());
    }
}

void CreatorReactions::OnDraw() const {
    // `at` throws for an unlisted name, so toolSounds needs an entry for each tool that can draw.
    SignalsAudio::OnPlay(toolSounds.at(EnumName(tool)));
    Destroy(paintHint);
}

void CreatorReactions::OnSaved() {
    SignalsAudio::OnPlay("SFX_Creator--done");
    savedEffect->SetActive(true);
    Hold("Celebration");
}

void CreatorReactions::Hold(const std::string& state) {
    restingState = state;
    // Drops the return left over from an emote, which would otherwise restart the new state
    // midway.
    CancelCall(&CreatorReactions::Rest);
    Rest();
}

void CreatorReactions::Emote(const std::string& state) {
    monster->Play(state);
    // Without this, the timer of an earlier emote would cut this one short.
    CancelCall(&CreatorReactions::Rest);
    CallAfter(monster->Length(state), &CreatorReactions::Rest);
}

}  // namespace zibbo
