#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo::test {

/// The picture of what is on offer, hidden until there is one.
class BuyDisplayView : public Component {
public:
    void PopulateView(Shared<Sprite> sprite) const;

protected:
    void OnCreate() override { template_->SetActive(false); }

private:
    Ref<Node> template_;  ///< The image is child 0 of its child 1.
    FIELDS(template_)
};

}  // namespace zibbo::test
