/*
 * Converts a layer mask to and from a list of layers for content.
 */
#include "engine/physics/Layer.h"

#include "engine/content/Fields.h"

namespace engine {

void LayerMask::Read(const Value& value, FieldReader& reader) {
    // Reading replaces the old mask. An empty list leaves no layers.
    bits = 0;
    for (const Layer layer : reader.Read<std::vector<Layer>>(value)) {
        bits |= LayerMask(layer).bits;
    }
}

Value LayerMask::Write() const {
    std::vector<Layer> layers = EnumValues<Layer>();
    std::erase_if(layers, [this](Layer layer) { return !Has(layer); });
    return ToValue(layers);
}

}  // namespace engine
