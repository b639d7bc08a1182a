/*
 * Tests the endless run at three scales: single moves and pick-ups, long runs steered by RunBot,
 * and the order in which PlatformGenerator lays modules. Start seeds Random, builds the world
 * without its frame and begins to count endings. Meet puts an item in the runner's path, and Play
 * steps the world with the bot until the time or the run is over. Seeding has to come before
 * building, or the ground would differ from run to run.
 */
#include "engine/input/Input.h"
#include "engine/terrain/Tilemap.h"
#include "minigames/frame/EndingSignals.h"
#include "minigames/platform/runner/PlayerPowerups.h"
#include "minigames/platform/runner/ground/PlatformTemplate.h"
#include "minigames/platform/runner/legacy/PlatformGenerator.h"
#include "support/CoreTest.h"
#include "support/PlayedMinigame.h"

namespace zibbo {

namespace {

void TapScreen() {
    Thumb::Tap(Screen::Size() * Vec2(0.5F, 0.3F));
}

/// Jumps once at whatever is ahead, and never in the air.
struct RunBot {
    /// Its taps come up to this many seconds early or late, small errors more often than large ones.
    float clumsiness = 0;
    /// Otherwise it only climbs the steps that stop it.
    bool minds = true;
    // Seconds of mistiming for the next jump, drawn afresh after each tap. A positive value makes
    // the bot look further ahead and so jump early. With clumsiness 0.1 it lies between -0.1 and
    // 0.1.
    float error = 0;

    void Play() {
        const Ref<PlayerMovement> player = Scenes::FindWithTag("Player")->Get<PlayerMovement>();
        // An upward speed of 5 or more counts as a jump under way, even if the runner still reads
        // as grounded.
        if (player->IsGrounded() && player->node->Get<Rigidbody>()->Velocity().y < 5 && ShouldJump(*player)) {
            TapScreen();
            error = clumsiness * (Random::Fraction() - Random::Fraction());
        }
    }

    bool ShouldJump(const PlayerMovement& player) const {
        const Vec2 at = player.node->Position();
        // Distances are given as seconds of running, which keeps the timing right when a power-up
        // changes the speed: at speed 10, 0.3 s is 3 units.
        const auto lead = [&](float seconds) { return (seconds + error) * player.poweredSpeed; };
        const LayerMask ground{Layer::Ground};
        // The ray is at least 0.6 long, so a step is still seen at low speed or with a large
        // negative error. A normal near -1 is an upright face turned to the runner; a gentle slope
        // does not reach -0.9 and needs no jump.
        const auto wall = Physics::Raycast(at, {1, 0}, std::max(0.6F, lead(0.3F)), ground);
        if (wall && wall->normal.x < -0.9F) {
            return true;
        }
        const auto isInTheWay = [&](const Ref<Node>& obstacle) {
            const Vec2 to = Vec2(obstacle->Position()) - at;
            return to.x > 0 && to.x < lead(0.5F) && std::abs(to.y) < 1.5F;
        };
        // Looks down from 3 above a point 0.25 s ahead, over a length of 10. Ground up to 7 below
        // the runner still counts, so a drop to a lower stretch is no gap.
        const bool isGapAhead = !Physics::Raycast(at + Vec2(lead(0.25F), 3), {0, -1}, 10, ground);
        return minds && (isGapAhead || std::ranges::any_of(Scenes::FindAllWithTag("Obstacle"), isInTheWay));
    }
};

/// The game's own world with no frame around it.
class Running : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Screen::SetOrientation(Orientation::Landscape);
        Start(1);
    }

    void Start(int seed) {
        DestroyImmediate(world);
        Random::Seed(seed);
        world = Build("- {use: runner/world, name: World, with: {Monster: {MonsterTemplateGraficInicilicer: remove}}}");
        player = world->GetInChildren<PlayerMovement>();
        powerups = player->node->Get<PlayerPowerups>();
        endings = 0;
        // A run can end by a fall or by the game-over signal. Both add to one count, so an ending
        // reported twice shows as 2.
        player->AddListernerToFallAnimation([this] { ++endings; });
        EndingSignals::onGameOver.Add(player.Get(), [this] { ++endings; });
        FrameLoop::Run(0.3);
    }

