#pragma once

#include "core/Game.h"

namespace zibbo {

/// A sprite in the world that shows the brush's colour and true size, over a point of the interface.
class BrushPreview : public Component {
public:
    void SetColor(Color color);
    /// Its sprite is one world unit across.
    void SetScale(float scale) { node->SetLocalScale(scale); }
    void SetActive(bool active) { node->SetActive(active); }

protected:
    void OnFrame() override;

private:
    Ref<Node> previewPoint;
    FIELDS(previewPoint)
};

}  // namespace zibbo
