#pragma once

#include "core/Game.h"
#include "support/EngineTest.h"

namespace zibbo {

/// A world with the core managers of the persistent root, and no services.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build(R"(
- name: Systems
  GameManager:
  SceneManager:
  UiLoadingScreen: {loadingScreens: [Plain, Halloween, Christmas]}
  MonsterSaverrr: {key: 4660}
  children:
    - {name: Plain, active: false, Slider: }
    - {name: Halloween, active: false, Slider: }
    - {name: Christmas, active: false, Slider: }
)");
        // Lets the language be chosen from the game's own texts, before a test replaces the assets.
        FrameLoop::Run(0.1);
    }

    static bool IsShown(std::string_view path) { return static_cast<bool>(Scenes::Find(path)); }
};

}  // namespace zibbo
