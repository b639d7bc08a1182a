/*
 * Runs the three steps in which the player chooses parts, paints and names a monster. Waking looks
 * up the rig's tools, wires the menus and shows the first step; after that, taps and signals drive
 * it. TransitionSate sets `state`, and ShowStep derives from it which panels and buttons are
 * visible, clearing the category, the marked tool and the size panel each time. Part swaps come
 * back through a MonsterSignals signal to OnAfterSwap, which keeps the leg buttons in step with
 * the body. A saved monster and a confirmed return to the lobby both leave through LeaveForLobby.
 */
#include "monster/legacy/creator/SceneMonsterCreatorLevelController.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "monster/MonsterSignals.h"
#include "monster/legacy/creator/CreatorMenus.h"
#include "monster/records/MonsterFolder.h"
#include "monster/records/MonsterSaverrr.h"
#include "monster/rig/MonsterProxyPart.h"

namespace zibbo {

ASSET(ContententPartConfig)
COMPONENT(SceneMonsterCreatorLevelController)

using namespace CreatorMenus;

namespace {

template <class T>
void AddOnce(std::map<std::string, T>& byLabel, const std::string& label, const T& value) {
    // For a repeated label, emplace keeps the first entry and answers false, so a duplicate in the
    // settings throws instead of being silently dropped. Pictures and widths have separate maps,
    // so one label may stand once in each.
    if (!byLabel.emplace(label, value).second)
        throw std::invalid_argument("The label buttons' settings name '" + label + "' twice");
}

}  // namespace

void SceneMonsterCreatorLevelController::OnAwake() {
    controller = this;
    GameManager::SetIsFromTitle(false);
    // Clear drops the handlers already registered, so listeners to this signal must register after
    // this line has run.
    MonsterSignals::_OnSwapMonsterSprite.Clear();
    levelName = "creator";

    const Ref<Node> tools = monseteToPaint->Find("MonsterTemplateTools");
    monsterTemplate = tools->Get<MonsterTemplate>();
    monsterPainter = tools->Get<MonsterPainter>();
    monsterPersist = tools->Get<MonsterPersist>();
    DataMonsters forTheNames;
    MonsterSaverrr::Load(forTheNames);
    MonsterSignals::_OnAfterSwapMonsterSprite.Add(this, &SceneMonsterCreatorLevelController::OnAfterSwap);

    SetUpHeader();
    SetUpPartsMenu();
    SetUpPaintingMenu();
    nameFiled = enterName->Child(0)->Child(1)->Get<InputField>();
    errorMessage = enterName->Child(0)->Child(2);
    nameFiled->onValueChanged.Add(this, [this] { errorMessage->SetActive(false); });
    // Comes last because it touches the controls of all the menus, the name field and the error
    // message found above.
    ShowStep();
}

void SceneMonsterCreatorLevelController::OnTap(const Ref<Node>& button, std::function<void()> action) {
    button->Get<Button>()->onClick.Add(this, std::move(action));
}

void SceneMonsterCreatorLevelController::SetUpHeader() {
    // These lookups go by child order, so moving a title or button in the header means changing
    // its index here.
    btnBack = headerMenu->Child(0)->Child(0);
    titlesPanel = headerMenu->Child(1);
    titleCreator = titlesPanel->Child(0);
    titleDraw = titlesPanel->Child(1);
    titleName = titlesPanel->Child(2);
    btnNext = headerMenu->Child(2)->Child(0);
    btnFinish = headerMenu->Child(2)->Child(1);
    btnCamera = headerMenu->Child(2)->Child(2);
    OnTap(btnBack, [this] { OnBack(); });
    OnTap(btnNext, [this] { OnNext(); });
    OnTap(btnFinish, [this] { OnFinish(); });
    confirmationPopUp->AddOnCancel([this] { confirmationPopUp->SetActive(false); }).AddOnConfirm([this] {
        monseteToPaint->SetActive(false);
        monseteToPaint->SetActive(true);
        TransitionSate(StateMenu::PARTS);
        confirmationPopUp->SetActive(false);
    });
    confirmationPopUpToLobby->AddOnCancel([this] { confirmationPopUpToLobby->SetActive(false); }).AddOnConfirm([this] {
        LeaveForLobby();
    });
}

void SceneMonsterCreatorLevelController::SetUpPartsMenu() {
    for (const Shared<Sprite>& picture : partConfig->partsReplaceUi) {
        AddOnce(replacePartsUiDictonary, picture->AssetName(), picture);
    }
    for (const PartWith& width : partConfig->partsWith) {
        AddOnce(partWithDictonary, width.name, width.with);
    }
    optionAndRandom = monsterSelectorUI->Child(0);
    partsLabel = monsterSelectorUI->Child(1);
    partsCategory = monsterSelectorUI->Child(2);
    OnTap(optionAndRandom->Child(0), [this] { options->SetActive(true); });
    options->AddBackCallback([this] { options->SetActive(false); });
    OnTap(optionAndRandom->Child(1), [this] { monsterTemplate->RandomSwith(); });

    partsLabelContent = partsLabel->Child(0)->Child(0);
    labelTemplate = TakeLabelTemplate(partsLabel);
    for (const Ref<Node>& button : partsCategory->Children()) {
        OnTap(button, [this, button] {
            // The category must be chosen first, since ShowLabels and FillLabels read it. A second
            // tap on the same button empties it, which hides the strip.
            ChooseCategory(button);
            ShowLabels(!category.empty());
            FillLabels();
        });
    }
}

void SceneMonsterCreatorLevelController::SetUpPaintingMenu() {
    brushSizePanel = monsterColorUI->Child(0);
    brushSizePanelSlider = brushSizePanel->Child(1);
    btnUndo = monsterColorUI->Child(1)->Child(0);
    btnRedo = monsterColorUI->Child(1)->Child(1);
    paintParts = monsterColorUI->Child(2);
    visibilityButtons = monsterColorUI->Child(3);
    // Wired without the closing helper below: closing first would make `isSizeOn` false before
    // this toggle read it, so a tap could open the panel but never close it.
    OnTap(brushSizePanel->Child(0), [this] { ShowSize(!isSizeOn); });
    brushSizePanelSlider->GetInChildren<engine::Slider>(true)->onValueChanged.Add(this, [this](float value) {
        // With limits of 0.05 and 1, a slider at 0.5 gives 0.05 + 0.5 * 0.95 = 0.525. The clamp
        // keeps the size within the limits whatever the slider reports.
        SetBrushSize(std::lerp(minBrushSize, maxBrushSize, std::clamp(value, 0.0F, 1.0F)));
    });

    const auto onTap = [this](const Ref<Node>& button, std::function<void()> action) {
        OnTap(button, [this] { ShowSize(false); });
        OnTap(button, std::move(action));
    };
    onTap(btnUndo, [this] { monsterPainter->OnUndo(); });
    onTap(btnRedo, [this] { monsterPainter->OnRedo(); });
    // The argument both stores the tool in the paint controller and hands it to ShowTool, which
    // itself changes just the display and the two flags.
    onTap(painterButton, [this] { ShowTool(paintController->tool = PaintTool::Brush); });
    onTap(eraserButton, [this] { ShowTool(paintController->tool = PaintTool::Erase); });
    for (const Ref<Node>& swatch : colorSlection->Child(0)->Child(0)->Children()) {
        onTap(swatch, [this, swatch] { ChooseColor(swatch->Get<Image>()->color); });
    }
    for (const Ref<Node>& button : paintParts->Children()) {
        onTap(button, [this, button] { ChooseCategory(button); });
    }
    for (const Ref<Node>& button : visibilityButtons->Children()) {
        onTap(button, [this, button] { SetVisible(button, !IsVisible(button)); });
    }
    monsterPainter->onUndoRedo.Add(this, &SceneMonsterCreatorLevelController::CheckEnabeDiableUndoRedo);
    monsterPainter->onDrow.Add(this, &SceneMonsterCreatorLevelController::OnDraw);
    ChooseColor(paintController->brushColor);
}

// Any value but DRAW or NAME lands in PARTS. `state` changes first, since ShowStep reads it;
// `previous` tells entering DRAW from the parts step apart from a return out of naming. The answer
// is always true.
bool SceneMonsterCreatorLevelController::TransitionSate(StateMenu next) {
    const bool isLaterStep = next == StateMenu::DRAW || next == StateMenu::NAME;
    const StateMenu previous = std::exchange(state, isLaterStep ? next : StateMenu::PARTS);
    if (state == StateMenu::PARTS) monsterPainter->ClearMack();
    // Runs on the way from PARTS to DRAW but not from NAME to DRAW, so going back from naming does
    // not repeat it.
    if (state == StateMenu::DRAW && previous == StateMenu::PARTS) monsterPainter->AfterSwapSprite();
    if (state != StateMenu::NAME) {
        PlayAnimation(state == StateMenu::DRAW ? "none" : "Idle");
        monsterCameraController->ResetCameraPosition();
    }
    ShowAllParts();
    ShowStep();
    return true;
}

void SceneMonsterCreatorLevelController::ShowStep() {
    const bool choosing = state == StateMenu::PARTS;
    const bool drawing = state == StateMenu::DRAW;
    const bool naming = state == StateMenu::NAME;
    monsterCameraController->pinchToZoomActive = drawing;
    titleCreator->SetActive(choosing);
    titleDraw->SetActive(drawing);
    titleName->SetActive(naming);
    // Hidden in one case, choosing parts during the first game, so that step then offers no way
    // back to the lobby.
    btnBack->SetActive(!choosing || !GameManager::IsFirstGame());
    btnNext->SetActive(!naming);
    btnCamera->SetActive(false);
    monsterSelectorUI->SetActive(choosing);
    GameObjectExtensions::SetActive({monsterColorUI, painterButton, eraserButton}, drawing);
    GameObjectExtensions::SetActive({btnFinish, enterName}, naming);
    options->SetActive(false);

    // Emptied before it serves as the name to focus, so that a choice made in the last step does
    // not carry over.
    category.clear();
    FocusOnly(partsCategory, category);
    FocusOnly(paintParts, category);
    ShowLabels(false);
    ShowTool(std::nullopt);
    ShowSize(false);
    SetBrushSize(brushSize);
    // The reverse of the slider's mapping: size 0.5 between 0.05 and 1 gives 0.45 / 0.95, about
    // 0.47. Equal limits would divide by zero.
    brushSizePanelSlider->GetInChildren<engine::Slider>(true)->SetValueWithoutNotify((brushSize - minBrushSize) /
                                                                                     (maxBrushSize - minBrushSize));
    CheckEnabeDiableUndoRedo();
    nameFiled->SetText("");
    errorMessage->SetActive(false);
}

void SceneMonsterCreatorLevelController::ShowAllParts() {
    const bool legless = monsterTemplate->allParts().at("Body").label == MonsterTemplate::LEGLESS_BODY;
    for (const Ref<Node>& button : visibilityButtons->Children()) {
        // With a legless body, a leg's button gets false and the others true; with another body
        // they all get true.
        SetVisible(button, !legless || !MonsterTemplate::IsLeg(CategoryOf(button)));
    }
}

void SceneMonsterCreatorLevelController::PlayAnimation(const std::string& name) const {
    for (const auto& [slot, part] : monsterTemplate->allParts()) {
        PlayOnExtras(slot, name);
    }
    monsterTemplate->node->Parent()->Get<Animator>()->Play(name);
}

void SceneMonsterCreatorLevelController::PlayOnExtras(const std::string& slot, const std::string& name) const {
    for (const MonsterTemplate::ExtraPartData& extra : monsterTemplate->allParts().at(slot).extraParts) {
        if (const Ref<MonsterProxyPart> proxy = extra.part->Get<MonsterProxyPart>()) proxy->Play(name);
    }
}

// Naming steps back at once; the other two steps first ask through a popup, whose confirm action
// does the moving.
void SceneMonsterCreatorLevelController::OnBack() {
    if (state == StateMenu::NAME) {
        TransitionSate(StateMenu::DRAW);
    } else {
        (state == StateMenu::DRAW ? confirmationPopUp : confirmationPopUpToLobby)->SetActive(true);
    }
}

void SceneMonsterCreatorLevelController::OnNext() {
    if (state != StateMenu::NAME) TransitionSate(state == StateMenu::PARTS ? StateMenu::DRAW : StateMenu::NAME);
}

void SceneMonsterCreatorLevelController::OnFinish() {
    const std::string name = nameFiled->GetText();
    const bool isValid = MonsterFolder::IsValidName(name);
    // The name is looked up among the saved ones only if it is valid. `isValid` then picks the
    // message: false means an unfit name, true a taken one.
    if (!isValid || MonsterSaverrr::ExistName(name)) {
        errorMessage->Get<Text>()->SetText(isValid ? "Ya tienes un monstruo con ese nombre"
                                                   : "Tun criatura necesita un nombre");
        errorMessage->SetActive(true);
        return;
    }
    // A failed save leaves the player on this step with the button still enabled, so the save can
    // be tried again.
    if (!monsterPersist->Save(*monsterPainter, name, 1, 0)) return;
    btnFinish->Get<Button>()->SetInteractable(false);
    GameManager::SetNewMonsterName(name);
    LeaveForLobby();
}

void SceneMonsterCreatorLevelController::LeaveForLobby() {
    // The signal does not belong to this object, so its handler is taken off before the next scene
    // loads.
    MonsterSignals::_OnAfterSwapMonsterSprite.RemoveAll(this);
    SceneManager::Load("SceneMonstersLobby");
}

void SceneMonsterCreatorLevelController::ChooseCategory(const Ref<Node>& button) {
    category = ToggleCategory(button, category);
    // The camera goes to the part even when the tap has just cleared the category. The button's
    // name serves as the key into the template.
    monsterCameraController->FocusOnPart((*monsterTemplate)[button->Name()]);
}

void SceneMonsterCreatorLevelController::ShowLabels(bool shown) const {
    CreatorMenus::ShowLabels(partsLabel, optionAndRandom, shown);
}

void SceneMonsterCreatorLevelController::FillLabels() {
    CreatorMenus::FillLabels(partsLabelContent, labelTemplate, *mosnterLibraryAsset, category, replacePartsUiDictonary,
                             partWithDictonary);
}

// The swapped slot's extras are set to Idle. Leg buttons depend on the body alone, so other slots
// stop there; a legless body disables the leg buttons in all three menus, and another body enables
// them again.
void SceneMonsterCreatorLevelController::OnAfterSwap(const std::string& swapped, const std::string& label) {
    PlayOnExtras(swapped, "Idle");
    if (swapped != "Body") return;
    for (const Ref<Node>& buttons : {partsCategory, paintParts, visibilityButtons}) {
        for (const Ref<Node>& button : buttons->Children()) {
            if (MonsterTemplate::IsLeg(CategoryOf(button)))
                button->Get<Button>()->SetInteractable(label != MonsterTemplate::LEGLESS_BODY);
        }
    }
}

void SceneMonsterCreatorLevelController::SetVisible(const Ref<Node>& button, bool visible) const {
    // Read before ShowVisibility, because the button's name holds both the slot and the state.
    const std::string slot = CategoryOf(button);
    ShowVisibility(button, visible);
    monsterTemplate->SetActivePart(slot, visible);
    monsterPainter->SetActivePart(slot, visible);
}

void SceneMonsterCreatorLevelController::ChooseColor(Color color) {
    std::tie(color_r, color_g, color_b, color_a) = std::tuple(color.r, color.g, color.b, color.a);
    brushSizePreview->SetColor(color);
    TintBrush(painterButton, color);
    paintController->brushColor = color;
}

void SceneMonsterCreatorLevelController::ShowTool(std::optional<PaintTool> tool) {
    // An empty optional equals neither tool, so ShowTool(std::nullopt) clears both flags and hides
    // the colours.
    isBrushOn = tool == PaintTool::Brush;
    isEraseOn = tool == PaintTool::Erase;
    colorSlection->SetActive(isBrushOn);
    MarkTool(painterButton, isBrushOn, eraserButton, isEraseOn);
}

void SceneMonsterCreatorLevelController::ShowSize(bool shown) {
    isSizeOn = shown;
    CreatorMenus::ShowSize(brushSizePanel, shown);
    brushSizePreview->SetActive(shown);
}

void SceneMonsterCreatorLevelController::SetBrushSize(float size) {
    paintController->brushSize = brushSize = size;
    brushSizePreview->SetScale(size);
}

void SceneMonsterCreatorLevelController::CheckEnabeDiableUndoRedo() const {
    btnUndo->Get<Button>()->SetInteractable(monsterPainter->CanUndo());
    btnRedo->Get<Button>()->SetInteractable(monsterPainter->CanRedo());
}

}  // namespace zibbo