    /// How long it lasted.
    double Play(RunBot bot, double seconds) {
        const double start = Time::Real();
        while (Time::Real() - start < seconds && endings == 0 && player->CanMove()) {
            // A press lasts one frame: the next turn lifts it, and the bot decides again on the
            // turn after that.
            Input::IsPressed() ? Thumb::Lift() : bot.Play();
            FrameLoop::Step();
        }
        Thumb::Lift();
        return Time::Real() - start;
    }

    /// Puts an item just ahead, and runs into it.
    Ref<Node> Meet(const std::string& key) {
        // The item lies 1 ahead and half a unit down, near enough to be reached within the 0.2 s.
        // The returned reference tests false once the item is destroyed.
        const Ref<Node> item =
            Instantiate(Assets::Template("runner/" + key), player->node->Position() + Vec3(1, -0.5, 0));
        FrameLoop::Run(0.2);
        return item;
    }

    Vec2 Velocity() const { return player->node->Get<Rigidbody>()->Velocity(); }

    Ref<Node> world;
    Ref<PlayerMovement> player;
    Ref<PlayerPowerups> powerups;
    int endings = 0;
};

TEST_F(Running, TwoJumpsAreAllItHasUntilItLands) {
    const auto lifts = [this] {
        TapScreen();
        FrameLoop::Step();
        const bool hasJumped = Velocity().y > 10;
        Thumb::Lift();
        FrameLoop::Run(0.2);
        return hasJumped;
    };
    EXPECT_TRUE(lifts());
    EXPECT_TRUE(lifts());
    EXPECT_FALSE(lifts());
    FrameLoop::Run(1.2);
    EXPECT_TRUE(player->anim->IsPlaying("RunCycle"));
    EXPECT_FLOAT_EQ(Velocity().x, player->poweredSpeed);
    EXPECT_TRUE(lifts());
    EXPECT_TRUE(lifts());
}

TEST_F(Running, ANewPowerUpReplacesTheRunningOne) {
    const float speed = player->poweredSpeed;
    EXPECT_FALSE(Meet("powerups/speed")) << "the item is used up";
    // Taken twice, the speed-up stays at 1.35 times the plain speed and is not multiplied again.
    Meet("powerups/speed");
    EXPECT_NEAR(Velocity().x, speed * 1.35F, 0.01);

    Meet("powerups/giant");
    EXPECT_NEAR(Velocity().x, speed, 0.01);
    EXPECT_FALSE(IsShown("Trail"));
    player->Stop(true, false);
    // Meet has already used 0.2 s of the giant's time, so the size is looked at after about 5.7 s,
    // still big, and after about 6.2 s, back to 1.
    FrameLoop::Run(5.5);
    EXPECT_GT(player->node->Child(0)->LocalScale().x, 1.5) << "the speed's timer must not end it";
    FrameLoop::Run(0.5);
    EXPECT_EQ(player->node->Child(0)->LocalScale().x, 1);
}

TEST_F(Running, AnObstacleEndsTheRunOnceUnlessTheShieldKnocksItAway) {
    Meet("powerups/shield");
    const Ref<Node> knocked = Meet("obstacles/gate");
    EXPECT_GT(knocked->Position().x, player->node->Position().x + 3);
    FrameLoop::Run(1);
    EXPECT_FALSE(knocked);
    EXPECT_TRUE(player->CanMove());

    powerups->ResetAllPowerups();
    const Ref<Node> fatal = Meet("obstacles/pumpkin");
    // The same obstacle reports a second hit while the fall is still playing, and the endings must
    // come to 1 all the same.
    EndingSignals::onCollideObstacle(fatal);
    FrameLoop::Run(1);
    EXPECT_EQ(endings, 0) << "the fall plays first";
    FrameLoop::Run(1);
    EXPECT_EQ(endings, 1);
}

TEST_F(Running, AMonsterCarriedInWithoutEffectsStillGetsItsShield) {
    const Ref<Node> guest = Assets::Instantiate("monster/puppet");
    player->AddModel(guest);
    Meet("powerups/shield");
    EXPECT_TRUE(guest->Find("Particles/Barrier")->IsActive());
}

TEST_F(Running, SingleJumpsClearEverythingAndTheGroundIsRecycled) {
    const Ref<Node> ground = world->Find("Ground");
    const int stretches = ground->ChildCount();
    // More than 1200 units in 240 s is an average above 5 a second. An unchanged number of
    // children shows that stretches left behind are used again instead of new ones being added.
    EXPECT_GE(Play({}, 240), 240);
    EXPECT_GT(player->node->Position().x, 1200);
    EXPECT_EQ(ground->ChildCount(), stretches);
    EXPECT_EQ(std::ranges::count_if(ground->Children(), [](const Ref<Node>& n) { return n->Name().ends_with("-use"); }),
              1);
}

