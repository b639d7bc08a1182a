/*
 * Reads curves from each YAML form and evaluates them between, before and after their keys.
 */
#include "engine/animation/Curve.h"

#include "support/EngineTest.h"

namespace engine {

TEST(CurveTest, EveryWrittenFormPassesThroughItsKeysAndLevelsOut) {
    // Pairs are joined by straight lines: 2.5 is a quarter of the way from 1 to 5, so 2. A third
    // number of 0 flattens the ends: 3x² - 2x³ at 0.25 is 0.15625, times 100.
    const std::vector<std::tuple<std::string, float, float>> cases{
        {"3", 9, 3},
        {"[0, 4, 0]", 0.125F, 1},
        {"[[2, 1], [4, 5]]", 2.5F, 2},
        {"[[2, 1], [4, 5]]", -1, 1},
        {"[[2, 1], [4, 5]]", 7, 5},
        {"[[0, 0, 0], [100, 100, 0]]", 25, 15.625F},
    };
    for (const auto& [yaml, time, expected] : cases) {
        EXPECT_FLOAT_EQ(FieldReader().Read<Curve>(Value::ParseYaml(yaml)).Evaluate(time), expected) << yaml;
    }
}

}  // namespace engine
