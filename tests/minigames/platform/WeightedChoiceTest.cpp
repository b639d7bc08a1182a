/*
 * Checks how a roll picks among the weights 30, 0, 20, 0: roll 30 still gives index 0, 30.5 skips
 * the empty weight and gives 2, and 51, beyond the sum of 50, gives the last.
 */
#include "minigames/platform/shared/WeightedChoice.h"
#include "support/EngineTest.h"

namespace zibbo {

TEST(WeightedChoice, EndsOnTheLastKindWhenTheWeightsFallShort) {
    const std::array<float, 4> weights{30, 0, 20, 0};
    for (const auto& [roll, index] : {std::pair{0.0F, 0}, {30.0F, 0}, {30.5F, 2}, {50.0F, 2}, {51.0F, 3}}) {
        EXPECT_EQ(WeightedChoice::At(weights, roll), index) << roll;
    }
}

}  // namespace zibbo
