/*
 * Requests sounds by id through signals and checks what is sounding while loaders come, go, fail
 * or are carried between scenes. An AudioLoaderHandler loads its groups over some frames and then
 * answers requests for their ids, so most tests build a loader, request an id and let a little
 * time run. Mute, pause and voice changes go through their own signals or GameManager and act on
 * the same set of sounds.
 */
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/signals/SignalsMonsterAudio.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "monster/MonsterSignals.h"
#include "support/CoreTest.h"

namespace zibbo {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioLoaderHandlerTest : public CoreTest {
protected:
    // The text is pasted into a YAML list, so "a, b" asks one loader for two groups.
    static Ref<Node> Loader(const std::string& group) {
        return Build("- {AudioLoaderHandler: {audioGroups: [" + group + "]}}");
    }

    /// What is sounding shortly after the request.
    static std::vector<std::string> Play(const std::string& id) {
        SignalsAudio::OnPlay(id);
        FrameLoop::Run(0.1);
        return Audio::Playing();
    }

    /// Makes the group "tune", whose one sound is also the asset "tune-config".
    void WriteTune() const {
        WriteAsset("sound/tune.ogg", Files::Read(Paths::Assets() / "sound/music/title.ogg").value());
        WriteAsset("data/tune.yaml",
                   "{type: SOAudioClipGroup, audioItemsReference: [{name: Tune, configReference: tune-config}]}");
        WriteAsset("data/tune-config.yaml", "{type: SOAudioClipConfig, clip: tune}");
    }
};

TEST_F(AudioLoaderHandlerTest, AnEarlyRequestWaitsForItsSoundAndASecondDoesNotRestartIt) {
    const Ref<Node> loader = Loader("sounds/music/title");
    // No frame has run since the loader was built, so the request arrives before its sound is
    // loaded and has to be kept until then.
    EXPECT_THAT(Play("MUSIC_Title"), ElementsAre("MUSIC_Title"));
    FrameLoop::Run(1);
    Play("MUSIC_Title");
    // The three runs add up to 0.1 + 1 + 0.1 = 1.2 seconds. A restart by the second request would
    // leave about 0.1.
    EXPECT_GT(loader->Get<AudioSource>()->GetTime(), 1);
}

TEST_F(AudioLoaderHandlerTest, MutedMusicIsNotHeldAndComesBackUnstarted) {
    Loader("sounds/music/title, sounds/minigame");
    GameManager::SetMusic(false);  // While it is still loading.
    // A request made while muted is dropped, not postponed: two seconds later the music is
    // switched on again and there is still silence.
    EXPECT_THAT(Play("MUSIC_Title"), IsEmpty());
    FrameLoop::Run(2);
    GameManager::SetMusic(true);
    FrameLoop::Run(0.1);
    EXPECT_THAT(Audio::Playing(), IsEmpty());
    Play("MUSIC_Title");
    Play("SFX_Minigame--win");
    GameManager::SetMusic(false);
    // Muting music stops the title but leaves the effect sounding.
    EXPECT_THAT(Audio::Playing(), ElementsAre("SFX_Minigame--win"));
}

TEST_F(AudioLoaderHandlerTest, OnlyWhatWasPausedResumes) {
    // The lobby music is loaded but not requested, so it would show up below if unpausing started
    // whatever is loaded.
    Loader("sounds/music/title, sounds/music/lobby");
    Play("MUSIC_Title");
    SignalsAudio::OnPause(true);
    EXPECT_THAT(Audio::Playing(), IsEmpty());
    SignalsAudio::OnPause(false);
    EXPECT_THAT(Audio::Playing(), ElementsAre("MUSIC_Title"));
}

TEST_F(AudioLoaderHandlerTest, ALoaderThatGoesLeavesAnothersSoundsAlone) {
    Loader("sounds/music/title");
    const Ref<Node> second = Loader("sounds/music/title");
    Play("MUSIC_Title");
    DestroyImmediate(second);
    EXPECT_THAT(Audio::Playing(), ElementsAre("MUSIC_Title"));
}

TEST_F(AudioLoaderHandlerTest, NeitherAnAbandonedNorAFailedLoadBlocksItsId) {
    WriteTune();
    // Destroyed before a frame has run, in the middle of its load. The hold count of 0 shows that
    // the abandoned load lets go of its config.
    DestroyImmediate(Loader("tune"));
    FrameLoop::Run(0.1);
    EXPECT_EQ(Assets::Holds(Assets::Get<Asset>("tune-config")), 0);

    // This group claims the same id, "Tune", but its config cannot be found. The failure is logged
    // once, and the next loader must still be able to provide that id.
    WriteAsset("data/late.yaml",
               "{type: SOAudioClipGroup, audioItemsReference: [{name: Tune, configReference: missing}]}");
    Loader("late");
    FrameLoop::Run(0.1);
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));

    Loader("tune");
    EXPECT_THAT(Play("Tune"), ElementsAre("Tune"));
}

TEST_F(AudioLoaderHandlerTest, MusicIsCarriedOnlyThroughItsListedScenes) {
    WriteTune();
    for (const std::string scene : {"A", "B"}) {
        WriteAsset("scenes/" + scene + ".yaml",
                   "- {AudioLoaderHandler: {audioGroups: [tune], persistentThroughoutScenes: [A, B]}, ScSoundScene: "
                   "{soundName: Tune}}");
    }
    WriteAsset("scenes/C.yaml", "- {name: Quiet}");
    // Three stays of two seconds make 6. A time above 5 on the only source means the first
    // loader's music ran on, while a new start in each scene would give 2 at most.
    for (const char* scene : {"A", "B", "A"}) {
        SceneManager::Load(scene);
        FrameLoop::Run(2);
    }
    ASSERT_THAT(Scenes::FindAll<AudioSource>(), testing::SizeIs(1));
    EXPECT_GT(Scenes::Find<AudioSource>()->GetTime(), 5);
    // C is not in the list, so the carried loader goes and a request for its id finds nothing to
    // play.
    SceneManager::Load("C");
    FrameLoop::Run(1);
    EXPECT_THAT(Play("Tune"), IsEmpty());
}

TEST_F(AudioLoaderHandlerTest, ACueIsSpokenInTheVoiceChosenLast) {
    Build("- {use: core/voices}");
    // Going back to "2" before the earlier loads have had a frame checks that the last choice
    // wins, whatever was begun before it.
    for (const char* voice : {"2", "1", "2"}) {
        MonsterSignals::OnChangeMonsterVoivce(voice);
    }
    SignalsMonsterAudio::OnPlay(MonsterAudio::talk_02);
    EXPECT_THAT(Play("SFX_Monster_Voice_1--laugh"), ElementsAre("SFX_Monster_Voice_2--talk_02"));
}

}  // namespace zibbo
