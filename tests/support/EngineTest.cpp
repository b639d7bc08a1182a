/*
 * Gives each test an empty data folder and a fixed random seed, and afterwards resets the global
 * hooks, paths and settings so that nothing leaks into the next test.
 */
#include "support/EngineTest.h"

#include "engine/content/NodeBuilder.h"
#include "engine/scene/Tree.h"
#include "engine/storage/Database.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

namespace engine {

void EngineTest::SetUp() {
    std::string pattern = std::filesystem::temp_directory_path() / "zibbo-test-XXXXXX";
    // Fills in the X's in place, so the pattern holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Paths::SetData(folder);
    Random::Seed(1);
}

void EngineTest::TearDown() {
    FrameLoop::Shutdown();
    Settings::Close();
    Files::beforeChange = nullptr;
    Database::beforeChange = nullptr;
    Descriptor::afterSync = nullptr;
    FrameLoop::afterStep = nullptr;
    FrameLoop::takesNoTime = true;
    Paths::SetAssets({});
    // Comes after the shutdown and the closing of the settings, which may still use the folder.
    std::filesystem::remove_all(folder);
    // A logged error fails the test unless the test has taken it.
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

Ref<Node> EngineTest::Build(const std::string& yaml) {
    const std::vector<Ref<Node>> roots = BuildScene(Value::ParseYaml(yaml, "test.yaml"));
    Tree::Enter(roots);
    return roots.at(0);
}

void EngineTest::WriteAsset(const std::string& path, const std::string& text) const {
    Paths::SetAssets(folder / "assets");
    Files::Write(Paths::Assets() / path, text);
}

}  // namespace engine
