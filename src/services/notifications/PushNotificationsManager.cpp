#include "services/notifications/PushNotificationsManager.h"

#include "backend/Backend.h"
#include "services/VantorServiceInicilicer.h"

namespace zibbo {

COMPONENT(PushNotificationsManager)

Task<> PushNotificationsManager::Initialize() {
    co_await VantorServiceInicilicer::WaitForInicialization();
    if (initialized || !VantorServiceInicilicer::IsInitialized) {
        co_return;
    }
    co_await Delay(1s);
    co_await backend::Backend().push.Register();
    initialized = true;
}

}  // namespace zibbo