TEST_F(Running, AStretchWearsItsLandscapeAndFillsEachSlotAtMostOnce) {
    const PlatformVariationItem forest =
        Assets::Get<PlatformVariation>("runner/variations")->GetByName("ENCHANTEDforest");
    for (const auto& [percent, items] : {std::pair{0, 0}, {100, 1}}) {
        const Ref<Node> stretch = Build(fmt::format(
            "- {{use: runner/ground/plateau, position: [0, 90], PlatformTemplate: {{spawnPercent: {}}}}}", percent));
        const Ref<PlatformTemplate> platform = stretch->Get<PlatformTemplate>();
        platform->Init(forest);
        EXPECT_TRUE(stretch->Find("Props/enchantedForest")->IsActive());
        EXPECT_FALSE(stretch->Find("Props/graveyard")->IsActive());
        EXPECT_EQ(stretch->Find("Platform")->Get<Tilemap>()->GetTile(0, 0)->GetTileData().sprite->Key(),
                  "themes/forest/tile-fill");
        // Five uses in a row must not pile items up: at 100 percent the slot holds one after each
        // use, at 0 percent none.
        for (int use = 0; use < 5; ++use) {
            platform->Use(*stretch);
            FrameLoop::Step();
            EXPECT_EQ(stretch->Find("ObstacleOrPowerUp/Top")->ChildCount(), items);
        }
        DestroyImmediate(stretch);
    }
}

class Modules : public EngineTest {
protected:
    /// The first letters of forty modules, laid at a level beyond the table.
    static std::string Lay(const std::string& modules) {
        // Level 7 is past both entries of the table, and the first is empty, so the modules have
        // to come from the last. maxModules is above 40, so nothing laid is taken away and
        // Child(count) is the module just made. Doubled braces come out of fmt as single ones.
        const Ref<Node> generator = Build(fmt::format(R"(
- name: Generator
  GameDifficulty: {{currentLevel: 7}}
  PlatformGenerator:
    levels: [{{moduleData: []}}, {{moduleData: {}}}]
    moduleContainer: Laid
    maxModules: 99
    consecutivePlatformsAfterPowerup: 3
    consecutivePlatformsAfterObstacle: 2
    player: .
    gD: .
  children: [{{name: Laid}}, {{name: F}}, {{name: E}}, {{name: P}}, {{name: O}}]
)",
                                                      modules));
        std::string laid;
        for (int count = 0; count < 40; ++count) {
            generator->Get<PlatformGenerator>()->CreateRandomModule();
            laid += generator->Find("Laid")->Child(count)->Name();
        }
        return laid;
    }
};

TEST_F(Modules, FloorFollowsAGapAndKindsKeepApart) {
    Random::Seed(1);
    const std::string laid =
        Lay("[{prefab: F}, {prefab: E, type: Empty}, {prefab: P, type: Powerup}, {prefab: O, type: Obstacle}]");
    EXPECT_THAT(laid, testing::AllOf(testing::HasSubstr("EF"), testing::HasSubstr("P"), testing::HasSubstr("O")));
    // The pattern names what may not occur: a gap followed by anything but floor, two obstacles
    // side by side, or two power-ups with fewer than two modules between them. PFFP passes and PFP
    // does not.
    EXPECT_THAT(laid, testing::Not(testing::ContainsRegex("E[^F]|OO|P.?P")));
    EXPECT_EQ(Lay("[{prefab: O, type: Obstacle}]"), std::string(40, 'O')) << "with all barred, the first is taken";
}

[[maybe_unused]] const bool listed = ListMinigame([] {
    // The bots are shared so that each keeps its error from one call to the next. They differ in
    // minds alone: the careless one jumps at steps but runs on into gaps and obstacles.
    const auto careful = std::make_shared<RunBot>();
    const auto careless = std::make_shared<RunBot>(RunBot{.minds = false});
    // On lucky ground a careless run lasts nearly half a minute.
    return PlayedMinigame{.scene = "SceneInfiniteRunner",
                          .steer = [careful] { careful->Play(); },
                          .steerSeconds = 80,
                          .blunder = [careless] { careless->Play(); },
                          .isOlder = true};
});

}  // namespace

}  // namespace zibbo
