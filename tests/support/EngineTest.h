#pragma once

#include <gmock/gmock.h>

// The engine has a macro of that name.
#undef ACTION

#include "engine/Engine.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

/// An empty world with a data folder of its own. The test fails if it leaves an error in the log.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Adds a list of nodes, written as in a scene file, to the current scene; returns the first.
    static Ref<Node> Build(const std::string& yaml);
    /// Writes a file, such as "templates/row.yaml", into an assets folder that from then on replaces the game's.
    void WriteAsset(const std::string& path, const std::string& text) const;

    std::filesystem::path folder;
};

}  // namespace engine
