/*
 * Counts what a particle system reports and keeps alive, with frames stepped by `FrameLoop::Run`.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace engine {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstReportsEachParticleAndThenItsEnd) {
    const Ref<Node> node =
        Build("- {name: Fx, ParticleSystem: {bursts: [{count: 3}], lifetime: [0.2, 0.4], destroyWhenDone: true}}");
    const Ref<ParticleSystem> system = node->Get<ParticleSystem>();
    std::string heard;
    system->onParticleFinished.Add(system.Get(), [&] { heard += "."; });
    system->onLastParticleFinished.Add(system.Get(), [&] { heard += "!"; });
    // Lifetimes end at 0.4 at the latest, so by 0.5 all three particles and the end are told and
    // the node has destroyed itself.
    FrameLoop::Run(0.5);
    EXPECT_EQ(heard, "...!");
    EXPECT_FALSE(node);
}

TEST_F(ParticleSystemTest, StoppingLetsLiveParticlesFinish) {
    const auto system = Build("- {name: Fx, ParticleSystem: {rate: 10, loop: true}}")->Get<ParticleSystem>();
    FrameLoop::Run(3);
    system->Stop();
    // About 10 alive at 10 a second means that each lives about one second, so 1.1 more seconds
    // outlast them all.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    EXPECT_TRUE(system->IsPlaying());
    FrameLoop::Run(1.1);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace engine
