#pragma once

#include "engine/base/Value.h"

namespace engine {

inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// A node's description with every `use` in it replaced by its template, and the overrides applied.
Value ExpandTemplates(Value node);
void ForgetTemplateFiles();

}  // namespace engine
