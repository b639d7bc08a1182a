#include "minigames/platform/shared/GameTouch.h"

#include "core/UiLoadingScreen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace zibbo {

bool GameTouch::IsLoaded() {
    const Ref<UiLoadingScreen> overlay = UiLoadingScreen::Instance;
    return !overlay || !overlay->IsEnable();
}

bool GameTouch::IsOverUiItem() {
    return EventSystem::IsOverTag(Input::PointerPosition(), "UI_Item");
}

}  // namespace zibbo
