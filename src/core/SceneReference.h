#pragma once

#include "core/Game.h"

namespace zibbo {

/// A field that names a scene. Loading fails on a name that no scene bears.
class SceneReference {
public:
    const std::string& Name() const { return name; }

    void Read(const Value& value, FieldReader& /*reader*/) {
        name = value.AsString();
        if (!Scenes::Exists(name)) {
            value.Fail("unknown scene '" + name + "'");
        }
    }
    Value Write() const { return name; }

private:
    std::string name;
};

}  // namespace zibbo
