/*
 * Keeps the ground one stretch ahead of the player. Loading fills a pool of hidden-away copies and
 * lays the first one; from then on, passing the middle of the newest stretch moves another from
 * the free list to the end of the track. The oldest in use goes back to the free list.
 */
#include "minigames/platform/runner/ground/PlatformGeneratorrr.h"

namespace zibbo {

COMPONENT(PlatformGeneratorrr)

namespace {
constexpr Vec3 OUT_OF_SIGHT{-999, -999, -999};
constexpr std::size_t MOST_IN_USE = 2;
}  // namespace

void PlatformGeneratorrr::OnCreate() {
    platformVariationItem = platformVariation->GetByName(platformVariationName);
    for (const Ref<Node>& child : node->Children()) {
        if (const Ref<IPlatformTemplate> placed = child->Get<IPlatformTemplate>()) {
            placed->Init(platformVariationItem);
            // The last child wins and becomes the start of the track. Placed children enter
            // neither list, so they are never recycled.
            currentPlatrform = placed;
        }
    }
    StartRoutine(Load());
}

Routine PlatformGeneratorrr::Load() {
    // The stretches of the scene find their ends as they start.
    co_await NextFrame();
    for (const std::string& key : Assets::Label(platformAddressabelesTag)) {
        const Ref<Node> original = Assets::Template(key);
        AddCopy(original);
        AddCopy(original);
        // A third of the first kind leaves one free even when there is no other kind.
        if (freePlatrforms.size() == MOST_IN_USE) {
            AddCopy(original);
        }
    }
    Generate();
    isEndLoad = true;
}

void PlatformGeneratorrr::AddCopy(const Ref<Node>& original) {
    const Ref<IPlatformTemplate> copy = Instantiate(original, OUT_OF_SIGHT, node)->Get<IPlatformTemplate>();
    copy->Init(platformVariationItem).DesUse();
    freePlatrforms.push_back(copy);
}

void PlatformGeneratorrr::OnFrame() {
    // Generate makes the new stretch current, so this turns false again until the player reaches
    // that one's middle.
    if (isEndLoad && currentPlatrform->IsPassMiddle(*player)) {
        Generate();
    }
}

void PlatformGeneratorrr::Generate() {
    const Ref<IPlatformTemplate> next = Random::Pick(freePlatrforms);
    next->Use(*currentPlatrform->NextPosition());
    std::erase(freePlatrforms, next);
    inUsePlatrforms.push_back(next);
    // The oldest returns only after the pick, so it cannot be drawn at once. With three copies,
    // the third call takes the last free one and then frees the first.
    if (inUsePlatrforms.size() > MOST_IN_USE) {
        inUsePlatrforms.front()->DesUse();
        freePlatrforms.push_back(inUsePlatrforms.front());
        inUsePlatrforms.pop_front();
    }

    const std::string& marked = currentPlatrform->Name();
    // Takes the mark off the stretch that was newest: "Hill-use" becomes "Hill", and a name
    // without a dash stays whole.
    currentPlatrform->SetName(marked.substr(0, marked.find('-')));
    currentPlatrform = next;
    next->SetName(next->Name() + "-use");
}

}  // namespace zibbo
