/*
 * Keeps one index as the creator's current step, with the panels, camera and saver that the step
 * controls.
 */
#pragma once

#include "monster/creator/MonsterCameraController.h"
#include "monster/legacy/oldest/MonsterSaver.h"

namespace zibbo {

/// The oldest creator's three steps: parts, painting, then name and save.
class MonsterCreatorSequence : public Component {
public:
    void NextStep();
    void PreviousStep();
    void CheckState();
    void SaveMonster();

protected:
    void OnStart() override { CheckState(); }

private:
    // Runs from 0 to 2. It is in the FIELDS list, and OnStart calls CheckState so that the panels
    // match whatever index it starts with.
    int currentStateIndex = 0;
    Ref<Node> partSelectionGUI;
    Ref<Node> nameSelectionGUI;
    Ref<Node> paintGUI;
    Ref<Node> monsterSaverGUI;
    Ref<Node> drawModeButton;
    Ref<Node> lobbyButton;
    Ref<MonsterCameraController> mCamCtrl;
    Ref<MonsterSaver> mSaver;
    FIELDS(currentStateIndex, partSelectionGUI, nameSelectionGUI, paintGUI, monsterSaverGUI, drawModeButton,
           lobbyButton, mCamCtrl, mSaver)
};

}  // namespace zibbo
