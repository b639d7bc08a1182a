#pragma once

namespace zibbo {

/// The scene that the game opens with.
constexpr const char* FIRST_SCENE = "SceneLanguageSelect";

}  // namespace zibbo
