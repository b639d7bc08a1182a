#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// A request that a service refused or could not answer.
class ServiceError : public std::runtime_error {
public:
    enum Code {
        UNREACHABLE = 1,
        NOT_SIGNED_IN = 2,
        INVALID_REQUEST = 3,
        RATE_LIMITED = 4,
        INVALID_RECEIPT = 5,
        ALREADY_OWNED = 6,
        COSTS_NOT_MET = 10504,
    };

    ServiceError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

    int code;
};

/// Too many requests: the same one may be sent again after `retryAfterSeconds`.
class RateLimitError : public ServiceError {
public:
    explicit RateLimitError(int seconds)
        : ServiceError(RATE_LIMITED, "Too many requests"), retryAfterSeconds(seconds) {}

    int retryAfterSeconds;
};

}  // namespace backend
