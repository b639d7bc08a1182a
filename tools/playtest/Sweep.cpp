#include "Sweep.h"

#include "Eyes.h"
#include "Hands.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"

namespace zibbo::playtest {
namespace {

constexpr double SETTLING_SECONDS = 0.5;
/// Long enough for a countdown or an advert to end.
constexpr int PATIENCE = 14;

struct Visit {
    int firstSeen = 0;
    int tapsLeft = 1;
};

/// A dropdown is opened once for each of its options.
Visit FirstVisit(const Node& control, int turn) {
    const Ref<Dropdown> dropdown = control.Get<Dropdown>();
    return {turn, dropdown ? std::max(static_cast<int>(dropdown->Options().size()), 1) : 1};
}

bool Closes(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.starts_with("close") || name.ends_with("Close");
}

/// Those within reach, and those that share a list with one that is.
std::vector<Ref<Node>> Candidates() {
    const std::vector<Ref<Node>> reachable = Eyes::Controls();
    return Scenes::FindAll([&](const Node& node) {
        const Ref<Selectable> control = node.Get<Selectable>();
        if (!node.IsActive() || !control || !control->IsInteractable()) {
            return false;
        }
        const Ref<ScrollView> list = node.GetInParents<ScrollView>();
        return std::ranges::any_of(
            reachable, [&](const Ref<Node>& other) { return other->IsUnder(list ? *list->content : node); });
    });
}

}  // namespace

std::vector<std::string> Sweep() {
    const std::string scene = Scenes::ActiveName();
    std::map<std::string, Visit> visits;
    for (int turn = 0, idleTurns = 0; idleTurns < PATIENCE; ++turn) {
        std::vector<Ref<Node>> left = Candidates();
        // What closes a card is needed again whenever that card comes back.
        std::erase_if(visits, [&](const auto& visit) {
            return visit.second.firstSeen > 0 && Closes(visit.first) &&
                   std::ranges::count(left, visit.first, [](const Ref<Node>& control) { return control->Path(); }) == 0;
        });
        std::erase_if(left, [&](const Ref<Node>& control) {
            return visits.try_emplace(control->Path(), FirstVisit(*control, turn)).first->second.tapsLeft == 0;
        });
        idleTurns = left.empty() ? idleTurns + 1 : 0;
        if (!left.empty()) {
            // Whatever is likeliest to vanish goes first: the newest, and then the rows of a list.
            const Ref<Node> next = std::ranges::min(left, {}, [&](const Ref<Node>& control) {
                return std::tuple(Closes(control->Path()), -visits.at(control->Path()).firstSeen,
                                  !control->GetInParents<ScrollView>());
            });
            --visits.at(next->Path()).tapsLeft;
            if (!Eyes::Reach(*next)) {
                Hands::Reveal(next);
            }
            const std::optional<Vec2> point = Eyes::Reach(*next);
            if (!point) {
                throw std::runtime_error(next->Path() + " cannot be reached");
            }
            Hands::Tap(*point);
        }
        FrameLoop::Run(SETTLING_SECONDS);
        if (Scenes::ActiveName() != scene) {
            Scenes::Load(scene);
            FrameLoop::Run(SETTLING_SECONDS);
        }
    }
    std::vector<std::string> missed;
    for (const auto& [path, visit] : visits) {
        if (visit.firstSeen == 0 && visit.tapsLeft > 0) {
            missed.push_back(path);
        }
    }
    return missed;
}

}  // namespace zibbo::playtest
