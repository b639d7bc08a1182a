#pragma once

#include "core/SingletonScene.h"

namespace zibbo {

/// Registers the device for push messages, once a run. After a failure, the next call tries again.
class PushNotificationsManager : public SingletonScene<PushNotificationsManager> {
public:
    static void InicialiceNotifications() { Instance->Initialize(); }
    bool Initialized() const { return initialized; }

protected:
    void OnAwake() override {}

private:
    Task<> Initialize();

    bool initialized = false;
};

}  // namespace zibbo
