/*
 * Adds a button to the target only if the mode was left on or a developer is signed in. The stored
 * setting carries the mode from one run to the next.
 */
#include "debug/UiOptionDebugEnabler.h"

#include "engine/storage/Settings.h"
#include "engine/ui/Ui.h"
#include "services/login/Developers.h"

namespace zibbo {

COMPONENT(UiOptionDebugEnabler)

void UiOptionDebugEnabler::OnStart() {
    if (DetecEnable()) {
        targetButton->Add<Button>()->onClick.Add(this, &UiOptionDebugEnabler::OnEnableDebug);
    }
}

bool UiOptionDebugEnabler::DetecEnable() {
    if (Settings::Has(Developers::DEBUG_APPLE)) {
        AddLog();
    } else if (!Developers::IsSignedIn()) {
        // Only this component goes; the element itself stays as it was.
        Destroy(this);
        return false;
    }
    return true;
}

void UiOptionDebugEnabler::OnEnableDebug() {
    // From a fresh start three taps count down 3, 2, 1, and the fourth switches on. AddLog leaves
    // the count at 0, so a single tap switches off.
    if (count > 0) {
        --count;
    } else if (enable) {
        RemoveLog();
    } else if (Developers::IsSignedIn()) {
        AddLog();
    }
}

void UiOptionDebugEnabler::AddLog() {
    constexpr Color YELLOW{1, 0.92156863F, 0.015686275F, 1};
    enable = true;
    count = 0;
    indicatorLog = Node::Create("indicatorLog", targetButton);
    indicatorLog->Add<Image>()->color = YELLOW;
    Reposition(*indicatorLog);
    Settings::SetInt(Developers::DEBUG_APPLE, 1);
}

void UiOptionDebugEnabler::RemoveLog() {
    enable = false;
    count = IDLE_TAPS;
    Destroy(indicatorLog);
    // Start looks for the key and not its value, so the key has to go.
    Settings::Delete(Developers::DEBUG_APPLE);
}

void UiOptionDebugEnabler::Reposition(Node& rect) {
    rect.SetSiblingIndex(0);
    rect.SetLocalScale(Vec3(1, 1, 0));
    rect.Rect().SetAnchors({0, 0}, {1, 1});
    rect.Rect().SetOffsets({0, 0}, {0, 0});
}

}  // namespace zibbo
