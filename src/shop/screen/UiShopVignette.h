#pragma once

#include "core/Game.h"
#include "engine/ui/Image.h"

namespace zibbo {

/// Covers the shop while it waits for the store or the server.
class UiShopVignette : public Component {
public:
    void OnShowVignette(bool show);

protected:
    void OnCreate() override;

private:
    Ref<Image> image;
    FIELDS(image)
};

}  // namespace zibbo
