#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger during one frame, in screen units, y up. The mouse is finger 0.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// The player's input as it stands for this frame. Keys go by names such as "Left", "Space", "Return", "Backspace",
/// "Escape" and "A".
namespace Input {

/// Oldest first. Every touch is seen in its Began phase for one frame, and in its Ended phase for another.
const std::vector<Touch>& Touches();
int TouchCount();

/// Of the oldest touch.
bool WasPressed();
bool IsPressed();
bool WasReleased();
Vec2 PointerPosition();

bool IsKeyDown(std::string_view key);
bool WasKeyPressed(std::string_view key);
/// UTF-8.
const std::string& TypedText();
/// The wheel's notches this frame, which stand in for a pinch: above 0 spreads the fingers.
float Wheel();
/// From -1 to 1 on each axis, eased from the arrow keys.
Vec2 Tilt();

}  // namespace Input

/// Where the window and the playtest tool put events. They show in `Input` from the next frame.
namespace InputFeed {

void Press(int finger, Vec2 position);
void Move(int finger, Vec2 position);
void Release(int finger);
void ReleaseAll();
void Key(std::string_view key, bool down);
void Type(std::string_view text);
void Wheel(float notches);

/// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace InputFeed
}  // namespace engine
