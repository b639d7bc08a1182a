/*
 * Cross-checks the places where a monster piece has to be listed: sprite libraries, the relation
 * between libraries and labels, shop icons, and the creator's config. It walks the libraries once,
 * collecting piece names and art keys, then compares the names with the config and the keys with
 * the drawings on disk. A new piece therefore has to be added in all of these places.
 */
#include <set>

#include "engine/storage/Paths.h"
#include "monster/creator/SOMonsterIcons.h"
#include "monster/rig/MonsterCategories.h"
#include "monster/rig/MonsterPictures.h"
#include "monster/rig/SORelationLibraryAssetAndPart.h"
#include "monster/rig/steps/SOSetUpRuntimeExtraParts.h"
#include "support/EngineTest.h"

namespace zibbo {
namespace {

/// Written as "Head 007_HEAD_ROBOT".
using Pieces = std::set<std::string>;

// Joins category and id with a space, the same form the test builds from library labels, so the
// two sets can be compared directly.
Pieces PiecesOnOffer() {
    Pieces pieces;
    const Value config = Value::LoadYaml(Paths::Assets() / "backend/CREATOR_CONFIG.yaml");
    for (const Value& category : config["pieceAvailableConfigData"].Items()) {
        for (const Value& piece : category["pieces"].Items()) {
            pieces.insert(category["category"].AsString() + " " + piece["pieceId"].AsString());
        }
    }
    return pieces;
}

TEST(Content, EveryPieceIsInItsLibraryTheRelationTheIconsAndTheCreatorsConfig) {
    const auto relation = Assets::Get<SORelationLibraryAssetAndPart>(SORelationLibraryAssetAndPart::KEY);
    const auto icons = Assets::Get<SOMonsterIcons>("creator/icons");
    Pieces pieces;
    // The creator does not offer the saucer.
    std::set<std::string> listedArt{"monsters/ufo/body"};
    for (const auto& [libraryRef, relatedLabels] : relation->Entries()) {
        // This library is left out of the piece checks, which is why its body art was entered in
        // the list by hand.
        if (libraryRef.Key() == "monster/libraries/ufo") continue;
        const auto library = Assets::Get<SpriteLibraryAsset>(libraryRef.Key());
        std::vector<std::string> labels;
        for (const std::string category : MONSTER_CATEGORIES) {
            const auto shelf = std::ranges::find(icons->Categories(), category, &ShopCategoryIconItem::category);
            // Stops the test here, because the next lines read through the iterator.
            ASSERT_NE(shelf, icons->Categories().end()) << category;
            for (const std::string& label : library->LabelNames(category)) {
                EXPECT_TRUE(shelf->Find(label)) << label << " has no icon";
                labels.push_back(label);
                pieces.insert(fmt::format("{} {}", category, label));
                listedArt.insert(library->GetSprite(category, label)->Key());
            }
        }
        // The relation must list the labels of all categories of this library, in whatever order,
        // with none missing or extra.
        EXPECT_THAT(relatedLabels, testing::UnorderedElementsAreArray(labels));
    }
    // Equality works both ways: a piece offered but absent from the libraries fails, and so does
    // one in a library but not offered.
    EXPECT_THAT(PiecesOnOffer(), testing::ContainerEq(pieces));

    // Extra parts belong to no library, so their art is added before the drawings are checked.
    const auto extras = Assets::Get<SOSetUpRuntimeExtraParts>("monster/steps/extras");
    for (const PartSolverAffectToEnable& rule : extras->Rules()) {
        for (const Shared<SOExtraPartConfig>& extra : rule.enableList) {
            listedArt.insert(extra->SpriteKey());
        }
    }
    for (const std::string& key : Assets::Keys("art", ".svg")) {
        if (!key.starts_with("monsters/") || key.ends_with("-icon")) continue;
        EXPECT_TRUE(listedArt.contains(key)) << key << " is neither in a library nor an extra part";
        // Each drawing needs a family-colours picture of the same size.
        EXPECT_EQ(Assets::Get<Sprite>(MonsterPictures::FamilyColoursOf(key))->Size(), Assets::Get<Sprite>(key)->Size());
    }
    Assets::Reset();
}

}  // namespace
}  // namespace zibbo
