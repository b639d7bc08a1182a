// A window that only clears and shows itself, at the pace given in frames a second: what any game pays for a window
// under the same display and OpenGL. The bench reads the game's idle cost beside it. It opens at the top left, out of
// the way of a game's window in the middle of a wide screen.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const double rate = argc > 1 ? std::atof(argv[1]) : 60;
    const int width = argc > 2 ? std::atoi(argv[2]) : 540;
    const int height = argc > 3 ? std::atoi(argv[3]) : 960;
    if (rate <= 0 || width <= 0 || height <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("usage: zibbo-bare-window [FRAMES_A_SECOND [WIDTH HEIGHT]] (%s)", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        SDL_Log("cannot draw with OpenGL: %s", SDL_GetError());
        return 1;
    }
    SDL_Log("The window is up");
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1 / rate));
    for (auto next = std::chrono::steady_clock::now();; next += frame) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 40, 20, 60, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(next);
    }
}
