/*
 * Holds the stateless helpers for the older creator's menus: focusing category buttons, filling
 * the strip of labels, and showing the state of visibility and brush buttons. State lives in the
 * nodes themselves, above all in their names, or is passed in and returned. The helpers rely on
 * fixed child positions, so a change in the layout has to be matched here.
 */
#include "monster/legacy/creator/CreatorMenus.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/ui/Ui.h"
#include "monster/MonsterSignals.h"

namespace zibbo::CreatorMenus {
namespace {

constexpr float BAR_RAISED = 651;
constexpr float BAR_LOWERED = 250;
constexpr float SIZE_PANEL_RAISED = 272;
constexpr float SIZE_PANEL_LOWERED = 123;
constexpr int SPARE_LABEL_PLACES = 2;
constexpr int BRUSH_MARKER = 4;

void SetHeight(const Ref<Node>& panel, float y) {
    panel->Rect().SetAnchoredPosition({panel->Rect().AnchoredPosition().x, y});
}

}  // namespace

// Child 0 is the normal look and child 1 the focused one, and exactly one of them is active.
void SetFocusButton(const Ref<Node>& btn, bool isActive) {
    btn->Child(0)->SetActive(!isActive);
    btn->Child(1)->SetActive(isActive);
}

void FocusOnly(const Ref<Node>& buttons, const std::string& name) {
    for (const Ref<Node>& button : buttons->Children()) {
        SetFocusButton(button, button->Name() == name);
    }
}

std::string ToggleCategory(const Ref<Node>& btn, const std::string& current) {
    // With "Head" current, a tap on "Head" gives "", which takes the focus off the named buttons,
    // and a tap on "Eyes" gives "Eyes". The caller has to keep the result as the new current
    // category.
    std::string category = current == btn->Name() ? "" : btn->Name();
    FocusOnly(btn->Parent(), category);
    return category;
}

Ref<Node> TakeLabelTemplate(const Ref<Node>& partsLabel) {
    const Ref<Node> first = partsLabel->Child(0)->Child(0)->Child(0);
    first->SetActive(false);
    // Taken out of the strip's content so that it outlives the emptying in FillLabels. A second
    // call would take whatever comes first by then.
    first->SetParent(partsLabel);
    return first;
}

void ShowLabels(const Ref<Node>& partsLabel, const Ref<Node>& optionAndRandom, bool shown) {
    partsLabel->SetActive(shown);
    SetHeight(optionAndRandom, shown ? BAR_RAISED : BAR_LOWERED);
}

void FillLabels(const Ref<Node>& strip, const Ref<Node>& labelTemplate, const SpriteLibraryAsset& library,
                const std::string& category, const std::map<std::string, Shared<Sprite>>& pictures,
                const std::map<std::string, float>& widths) {
    TransformExtensions::DestoryChild(strip);
    const Vec2 size = labelTemplate->Rect().SizeDelta();
    for (const std::string& label : library.LabelNames(category)) {
        const Ref<Node> button = Instantiate(labelTemplate, strip);
        button->SetName(fmt::format("{}--{}", category, label));
        // A picture of the label's own wins over the library's sprite.
        button->Find("Icon")->Get<Image>()->sprite =
            pictures.contains(label) ? pictures.at(label) : library.GetSprite(category, label);
        if (widths.contains(label)) {
            button->Rect().SetSizeDelta({widths.at(label), size.y});
        }
        button->SetActive(true);
        // There is no component here to own the listener, so the button is its own owner.
        button->Get<Button>()->onClick.Add(button->Get<Button>(),
                                           [category, label] { MonsterSignals::OnSwapMonsterSprite(category, label); });
    }
    // Room for two more places than there are children: five children and a template 100 wide give
    // 700.
    strip->Rect().SetSizeDelta(
        {size.x * static_cast<float>(strip->ChildCount() + SPARE_LABEL_PLACES), strip->Rect().SizeDelta().y});
    strip->GetInParents<ScrollView>()->SetNormalizedPosition({0, 0});
}

std::string CategoryOf(const Ref<Node>& btn) {
    // "Head-True" gives "Head". A name without a hyphen is returned whole, as find then gives
    // npos.
    return btn->Name().substr(0, btn->Name().find('-'));
}

bool IsVisible(const Ref<Node>& btn) {
    return btn->Name().ends_with("-True");
}

void ShowVisibility(const Ref<Node>& btn, bool visible) {
    // The name is where the state is kept, and IsVisible reads it back. CategoryOf drops the old
    // ending first, so "Head-True" becomes "Head-False" and endings do not pile up.
    btn->SetName(CategoryOf(btn) + (visible ? "-True" : "-False"));
    SetFocusButton(btn, visible);
}

void ShowSize(const Ref<Node>& brushSizePanel, bool shown) {
    brushSizePanel->Child(1)->SetActive(shown);
    SetHeight(brushSizePanel, shown ? SIZE_PANEL_RAISED : SIZE_PANEL_LOWERED);
}

void TintBrush(const Ref<Node>& painterButton, Color color) {
    painterButton->Child(1)->Get<Image>()->color = painterButton->Child(2)->Get<Image>()->color = color;
}

void MarkTool(const Ref<Node>& painterButton, bool isBrushOn, const Ref<Node>& eraserButton, bool isEraseOn) {
    // The marker is child 4 on the brush button but child 1 on the eraser. The two flags are
    // independent, so both can be off.
    painterButton->Child(BRUSH_MARKER)->SetActive(isBrushOn);
    eraserButton->Child(1)->SetActive(isEraseOn);
}

}  // namespace zibbo::CreatorMenus
