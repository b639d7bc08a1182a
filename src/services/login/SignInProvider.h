#pragma once

#include "core/Game.h"

namespace zibbo {

inline constexpr const char* NO_TOKEN = "NO_TOKEN";

/// Base of the ways to sign in. Each exists once, and keeps the outcome of its last `Login`.
template <class T>
class SignInProvider {
public:
    static T& Build() {
        static T instance;
        return instance;
    }

    bool IsSignedIn() const { return signedIn; }
    /// The credential, which must be neither stored in the clear nor logged.
    const std::string& Token() const { return token; }
    const std::string& Message() const { return message; }

protected:
    /// Ends a login; no credential means that it failed.
    T* Conclude(const std::optional<std::string>& credential) {
        signedIn = credential.has_value();
        token = credential.value_or(NO_TOKEN);
        return static_cast<T*>(this);
    }

    bool signedIn = false;
    std::string token;
    std::string message;
};

}  // namespace zibbo
