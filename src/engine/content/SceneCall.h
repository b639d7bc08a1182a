#pragma once

#include "engine/content/Classes.h"

namespace engine {

/// A field that names a method in the scene: "Node.Method", or "Node.Method(argument)".
class SceneCall {
public:
    /// Does nothing when it is empty or its target is gone.
    void operator()() const;
    explicit operator bool() const { return static_cast<bool>(target); }

    void Read(const Value& value, FieldReader& reader);
    Value Write() const;
    void Relink(const Twins& twins) { engine::Relink(target, twins); }

private:
    Ref<Component> target;
    const Action* action = nullptr;
    Value argument;
};

}  // namespace engine
