#pragma once

#include "engine/content/Fields.h"

/// Records to and from JSON text, members in their declared order.
namespace engine::Json {

template <class T>
std::string Write(const T& record, Format format = Format::GeneralJson) {
    return ToValue(record, format).ToJson();
}

/// A member that is missing keeps its default. Throws ContentError on text that is not such a record.
template <class T>
T Read(std::string_view json, Format format = Format::GeneralJson) {
    return FieldReader(format).Read<T>(Value::ParseJson(json));
}

}  // namespace engine::Json
