/*
 * A click on the tab passes the tab's node to the shared panel, empties the panel's content and
 * refills it with sprites, saved monsters or poses, depending on type. The new buttons then work
 * without the tab's own click: sprites and monsters go out through PhotoUISignals, poses come back
 * to ChangePoseOnClick.
 */
#include "monster/legacy/photo/SetupButtonSelector.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/ui/ScrollView.h"
#include "monster/legacy/photo/MonsterDataButtonLoader.h"
#include "monster/legacy/photo/PhotoUIButtonSpriteSwap.h"

namespace zibbo {

ASSET(MonsterPoseData)
COMPONENT(SetupButtonSelector)

void SetupButtonSelector::OnStart() {
    b = node->Get<Button>();
    b->onClick.Add(this, &SetupButtonSelector::TaskOnClick);
    // Time stands still, so a chosen pose stays put.
    if (monsterAnimator) monsterAnimator->speed = 0;
}

void SetupButtonSelector::ChangeCurrentSelectorLayout() {
    sS->ChangeCurrentButton(node);
    DestroyButtons();
    switch (type) {
        case PhotoUITypes::Pose: CreatePosesButtons(); break;
        case PhotoUITypes::Monster: CreateMonsterButtons(); break;
        default: CreateContentButtons();
    }
    selector->GetInChildren<ScrollView>()->SetNormalizedPosition({0, 0});
}

void SetupButtonSelector::DestroyButtons() {
    TransformExtensions::DestoryChild(selectorContent);
}

Ref<Node> SetupButtonSelector::CreateButton(std::string name, const Shared<Sprite>& picture) {
    const Ref<Node> button = Instantiate(buttonTemplate, selectorContent);
    button->SetName(std::move(name));
    button->Find("Window/Icon")->Get<Image>()->sprite = picture;
    return button;
}

void SetupButtonSelector::CreateContentButtons() {
    for (const Shared<Sprite>& sprite : content) {
        if (const auto swap = CreateButton(sprite->AssetName(), sprite)->Get<PhotoUIButtonSpriteSwap>())
            swap->type = type;
    }
}

void SetupButtonSelector::CreateMonsterButtons() {
    for (std::size_t index = 0; index < mSaver->loadedData.size(); ++index) {
        const auto loader = CreateButton(mSaver->loadedData[index].name, {})->Get<MonsterDataButtonLoader>();
        // LoadData reads mSaver, so it has to be set first.
        loader->mSaver = mSaver;
        loader->LoadData(index);
    }
}

void SetupButtonSelector::CreatePosesButtons() {
    for (const PoseData& pose : mPData->pData) {
        // The pose is captured by copy, as the click comes after the loop's reference is gone.
        CreateButton(pose.animation, pose.poseImage)->Get<Button>()->onClick.Add(this, [this, pose] {
            ChangePoseOnClick(pose);
        });
    }
}

void SetupButtonSelector::ChangePoseOnClick(const PoseData& pose) {
    // A clip of length 2 at a frame rate of 30 has 60 frames, so frame 15 starts at 0.25. A clip
    // of length 0 is skipped, as it would mean dividing by zero.
    const float frames = monsterAnimator->Length(pose.animation) * mPData->frameRate;
    if (frames > 0) monsterAnimator->PlayFrom(pose.animation, static_cast<float>(pose.frame) / frames);
}

}  // namespace zibbo
