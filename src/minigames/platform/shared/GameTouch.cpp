/*
 * Tests the pointer's current position against the tagged interface items.
 */
#include "minigames/platform/shared/GameTouch.h"

#include "core/Game.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace zibbo {

bool GameTouch::IsOverUiItem() {
    return EventSystem::IsOverTag(Input::PointerPosition(), "UI_Item");
}

}  // namespace zibbo
