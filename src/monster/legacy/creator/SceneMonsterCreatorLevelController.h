/*
 * Declares the state behind the creator screen and the steps that change it. The menu references
 * and maps after the FIELDS_WITH list are filled while OnAwake runs, so nothing may use them
 * earlier. Brush size and colour are held both here and in the paint controller; SetBrushSize and
 * ChooseColor write both sides, and changes should go through them.
 */
#pragma once

#include "core/popups/ConfirmationPopUp.h"
#include "engine/ui/InputField.h"
#include "minigames/frame/LevelController.h"
#include "minigames/frame/older/OptionsScreenController.h"
#include "monster/creator/MonsterCameraController.h"
#include "monster/legacy/creator/ContententPartConfig.h"
#include "monster/legacy/rig/MonsterPersist.h"
#include "monster/rig/painting/BrushPreview.h"

namespace zibbo {

/// The older creator: choose the parts, paint them, give a name. It finds most controls by their place in the menus,
/// and must wake before the rig.
class SceneMonsterCreatorLevelController : public LevelController {
public:
    enum class StateMenu { PARTS, DRAW, NAME };

    // Redraws the whole step even when `next` is the current one, which also empties the typed
    // name and the chosen category.
    bool TransitionSate(StateMenu next);
    Ref<Node> GetPlayer() override { return monseteToPaint; }

protected:
    void OnAwake() override;
    void AfterStart() override {}

private:
    void OnTap(const Ref<Node>& button, std::function<void()> action);
    void SetUpHeader();
    void SetUpPartsMenu();
    void SetUpPaintingMenu();
    void ShowStep();
    void ShowAllParts();
    void PlayAnimation(const std::string& name) const;
    void PlayOnExtras(const std::string& slot, const std::string& name) const;
    void OnBack();
    void OnNext();
    void OnFinish();
    void LeaveForLobby();

    /// A second choice of the same one chooses none.
    void ChooseCategory(const Ref<Node>& button);
    void ShowLabels(bool shown) const;
    void FillLabels();
    void OnAfterSwap(const std::string& swapped, const std::string& label);

    void SetVisible(const Ref<Node>& button, bool visible) const;
    void ChooseColor(Color color);
    void ShowTool(std::optional<PaintTool> tool);
    void ShowSize(bool shown);
    // Bound to the painter's onDrow, so drawing closes the size panel if it is still open.
    void OnDraw() { ShowSize(false); }
    void SetBrushSize(float size);
    void CheckEnabeDiableUndoRedo() const;

    Shared<SpriteLibraryAsset> mosnterLibraryAsset;
    Ref<MonsterCameraController> monsterCameraController;
    Ref<PaintController> paintController;
    Ref<Node> monseteToPaint;
    Shared<ContententPartConfig> partConfig = std::make_shared<ContententPartConfig>();
    Ref<Node> headerMenu;
    Ref<Node> monsterSelectorUI;
    Ref<ConfirmationPopUp> confirmationPopUp;
    Ref<OptionsScreenController> options;
    Ref<ConfirmationPopUp> confirmationPopUpToLobby;
    Ref<Node> colorSlection;
    Ref<Node> monsterColorUI;
    Ref<BrushPreview> brushSizePreview;
    Ref<Node> painterButton;
    Ref<Node> eraserButton;
    // The two limits are the sizes at slider positions 1 and 0. They must differ, since ShowStep
    // divides by their distance.
    float maxBrushSize = 1;
    float minBrushSize = 0.05F;
    float brushSize = 0.5F;
    Ref<Node> enterName;
    FIELDS_WITH(LevelController, mosnterLibraryAsset, monsterCameraController, paintController, monseteToPaint,
                partConfig, headerMenu, monsterSelectorUI, confirmationPopUp, options, confirmationPopUpToLobby,
                colorSlection, monsterColorUI, brushSizePreview, painterButton, eraserButton, maxBrushSize,
                minBrushSize, brushSize, enterName)

    Ref<MonsterTemplate> monsterTemplate;
    Ref<MonsterPainter> monsterPainter;
    Ref<MonsterPersist> monsterPersist;
    // Both maps go by label and are filled once, in SetUpPartsMenu, where a repeated label throws.
    std::map<std::string, Shared<Sprite>> replacePartsUiDictonary;
    std::map<std::string, float> partWithDictonary;
    Ref<Node> titlesPanel, titleCreator, titleDraw, titleName;
    Ref<Node> btnBack, btnNext, btnFinish, btnCamera;
    Ref<Node> optionAndRandom, partsLabel, partsLabelContent, labelTemplate, partsCategory;
    Ref<Node> brushSizePanel, brushSizePanelSlider, btnUndo, btnRedo, paintParts, visibilityButtons;
    Ref<InputField> nameFiled;
    Ref<Node> errorMessage;
    StateMenu state = StateMenu::PARTS;
    // Empty when no button is chosen. The parts and painting menus share it, which works because
    // ShowStep empties it at each change of step.
    std::string category;
    bool isSizeOn = false;
    // The two tool flags follow the display: ShowStep clears them but leaves paintController->tool
    // as it was.
    bool isBrushOn = false;
    bool isEraseOn = false;
    float color_r = 0, color_g = 0, color_b = 0, color_a = 0;
};

}  // namespace zibbo
