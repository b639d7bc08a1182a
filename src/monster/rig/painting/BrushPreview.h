#pragma once

#include "core/Game.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace zibbo {

/// A sprite in the world that shows the brush's colour and true size, over a point of the interface.
class BrushPreview : public Component {
public:
    void SetColor(Color color) { spriteRenderer()->color = color; }
    /// Its sprite is one world unit across.
    void SetScale(float scale) { node->SetLocalScale(scale); }
    void SetActive(bool active) { node->SetActive(active); }

protected:
    void OnStart() override { cam = Camera::Main(); }
    void OnFrame() override;

private:
    /// Looked up each time, since the colour is set before the preview is first shown.
    Ref<SpriteRenderer> spriteRenderer() const { return node->Get<SpriteRenderer>(); }

    Ref<Node> previewPoint;
    FIELDS(previewPoint)

    Ref<Camera> cam;
};

}  // namespace zibbo
