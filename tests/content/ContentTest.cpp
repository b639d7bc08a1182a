/*
 * Loads the assets and reports each fault as a separate failure, so one run lists them all.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Content, EveryFileLoads) {
    for (const std::string& fault : Assets::FindFaults()) {
        ADD_FAILURE() << fault;
    }
    FrameLoop::Shutdown();
}

}  // namespace
}  // namespace engine
