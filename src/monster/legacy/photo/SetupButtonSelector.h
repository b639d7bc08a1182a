/*
 * Connects a tab's button with the panel, the button template and the data that fills the panel;
 * type decides which of the Create methods runs.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "monster/legacy/oldest/MonsterSaver.h"
#include "monster/legacy/photo/MonsterPoseData.h"
#include "monster/legacy/photo/PhotoUISignals.h"
#include "monster/legacy/photo/ShowSelector.h"

namespace zibbo {

/// A tab of photo mode: it fills the shared panel with the buttons of its type. A button's picture is "Window/Icon".
class SetupButtonSelector : public Component {
public:
    void TaskOnClick() { ChangeCurrentSelectorLayout(); }
    void ChangeCurrentSelectorLayout();
    void CreateContentButtons();
    void CreateMonsterButtons();
    void CreatePosesButtons();
    void DestroyButtons();
    void ChangePoseOnClick(const PoseData& pose);

protected:
    void OnStart() override;

private:
    Ref<Node> CreateButton(std::string name, const Shared<Sprite>& picture);

    Ref<Node> selector;
    Ref<Node> selectorContent;
    Ref<Node> buttonTemplate;
    // Used by the Frame and Background tabs, one button for each sprite.
    std::vector<Shared<Sprite>> content;
    Ref<ShowSelector> sS;
    PhotoUITypes type = PhotoUITypes::Frame;
    // Read by Monster tabs, and handed to each button they create.
    Ref<MonsterSaver> mSaver;
    Shared<MonsterPoseData> mPData;
    // May be unset in tabs of other types; clicks on poses play it.
    Ref<Animator> monsterAnimator;
    FIELDS(selector, selectorContent, buttonTemplate, content, sS, type, mSaver, mPData, monsterAnimator)

    Ref<Button> b;
};

}  // namespace zibbo
