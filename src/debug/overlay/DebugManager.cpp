/*
 * Looks a switch up by its field's name in the debug data turned into a Value, and prints one
 * switch on waking.
 */
#include "debug/overlay/DebugManager.h"

#include "core/D.h"

namespace zibbo {

ASSET(SODebugData)
COMPONENT(DebugManager)

bool DebugManager::GetToggle(const std::string& key) {
    return Instance && Instance->debugData && ToValue(*Instance->debugData)[key] == Value(true);
}

void DebugManager::OnAwake() {
    D::Print(fmt::format("[DebugManager][OnAwake] ignorePartsPaging: {}", GetToggle("ignorePartsPaging")));
}

}  // namespace zibbo
