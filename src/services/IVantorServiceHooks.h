#pragma once

namespace zibbo {

/// How the start-up drives a service manager.
class IVantorServiceHooks {
public:
    virtual ~IVantorServiceHooks() = default;
    virtual void Init(bool useManualInicialization, bool useCache) = 0;
    virtual void Destroy() = 0;
};

}  // namespace zibbo
