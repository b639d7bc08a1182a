#pragma once

#include "backend/Backend.h"
#include "backend/local/LocalBackend.h"
#include "core/Game.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace zibbo {

using backend::Backend;

/// An empty world with the local back end, on a copy of its documents that a test may change.
class BackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Calendar::Set(Calendar::FromLocal({2026, 1, 5, 10, 0, 0}));
        std::filesystem::copy(Paths::Assets() / "backend", folder / "documents");
        server.emplace(folder, folder / "documents");
    }

    template <class T>
    static T Await(const Task<T>& task) {
        constexpr int PATIENCE_FRAMES = 1000;
        for (int frame = 0; frame < PATIENCE_FRAMES && !task.IsDone(); ++frame) {
            FrameLoop::Step();
        }
        if (!task.IsDone()) {
            throw std::runtime_error("the request was never answered");
        }
        return task.Result();
    }
    static void Press(std::string_view button) { Scenes::Find(button)->Get<Button>()->onClick(); }
    int Held(const std::string& currency) const { return server->Inspect()["balances"][currency].AsInt(); }

    std::optional<backend::LocalBackend> server;
};

}  // namespace zibbo
