#pragma once

#include "engine/Engine.h"
#include "engine/locale/TextArguments.h"

namespace engine {

/// A field that names a text as "table/entry". Loading fails on a key that no table has; an empty key is no text.
struct LocalizedString {
    std::string key;

    /// The text in the selected locale.
    std::string Get(const TextArguments& arguments = {}) const;

    void Read(const Value& value, FieldReader& reader);
    Value Write() const;
};

}  // namespace engine
