#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A control that is tapped.
class Button : public Selectable {
public:
    Signal<> onClick;

    /// Runs the scene's calls, then raises `onClick`, if it is interactable and not held down.
    void OnPointerClick(const PointerEvent&) override;

protected:
    std::vector<SceneCall> calls;
    FIELDS_WITH(Selectable, calls)
};

}  // namespace engine
