#include "debug/legacy/SortingLayerMonsterGeneratorTEST.h"

#include "core/extensions/ArrayExtensions.h"
#include "engine/render/Camera.h"
#include "monster/legacy/rig/MonsterTemplate.h"
#include "monster/rig/MonsterCategories.h"

namespace zibbo::test {

namespace {

constexpr std::string_view UNKNOWN_CATEGORY = "<-- error -->";

}  // namespace

COMPONENT(SortingLayerMonsterGeneratorTEST)

void SortingLayerMonsterGeneratorTEST::OnStart() {
    origigenPosition = monsterTmp->Position();
    dropdownMonsters->AddOption("-> Custom");
    dropdownMonsters->onValueChanged.Add(this, &SortingLayerMonsterGeneratorTEST::OnChooseMonster);
    playSameAnimation->onClick.Add(this, &SortingLayerMonsterGeneratorTEST::PlaySameAnimation);
    if (!useJson) {
        const Labels labels = SortLabels();
        for (int index = 0; index < std::ssize(labels.at("Head")); ++index) {
            AddMonster(labels, index);
        }
    }
}

SortingLayerMonsterGeneratorTEST::Labels SortingLayerMonsterGeneratorTEST::SortLabels() const {
    Labels labels;
    for (const char* category : MONSTER_CATEGORIES) {
        labels[category] = mosnterLibraryAsset->LabelNames(category);
        Log::Info(ArrayExtensions::ToPrint(labels[category], ", "));
    }
    for (const std::string& category : mosnterLibraryAsset->CategoryNames()) {
        if (!labels.contains(category)) {
            Log::Info(UNKNOWN_CATEGORY);
        }
    }
    return labels;
}

void SortingLayerMonsterGeneratorTEST::AddMonster(const Labels& labels, int index) {
    const Ref<Node> monster = Instantiate(monsterTmp, PlaceOf(index + 1), node);
    monster->SetAngle(0);
    monstersAnimator.push_back(monster->Get<Animator>());

    const Ref<MonsterTemplate> rig = monster->GetInChildren<MonsterTemplate>();
    for (auto& [category, part] : rig->allParts()) {
        if (!labels.contains(category)) {
            Log::Info(UNKNOWN_CATEGORY);
            part.label.clear();
        } else if (const std::vector<std::string>& choices = labels.at(category); !choices.empty()) {
            part.label = index < std::ssize(choices) ? choices[index] : choices.back();
        }
    }
    rig->UpdateParts();
    rig->RemoveSwapListener();

    constexpr std::string_view HEAD = "Head";
    std::string name = labels.at("Head")[index];
    if (const std::size_t at = name.find(HEAD); at != std::string::npos) {
        name.erase(at, HEAD.size());
    }
    monster->SetName(name);
    dropdownMonsters->AddOption(name);
}

void SortingLayerMonsterGeneratorTEST::OnChooseMonster(int option) {
    Log::Info("Opcion: {}", option);
    StopAllRoutines();
    StartRoutine(MoveCamera(PlaceOf(option)));
}

Routine SortingLayerMonsterGeneratorTEST::MoveCamera(Vec3 target) {
    const Ref<Node> dolly = Camera::Main()->node->Parent();
    const Vec3 from = dolly->Position();
    float seconds = 0;
    while (seconds < 1) {
        seconds = std::min(seconds + Time::Delta(), 1.0F);
        dolly->SetPosition(glm::mix(from, target, seconds));
        co_await NextFrame();
    }
}

void SortingLayerMonsterGeneratorTEST::PlaySameAnimation() const {
    for (const Ref<Animator>& animator : monstersAnimator) {
        animator->Play(currentAnimation);
    }
}

}  // namespace zibbo::test
