/*
 * Loads a controller by letting a reader fill an empty one, and finds its states by name.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/ControllerReader.h"

namespace engine {

Shared<AnimatorController> AnimatorController::LoadFile(const std::string& key) {
    auto controller = std::make_shared<AnimatorController>();
    ControllerReader(*controller).Read(key);
    return controller;
}

const AnimationState* AnimatorController::Find(const std::string& name) const {
    const auto found = states.find(name);
    // Entries of a map keep their address when others are added, so blends can hold these
    // pointers.
    return found == states.end() ? nullptr : &found->second;
}

}  // namespace engine
