#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Dropdown.h"

namespace zibbo::test {

/// Lines up one older rig for each head in the library, to check how their parts are sorted.
class SortingLayerMonsterGeneratorTEST : public Component {
public:
    struct MonsterData {
        std::string Head, Body, ArmRight, ArmLeft, LegRight, LegLeft;
        FIELDS(Head, Body, ArmRight, ArmLeft, LegRight, LegLeft)
    };
    struct MonstersList {
        std::vector<MonsterData> Monsters;
        FIELDS(Monsters)
    };

protected:
    void OnStart() override;

private:
    using Labels = std::map<std::string, std::vector<std::string>>;

    Labels SortLabels() const;
    void AddMonster(const Labels& labels, int index);
    Vec3 PlaceOf(int option) const { return origigenPosition + Vec3(separationX * static_cast<float>(option), 0, 0); }
    void OnChooseMonster(int option);
    static Routine MoveCamera(Vec3 target);
    void PlaySameAnimation() const;

    bool useJson = true;  ///< No list is read, so this only keeps the line-up from being made.
    Ref<Dropdown> dropdownMonsters, dropdownAnimations;
    Ref<Button> playSameAnimation;
    Shared<SpriteLibraryAsset> mosnterLibraryAsset;
    Ref<Node> monsterTmp;
    float separationX = 10;
    std::string currentAnimation;
    FIELDS(useJson, dropdownMonsters, dropdownAnimations, playSameAnimation, mosnterLibraryAsset, monsterTmp,
           separationX, currentAnimation)

    std::vector<Ref<Animator>> monstersAnimator;
    Vec3 origigenPosition{0};
};

}  // namespace zibbo::test
