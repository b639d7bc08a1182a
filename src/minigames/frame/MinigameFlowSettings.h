#pragma once

#include <limits>
#include "core/Game.h"

namespace zibbo {

enum class ADRewardType { LIFE, TIME, POINTS };

/// One thing that a second chance gives back.
struct ADReward {
    ADRewardType type = ADRewardType::LIFE;
    float amount = 0;
    FIELDS(type, amount)

    ADRewardType Type() const { return type; }
    float Amount() const { return amount; }

    /// The amount as lives or points: cut towards zero, and the smallest integer when it has no integer value.
    int WholeAmount() const {
        constexpr int SMALLEST = std::numeric_limits<int>::min();
        return std::abs(amount) < -static_cast<float>(SMALLEST) ? static_cast<int>(amount) : SMALLEST;
    }
};

/// How one minigame uses the shared frame.
struct MinigameFlowSettings {
    AssetRef<Node> uiPanelEndGamePortrait;
    AssetRef<Node> uiPanelEndGameLandscape;
    bool isPortrait = true;
    bool usePoints = true;
    bool useLifes = true;
    bool useTimer = true;
    std::vector<ADReward> aDRewards;
    FIELDS(uiPanelEndGamePortrait, uiPanelEndGameLandscape, isPortrait, usePoints, useLifes, useTimer, aDRewards)

    const AssetRef<Node>& UiPanelEndGamePortrait() const { return uiPanelEndGamePortrait; }
    const AssetRef<Node>& UiPanelEndGameLandscape() const { return uiPanelEndGameLandscape; }
    bool IsPortrait() const { return isPortrait; }
    bool UsePoints() const { return usePoints; }
    bool UseLifes() const { return useLifes; }
    bool UseTimer() const { return useTimer; }
    const std::vector<ADReward>& ADRewards() const { return aDRewards; }
};

}  // namespace zibbo
