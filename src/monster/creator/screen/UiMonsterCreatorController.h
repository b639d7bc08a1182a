#pragma once

#include "monster/creator/MonsterCameraController.h"
#include "monster/creator/screen/UiMonsterCreatorPopUpDone.h"
#include "monster/creator/screen/UiPartsButtonGroup.h"
#include "monster/creator/screen/UiPartsSelectionList.h"

namespace zibbo {

/// Conducts the creator's screen: which panels are in, where the camera looks, and when the name is asked for.
class UiMonsterCreatorController : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnClickPart(const std::string& chosen, bool isSamePart);
    void OnClickMonsterPart(const std::string& chosen);
    void OnClickColoring(const std::string& chosen);
    void OnOpenVoiceSelection();
    void OnClickDone();
    void OnRefreshCurrentList() const { uiPartsSelectionList->SetDataParts(category, false); }
    void OnObtainedMonsterPiece() const { OnRefreshCurrentList(); }
    /// Goes back to the pieces of the current category, as a tap on its button would.
    void OnNamingDismissed() const;

    void ShowLists();
    void ShowPartsPanel(bool shown);
    void ShowPainting(bool shown) const;
    void CloseNaming();

    std::string inicalCategory = "Head";
    Ref<MonsterTemplateNEW> monster;
    /// Where the camera looks while the parts panel is closed, and while the name is asked for.
    Ref<Node> monsterCameraPosition;
    Ref<Node> monsterSpeechBubblePosition;
    Ref<MonsterCameraController> camera;
    Ref<UiMonsterCreatorPopUpDone> popUpDone;
    Ref<UiPartsButtonGroup> uiPartsButtonGroup;
    Ref<UiPartsSelectionList> uiPartsSelectionList;
    Ref<Node> undoPanel;
    Ref<Node> redoPanel;
    Ref<Node> toolsPanel;
    Ref<Node> palletePanel;
    Ref<Node> partsPanel;
    FIELDS(inicalCategory, monster, monsterCameraPosition, monsterSpeechBubblePosition, camera, popUpDone,
           uiPartsButtonGroup, uiPartsSelectionList, undoPanel, redoPanel, toolsPanel, palletePanel, partsPanel)

    std::string category;
    /// The piece chosen last.
    std::string label;
    /// The name popup is open, and the next "Done" confirms it.
    bool readyToEndCreation = false;
    bool isPainting = false;
    bool isOpenedPartsPanel = true;
};

}  // namespace zibbo
