/*
 * Handles taps on the row of category buttons and keeps track of the current one. A tap closes the
 * old button, marks and widens the new one, and then reports the category through
 * UiSignalsMonsterCreator. Other code can select or close a button without a signal through
 * ForceCategory and CloseGroups. Listeners are added by node name on enable and removed on
 * disable.
 */
#include "monster/creator/screen/UiPartsButtonGroup.h"

#include "core/signals/UiSignalsMonsterCreator.h"
#include "engine/ui/Button.h"
#include "monster/creator/Panels.h"
#include "monster/rig/MonsterCategories.h"

namespace zibbo {

COMPONENT(UiPartsButtonGroup)

namespace {

// Positions among the children of a category button, which must match the scene.
constexpr int COLORING_MARKER = 1;
constexpr int COLOR_BUTTON = 2;
constexpr int SELECTION_MARKER = 4;
constexpr Vec2 CLOSED_SIZE{100, 100};
constexpr Vec2 OPEN_SIZE{200, 100};
/// So far right that the scroll view brings the row back with its first button in sight.
constexpr float FAR_RIGHT = 5000;

bool IsCategory(std::string_view name) {
    return std::ranges::count(MONSTER_CATEGORIES, name) > 0;
}

}  // namespace

void UiPartsButtonGroup::OnEnable() {
    for (const Ref<Node>& button : Row()->Children()) {
        if (IsCategory(button->Name())) {
            button->Get<Button>()->onClick.Add(this, [this, button] { OnClickPart(button); });
            button->Child(COLOR_BUTTON)->Get<Button>()->onClick.Add(this, &UiPartsButtonGroup::OnClickColoring);
        } else if (button->Name() == "Voice") {
            button->Get<Button>()->onClick.Add(this, [] { UiSignalsMonsterCreator::OnClickVoice(); });
        } else if (button->Name() == "Done") {
            button->Get<Button>()->onClick.Add(this, [] { UiSignalsMonsterCreator::OnClickDone(); });
        }
    }
    Row()->SetPosition(Vec2(FAR_RIGHT, Row()->Position().y));
}

void UiPartsButtonGroup::OnDisable() {
    // The search has to reach below the row's direct children, because the colour buttons sit
    // inside the category buttons.
    for (const Ref<Button>& button : Row()->GetAllInChildren<Button>(true)) {
        button->onClick.RemoveAll(this);
    }
}

void UiPartsButtonGroup::ForceCategory(const std::string& category) {
    // A name with no button in the row, or one that is no category, such as "Voice", leaves the
    // selection as it was.
    if (const Ref<Node> button = Row()->Find(category); button && IsCategory(category)) {
        SetCurrent(category, button);
        // A resize still running would overwrite the size set next.
        resizes[category].Stop();
        button->Rect().SetSizeDelta(OPEN_SIZE);
        Mark(Marker::Selection);
    }
}

void UiPartsButtonGroup::CloseGroups() {
    if (currentBtnPartSelection) {
        Mark(Marker::None);
        Resize(currentBtnPartSelection, CLOSED_SIZE);
    }
}

void UiPartsButtonGroup::SetCurrent(const std::string& category, const Ref<Node>& button) {
    currentCategory = category;
    currentBtnPartSelection = button;
}

void UiPartsButtonGroup::Resize(const Ref<Node>& button, Vec2 size) {
    // An older resize that outlasted this one would leave the button at the wrong size.
    RoutineHandle& resize = resizes[button->Name()];
    resize.Stop();
    resize = StartRoutine(Panels::Resize(button, size, speedOpenButton));
}

void UiPartsButtonGroup::OnClickPart(const Ref<Node>& button) {
    const bool isSamePart = button->Name() == currentCategory;
    if (!isSamePart) {
        // Has to come before SetCurrent, because it shrinks whatever button is current. On a first
        // tap there is none, and it does nothing.
        CloseGroups();
        SetCurrent(button->Name(), button);
    }
    Mark(Marker::Selection);
    // Done for a repeated tap too, since CloseGroups may have shrunk the button while its category
    // stayed current.
    Resize(button, OPEN_SIZE);
    UiSignalsMonsterCreator::OnClickPart(currentCategory, isSamePart);
}

void UiPartsButtonGroup::OnClickColoring() {
    Mark(Marker::Coloring);
    // The handler is not told which colour button was tapped, so the category comes from the
    // current selection.
    UiSignalsMonsterCreator::OnClickColoring(currentCategory);
}

// Needs a current button. None hides all three children, Selection shows 2 and 4, and Coloring
// shows 1 and 2.
void UiPartsButtonGroup::Mark(Marker marker) {
    currentBtnPartSelection->Child(COLORING_MARKER)->SetActive(marker == Marker::Coloring);
    currentBtnPartSelection->Child(COLOR_BUTTON)->SetActive(marker != Marker::None);
    currentBtnPartSelection->Child(SELECTION_MARKER)->SetActive(marker == Marker::Selection);
}

}  // namespace zibbo
