/*
 * Draws layouts and colours the timer without state of its own: the caller keeps the list and the
 * last colour.
 */
#include "minigames/arcade/penalty/PenaltyKickRules.h"

namespace zibbo {

namespace {
constexpr float MIDDLE_FILL = 0.45F;
constexpr float NEARLY_FULL = 0.95F;
}  // namespace

int PenaltyKickRules::PickLayout(int count, std::vector<int>& played) {
    // Without this the loop below would never end once each index is taken. `count` has to be
    // above 0.
    if (std::ssize(played) >= count) {
        played.clear();
    }
    int index = Random::Range(0, count);
    while (std::ranges::find(played, index) != played.end()) {
        index = Random::Range(0, count);
    }
    played.push_back(index);
    return index;
}

std::optional<Color> PenaltyKickRules::TimerColor(float fill, Color full, Color middle, Color empty) {
    if (fill >= 1) {
        return full;
    }
    if (fill > NEARLY_FULL) {
        return std::nullopt;
    }
    // A fill of 0.7 lies halfway from 0.45 to 0.95, so it gives an even mix of `middle` and
    // `full`.
    return fill > MIDDLE_FILL ? Lerp(middle, full, InverseLerp(MIDDLE_FILL, NEARLY_FULL, fill))
                              : Lerp(empty, middle, InverseLerp(0, MIDDLE_FILL, fill));
}

}  // namespace zibbo
