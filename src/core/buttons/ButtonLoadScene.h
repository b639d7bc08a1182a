#pragma once

#include "core/SceneReference.h"
#include "core/buttons/ButtonParent.h"

namespace zibbo {

/// Goes to the scene `sceneAsset`.
class ButtonLoadScene : public ButtonParent {
public:
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    std::string sceneName;  ///< A note for the designer.
    SceneReference sceneAsset;
    FIELDS(sceneName, sceneAsset)
};

}  // namespace zibbo
