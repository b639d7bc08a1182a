// Turns each frame's touches into calls on the pointer handlers.

#include "engine/ui/PointerHandler.h"

#include "engine/input/Input.h"
#include "engine/scene/Tree.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

/// What one finger is doing.
struct Gesture {
    PointerEvent pointer;
    Ref<Node> touched;
    Ref<Node> pressed;
    /// Where the finger landed, in the pressed node's own space.
    Vec2 spotPressed{0, 0};
    Ref<Node> dragged;
    /// The node under the finger and all above it.
    std::vector<Ref<Node>> entered;
    /// It landed while presses were held, and nothing hears it.
    bool unheard = false;
};

std::map<int, Gesture> gestures;
Ref<Node> selected;

/// The controls that take no press for now, and until when.
struct Hold {
    std::vector<Ref<Node>> controls;
    double until = -1;
} hold;

bool IsHeldControl(const Ref<Node>& target) {
    return target && Time::Real() < hold.until && std::ranges::find(hold.controls, target) != hold.controls.end();
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node) {
    std::vector<Ref<Handler>> handlers = node ? node->GetAll<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The handlers are picked first, so that a button that hides itself still lets its neighbours hear the click.
template <class Handler, class... Parameters>
void Send(const Ref<Node>& node, void (Handler::*callback)(const Parameters&...), const Parameters&... arguments) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
        if (handler) {
            handler.template As<Component>()->Guarded([&] { ((*handler).*callback)(arguments...); });
        }
    }
}

void Hover(Gesture& gesture, const Ref<Node>& under) {
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = under; node; node = node->Parent()) {
        now.push_back(node);
    }
    const std::vector<Ref<Node>> before = std::exchange(gesture.entered, now);
    const auto tellThoseMissing = [&](const auto& nodes, const auto& others, auto callback) {
        for (const Ref<Node>& node : nodes) {
            if (std::find(others.begin(), others.end(), node) == others.end()) {
                Send(node, callback, gesture.pointer);
            }
        }
    };
    tellThoseMissing(before, now, &PointerHandler::OnPointerExit);
    tellThoseMissing(now, before, &PointerHandler::OnPointerEnter);
}

void Press(Gesture& gesture) {
    gesture.pointer.pressPosition = gesture.pointer.position;
    gesture.unheard = IsHeldControl(EventSystem::PressTarget(gesture.pointer.position));
    if (gesture.unheard) {
        return;
    }
    gesture.touched = EventSystem::Raycast(gesture.pointer.position);
    gesture.pressed = EventSystem::PressTarget(gesture.pointer.position);
    if (gesture.pressed) {
        gesture.spotPressed = EventSystem::ScreenToLocal(*gesture.pressed, gesture.pointer.position);
    }
    if (selected != gesture.pressed) {
        Send(std::exchange(selected, gesture.pressed), &PointerHandler::OnDeselect);
    }
    Hover(gesture, gesture.touched);
    Send(gesture.pressed, &PointerHandler::OnPointerDown, gesture.pointer);
}

Ref<Node> DragTarget(const Gesture& gesture) {
    const Vec2 travel = gesture.pointer.position - gesture.pointer.pressPosition;
    for (Ref<Node> node = gesture.touched; node; node = node->Parent()) {
        const auto handlers = HandlersOn<PointerDragHandler>(node);
        if (!handlers.empty() && std::ranges::all_of(handlers, [&](auto& one) { return one->WantsDrag(travel); })) {
            return node;
        }
    }
    return {};
}

void Move(Gesture& gesture) {
    if (gesture.unheard) {
        return;
    }
    Hover(gesture, EventSystem::Raycast(gesture.pointer.position));
    if (!gesture.dragged) {
        gesture.dragged = DragTarget(gesture);
        if (gesture.dragged && gesture.dragged != gesture.pressed) {
            Send(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, gesture.pointer);
        }
        Send(gesture.dragged, &PointerDragHandler::OnBeginDrag, gesture.pointer);
    }
    Send(gesture.dragged, &PointerDragHandler::OnDrag, gesture.pointer);
}

/// Lifted from the node that it pressed. A finger that stayed put is still on the spot that it pressed, though the
/// node moved, as one does while it springs into place: a tap on what was drawn there counts, unless it is covered now.
bool IsClick(const Gesture& gesture) {
    if (!gesture.pressed) {
        return false;
    }
    if (gesture.pressed == EventSystem::PressTarget(gesture.pointer.position)) {
        return true;
    }
    const Vec2 travel = gesture.pointer.position - gesture.pointer.pressPosition;
    const bool stayed = !gesture.dragged && glm::length(travel) <= PointerDragHandler::DRAG_THRESHOLD;
    const Vec2 spotNow = EventSystem::LocalToScreen(*gesture.pressed, gesture.spotPressed);
    return stayed && gesture.pressed == EventSystem::PressTarget(spotNow);
}

void Release(Gesture& gesture) {
    const bool clicked = IsClick(gesture);
    Send(gesture.pressed, &PointerHandler::OnPointerUp, gesture.pointer);
    if (clicked) {
        Send(gesture.pressed, &PointerHandler::OnPointerClick, gesture.pointer);
    }
    Send(gesture.dragged, &PointerDragHandler::OnEndDrag, gesture.pointer);
    Hover(gesture, nullptr);
}

void DeliverTouches() {
    for (const Touch& touch : Input::Touches()) {
        Gesture& gesture = gestures[touch.finger];
        gesture.pointer = {touch.finger, touch.position, touch.delta, gesture.pointer.pressPosition};
        if (touch.phase == TouchPhase::Began) {
            Press(gesture);
        } else if (touch.delta != Vec2(0)) {
            Move(gesture);
        }
        if (touch.phase == TouchPhase::Ended) {
            Release(gesture);
            gestures.erase(touch.finger);
        }
    }
}

const FrameHook deliver(FramePhase::Input, &DeliverTouches);
const FrameHook forget(FramePhase::Shutdown, [] {
    gestures.clear();
    hold = {};
});

}  // namespace

void EventSystem::HoldPresses(double seconds) {
    if (Time::Real() >= hold.until) {
        hold.controls.clear();
    }
    hold.until = std::max(hold.until, Time::Real() + seconds);
    for (const Component* component : Tree::Live()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<const PointerHandler*>(component) != nullptr) {
            hold.controls.emplace_back(component->node);
        }
    }
}

bool EventSystem::IsHeld(Vec2 point) {
    return IsHeldControl(PressTarget(point));
}

}  // namespace engine
