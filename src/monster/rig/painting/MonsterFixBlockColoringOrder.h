#pragma once

#include "core/Game.h"
#include "engine/paint/PaintSurface.h"
#include "engine/paint/PaintTool.h"
#include "engine/render/Camera.h"

namespace zibbo {

/// Where a piece and its extra parts overlap, lets the bucket fill only the one on top.
class MonsterFixBlockColoringOrder : public Component {
protected:
    void OnEnable() override;
    void OnStart() override { mainCamera = Camera::Main(); }
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnChangePaintManagerList(const std::vector<Ref<PaintSurface>>& surfaces);
    void OnClickTool(PaintTool tool);
    Task<> OnClickColoring();
    void OnClickPart() { isColoring = false; }
    void OnClickVoice() { isColoring = false; }
    void CheckUseBlockColoring();
    void AddColliders() { colliders = paintManagers; }
    void RemoveColliders() { colliders.clear(); }
    Ref<PaintSurface> TopSurfaceAt(Vec2 worldPoint) const;
    static int GetSortingLayerIndex(const std::string& name);

    Ref<Camera> mainCamera;
    std::vector<Ref<PaintSurface>> paintManagers;
    bool isColoring = false;
    bool isBucket = false;
    /// The surfaces that the bucket can hit: none for a moment after colouring begins, while the view moves in.
    std::vector<Ref<PaintSurface>> colliders;
};

}  // namespace zibbo
