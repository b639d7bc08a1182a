#pragma once

namespace zibbo {

/// Switches for a developer's own build. Every log switch ships off.
struct AppDevelopFlag {
    static inline bool LOG_ON = false;         ///< `D::Print`. Test scenes turn it on.
    static constexpr bool LOG_SYSTEM = false;  ///< Pools and theme loaders.
    static constexpr bool LOG_IAP_MANAGER = false;
    static constexpr bool LOG_IAP_ECONOMY = false;
    static constexpr bool LOG_APPLE_LOGIN = false;
    static constexpr bool LOG_SERVICE_INICILICER_LOGIN = false;
    static constexpr bool USE_ADDRESSABLE_AUDIO = true;
};

}  // namespace zibbo
