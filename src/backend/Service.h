#pragma once

#include "engine/Engine.h"

namespace backend {

using engine::Shared;
using engine::Signal;
using engine::Task;
using engine::Value;

/// Base of every service interface: used by reference and never copied.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

}  // namespace backend
