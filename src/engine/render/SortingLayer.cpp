/*
 * Translates between sorting layer names and their positions in a list read from YAML.
 */
#include "engine/render/SortingLayer.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/storage/Paths.h"

namespace engine {

// The file is read at the first call and the result kept, so later changes to the file have no
// effect.
const std::vector<std::string>& SortingLayer::Names() {
    // The list ships with the build, like the pictures, and so holds whichever assets are in use.
    static const auto names =
        FieldReader().Read<std::vector<std::string>>(Value::LoadYaml(Paths::Baked() / "sorting-layers.yaml"));
    return names;
}

int SortingLayer::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

// If the list has no "Default", the -1 is raised to 0, the first layer.
SortingLayer::SortingLayer() : index(std::max(0, IndexOf("Default"))) {}

SortingLayer::SortingLayer(std::string_view name) : index(IndexOf(name)) {
    if (index >= 0) return;
    Log::Warning("There is no sorting layer '{}'", name);
    *this = SortingLayer();
}

void SortingLayer::Read(const Value& value, FieldReader& /*reader*/) {
    // Stricter than the constructor: an unknown name in content is reported as a failure, not
    // replaced by the default.
    if (IndexOf(value.AsString()) < 0) value.Fail("expected a sorting layer, not '" + value.AsString() + "'");
    index = IndexOf(value.AsString());
}

Value SortingLayer::Write() const {
    return Name();
}

}  // namespace engine
