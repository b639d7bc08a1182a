/*
 * Covers the older rig, whose tools node sits beside the puppet's slots under one parent. Monsters
 * are loaded through MonsterPersist or changed by swap signals, and the slots' pictures and layers
 * are then compared.
 */
#include "RigTest.h"
#include "engine/storage/Files.h"
#include "monster/legacy/rig/MonsterPersist.h"
#include "monster/records/MonsterFolder.h"

namespace zibbo {
namespace {

class OlderRigTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        tools = Build("- {name: Older, use: monster/legacy/rig}")->Find("MonsterTemplateTools");
    }
    Ref<SpriteRenderer> Slot(const std::string& path) const {
        return tools->Parent()->Find(path)->Get<SpriteRenderer>();
    }
    bool IsBare(const std::string& path) const {
        // Bare means that the picture shown equals the sprite's own texture, pixel for pixel.
        return Slot(path)->Picture()->CopyPixels() == Slot(path)->sprite->GetTexture()->CopyPixels();
    }

    Ref<Node> tools;
};

TEST_F(OlderRigTest, ALoadedMonsterKeepsItsPaintWhenTheToolsAreCleared) {
    const DataMonster monster = playtest::MonsterOf("Zed", {"dragon"});
    playtest::SeedMonster(monster);
    tools->Get<MonsterPersist>()->Load(monster);
    Settle();
    const std::string text = tools->Get<MonsterPainter>()->GetStringPNG("LArm").value();
    const Bitmap arm = Slot("LArm")->Picture()->CopyPixels();
    // Sending the left arm's text to the right arm shows that the PNG string carries the whole
    // picture.
    tools->Get<MonsterPainter>()->SetStringPNG("RArm", text);
    EXPECT_TRUE(Slot("RArm")->Picture()->CopyPixels() == arm);

    // Fetched before the clearing, so that the last check need not go through the tools, as Slot
    // does.
    const Ref<Node> puppet = tools->Parent();
    tools->Get<MonsterTemplate>()->ClearAllComponents();
    FrameLoop::Step();
    EXPECT_TRUE(puppet->Find("LArm")->Get<SpriteRenderer>()->Picture()->CopyPixels() == arm);
}

TEST_F(OlderRigTest, PicturesAreShownOnlyWhenEveryPartHasOne) {
    const DataMonster monster = playtest::MonsterOf("Zed", {"dragon"});
    playtest::SeedMonster(monster);
    tools->Get<MonsterPersist>()->Load(monster);
    Settle();
    EXPECT_FALSE(IsBare("Body/Dragon/Tail"));

    // One missing picture is enough to leave the others unused: without Wings, even the head stays
    // bare.
    Files::Remove(MonsterFolder::PathOf("Zed") / "Wings");
    tools->Get<MonsterPersist>()->Load(monster);
    Settle();
    EXPECT_TRUE(IsBare("Head"));
}

TEST_F(OlderRigTest, AnArmThatMovedItselfMovesBack) {
    MonsterSignals::OnSwapMonsterSprite("RArm", "007_RARM_ROBOT");
    // Checked with no frame in between, so this rig has to swap within the signal call itself.
    EXPECT_EQ(Slot("RArm")->sortingLayer.Name(), "OverBody");
    MonsterSignals::OnSwapMonsterSprite("RArm", "002_RARM_ALIEN");
    EXPECT_EQ(Slot("RArm")->sortingLayer.Name(), "RArm");
}

}  // namespace
}  // namespace zibbo
