/*
 * Builds a monster's record from family names and saves it together with its pictures, without
 * going through the creator's screens. MonsterOf() chooses a piece for each slot and touches no
 * files. SeedMonster() then follows each piece's label to its sprite and its extra parts, encodes
 * them as PNG, and writes pictures and record.
 */
#include "SeedMonster.h"

#include "core/extensions/ObjectExtensions.h"
#include "engine/render/SpriteLibrary.h"
#include "monster/records/MonsterSaverrr.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPictures.h"
#include "monster/rig/SORelationLibraryAssetAndPart.h"
#include "monster/rig/steps/SOSetUpRuntimeExtraParts.h"

namespace zibbo::playtest {
namespace {

constexpr int VOICES = 6;

std::string ColouredPng(const std::string& pieceKey) {
    return Assets::Get<Sprite>(MonsterPictures::FamilyColoursOf(pieceKey))->GetTexture()->CopyPixels().EncodePng();
}

// The label alone decides which library holds the piece; the category is needed just to pick the
// sprite within it.
std::string PieceKey(const std::string& category, const std::string& label) {
    const auto relation = Assets::Get<SORelationLibraryAssetAndPart>(SORelationLibraryAssetAndPart::KEY);
    const auto holdsIt = [&](const auto& entry) { return std::ranges::count(entry.labels, label) > 0; };
    const auto entry = std::ranges::find_if(relation->Entries(), holdsIt);
    if (entry == relation->Entries().end()) throw std::invalid_argument("there is no piece " + label);
    return Assets::Get<SpriteLibraryAsset>(entry->libraryAsset.Key())->GetSprite(category, label)->Key();
}

void AddExtras(const std::string& label, MonsterPictures::Table& pictures) {
    const auto step = Assets::Get<SOSetUpRuntimeExtraParts>("monster/steps/extras");
    const auto rule = std::ranges::find(step->Rules(), label, &PartSolverAffectToEnable::label);
    // Most of the work is skipped for a piece without a rule, since it brings no extra parts.
    if (rule == step->Rules().end()) return;
    for (const Shared<SOExtraPartConfig>& extra : rule->enableList) {
        // The picture is filed under the part's name: the prefab's own name, or the last step of
        // the root path, so `Body/Horn` gives `Horn`.
        const std::string part = extra->IsPrefab() ? Assets::Template(extra->ExtraPart())->Name()
                                                   : std::filesystem::path(extra->RootPath()).filename().string();
        pictures[part] = ColouredPng(extra->SpriteKey());
    }
}

/// The slot's family, or the next in the list that has a piece for the slot, since some have only a body.
std::string FirstPiece(const std::string& category, const std::vector<std::string>& families, std::size_t slot) {
    // With two families, slot 3 starts at 3 % 2 = 1, the second, and then tries the first. An
    // empty list skips the loop, so the remainder is never taken by zero.
    for (std::size_t tried = 0; tried < families.size(); ++tried) {
        const std::string& family = families[(slot + tried) % families.size()];
        const std::vector<std::string> labels =
            Assets::Get<SpriteLibraryAsset>("monster/libraries/" + family)->LabelNames(category);
        if (!labels.empty()) return labels.front();
    }
    return Assets::Get<SpriteLibraryAsset>("monster/libraries/fuzzy")->LabelNames(category).at(0);
}

}  // namespace

DataMonster MonsterOf(const std::string& name, const std::vector<std::string>& families) {
    DataMonster monster;
    monster.name = name;
    monster.level = 1;
    // The order of the categories is what ties each place in the family list to a body part.
    for (std::size_t slot = 0; const char* category : {"Head", "Body", "RArm", "LArm", "RLeg", "LLeg"}) {
        ObjectExtensions::SetProp(monster, category, FirstPiece(category, families, slot++));
    }
    // Wraps the head's id into the range 1 to VOICES: 6 stays 6, 7 becomes 1 and 8 becomes 2.
    monster.voice = std::to_string((monster.HeadId() - 1) % VOICES + 1);
    return monster;
}

void SeedMonster(const DataMonster& monster) {
    MonsterPictures::Table pictures;
    for (const char* category : MONSTER_CATEGORIES) {
        const std::string label = ObjectExtensions::GetProp(monster, category);
        // All pictures are encoded in memory before anything is written, so an unknown label
        // throws with the save folder untouched.
        pictures[category] = ColouredPng(PieceKey(category, label));
        AddExtras(label, pictures);
    }
    // In the creator's order: the name is checked, the pictures written, and then the record that makes them a
    // monster's.
    if (DataMonster namesake; MonsterSaverrr::Load(monster.name, namesake)) {
        throw std::invalid_argument("That monster name is taken");
    }
    MonsterPictures::Write(monster.name, pictures);
    // SetToSave() hands over the record, and Save() must follow it.
    MonsterSaverrr::SetToSave(monster);
    MonsterSaverrr::Save();
}

}  // namespace zibbo::playtest
