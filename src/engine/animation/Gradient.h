#pragma once

#include <vector>

#include "engine/content/Fields.h"

namespace engine {

/// A colour that changes from 0 to 1; white unless set. Content writes one colour, a list of them, or `{0: berry, 0.3:
/// gold, 1: slime}`.
class Gradient {
public:
    Color Evaluate(float time) const;

    void Read(const Value& value, FieldReader& reader);
    Value Write() const;

private:
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys{Key()};
};

}  // namespace engine
