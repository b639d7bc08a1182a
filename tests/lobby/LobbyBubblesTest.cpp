#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "lobby/monster/BubblesHandler.h"
#include "lobby/monster/MonsterLobbyMovementNEW.h"
#include "playtest/Session.h"

namespace zibbo {
namespace {

/// The lair of a returning player, with its one monster held still.
class LobbyBubbles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mkdtemp(folder.data()));
        session.emplace(playtest::Options{.dataDir = folder});
        for (const char* line : {"answered", "set first_game 1", "monster Zib", "scene SceneMonstersLobby",
                                 "until shown btnPlay", "wait 3.5"}) {
            ASSERT_NO_THROW(session->Run(line)) << line;
        }
        monster = Scenes::Find("Zib")->Get<MonsterLobbyMovementNEW>();
        monster->RepostionToSlection(monster->node->Position());
    }

    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(folder);
    }

    /// The upright box around the bubble shown, on the screen.
    Rect Bubble() const {
        std::optional<Rect> box;
        for (const Ref<Image>& image : monster->node->GetAllInChildren<Image>()) {
            if (Canvas::RootOf(*image->node)->world) {
                const Rect area = EventSystem::ScreenRect(*image->node);
                box = box ? box->Union(area) : area;
            }
        }
        return box.value_or(Rect());
    }

    Ref<MonsterLobbyMovementNEW> monster;

private:
    std::string folder = std::filesystem::temp_directory_path() / "zibbo-bubbles-XXXXXX";
    std::optional<playtest::Session> session;
};

TEST_F(LobbyBubbles, StayAboveTheButtonsAtTheFootOfTheScreen) {
    const Rect play = EventSystem::ScreenRect(*Scenes::Find("btnPlay"));
    const Ref<Camera> camera = Camera::Main();
    // A plain one, one of two variants, and the one for a monster lying on its side.
    for (const std::string_view name : {"Fear", "Laugh", "OnFloor"}) {
        SCOPED_TRACE(name);
        monster->node->Get<BubblesHandler>()->ShowBubbles(*monster, name);
        FrameLoop::Step();
        // Where it would hang on the Play button, as a monster fallen at the foot of the lair would carry it.
        const Vec2 shift = camera->ScreenToWorld(play.Center()) - camera->ScreenToWorld(Bubble().Center());
        monster->node->Move(Vec3(shift, 0));
        FrameLoop::Step();
        ASSERT_FALSE(Bubble().IsEmpty());
        EXPECT_FALSE(Bubble().Overlaps(play));
        EXPECT_GT(Bubble().Min().y, play.Max().y);
    }
}

}  // namespace
}  // namespace zibbo
