#pragma once

#include "core/Game.h"

/// Gestures, made through the real input path while the game runs. Points are the screen's, y up.
namespace zibbo::playtest::Hands {

/// Throws when the target is hidden, off screen or covered.
Vec2 Aim(std::string_view target);
void Tap(Vec2 point);
/// Rests for `holdSeconds` before letting go, which takes the swing out of a scroll view.
void Drag(Vec2 from, Vec2 to, float seconds, float holdSeconds = 0);
/// Drags the node's scroll views until it is in sight, starting each stroke where no control in front takes it.
void Reveal(const Ref<Node>& node);
/// The same for the node that the target names. A list that makes its rows only as they come into view has none yet:
/// then the scroll views in sight are dragged from end to end until it is there.
void Reveal(std::string_view target);
/// Into the text field in use, or else the one shown. False when there is neither.
bool Type(std::string_view text);
void PlayLikeAToddler(float seconds);

}  // namespace zibbo::playtest::Hands
