/*
 * Walks the running sum of the weights up to a roll.
 */
#include "minigames/platform/shared/WeightedChoice.h"

namespace zibbo {

int WeightedChoice::At(std::span<const float> weights, float roll) {
    int index = 0;
    // Weights 20, 30, 50 and a roll of 45 give index 1. The last weight is never read.
    for (float sum = 0; std::cmp_less(index + 1, weights.size()); ++index) {
        sum += weights[index];
        if (sum >= roll) {
            break;
        }
    }
    return index;
}

int WeightedChoice::Draw(std::span<const float> weights) {
    return At(weights, Random::Range(0.0F, 100.0F));
}

}  // namespace zibbo
