#pragma once

#include "core/Game.h"
#include "engine/ui/LinearLayout.h"

namespace zibbo {

/// Sizes a list along one axis (0 is x, 1 is y) for children as large as its first, which may be a hidden template.
inline void ResizeParentContent(const Ref<LinearLayout>& list, int axis, bool ignoreFirstTmpl) {
    const Ref<Node> parent = list->node;
    const float step = parent->Child(0)->Rect().Size()[axis] + list->spacing;
    const auto entries = static_cast<float>(parent->ChildCount() - (ignoreFirstTmpl ? 1 : 0));
    Vec2 size = parent->Rect().Size();
    size[axis] = step * entries + list->padding.Total()[axis] - list->spacing;
    parent->Rect().SetSize(size);
}

inline void ResizeParentContentAxisX(const Ref<LinearLayout>& list, bool ignoreFirstTmpl) {
    ResizeParentContent(list, 0, ignoreFirstTmpl);
}

inline void ResizeParentContentAxisY(const Ref<LinearLayout>& list, bool ignoreFirstTmpl) {
    ResizeParentContent(list, 1, ignoreFirstTmpl);
}

}  // namespace zibbo
