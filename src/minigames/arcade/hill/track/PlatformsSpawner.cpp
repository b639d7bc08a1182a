/*
 * Keeps a row of pieces growing to the right. After the delay, Begin makes the camera bounds,
 * adopts the pieces already under platformsParent and adds one more. From then on the signals
 * drive it: a piece coming into view adds another after the last in _generatedPlatform, and one
 * that reports leaving is destroyed.
 */
#include "minigames/arcade/hill/track/PlatformsSpawner.h"

namespace zibbo::SpookyHill {

COMPONENT_AS(PlatformsSpawner, "SpookyHill.PlatformsSpawner")

namespace {
constexpr float START_DELAY = 2;
constexpr float OVERLAP = 0.45F;
}  // namespace

void PlatformsSpawner::OnStart() {
    CallAfter(START_DELAY, &PlatformsSpawner::Begin);
}

void PlatformsSpawner::Begin() {
    _cameraBounds = std::make_shared<CameraBounds>(cam);
    for (const Ref<PlatformController>& piece : platformsParent->GetAllInChildren<PlatformController>()) {
        Adopt(piece);
    }
    Generate();
}

void PlatformsSpawner::OnFrame() {
    // There are no bounds until Begin has run.
    if (_cameraBounds) {
        _cameraBounds->UpdateCameraBounds();
    }
}

void PlatformsSpawner::Adopt(const Ref<PlatformController>& piece) {
    // The bounds must exist before any piece is adopted, or it would never see itself in view and
    // never signal.
    piece->SetCameraBounds(_cameraBounds);
    piece->OnPlatformEnter.Add(this, [this](const Ref<PlatformController>&) { Generate(); });
    piece->OnPlatformExit.Add(this, &PlatformsSpawner::Remove);
    _generatedPlatform.push_back(piece);
}

void PlatformsSpawner::Generate() {
    // Guards both back() on an empty list and the remainder by zero below.
    if (_generatedPlatform.empty() || platforms.empty()) {
        return;
    }
    const Ref<PlatformController> last = _generatedPlatform.back();
    // Stepped before use, so three templates come in the order 1, 2, 0.
    index = (index + 1) % platforms.size();
    // After a piece 30 wide, the next starts 29.55 further right.
    const Vec2 place = Vec2(last->node->Position()) + Vec2(last->Bounds().width - OVERLAP, 0);
    Adopt(Instantiate(platforms[index], Vec3(place, 0), platformsParent));
}

void PlatformsSpawner::Remove(const Ref<PlatformController>& piece) {
    Destroy(piece->node);
    // Taken off the list too, or Generate could build on a destroyed piece.
    std::erase(_generatedPlatform, piece);
}

}  // namespace zibbo::SpookyHill
