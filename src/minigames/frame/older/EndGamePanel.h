#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/frame/end/EndCounts.h"
#include "minigames/frame/older/EndGameCutout.h"
#include "shop/currency/CurrencyBarInput.h"

namespace zibbo {

/// The older minigames' end panel, played as one sequence: the iris, the score, the level, and then the buttons.
class EndGamePanel : public Component {
public:
    /// Sets up a panel that starts hidden.
    void Init();
    /// Starts over when it is playing already. `repossicionCallback` comes while the iris is shut, and
    /// `playAnimationCallback` names a state for the player's monster.
    void StartEndFlow(const Ref<Node>& headPosition, const std::string& nameMonster, int prevLevel, int level,
                      float prevProgres, float progres, int maxPoints, int points,
                      std::function<void()> repossicionCallback,
                      std::function<void(const std::string&)> playAnimationCallback);
    /// The coins that fly to the bar once the iris has opened. They are already in the balance.
    void ShowCoins(const CurrencyBarInput& gain);

    int level() const { return currentLevel; }
    int points() const { return currentPoints; }

protected:
    void OnStart() override { Start(); }

private:
    struct Run {
        Ref<Node> head;
        int prevLevel = 0;
        int level = 0;
        float prevProgres = 0;
        float progres = 0;
        int maxPoints = 0;
        int points = 0;
        std::function<void()> repossicion;
        std::function<void(const std::string&)> playAnimation;
    };

    void Start();
    Routine EndSequence();
    Vec3 HeadPosition() const;
    void ShowPoints(int value);
    void ShowLevel(int value);
    void OnRecord();
    void OnLevelUp(int reached, EndCounts::LevelUp kind);
    void ShowMaxLevel();
    void Celebrate();
    void PlayCelebrationEffect();
    static Routine Spawn(Ref<Node> effect, Vec3 position, int times);

    Ref<Node> titelPanel;
    Ref<EndGameCutout> endGameCutout;
    Ref<Node> pointsPanel;
    Ref<Node> statsPanel;
    Ref<Node> butonsPanel;
    Ref<LocalizedText> pointsLocalizeString;
    Ref<LocalizedText> levelLocalizeString;
    Ref<Text> nameText;
    Ref<Text> textCoins;
    Ref<Node> newRecord;
    Ref<Node> newLevel;
    Ref<engine::Slider> levelSlider;
    float speedIncreaceProgres = 0.2F;
    Color maxLevelColor{1, 0, 0, 1};
    /// The panel hides the world, so these effects are on its canvas.
    Ref<Node> sliderPositionLevelUp;
    Ref<Node> particleSliderLevelUp;
    Ref<Node> particlePlayerLevelUp;
    Ref<Node> particleLevelCelebration;
    FIELDS(titelPanel, endGameCutout, pointsPanel, statsPanel, butonsPanel, pointsLocalizeString, levelLocalizeString,
           nameText, textCoins, newRecord, newLevel, levelSlider, speedIncreaceProgres, maxLevelColor,
           sliderPositionLevelUp, particleSliderLevelUp, particlePlayerLevelUp, particleLevelCelebration)

    int currentLevel = 0;
    int currentPoints = 0;
    Run run;
    std::optional<CurrencyBarInput> coins;
    bool isSetUp = false;
    bool hasCelebrated = false;
};

}  // namespace zibbo
