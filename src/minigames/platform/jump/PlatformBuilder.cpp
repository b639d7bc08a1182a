/*
 * Loads a background and four sets of platforms in one shared theme, and counts the loads down.
 * The last one to finish, whichever it is, measures the view, lays the first rows and lets OnFrame
 * begin. From then on a row is added whenever the node has climbed past the newest one, and its
 * platforms come from three pools to which they return by distance from this node. The row counter
 * sets both the height of a row and the spacing of broken platforms.
 */
#include "minigames/platform/jump/PlatformBuilder.h"

#include "core/signals/UiSignalsLoadingScreen.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "minigames/frame/LevelController.h"
#include "minigames/platform/jump/DesposeCallOverDistance.h"

namespace zibbo {

COMPONENT(PlatformBuilder)

namespace {
constexpr const char* LOADING_STEP = "PlatformBuilder";
constexpr int LOADS = 5;
constexpr int NORMAL_COPIES = 30;
constexpr int RARE_COPIES = 5;
constexpr float USED_WIDTH = 0.9F;
constexpr float HARDEST = 0.9F;
constexpr int ROWS_BETWEEN_BROKEN = 3;
}  // namespace

void PlatformBuilder::Init(Orientation screenOrientation) {
    UiSignalsLoadingScreen::OnStarLoad(LOADING_STEP);
    // Set before any load starts, so that one which ends at once is already counted: one
    // background and four platform loads make five.
    countAddressableCreated = LOADS;
    // The theme chosen here is handed to the other loaders, so that all of them match.
    const int theme = bgAndBasePlatformLoader->UseRandom(-1);
    for (const auto& loader : {normalPlatformLoader, brokenPlatformLoader, specialPlatformLoader}) {
        loader->UseRandom(theme);
    }

    // A released loader calls nobody, so these never outlive the builder.
    bgAndBasePlatformLoader->LoadParalax(screenOrientation, std::bind_front(&PlatformBuilder::OnLoadParalax, this));
    LoadPlatforms(*bgAndBasePlatformLoader, 1, &PlatformBuilder::OnLoadBasePlatforms);
    LoadPlatforms(*normalPlatformLoader, NORMAL_COPIES, &PlatformBuilder::OnLoadNormalPlatforms);
    LoadPlatforms(*brokenPlatformLoader, RARE_COPIES, &PlatformBuilder::OnLoadBrokenPlatforms);
    LoadPlatforms(*specialPlatformLoader, RARE_COPIES, &PlatformBuilder::OnLoadSpecialPlatforms);
}

void PlatformBuilder::LoadPlatforms(GameAssetLoader& loader, int copies, OnLoad onEnd) {
    loader.LoadPoolTilePlatforms(
        {.OnEnd = std::bind_front(onEnd, this), .OnGetFromPool = OnGetPlatform, .OnRetunToPool = OnRetunPlatform},
        copies);
}

void PlatformBuilder::OnLoadBasePlatforms(const Shared<NodePool>& pool) {
    if (pool) {
        const Ref<Node> base = pool->Get();
        base->SetPosition(platformBaseTransform.position);
        base->SetEulerAngles(platformBaseTransform.rotation);
        base->SetLocalScale(platformBaseTransform.scale);
        base->SetActive(true);
    }
    CountLoad();
}

void PlatformBuilder::KeepPool(Shared<NodePool>& slot, Shared<NodePool> pool) {
    // A failed load leaves an empty pool instead of a null one, so rows can still be built, with
    // gaps.
    slot = pool ? std::move(pool) : std::make_shared<NodePool>(std::vector<Ref<Node>>());
    slot->PrepareItem([&](const Ref<Node>& platform) {
        // The platform would never be freed if its own component held it.
        platform->Get<DesposeCallOverDistance>()->StartCheckingDistance(
            node, [home = slot.get(), self = &*platform] { home->Return(self); });
    });
    CountLoad();
}

void PlatformBuilder::CountLoad() {
    if (--countAddressableCreated == 0) {
        // SetXRange drops the sign, so a left edge at -5 gives a range of 4.5 to each side.
        SetXRange(Camera::Main()->VisibleArea().x * USED_WIDTH);
        BuildInitialPlatforms();
        isInit = true;
        UiSignalsLoadingScreen::OnOnEndLoad(LOADING_STEP);
    }
}

void PlatformBuilder::OnDestroy() {
    for (const auto& loader :
         {bgAndBasePlatformLoader, normalPlatformLoader, brokenPlatformLoader, specialPlatformLoader}) {
        loader->Release();
    }
    // Released loaders no longer call back, so a loading step cut short has to be ended here.
    if (countAddressableCreated > 0) {
        UiSignalsLoadingScreen::OnOnEndLoad(LOADING_STEP);
    }
}

void PlatformBuilder::OnFrame() {
    if (!isInit) {
        return;
    }
    // RowHeight is that of the newest row. With a start of 0 and a separation of 0.75, four rows
    // reach 3, and passing 3 builds the next at 3.75.
    if (node->Position().y > RowHeight()) {
        BuildRow();
    }
    if (pointer->currentScore >= brokenAppearAfterPoints) {
        // At the default 0.005 a second, going from 0 to 0.9 takes about three minutes.
        if (dificulty <= HARDEST) {
            dificulty += incrementDificulty * Time::Delta();
        }
        LevelController::DificultyForAnalitycs = fmt::format("{}", dificulty);
    }
}

void PlatformBuilder::BuildInitialPlatforms() {
    for (int row = 0; row < initialPlatforms; ++row) {
        BuildRow();
    }
}

void PlatformBuilder::BuildRow() {
    const float x = Random::Range(-xRange, xRange);
    // Counted before placing, so that both platforms get the height of the new row.
    ++created;
    const Ref<Node> first = PlacePlatform(x);
    const float step = separationX + (first ? first->Get<BoxCollider>()->size.x : 0);
    // The second platform goes to the right if it fits, else to the left, else it is left out.
    // With a range of 2 and a step of 1.5, an x of 1 fails at 2.5 and lands at -0.5.
    if (x + step < xRange) {
        PlacePlatform(x + step);
    } else if (x - step > -xRange) {
        PlacePlatform(x - step);
    }
}

Ref<Node> PlatformBuilder::PlacePlatform(float x) {
    const Ref<Node> platform = ChoosePlatform();
    if (platform) {
        platform->SetPosition(Vec3(x, RowHeight(), 0));
        platform->SetParent(platfomrParent);
        platform->SetActive(true);
    }
    return platform;
}

Ref<Node> PlatformBuilder::ChoosePlatform() {
    // A broken platform in row 10 moves lastBroken to at least 13, so the next comes in row 14 or
    // later. This also keeps the second platform of the same row whole.
    if (Random::Chance(dificulty) && lastBroken < created) {
        lastBroken = created + ROWS_BETWEEN_BROKEN + Random::Range(0, 2);
        return poolBrokenPlatform->Get();
    }
    return Random::Chance(percentSpecialPlatform) ? poolSpecialPlatforms->GetRandom() : poolNormalPlatform->Get();
}

}  // namespace zibbo
