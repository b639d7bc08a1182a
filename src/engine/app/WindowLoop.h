#pragma once

#include "engine/render/Window.h"

union SDL_Event;

namespace engine {

/// Plays the game in a window, on the machine's clock, with its mouse, fingers and keyboard.
class WindowLoop {
public:
    explicit WindowLoop(Window& shown) : window(shown) {}

    /// Returns when the window is closed or the game quits.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    static void HandleWindow(const SDL_Event& event);

    Window& window;
    /// The device's id of each finger that is down, by our number for it.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace engine
