/*
 * Reveals the template and puts the given sprite into the image two levels below it.
 */
#include "debug/shop/BuyDisplayView.h"

#include "engine/ui/Image.h"

namespace zibbo::test {

COMPONENT(BuyDisplayView)

void BuyDisplayView::PopulateView(Shared<Sprite> sprite) const {
    template_->SetActive(true);
    template_->Child(1)->Child(0)->Get<Image>()->sprite = std::move(sprite);
}

}  // namespace zibbo::test
