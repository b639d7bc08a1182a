/*
 * Runs the name popup: it checks the name at each change and sends an accepted one out to be
 * saved. Typing and Confirm both go through ValidadteName, so the messages and the confirm button
 * follow one rule. The close button also raises onDismissed, which a plain call of Close does not.
 */
#include "monster/creator/screen/UiMonsterCreatorPopUpDone.h"

#include "core/GameManager.h"
#include "core/signals/UiSignalsMonsterCreator.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"

namespace zibbo {

COMPONENT(UiMonsterCreatorPopUpDone)

void UiMonsterCreatorPopUpDone::OnCreate() {
    if (btnClose) {
        btnClose->onClick.Add(this, [this] {
            Close();
            onDismissed();
        });
    }
    if (btnConfirm) {
        btnConfirm->onClick.Add(this, &UiMonsterCreatorPopUpDone::Confirm);
    }
    nameFiled->onValueChanged.Add(this, &UiMonsterCreatorPopUpDone::OnTipingName);
}

void UiMonsterCreatorPopUpDone::OnStart() {
    // Kept for ValidadteName, so that an edited monster may keep its own name.
    editMonsterName = GameManager::GetEditMonster();
    if (!editMonsterName.empty()) {
        nameFiled->SetText(editMonsterName);
    }
}

void UiMonsterCreatorPopUpDone::Open() {
    node->SetActive(true);
    ClearNaming();
    nameFiled->Focus();
}

void UiMonsterCreatorPopUpDone::Close() {
    node->SetActive(false);
    ClearNaming();
}

void UiMonsterCreatorPopUpDone::Confirm() {
    if (ValidadteName(nameFiled->GetText())) {
        UiSignalsMonsterCreator::OnClickSaveWithName(nameFiled->GetText());
    }
}

bool UiMonsterCreatorPopUpDone::ValidadteName(const std::string& name) {
    Ref<Node> complaint;
    // At most one complaint is chosen, validity first. When "Bob" is edited, "Bob" passes although
    // it exists, while the name of another saved monster is refused.
    if (!MonsterFolder::IsValidName(name)) {
        complaint = errorMessageEmptyName;
    } else if (name != editMonsterName && MonsterSaverrr::ExistName(name)) {
        complaint = errorMessageSameName;
    }
    if (complaint) {
        complaint->SetActive(true);
    }
    if (btnConfirm) {
        btnConfirm->SetInteractable(!complaint);
    }
    return !complaint;
}

void UiMonsterCreatorPopUpDone::ClearNaming() {
    errorMessageSameName->SetActive(false);
    errorMessageEmptyName->SetActive(false);
}

void UiMonsterCreatorPopUpDone::OnTipingName(const std::string& text) {
    // ValidadteName only switches messages on, so the last one has to be cleared first.
    ClearNaming();
    if (btnConfirm) {
        btnConfirm->node->SetActive(true);
    }
    ValidadteName(text);
}

}  // namespace zibbo
