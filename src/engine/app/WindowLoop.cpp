/*
 * Runs the game in its window until it is told to quit. Each pass hands the waiting SDL events to
 * the input, steps the game by the time gone by, renders, and then waits for as long as the pacer
 * asks. Events go through Handle both at the top of a pass and during the wait, and those that
 * count as input wake the pacer, which can cut the wait short.
 */
#include "engine/app/WindowLoop.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/base/Screen.h"
#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall the game slows down rather than leaps.
constexpr double LONGEST_FRAME = 0.1;
// The longest sleep between two looks at the queue while minimised; an event ends it sooner.
constexpr int IDLE_MILLISECONDS = 250;
constexpr int MOUSE_FINGER = 0;

// Holds the window by reference, so the window must outlive the loop.
class WindowLoop {
public:
    explicit WindowLoop(Window& shown)
        : window(shown), pacer(*Assets::Get<FramePacing>("engine/pacing"), shown.DisplayRate()) {}

    void Run();

private:
    /// Handles events until the next frame is due, or the game quits.
    void WaitForFrame(Clock::time_point due);
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);

    Window& window;
    FramePacer pacer;
    /// The device's id of each finger that is down, by our number for it.
    std::vector<std::optional<std::int64_t>> fingers;
};

void WindowLoop::Run() {
    FrameLoop::takesNoTime = false;
    SDL_StartTextInput();
    // The first frame is stepped and drawn before the clock starts, so however long it takes, the
    // next step does not count it.
    FrameLoop::Step();
    window.Render();
    Log::Info("The window is up");
    Clock::time_point last = Clock::now();
    while (!Application::IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        Application::ReapOpeners();
        if (window.IsMinimised()) {
            // Passing no event leaves the one that arrived in the queue, for the poll at the top
            // of the next pass. Since last stands still meanwhile, the first step after a long
            // rest is cut to LONGEST_FRAME.
            SDL_WaitEventTimeout(nullptr, IDLE_MILLISECONDS);
            continue;
        }
        const Clock::time_point now = Clock::now();
        const double seconds = std::min(std::chrono::duration<double>(now - last).count(), LONGEST_FRAME);
        FrameLoop::Step(seconds);
        // Taken before the step, so the time spent on stepping and drawing counts towards the next
        // frame.
        last = now;
        Screen::keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        window.Render();
        // Pictures are readied a little a frame, and something may be waiting for them, such as a loading screen.
        pacer.NoteFrame(seconds, window.LastMove(),
                        Input::TouchCount() > 0 || Screen::keepAwake || Window::IsReadyingHidden());
        // Due is counted from the start of the frame, not from the end of its work: at 30 frames a
        // second, a frame that took 10 ms waits about 23 ms more.
        WaitForFrame(now +
                     std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pacer.Interval())));
    }
}

void WindowLoop::WaitForFrame(Clock::time_point due) {
    // Waiting on the events rather than sleeping lets a finger bring back the display's pace at once.
    while (!Application::IsQuitting()) {
        // Read before the event is handled, to tell whether that event is what woke the pacer.
        const bool awake = pacer.IsAwake();
        // Rounded up, because SDL waits in whole milliseconds: with 0.4 ms left, rounding down
        // would give 0 and start the frame early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        SDL_Event event;
        if (left <= 0 || SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 0) return;
        Handle(event);
        // Only the change from resting to awake ends the wait. Input that comes while already
        // awake is handled within it, so a stream of events cannot drive frames faster than the
        // pacer's interval.
        if (pacer.IsAwake() && !awake) return;
    }
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_MOUSEWHEEL:
            InputFeed::Wheel(event.wheel.preciseY);
            pacer.NoteInput();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT:
            InputFeed::Type(event.text.text);
            pacer.NoteInput();
            break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        default: break;
    }
}

void WindowLoop::HandleMouse(const SDL_Event& event) {
    // A touch screen also poses as a mouse.
    if (event.type == SDL_MOUSEMOTION) {
        // Hovering is dropped: the mouse counts as a finger only while its left button is down.
        // Motion by itself does not wake the pacer either.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
            InputFeed::Move(MOUSE_FINGER, window.WindowToScreen(Vec2(event.motion.x, event.motion.y)));
        }
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pacer.NoteInput();
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            InputFeed::Press(MOUSE_FINGER, window.WindowToScreen(Vec2(event.button.x, event.button.y)));
        } else {
            InputFeed::Release(MOUSE_FINGER);
        }
    }
}

void WindowLoop::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Only touch screens pass. Other devices, such as trackpads, do not report positions on the
    // window, which FractionToScreen needs.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const bool lands = event.type == SDL_FINGERDOWN;
    // A landing finger looks for an empty slot, any other for the slot that holds its id. With
    // slots {7, empty, 9}, a new finger 4 takes slot 1, and lifting 9 finds slot 2.
    const std::optional<std::int64_t> sought = lands ? std::nullopt : std::optional<std::int64_t>(touch.fingerId);
    const std::size_t slot = std::ranges::find(fingers, sought) - fingers.begin();
    // A search that finds nothing gives the index just past the end, so the list grows by one
    // empty slot.
    fingers.resize(std::max(fingers.size(), slot + 1));
    const int finger = static_cast<int>(slot);
    const Vec2 position = window.FractionToScreen({touch.x, touch.y});
    pacer.NoteInput();
    if (lands) {
        fingers[slot] = touch.fingerId;
        InputFeed::Press(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::Move(finger, position);
    } else {
        // The slot is emptied but not erased, since erasing would renumber the fingers that are
        // still down.
        fingers[slot].reset();
        InputFeed::Release(finger);
    }
}

void WindowLoop::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    pacer.NoteInput();
    // Without the check for repeats, holding F11 would keep switching back and forth.
    if (event.key.keysym.sym == SDLK_F11 && down && event.key.repeat == 0) {
        window.SetFullscreen(!window.IsFullscreen());
    }
    // A held key is reported once; Backspace alone repeats, so that holding it goes on deleting.
    if (event.key.repeat == 0 || event.key.keysym.sym == SDLK_BACKSPACE) {
        InputFeed::Key(SDL_GetKeyName(event.key.keysym.sym), down);
    }
}

void WindowLoop::HandleWindow(const SDL_Event& event) {
    const int change = event.window.event;
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) window.Expose();
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
        FrameLoop::NotifyFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    } else if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_RESTORED) {
        // Minimising pauses and restoring resumes; the event that restores the window reaches this
        // through the poll in Run, which goes on while minimised.
        FrameLoop::NotifyPause(change == SDL_WINDOWEVENT_MINIMIZED);
    }
}

}  // namespace

void RunWindowLoop(Window& window) {
    WindowLoop(window).Run();
}

}  // namespace engine
