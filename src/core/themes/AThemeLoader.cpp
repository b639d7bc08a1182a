/*
 * Instantiates the templates of one selected theme and hands them out as single backgrounds or as
 * pools. `UseRandom` stores the selection, and the public loads read their templates through
 * `Theme()`, except for power-ups, which are found by scene name. A load with something to make
 * first waits in `AwaitTurn`, then goes through `Make`, which records each instance in
 * `currentAssetList`. `Release` empties that list and raises a counter, by which loads still
 * waiting learn that they are no longer wanted.
 */
#include "core/themes/AThemeLoader.h"

#include "core/D.h"
#include "core/extensions/ArrayExtensions.h"

namespace zibbo {

namespace {

// Shared by all the loaders, unlike `releases`, which each one counts for itself.
int sceneChanges = 0;
const FrameHook countSceneChanges(FramePhase::SceneChanged, [] { ++sceneChanges; });

}  // namespace

int AThemeLoader::UseRandom(int index) {
    if (levelAssetData.empty() && AppDevelopFlag::LOG_SYSTEM) {
        Log::Warning("<color=orange><b>levelAssetData esta vacio</b></color>");
    }
    // Only a negative index draws at random. An index past the end is stored as it is, and
    // `Theme()` then answers with the empty theme.
    randomItem = index < 0 ? Random::Range(0, static_cast<int>(levelAssetData.size())) : index;
    return randomItem;
}

void AThemeLoader::LoadParalax(Orientation orientation, std::function<void(Ref<Node>)> onEnd) {
    LoadOne(orientation == Orientation::Landscape ? Theme().ParalaxLanscape() : Theme().ParalaxPortrait(),
            std::move(onEnd));
}

void AThemeLoader::LoadPoolTilePlatforms(GameAssetHooks hooks, int number) {
    LoadWithPool(Theme().TilePlatforms(), std::move(hooks), number, true);
}

void AThemeLoader::LoadPoolObstacle(GameAssetHooks hooks, int number) {
    LoadWithPool(Theme().Obstacles(), std::move(hooks), number);
}

void AThemeLoader::LoadPoolDecorativeElements(GameAssetHooks hooks, int number) {
    LoadWithPool(Theme().DecorativeElements(), std::move(hooks), number);
}

void AThemeLoader::LoadPoolPowerUps(GameAssetHooks hooks, const std::string& sceneName, int number) {
    if (const auto set =
            ArrayExtensions::Find(gameAssetData, [&](const auto& data) { return data->Name() == sceneName; })) {
        LoadWithPool(set->PowerUps(), std::move(hooks), number);
    } else {
        D::Print("e## No se encontro PoowerUps para el juego " + sceneName);
    }
}

void AThemeLoader::Release() {
    // Raised so that a load waiting in `AwaitTurn` finds a different number and ends without
    // adding instances to the emptied list.
    ++releases;
    for (const Ref<Node>& instance : std::exchange(currentAssetList, {})) {
        Destroy(instance);
    }
}

const LevelAssetLoaderData& AThemeLoader::Theme() const {
    if (std::cmp_less(randomItem, levelAssetData.size())) {
        return *levelAssetData[randomItem];
    }
    // An empty theme lets every load end, so that nobody is left waiting behind the overlay.
    static const LevelAssetLoaderData EMPTY;
    Log::Error("'{}' has no theme {}", Key(), randomItem);
    return EMPTY;
}

// The parameters are values because the coroutine goes on a frame later, when the caller's own
// objects may be gone.
Task<> AThemeLoader::LoadWithPool(std::vector<AssetRef<Node>> references, GameAssetHooks hooks, int number,
                                  bool useTile, Ref<Node> parent) {
    // An empty slot skips the wait, so its `OnEnd` runs with null before any frame has passed.
    if (references.empty()) {
        if (AppDevelopFlag::LOG_SYSTEM) {
            Log::Warning("<color=orange><b>El slot [] esta vacio</b></color>");
        }
    } else if (!co_await AwaitTurn()) {
        co_return;
    }

    std::vector<Ref<Node>> received;
    for (const AssetRef<Node>& reference : references) {
        for (int copy = 0; copy < number; ++copy) {
            const Ref<Node> instance = Make(reference);
            if (!instance) {
                // A template that fails once is not tried for its other copies, but the next
                // template still is. With three templates, a `number` of 2 and a second one that
                // fails, the pool gets 4 nodes.
                break;
            }
            if (parent) {
                instance->SetParent(parent);
            }
            if (useTile) {
                ReplaceTiles(*instance);
            }
            received.push_back(instance);
        }
    }
    if (hooks.OnEnd) {
        hooks.OnEnd(received.empty() ? nullptr
                                     : std::make_shared<NodePool>(received, hooks.OnGetFromPool, hooks.OnRetunToPool));
    }
}

Task<> AThemeLoader::LoadOne(AssetRef<Node> reference, std::function<void(Ref<Node>)> onEnd) {
    if (co_await AwaitTurn()) {
        const Ref<Node> instance = Make(reference);
        if (onEnd) {
            onEnd(instance);
        }
    }
}

Task<bool> AThemeLoader::AwaitTurn() {
    // Both counters are read before the wait and compared after it. If `releases` goes from 2 to 3
    // in between, the pairs differ and the load is dropped.
    const std::pair asked(releases, sceneChanges);
    co_await NextFrame();
    co_return asked == std::pair(releases, sceneChanges);
}

// A content error is logged and becomes an empty node, so one bad template does not stop the rest
// of the load.
Ref<Node> AThemeLoader::Make(const AssetRef<Node>& reference) {
    try {
        return currentAssetList.emplace_back(Instantiate(reference.Load(), Vec3(0)));
    } catch (const ContentError&) {
        Log::CurrentException(Key());
        return {};
    }
}

}  // namespace zibbo
