/*
 * Loads the backdrop, the pieces and the can through assetLoader, whose callbacks fill platforms
 * and energyList. From the first pooled piece on, each frame refreshes the shared camera bounds,
 * finds the piece under the car, and then moves the one left behind to the front. That order
 * matters, since LeapFrog works on the two pieces that FindPieceUnderCar has just noted.
 */
#include "minigames/arcade/hill/track/GeneratePlatform.h"

#include "engine/physics/Physics.h"
#include "minigames/arcade/hill/HillClimbLevelController.h"
#include "minigames/frame/shared/Parallax.h"

namespace zibbo {

COMPONENT(GeneratePlatform)

namespace {

using Piece = SpookyHill::PlatformController;

constexpr float FIRST_OVERLAP = 0.65F;
constexpr float OVERLAP = 0.75F;
constexpr float RAY_LENGTH = 20;
/// How far the car is past a piece when that leaps ahead. Pieces must be a good deal longer.
constexpr float LEAP_DISTANCE = 150;
constexpr float PARKING_START = 65;
constexpr float PARKING_STEP = 980;

void ShowBackdrop(const Ref<Node>& backdrop) {
    if (!backdrop) {
        return;
    }
    backdrop->SetActive(true);
    for (const Ref<Parallax>& layer : backdrop->GetAllInChildren<Parallax>()) {
        layer->SetParallaxEffectY(1);
    }
}

}  // namespace

void GeneratePlatform::OnCreate() {
    assetLoader->UseRandom(HillClimbLevelController::levelLoaded);
    assetLoader->LoadParalax(Orientation::Landscape, ShowBackdrop);
    assetLoader->LoadPoolPlatforms({.OnEnd = [this](const Shared<NodePool>& pool) { LayFirstPieces(pool); },
                                    .OnGetFromPool = [this](const Ref<Node>& piece) { OnGetFromPool(piece); },
                                    .OnRetunToPool = [this](const Ref<Node>& piece) { OnReturnToPool(piece); }},
                                   2);
    const auto takeCan = [this](const Shared<NodePool>& pool) {
        if (pool) {
            // The pieces take the front entry of this list as the can to put out.
            energyList.push_back(pool->Get());
        }
    };
    assetLoader->LoadPoolObstacle({.OnEnd = takeCan}, 1);
}

void GeneratePlatform::OnGetFromPool(const Ref<Node>& piece) {
    piece->SetParent(node);
    // Made once, with the first piece, and shared by them all, so that one update in OnFrame
    // serves every piece.
    if (!_cameraBounds) {
        _cameraBounds = std::make_shared<CameraBounds>(Camera::Main());
    }
    if (const Ref<Piece> controller = piece->Get<Piece>()) {
        controller->SetCameraBounds(_cameraBounds);
    }
}

void GeneratePlatform::OnReturnToPool(const Ref<Node>& piece) const {
    // Also keeps size() - 1 from wrapping round while no pieces are laid.
    if (!platforms.empty()) {
        // With two pieces this is 65 + 980 * 1 = 1045 to the right of this node.
        const float parking = PARKING_START + PARKING_STEP * static_cast<float>(platforms.size() - 1);
        piece->SetPosition(Vec3(node->Position().x + parking, 0, 0));
    }
}

void GeneratePlatform::LayFirstPieces(const Shared<NodePool>& pool) {
    if (pool) {
        platforms = {pool->Get(), pool->Get()};
        const float width = platforms[0]->Get<Piece>()->Bounds().width;
        // A first piece 100 wide puts the second 99.35 further right, so the two overlap slightly
        // and leave no gap.
        platforms[1]->SetPosition(platforms[0]->Position() + Vec3(width - FIRST_OVERLAP, 0, 0));
    }
}

void GeneratePlatform::OnFrame() {
    if (_cameraBounds) {
        _cameraBounds->UpdateCameraBounds();
        FindPieceUnderCar();
        LeapFrog();
    }
}

void GeneratePlatform::FindPieceUnderCar() {
    const std::optional<RayHit> hit = Physics::Raycast(player->Position(), {0, -1}, RAY_LENGTH, terrain);
    // When the car is more than 20 above the ground the ray misses, and the last piece found stays
    // selected.
    if (!hit) {
        return;
    }
    const Ref<Piece> piece = hit->collider->node->Get<Piece>();
    // A piece counts as left only when the car is over another one, so prevController stays empty
    // on the first piece.
    if (piece && selectedController && piece != selectedController) {
        prevController = selectedController;
    }
    selectedController = piece;
}

void GeneratePlatform::LeapFrog() {
    if (!selectedController || !prevController) {
        return;
    }
    // The last hill point, as the two points after the hills are the bottom corners.
    const float end = prevController->HillPoint(selectedController->levelLength - 1).x;
    if (player->Position().x > end + LEAP_DISTANCE + node->Position().x) {
        // Emptying prevController makes the piece leap once; it is set again when the car crosses
        // to the next piece.
        const Ref<Node> piece = std::exchange(prevController, {})->node;
        // Switching the piece off and on runs its OnEnable, which draws new hills. It is moved in
        // between, while hidden.
        piece->SetActive(false);
        piece->SetPosition(selectedController->node->Position() +
                           Vec3(selectedController->Bounds().width - OVERLAP, 0, 0));
        piece->SetActive(true);
    }
}

}  // namespace zibbo
