#pragma once

#include "services/ServiceManager.h"

namespace zibbo {

class InternetConnectionManager : public ServiceManager<InternetConnectionManager> {
public:
    /// Waits for the device's network, checking once a second. False when it never came.
    Task<bool> WaitForConexion(int countRetry);
};

}  // namespace zibbo
