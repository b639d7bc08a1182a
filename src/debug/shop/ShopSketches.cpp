/*
 * Registers three components, one of which attaches an empty click handler to its node's button.
 */
#include "debug/shop/ShopSketches.h"

#include "engine/ui/Button.h"

namespace zibbo::test {

COMPONENT(AddBalanceTest)
COMPONENT(ServicioDeTiendaTEST)
COMPONENT(VideoScript)

void AddBalanceTest::OnStart() {
    node->Get<Button>()->onClick.Add(this, &AddBalanceTest::OnClick);
}

}  // namespace zibbo::test
