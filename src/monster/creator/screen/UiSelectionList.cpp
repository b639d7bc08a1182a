/*
 * Makes and clears the cards for the lists built on it. OnCreate takes the first card out of the
 * content as a template, AddItem copies it and wires the tap, and currentSelectionSelect keeps
 * track of the one marker shown.
 */
#include "monster/creator/screen/UiSelectionList.h"

#include "core/extensions/TransformExtensions.h"
#include "monster/creator/Panels.h"

namespace zibbo {

void UiSelectionList::OnCreate() {
    parent = node->Child(1)->Child(0);
    itemTemplate = parent->Child(0);
    itemTemplate->SetActive(false);
    // Moved out of the content, so that Clear does not destroy it with the cards.
    itemTemplate->SetParent(parent->Parent(), false);
}

void UiSelectionList::Clear() const {
    TransformExtensions::DestoryChild(parent);
}

Ref<Node> UiSelectionList::AddItem(const std::string& name, Shared<Sprite> icon, bool isSelected,
                                   std::function<void()> onTap) {
    const Ref<Node> item = Instantiate(itemTemplate, parent);
    item->SetName(name);
    const Ref<Image> picture = item->Child(ICON)->Child(0)->Get<Image>();
    // Without an icon the image is switched off, so no empty picture is drawn.
    picture->SetEnabled(icon != nullptr);
    picture->sprite = std::move(icon);
    for (const int hidden : {MARKER, GEM_BADGE, COIN_BADGE, ADVERT_BADGE, NEW_BADGE}) {
        item->Child(hidden)->SetActive(false);
    }
    if (isSelected) {
        Panels::MoveMarker(currentSelectionSelect, item->Child(MARKER));
    }
    // Shown only once the card is filled in, as the template is inactive.
    item->SetActive(true);
    Panels::ButtonOf(item)->onClick.Add(this, [this, item, onTap = std::move(onTap)] {
        Panels::MoveMarker(currentSelectionSelect, item->Child(MARKER));
        onTap();
    });
    return item;
}

}  // namespace zibbo
