#pragma once

#include "engine/base/Value.h"

namespace engine {

inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// A node's description with every `use` in it replaced by its template, and the overrides applied.
Value ExpandTemplates(Value node);
/// Reads one of the template files that expanding `node` will need, so that the expansion need not read them all at
/// once. False when none is left to read.
bool ReadATemplateFileFor(const Value& node);
void ForgetTemplateFiles();

}  // namespace engine
