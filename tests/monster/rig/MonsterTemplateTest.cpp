/*
 * Dresses rigs from monster records and swap signals, then checks the sprites, paint, extra parts
 * and sorting layers that they end up with. Dressing runs on over several frames, so a test starts
 * it, lets frames pass with Settle and only then looks. Some tests step in before that, with
 * another swap, a broken node or a destroyed rig, to show that no overlay or older piece stays
 * behind.
 */
#include "RigTest.h"
#include "core/GameManager.h"
#include "engine/storage/Files.h"
#include "monster/records/MonsterFolder.h"
#include "monster/rig/MonsterAnimatorPartsController.h"

namespace zibbo {
namespace {

using playtest::MonsterOf;
using playtest::SeedMonster;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RigTest, QuickSwapsEndOnTheLastPieceWithItsExtrasAndAFreshSurface) {
    Show("creator-rig");
    for (const char* label : {"012_BODY_DRAGON", "010_BODY_BATTY", "012_BODY_DRAGON", "011_BODY_UNICORN"}) {
        MonsterSignals::OnSwapMonsterSprite("Body", label);
        // One frame is far less than Settle allows for, so the next label arrives while the swap
        // before it may still be running.
        FrameLoop::Step();
    }
    MonsterSignals::OnSwapMonsterSprite("RArm", "007_RARM_ROBOT");
    Settle();

    EXPECT_EQ(Part("Body")->sprite->Key(), "monsters/unicorn/body");
    EXPECT_THAT(Extras(), ElementsAre("monsters/unicorn/tail"));
    for (const char* path : {"Body", "Body/Tail", "RArm"}) {
        // The renderer has to show the painting of the surface now on the node; one left from an
        // earlier piece would differ here.
        EXPECT_EQ(Part(path)->Picture(), Part(path)->node->Get<PaintSurface>()->GetPainting().Result()) << path;
    }
    EXPECT_EQ(Part("RArm")->sortingLayer.Name(), "OverBody");
}

TEST_F(RigTest, AFailedSwapLowersTheOverlayAndBlocksNoLaterSwap) {
    Show("shown-rig");
    const Ref<Node> head = rig->node->Find("Head");
    // With no node named Head to be found, the dressing fails partway. The overlay is up as soon
    // as SetUpMonster returns, and the error stays in the task until Result() throws it.
    head->SetName("Lost");
    const Task<> swap = rig->SetUpMonster(MonsterOf("Zed"));
    EXPECT_TRUE(IsShown("Plain"));
    Settle();
    EXPECT_THROW(swap.Result(), std::runtime_error);
    EXPECT_FALSE(IsShown("Plain"));

    head->SetName("Head");
    rig->SetUpMonster(MonsterOf("Zed", {"slime"}));
    Settle();
    EXPECT_EQ(Part("Head")->sprite->Key(), "monsters/slime/head");
}

TEST_F(RigTest, ARigDestroyedWhileDressingLowersTheOverlay) {
    Show("shown-rig");
    rig->SetUpMonster(MonsterOf("Zed", {"dragon"}));
    // Stops well short of the 1.5 seconds of Settle, so that the rig goes while it is being
    // dressed.
    FrameLoop::Run(0.3);
    Destroy(rig->node);
    Settle();
    EXPECT_FALSE(IsShown("Plain"));
}

TEST_F(RigTest, ARigDressedAgainKeepsNothingOfThePreviousMonster) {
    const DataMonster first = MonsterOf("First", {"fuzzy", "dragon", "robot"});
    SeedMonster(first);
    Show("shown-rig");
    rig->SetUpMonster(first);
    Settle();
    // Proves that there was paint to lose; otherwise the checks after the second dressing could
    // pass on a rig that never had any.
    ASSERT_TRUE(IsPainted("Head") && IsPainted("Body/Wings"));

    rig->SetUpMonster(MonsterOf("Has no folder"));
    Settle();
    EXPECT_FALSE(IsPainted("Head"));
    EXPECT_THAT(Extras(), IsEmpty());
    EXPECT_EQ(Part("RArm")->sortingLayer.Name(), "RArm");
}

TEST_F(RigTest, RigsOfOneTemplateAndTheirCopiesAreDressedApart) {
    Show("shown-rig");
    rig->SetUpMonster(MonsterOf("A", {"dragon"}));
    Settle();
    // The copy is taken from a rig already dressed as a dragon, and both are then dressed in the
    // same frame, so shared state would show up as mixed extras.
    const Ref<MonsterTemplateNEW> copy = Instantiate(rig);
    rig->SetUpMonster(MonsterOf("A", {"batty"}));
    copy->SetUpMonster(MonsterOf("B", {"octo"}));
    Settle();

    EXPECT_THAT(Extras(), ElementsAre("monsters/batty/cape"));
    // Extras looks at `rig`, so the copy takes its place to be inspected.
    rig = copy;
    EXPECT_THAT(Extras(), ElementsAre("monsters/octo/hat"));
}

TEST_F(RigTest, OnlyTheUnreadablePicturesAreSkipped) {
    SeedMonster(MonsterOf("Zed"));
    const std::filesystem::path pictures = MonsterFolder::PathOf("Zed");
    // Three ways to be skipped: a PNG cut to its first 500 bytes, a whole PNG of 3000 by 1 pixels,
    // and a link. The link leads to a good picture, so it is skipped for being a link and not for
    // what it shows.
    Files::Write(pictures / "Head", Files::Read(pictures / "Head")->substr(0, 500));
    Files::Write(pictures / "LArm", Bitmap(3000, 1, {255, 0, 0, 255}).EncodePng());
    Files::Remove(pictures / "LLeg");
    std::filesystem::create_symlink(pictures / "RLeg", pictures / "LLeg");
    GameManager::SetNamePrevMonster("Zed");
    GameManager::SetEditMonster("Zed");

    for (const char* kind : {"player-rig", "creator-rig"}) {
        Show(kind);
        EXPECT_TRUE(IsPainted("Body")) << kind;
        for (const char* skipped : {"Head", "LArm", "LLeg"}) {
            EXPECT_FALSE(IsPainted(skipped)) << kind << " " << skipped;
        }
    }
}

TEST_F(RigTest, ANameWithoutARecordGivesTheInitialMonster) {
    GameManager::SetNamePrevMonster("Gone");
    GameManager::SetEditMonster("Gone");
    std::vector<std::string> voices;
    // Listening starts before Show, because the player rig announces its voice while it is being
    // set up.
    MonsterSignals::_OnChangeMonsterVoivce.Add(Node::Create("Ear"),
                                               [&](std::string voice) { voices.push_back(std::move(voice)); });

    Show("player-rig");
    EXPECT_TRUE(IsPainted("Head"));
    EXPECT_THAT(voices, ElementsAre("1"));

    Show("creator-rig");
    EXPECT_EQ(rig->GetDataMonster().level, 1);
    EXPECT_FALSE(IsPainted("Head"));
}

TEST_F(RigTest, ALabelThatNoLibraryHoldsLeavesItsSlotAlone) {
    DataMonster older = MonsterOf("Saucer", {"slime"});
    // A leading underscore and mixed case still lead to the ufo body and the alien head. The left
    // arm's label matches nothing, so that slot keeps the fuzzy arm it had and does not turn to
    // slime.
    older.body = "_001_Body_AlienUfo";
    older.head = "002_head_alien";
    older.l_arm = "999_LARM_NOBODY";
    Show("shown-rig");
    rig->SetUpMonster(older);
    Settle();
    EXPECT_EQ(Part("LArm")->sprite->Key(), "monsters/fuzzy/larm");
    EXPECT_TRUE(Part("LArm")->node->Get<MonsterPartHandler>());
    EXPECT_EQ(Part("Body")->sprite->Key(), "monsters/ufo/body");
    EXPECT_EQ(Part("Head")->sprite->Key(), "monsters/alien/head");
}

TEST_F(RigTest, AFamilyWithoutAPieceForASlotLeavesItToTheNext) {
    SeedMonster(MonsterOf("Saucer", {"ufo"}));
    SeedMonster(MonsterOf("Pirate", {"octo", "ufo"}));
    GameManager::SetNamePrevMonster("Pirate");
    Show("player-rig");
    EXPECT_EQ(Part("Body")->sprite->Key(), "monsters/ufo/body");
    EXPECT_EQ(Part("LArm")->sprite->Key(), "monsters/octo/larm");
    EXPECT_TRUE(IsPainted("Body"));
    // When no listed family has a head, the label is the same as for a monster made without naming
    // families.
    EXPECT_EQ(MonsterOf("Saucer", {"ufo"}).head, MonsterOf("Fuzzy").head);
}

TEST_F(RigTest, ThePartsControllerMovesTheWholePuppet) {
    Show("shown-rig");
    const Ref<MonsterAnimatorPartsController> parts = rig->node->Add<MonsterAnimatorPartsController>();
    rig->SetUpMonster(MonsterOf("Zed"));
    Settle();
    parts->Play("Run");
    EXPECT_TRUE(rig->node->Get<Animator>()->IsPlaying("Run"));
}

}  // namespace
}  // namespace zibbo
