/*
 * Moves the content with the finger that holds it, then lets it coast or spring back once that
 * finger is gone. Drag events move the content at once and add up what they moved; the late frame
 * turns that sum into a velocity, which coasting and the spring then share. Positions are compared
 * in the viewport's space, and each move is limited to the axes that scroll.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

/// Units a second below which coasting ends.
constexpr float REST_SPEED = 4;
/// Units from an end at which the spring lets go.
constexpr float REST_DISTANCE = 0.1F;
constexpr float SPRING_SECONDS = 0.1F;
/// Past an end, the content follows the finger half as far for every so many units.
constexpr float HALF_PULL = 25;
/// The fling's speed is the finger's over about this long.
constexpr float FLING_SECONDS = 0.05F;

}  // namespace

COMPONENT(ScrollView)

Rect ScrollView::ContentBounds() const {
    // Going through world space lets the content sit at any depth below the viewport, with scales
    // of its own.
    return (Viewport()->WorldMatrix().Inverse() * content->WorldMatrix()).Apply(content->Rect().Local());
}

Vec2 ScrollView::Overshoot() const {
    // A list that pops up from nothing has no measure yet.
    if (!std::isnormal(Viewport()->WorldMatrix().Determinant())) {
        return {0, 0};
    }
    const Rect view = Viewport()->Rect().Local();
    const Rect bounds = ContentBounds();
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), 0.0F);
    const Vec2 highest = view.Min() + spare * content->Rect().Pivot();
    // The content's lower edge may lie between these two. With a view from 0 to 100 and content
    // 300 long, that is -200 to 0, so an edge at 30 overshoots by 30 and one at -250 by -50.
    const Vec2 lowest = highest - glm::max(bounds.Size() - view.Size(), 0.0F);
    return (bounds.Min() - glm::clamp(bounds.Min(), lowest, highest)) * Axes();
}

void ScrollView::MoveContent(Vec2 offset) {
    content->Rect().SetAnchoredPosition(content->Rect().AnchoredPosition() + offset * Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport()->Rect().Local();
    const Rect bounds = ContentBounds();
    const Vec2 range = bounds.Size() - view.Size();
    const Vec2 hidden = view.Min() - bounds.Min();
    // Content 300 long with 50 hidden below a view of 100 gives 50 / 200 = 0.25. An axis with
    // nothing to scroll reports its start, which is 0 across and 1 upwards.
    return {range.x > 0 ? hidden.x / range.x : 0, range.y > 0 ? hidden.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The content's size must be up to date before its bounds are measured.
    Layout::Rebuild(node);
    StopMovement();
    if (std::isnormal(Viewport()->WorldMatrix().Determinant())) {
        const Rect view = Viewport()->Rect().Local();
        const Rect bounds = ContentBounds();
        MoveContent(view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min());
        // Brings the content back within its ends when the position was outside 0 to 1, or when
        // the content is smaller than the view.
        MoveContent(-Overshoot());
    }
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // The longer part of the travel decides the axis; a tie counts as vertical.
    const bool alongItsAxis = std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
    return content && alongItsAxis && PointerDragHandler::WantsDrag(travel);
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    // The latest finger to begin a drag takes over, and moves of an earlier one are ignored from
    // then on.
    finger = pointer.finger;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (finger != pointer.finger) {
        return;
    }
    const Node& view = *Viewport();
    // Converting both ends of the movement gives a step in the view's units, whatever the canvas's
    // scale.
    const Vec2 step = EventSystem::ScreenToLocal(view, pointer.position) -
                      EventSystem::ScreenToLocal(view, pointer.position - pointer.delta);
    const Vec2 before = Overshoot();
    MoveContent(step);
    const Vec2 after = Overshoot();
    // Of the part of the step that leads further out, an elastic view keeps less and less.
    const Vec2 outward = glm::sign(after) * glm::max(glm::abs(after) - glm::abs(before), 0.0F);
    // A step of 10 that takes the overshoot from 15 to 25 has 10 * (1 - 25 / 50) = 5 refused. A
    // view that isn't elastic refuses the whole overshoot.
    const Vec2 refused = elastic ? outward * (1.0F - HALF_PULL / (HALF_PULL + glm::abs(after))) : after;
    MoveContent(-refused);
    draggedThisFrame += (step - refused) * Axes();
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (finger == pointer.finger) {
        finger.reset();
    }
}

void ScrollView::OnCreate() {
    if (!Viewport()->Get<Mask>()) {
        Viewport()->Add<Mask>();
    }
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // Emptied before the early returns, so that old movement never counts towards a later frame's
    // speed.
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (!content || seconds <= 0) {
        return;
    }
    if (finger) {
        // Blends towards this frame's speed: a frame of 0.01 seconds goes a fifth of the way. A
        // finger that rests before lifting feeds in zeros, so the fling dies down.
        velocity = inertia ? Lerp(velocity, dragged / seconds, seconds / FLING_SECONDS) : Vec2(0);
        return;
    }
    // A touch on the view catches coasting content. An overshoot still springs back, now from
    // rest.
    if (Input::WasPressed() && EventSystem::ScreenRect(*Viewport()).Contains(Input::PointerPosition())) {
        StopMovement();
    }
    Coast(seconds);
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot();
    Vec2 step;
    for (int axis = 0; axis < 2; ++axis) {
        // The spring comes before coasting and takes over its velocity, so a fling runs past the
        // end smoothly before it returns.
        if (elastic && std::abs(overshoot[axis]) > REST_DISTANCE) {
            const float left = SmoothDamp(overshoot[axis], 0, velocity[axis], SPRING_SECONDS, seconds);
            // A remainder within the rest distance is dropped, which lands the content exactly on
            // its end.
            step[axis] = (std::abs(left) > REST_DISTANCE ? left : 0) - overshoot[axis];
        } else if (inertia && std::abs(velocity[axis]) > REST_SPEED) {
            // The power makes the slowdown independent of the frame rate: two half seconds leave
            // as much speed as one whole second.
            velocity[axis] *= std::pow(deceleration, seconds);
            step[axis] = velocity[axis] * seconds;
        } else {
            velocity[axis] = 0;
        }
    }
    MoveContent(step);
    // Without elasticity the overshoot is measured after the move, and the content is put back on
    // its end in the same frame.
    if (const Vec2 past = elastic ? Vec2(0) : Overshoot(); glm::length(past) > REST_DISTANCE) {
        MoveContent(-past);
        StopMovement();
    }
}

void ScrollView::OnDisable() {
    // A drag cut short by disabling must not leave the view waiting for its finger when it is
    // enabled again.
    finger.reset();
    StopMovement();
}

}  // namespace engine
