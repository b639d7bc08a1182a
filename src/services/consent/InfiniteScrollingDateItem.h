#pragma once

#include "core/Game.h"
#include "engine/ui/ScrollView.h"

namespace zibbo {

/// One wheel of the date picker: a list three rows high that snaps an entry to its middle row.
class InfiniteScrollingDateItem : public Component {
public:
    /// Relays the drags of the scroll view whose node it shares.
    class DragHandler : public Component, public PointerDragHandler {
    public:
        Signal<> OnDragStart;
        Signal<> OnDragEnd;

        void OnBeginDrag(const PointerEvent& /*pointer*/) override { OnDragStart(); }
        void OnEndDrag(const PointerEvent& /*pointer*/) override { OnDragEnd(); }
    };

    Signal<> OnBeginSelect;
    Signal<> OnEndSelect;
    Signal<int> OnSelectIndex;

    /// Scrolls to `selectedIndex` when that is above 0, and otherwise stays where it is.
    void Createitems(const std::vector<std::string>& items, int selectedIndex);
    bool IsSettled() const { return isDoneFitting && !isDragging; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void AddEntry(const std::string& text);
    int MiddleIndex() const;
    void ScrollTo(int index);
    void Tick();
    void Snap();

    Ref<Node> content;
    Ref<Node> entry;
    Ref<ScrollView> scrollRect;
    std::string soundOnTick;
    std::string soundOnTickEnd;
    float snapThreshold = 20;
    FIELDS(content, entry, scrollRect, soundOnTick, soundOnTickEnd, snapThreshold)

    Ref<DragHandler> dragHandler;
    int numerOfItems = 0;
    float itemHeight = 1;
    bool isDragging = false;
    bool isDoneFitting = true;
    int savedScrollingIndex = 0;
};

}  // namespace zibbo
