#pragma once

#include "core/SingletonScene.h"
#include "engine/render/LineRenderer.h"

namespace zibbo {

/// Outlines the colliders of chosen nodes, upright and unscaled.
class ColliderVisualizer : public SingletonScene<ColliderVisualizer> {
public:
    /// Ignores a node with no collider.
    void AddTarget(const Ref<Node>& target);
    void AddTargetNamed(const std::string& name) { AddTarget(Scenes::Find(name)); }
    void AddTargets(const std::vector<Ref<Node>>& targets);
    void ClearTargets();
    void ToggleDebug(bool isActive);

protected:
    void OnAwake() override {}
    void OnFrame() override;

private:
    Ref<LineRenderer> CreateLine();

    std::vector<Ref<Node>> targetTransforms;
    std::vector<Ref<LineRenderer>> lineRenderers;  ///< One for each target.
    bool isDebugActive = true;
    Shared<Sprite> lineMaterial;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    FIELDS(targetTransforms, lineRenderers, isDebugActive, lineMaterial, sortingLayerName, sortingOrder)
};

}  // namespace zibbo
