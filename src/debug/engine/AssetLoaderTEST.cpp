/*
 * Drives a theme loader by hand: choose a theme, load its backdrop and two platform pools, and
 * take copies out to look at. Loads end in callbacks that set a flag each, and CheckCompletion
 * prints once the six flags are set. Each choice begins with Release, so flags and delayed calls
 * from the previous theme do not carry over.
 */
#include "debug/engine/AssetLoaderTEST.h"

#include "core/D.h"

namespace zibbo::test {
namespace {

constexpr int COPIES = 3;
constexpr float SECONDS_ON_SHOW = 5;
/// Copies are made on one spot; this sets those that are taken apart.
constexpr Vec2 SCATTER{1.8F, 2.2F};
constexpr Vec2 CENTRE{0, 0.8F};

void Show(const Ref<Node>& taken) {
    taken->SetPosition(CENTRE + Random::InsideUnitCircle() * SCATTER);
    taken->SetActive(true);
}

// The three hooks run, in order, when the pool is ready, when a copy is taken and when it is
// returned. Only the first differs between pools.
GameAssetHooks HooksEndingIn(std::function<void(Shared<NodePool>)> onEnd) {
    return {std::move(onEnd), Show, [](const Ref<Node>& returned) { returned->SetActive(false); }};
}

}  // namespace

COMPONENT(AssetLoaderTEST)
ACTION(AssetLoaderTEST, Choose)
ACTION(AssetLoaderTEST, Load)
ACTION(AssetLoaderTEST, Release)

void AssetLoaderTEST::OnStart() {
    // Runs before the toggle is connected and only chooses; the platforms wait for Load.
    LoadByIndex(-1);
    toggleLanscape->onValueChanged.Add(this, &AssetLoaderTEST::FromUiToggleLanscape);
}

void AssetLoaderTEST::LoadByIndex(int index) {
    Release();
    // Keeps the index the loader settled on, so that a later turn of the screen can ask for the
    // same theme.
    indexAsset = loaderAsset->UseRandom(index);
}

// The flag's value is not read; its presence selects this overload.
void AssetLoaderTEST::LoadByIndex(int index, bool /*full*/) {
    // Clears the flags first, so a callback from the loads below cannot have its flag wiped.
    LoadByIndex(index);
    loaderAsset->LoadParalax(screenOrientation, [this](const Ref<Node>&) { OnLoadParalax(); });
    loaderAsset->LoadPoolPlatforms(HooksEndingIn([this](const auto& pool) { OnLoadPlatforms(pool); }), COPIES);
    loaderAsset->LoadPoolTilePlatforms(HooksEndingIn([this](const auto& pool) { OnLoadTilePlatforms(pool); }), COPIES);
}

void AssetLoaderTEST::Release() {
    isParalaxLoaded = isPlatformsLoaded = isTilePlatformsLoaded = false;
    isObstacleLoaded = isDecorativeElementsLoaded = isPowerUpsLoaded = false;
    // Drops a pending RetunToPool before the loader lets go of its assets.
    CancelCalls();
    loaderAsset->Release();
}

void AssetLoaderTEST::FromUiToggleLanscape(bool isLanscape) {
    screenOrientation = isLanscape ? Orientation::Landscape : Orientation::Portrait;
    // The two values printed are those used by the next choice.
    D::Print(
        fmt::format(" indexAsset: {} .. screenOrientation: {}", indexAsset, ToValue(screenOrientation).AsString()));
    LoadByIndex(indexAsset);
}

void AssetLoaderTEST::OnLoadParalax() {
    isParalaxLoaded = true;
    CheckCompletion();
}

void AssetLoaderTEST::OnLoadPlatforms(const Shared<NodePool>& pool) {
    platforms = pool;
    isPlatformsLoaded = true;
    // A null pool still counts as loaded; there is just nothing to take from it.
    if (pool) {
        go = pool->GetRandom();
        // The first platform goes back after five seconds, while the second, taken next, stays out
        // for comparison.
        CallAfter(SECONDS_ON_SHOW, &AssetLoaderTEST::RetunToPool);
        pool->GetRandom();
    }
    CheckCompletion();
}

// The flag comes by reference, so one body serves each kind of pool that needs a single copy.
void AssetLoaderTEST::TakeOne(const Shared<NodePool>& pool, bool& isLoaded) {
    isLoaded = true;
    if (pool) {
        pool->Get();
    }
    CheckCompletion();
}

void AssetLoaderTEST::RetunToPool() {
    if (go) {
        platforms->Return(go);
    }
}

// Called after every callback, since they may end in any order.
void AssetLoaderTEST::CheckCompletion() const {
    if (isParalaxLoaded && isPlatformsLoaded && isTilePlatformsLoaded && isObstacleLoaded &&
        isDecorativeElementsLoaded && isPowerUpsLoaded) {
        D::Print("FIIIN Carga");
    }
}

}  // namespace zibbo::test
