#pragma once

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/InputField.h"
#include "monster/legacy/oldest/MonsterData.h"

namespace zibbo {

/// Reads "MonsterData.json" as it is created, and appends the monster on screen to it.
class MonsterSaver : public Component {
public:
    void LoadParts();
    void LoadMonsterData();
    void UpdateMonsterName(std::string name) { monsterName = std::move(name); }
    /// Takes the labels that the slots show now.
    void UpdateMonsterParts();
    void SetMonsterData(MonsterData& data) const;
    /// Shows a warning instead when no name was ever typed, or when the name is taken.
    void SaveParts();
    Routine ShowWarningText(Ref<Node> warning);

    /// The records read at its creation, less those that loaders have taken.
    std::vector<MonsterData> loadedData;
    bool monsterSavedRecently = false;

protected:
    void OnCreate() override { LoadParts(); }
    void OnStart() override;

private:
    /// Head, body, right arm, left arm, right leg, left leg.
    std::vector<Ref<SpriteResolver>> spr;
    Ref<Node> existingNameWarningText;
    Ref<Node> noNameWarningText;
    float textShowTime = 2;
    Ref<InputField> inputField;
    FIELDS(loadedData, spr, existingNameWarningText, noNameWarningText, textShowTime, inputField)

    MonstersData mData;
    std::vector<std::string> partNames;
    std::optional<std::string> monsterName;
};

}  // namespace zibbo
