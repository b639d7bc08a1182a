/*
 * Gathers raw events between frames and turns them into the input that game code reads during a
 * frame. InputFeed queues touches in order and collects key presses, text and wheel turns;
 * BeginFrame then publishes them, and has to run once a frame before `Input` is read. Held keys
 * are the exception, as they change at once. Everything lives in one file-wide state.
 */
#include "engine/input/Input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/base/Time.h"

namespace engine {
namespace {

/// Full tilts a second.
constexpr float TILT_SPEED = 5;

struct Event {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

/// What happens once, in one frame.
struct Impulses {
    std::set<std::string, std::less<>> keysPressed;
    std::string typed;
    float wheel = 0;
};

struct State {
    std::deque<Event> events;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> keysDown;
    Impulses now;
    Impulses next;
    Vec2 pointer;
    Vec2 tilt;
} state;

/// False when the event has to wait a frame, so that no beginning or end goes unseen.
bool Apply(const Event& event) {
    const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
    if (touch == state.touches.end()) {
        // Moves and ends of a finger that has no touch are dropped as done; left in the queue,
        // they would block it.
        if (event.phase == TouchPhase::Began) {
            state.touches.push_back({event.finger, TouchPhase::Began, event.position, {}});
        }
        return true;
    }
    // A press, a move and a release queued together spread over two frames: the first shows Began,
    // and the second applies both the move and the end, so it shows Ended with the move's delta.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        return false;
    }
    if (event.phase == TouchPhase::Ended) {
        // The touch keeps its last position, since a release carries none.
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up to a single delta.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

float Axis(std::string_view negative, std::string_view positive) {
    // Holding both keys gives 0.
    return (Input::IsKeyDown(positive) ? 1.0F : 0.0F) - (Input::IsKeyDown(negative) ? 1.0F : 0.0F);
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}
int Input::TouchCount() {
    return static_cast<int>(state.touches.size());
}
bool Input::WasPressed() {
    return TouchCount() > 0 && Touches().front().phase == TouchPhase::Began;
}
bool Input::IsPressed() {
    return TouchCount() > 0 && !WasReleased();
}
bool Input::WasReleased() {
    return TouchCount() > 0 && Touches().front().phase == TouchPhase::Ended;
}
Vec2 Input::PointerPosition() {
    return state.pointer;
}
bool Input::IsKeyDown(std::string_view key) {
    return state.keysDown.contains(key);
}
bool Input::WasKeyPressed(std::string_view key) {
    return state.now.keysPressed.contains(key);
}
const std::string& Input::TypedText() {
    return state.now.typed;
}
float Input::Wheel() {
    return state.now.wheel;
}
Vec2 Input::Tilt() {
    return state.tilt;
}

void InputFeed::Press(int finger, Vec2 position) {
    state.events.push_back({finger, TouchPhase::Began, position});
}
void InputFeed::Move(int finger, Vec2 position) {
    state.events.push_back({finger, TouchPhase::Moved, position});
}
void InputFeed::Release(int finger) {
    state.events.push_back({finger, TouchPhase::Ended, {}});
}

void InputFeed::ReleaseAll() {
    // Presses still in the queue never become touches. Touches already seen get an end, which the
    // next BeginFrame applies.
    state.events.clear();
    for (const Touch& touch : state.touches) {
        Release(touch.finger);
    }
    state.keysDown.clear();
}

void InputFeed::Key(std::string_view key, bool down) {
    if (down) {
        // Holding shows at once, but the press waits for BeginFrame, so a tap that is over before
        // the next frame still counts as pressed.
        state.keysDown.emplace(key);
        state.next.keysPressed.emplace(key);
    } else {
        state.keysDown.erase(std::string(key));
    }
}

void InputFeed::Type(std::string_view text) {
    state.next.typed += text;
}
void InputFeed::Wheel(float notches) {
    state.next.wheel += notches;
}

void InputFeed::BeginFrame() {
    // Ended touches have had their frame and go first. Setting the others to Stationary is what
    // lets Apply accept events for them again.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
    // Stops at the first event that has to wait. Those behind it wait too, even for other fingers,
    // which keeps the order.
    while (!state.events.empty() && Apply(state.events.front())) {
        state.events.pop_front();
    }
    // With no touch left, the pointer stays where it last was.
    if (!state.touches.empty()) {
        state.pointer = state.touches.front().position;
    }
    state.now = std::exchange(state.next, {});
    // At 5 a second, a held arrow key takes 0.2 seconds from rest to full tilt.
    state.tilt =
        MoveTowards(state.tilt, Vec2(Axis("Left", "Right"), Axis("Down", "Up")), TILT_SPEED * Time::UnscaledDelta());
}

void InputFeed::Reset() {
    state = {};
}

}  // namespace engine
