/*
 * Plays a clip with and without an audio device and checks that it ends at the same moment, then
 * checks resampling on a few hand-made samples.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Playback.h"
#include "support/EngineTest.h"

namespace engine {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, ASoundLastsAsLongWithADeviceAsWithoutEvenAtTimeScaleZero) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Time::SetScale(0);
    for (const bool withDevice : {false, true}) {
        ASSERT_TRUE(!withDevice || Audio::Open());
        const Ref<Node> node = Build("- {AudioSource: {clip: sfx/ui/reward, pitch: 2, playOnEnable: true}}");
        const Ref<AudioSource> source = node->Get<AudioSource>();
        // At pitch 2 the clip lasts 0.5 of its length: it still plays at 0.4 and has ended at 0.6.
        FrameLoop::Run(source->clip->Length() * 0.4);
        EXPECT_TRUE(source->IsPlaying());
        FrameLoop::Run(source->clip->Length() * 0.2);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(Playback::Start(*source->clip, {}) != nullptr, withDevice);
    }
}

TEST_F(AudioSourceTest, PitchResamplesBothChannels) {
    // Samples alternate between two channels. Half pitch puts a blend after each pair, and looping
    // blends the last pair (10, 200) with the first (0, 100) into (5, 150).
    const std::vector<std::int16_t> samples{0, 100, 10, 200};
    EXPECT_THAT(Playback::Resample(samples, {.pitch = 0.5F, .loop = true}),
                testing::ElementsAre(0, 100, 5, 150, 10, 200, 5, 150));
}

}  // namespace engine
