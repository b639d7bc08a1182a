/*
 * Holds the references a small monster menu needs and offers a few actions to bind to controls;
 * `menuFor` decides whether OnCreate wires the painting controls.
 */
#pragma once

#include "engine/ui/Button.h"
#include "monster/creator/MonsterCameraController.h"
#include "monster/legacy/rig/MonsterPersist.h"

namespace zibbo {

/// A prototype painting menu: parts to zoom to, colours, undo and redo.
class MonsterMenuUI : public Component {
public:
    enum class MonsterButonFor { SELECT_APRTS, PINT };

    // Goes by the item's own active flag, so an item under an inactive parent still flips.
    static void ToggleItem(const Ref<Node>& item) { item->SetActive(!item->IsActiveSelf()); }
    void OnLoad() const { monsterSaveLoad->Load(); }
    /// The prototype saves no paint.
    void OnSave() {}

protected:
    void OnCreate() override;

private:
    MonsterButonFor menuFor = MonsterButonFor::SELECT_APRTS;
    Ref<MonsterCameraController> monsterCameraController;
    Ref<MonsterTemplate> monsterTemplate;
    Ref<MonsterPainter> monsterPainter;
    Ref<MonsterPersist> monsterSaveLoad;
    Ref<Node> partsBtns;
    // The one button that may be missing: OnCreate tests it, but uses undo and redo untested.
    Ref<Button> saveBtn;
    Ref<Button> undoBtn;
    Ref<Button> redoBtn;
    Ref<Node> childPalete;
    FIELDS(menuFor, monsterCameraController, monsterTemplate, monsterPainter, monsterSaveLoad, partsBtns, saveBtn,
           undoBtn, redoBtn, childPalete)
};

}  // namespace zibbo
