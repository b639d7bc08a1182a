/*
 * Turns the log flag on at creation and restores the value it found at destruction.
 */
#include "debug/DebugScene.h"

#include "core/AppDevelopFlag.h"

namespace zibbo::test {

COMPONENT(DebugScene)

void DebugScene::OnCreate() {
    wasLogOn = std::exchange(AppDevelopFlag::LOG_ON, true);
}

void DebugScene::OnDestroy() {
    AppDevelopFlag::LOG_ON = wasLogOn;
}

}  // namespace zibbo::test
