/*
 * Fills a wheel with rows and brings it to rest on one of them. A drag suspends the fitting, and
 * its end starts it again: OnFrame then ticks while the wheel runs fast and snaps once it is slow.
 * The snap reports the chosen index and then the end of the selection. Filling the wheel raises
 * none of these signals.
 */
#include "services/consent/InfiniteScrollingDateItem.h"

#include "core/signals/SignalsAudio.h"
#include "engine/ui/Text.h"

namespace zibbo {

COMPONENT(InfiniteScrollingDateItem)
COMPONENT(InfiniteScrollingDateItem::DragHandler)

void InfiniteScrollingDateItem::OnCreate() {
    dragHandler = scrollRect->node->Add<DragHandler>();
    dragHandler->OnDragStart.Add(this, [this] {
        // Set before the signal, so that a listener that asks IsSettled already hears false.
        isDragging = true;
        OnBeginSelect();
    });
    dragHandler->OnDragEnd.Add(this, [this] {
        isDragging = false;
        // Hands the wheel to OnFrame, which does nothing until this is cleared.
        isDoneFitting = false;
    });
}

void InfiniteScrollingDateItem::Createitems(const std::vector<std::string>& items, int selectedIndex) {
    numerOfItems = static_cast<int>(items.size());
    itemHeight = entry->Rect().Size().y;
    // Walks a copy, because destroying a row changes the list of children. The rows must go at
    // once, since AddEntry places new ones by the child count.
    for (const Ref<Node>& old : std::vector(content->Children())) {
        DestroyImmediate(old);
    }
    // The blank entries let the first and the last item reach the middle row.
    AddEntry("");
    for (const std::string& item : items) {
        AddEntry(item);
    }
    AddEntry("");
    if (selectedIndex > 0) {
        ScrollTo(selectedIndex);
    }
}

void InfiniteScrollingDateItem::AddEntry(const std::string& text) {
    const float top = itemHeight * static_cast<float>(content->ChildCount());
    const Ref<Node> row = Instantiate(entry, content);
    row->GetInChildren<Text>(true)->SetText(text);
    row->Rect().SetSize({node->Rect().Size().x, itemHeight});
    row->Rect().SetAnchoredPosition({0, -top});
    // The content grows with the rows: at a height of 40, the third row sits 80 down and makes the
    // content 120 high.
    content->Rect().SetSizeDelta({0, top + itemHeight});
}

void InfiniteScrollingDateItem::OnFrame() {
    if (isDoneFitting || isDragging) {
        return;
    }
    const float speed = glm::length(scrollRect->velocity);
    if (speed > snapThreshold) {
        Tick();
    } else if (speed < snapThreshold) {
        Snap();
    }
}

int InfiniteScrollingDateItem::MiddleIndex() const {
    // With one blank row on top, an offset of 0 puts item 0 in the middle. At a row height of 40,
    // an offset of 90 is 2.25 rows and gives item 2. The clamp covers a wheel pulled past either
    // end.
    return Clamp(RoundToInt(content->Rect().AnchoredPosition().y / itemHeight), 0, numerOfItems - 1);
}

void InfiniteScrollingDateItem::ScrollTo(int index) {
    content->Rect().SetAnchoredPosition({0, itemHeight * static_cast<float>(index)});
}

void InfiniteScrollingDateItem::Tick() {
    // Remembers the last row that sounded, so the tick plays once per row passed and not in each
    // frame.
    if (!soundOnTick.empty() && MiddleIndex() != savedScrollingIndex) {
        savedScrollingIndex = MiddleIndex();
        SignalsAudio::OnStop(soundOnTick);
        SignalsAudio::OnPlay(soundOnTick);
    }
}

void InfiniteScrollingDateItem::Snap() {
    const int index = MiddleIndex();
    // Stopped first, or the remaining speed would carry the content off the row again.
    scrollRect->StopMovement();
    ScrollTo(index);
    // Must precede the signals: the date picker asks IsSettled while it handles them.
    isDoneFitting = true;
    if (!soundOnTickEnd.empty()) {
        SignalsAudio::OnPlay(soundOnTickEnd);
    }
    // The index goes out before the end of the selection, so that whoever hears the end finds the
    // new value in place.
    OnSelectIndex(index);
    OnEndSelect();
}

}  // namespace zibbo
