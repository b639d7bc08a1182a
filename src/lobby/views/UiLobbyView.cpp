/*
 * Sets a list's height from its first child's, with the layout's spacing and padding.
 */
#include "lobby/views/UiLobbyView.h"

#include "engine/ui/LinearLayout.h"

namespace zibbo {

void UiLobbyView::FitRows(Node& list, int rows) {
    const Ref<VerticalLayout> layout = list.Get<VerticalLayout>();
    const float rowHeight = list.ChildCount() > 0 ? list.Child(0)->Rect().Size().y : 0;
    // Three rows of 100 with spacing 10 and padding 20 in all give 110 * 3 + 20 - 10 = 340, as no
    // gap follows the last row.
    const float height =
        (rowHeight + layout->spacing) * static_cast<float>(rows) + layout->padding.Total().y - layout->spacing;
    list.Rect().SetSizeDelta({list.Rect().SizeDelta().x, height});
}

}  // namespace zibbo
