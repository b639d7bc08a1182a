#pragma once

#include "shop/currency/UiCurrencyItemView.h"

namespace zibbo::test {

/// Logs the clicks of the creator's screen, and shows test amounts on two counters.
class UiMonsterCreatorTEST : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<UiCurrencyItemView> cointSuto, cointMonster;
    int testCointSuto = 0;
    int testCointMonster = 0;
    bool useUpdate = false;
    FIELDS(cointSuto, cointMonster, testCointSuto, testCointMonster, useUpdate)

    int prevTestCointSuto = 0;
    int prevTestCointMonster = 0;
};

}  // namespace zibbo::test
