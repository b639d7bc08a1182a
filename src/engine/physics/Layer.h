#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

class FieldReader;
class Value;

/// What a collider is to a query, or to another collider that wants to pass through it.
enum class Layer { Default, Ground, Player, Obstacle, Pickup, Sensor };

/// A set of layers. In content it is a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1U << static_cast<unsigned>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            bits |= LayerMask(layer).bits;
        }
    }
    static constexpr LayerMask All() {
        LayerMask all;
        all.bits = ~0U;
        return all;
    }

    constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Value& value, FieldReader& reader);
    Value Write() const;

private:
    std::uint32_t bits = 0;
};

}  // namespace engine
