#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader;
class Value;

/// One of the layers of `assets/sorting-layers.yaml`. In content it is written by name.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer();
    /// An unknown name gives "Default", with a warning.
    SortingLayer(std::string_view name);
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

    /// From back to front.
    static const std::vector<std::string>& Names();
    /// -1 when there is no such layer.
    static int IndexOf(std::string_view name);

    int Index() const { return index; }
    const std::string& Name() const { return Names()[index]; }
    bool operator==(const SortingLayer&) const = default;

    void Read(const Value& value, FieldReader& reader);
    Value Write() const;

private:
    int index;
};

}  // namespace engine
