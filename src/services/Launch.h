#pragma once

#include "core/Game.h"
#include "engine/scene/FrameLoop.h"

namespace zibbo {

/// The running game. A scene other than the first opens only when the services' start-up has ended, which is how it
/// would find them in ordinary play.
class Launch {
public:
    explicit Launch(const std::string& scene);

private:
    RunningGame game;
};

}  // namespace zibbo
