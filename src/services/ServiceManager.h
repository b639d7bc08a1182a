#pragma once

#include "backend/Backend.h"
#include "core/SingletonScene.h"
#include "services/IVantorServiceHooks.h"

namespace zibbo {

using backend::Backend;

/// Base of the managers that the start-up adds to its own node.
template <class T>
class ServiceManager : public SingletonScene<T>, public IVantorServiceHooks {
public:
    void Init(bool manual, bool cache) override {
        useManualInicialization = manual;
        useCache = cache;
    }
    /// At once, so that a successor can take its place.
    void Destroy() override { DestroyImmediate(this); }

protected:
    void OnAwake() override {
        if (!useManualInicialization) {
            RunByItself();
        }
    }
    virtual void RunByItself() {}

    /// Also ends when the manager is destroyed.
    Task<> WaitForSignIn() {
        const backend::Authentication& authentication = Backend().authentication;
        co_await Until(
            [&] { return !this->IsAlive() || (authentication.IsInitialized() && authentication.IsSignedIn()); });
    }

    bool useManualInicialization = false;
    /// With it, `Run` leaves the caches of an earlier run as they are.
    bool useCache = false;
};

}  // namespace zibbo
