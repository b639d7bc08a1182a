#pragma once

#include "core/Game.h"

namespace zibbo {

class CloudCodeManager;
class CloudSaveManager;
class EconomyManager;
class InternetConnectionManager;
class RemoteConfigManager;

/// Starts the online services, once a run and in a fixed order, behind the loading overlay. The first failure ends the
/// start-up for good. Whatever needs the services awaits `WaitForInicialization` and then reads `IsInitialized`.
class VantorServiceInicilicer : public Component {
    static inline bool initialized = false;

public:
    static constexpr const bool& IsInitialized = initialized;

    /// Ends when the start-up has ended, well or badly.
    static Task<> WaitForInicialization();
    /// For whoever wakes too late to hear the failure's signal.
    static bool HasFailed() { return initializationTaskCompletionSource.IsDone() && !initialized; }

protected:
    void OnCreate() override { StartUp(); }
    void OnDestroy() override;

private:
    Task<> StartUp();
    Task<bool> Connect();
    Task<bool> ObtainConsent();
    Task<bool> LoadPlayer();
    Ref<InternetConnectionManager> CreateInternetConnectionManager();
    Ref<CloudCodeManager> CreateCloudCodeManager(bool useCache);
    Ref<RemoteConfigManager> CreateRemoteConfigManager(bool useCache);
    Ref<CloudSaveManager> CreateCloudSaveManager(bool useCache);
    Ref<EconomyManager> CreateEconomyManager(bool useCache);
    void FinisWithError(const std::string& message);
    void FinishWithoutConexion();

    static inline CompletionSource<bool> initializationTaskCompletionSource;
    /// The key of the scrambled caches.
    int util = -1;
};

}  // namespace zibbo
