#pragma once

#include "core/Game.h"

namespace zibbo {

/// Development aids: a log that is silent unless `AppDevelopFlag::LOG_ON` is set, and a marker for positions.
class D {
public:
    struct Line {
        Log::Level level = Log::Level::Info;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    /// A message may open with a tag: "e##" is an error, "w##" a warning, and "r##", "g##", "y##", "b##" are colours.
    static void Print(std::string_view mssage);

    /// The line that `Print` writes for a message.
    static Line Compose(std::string_view mssage);

    /// Shows a ball at `pos` for `time` seconds of game time, or for good when that is not positive.
    static void Sphere(Vec3 pos, float time);
};

}  // namespace zibbo
