#include "engine/scene/Scenes.h"

#include <malloc.h>

#include <deque>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Assets.h"
#include "engine/content/NodeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Tree.h"

namespace engine {
namespace {

constexpr float PROGRESS_WHEN_BUILT = 0.9F;

struct Request {
    std::string name;
    bool gradual;
    SceneLoad load;
    /// From the first step on. Dropping it destroys what it has built.
    std::unique_ptr<SceneBuilder> builder;
};

std::deque<Request> requests;
std::string activeName;

/// From a scene's name to its key.
std::map<std::string, std::string, std::less<>> Index() {
    std::map<std::string, std::string, std::less<>> index;
    for (const std::string& key : Assets::Keys("scenes", ".yaml")) {
        index[std::filesystem::path(key).filename()] = key;
    }
    return index;
}

std::unique_ptr<SceneBuilder> StartBuilding(const std::string& name) {
    const auto index = Index();
    if (!index.contains(name)) {
        throw ContentError("there is no scene '" + name + "'");
    }
    return std::make_unique<SceneBuilder>(Value::LoadYaml(Assets::FileOf("scenes", index.at(name), ".yaml")));
}

/// The file is a step, then each step of the builder; a gradual load stops once its time in this frame is up. Where
/// frames take no time, the clock would end a load on a different frame in each run, so each step counts for the same.
void BuildSome(Request& request) {
    const auto start = std::chrono::steady_clock::now();
    std::chrono::microseconds reckoned{};
    const auto isTimeLeft = [&] {
        reckoned += SceneBuilder::RECKONED_STEP;
        return (FrameLoop::takesNoTime ? reckoned : std::chrono::steady_clock::now() - start) <
               SceneBuilder::timeInAFrame;
    };
    do {
        if (!request.builder) {
            request.builder = StartBuilding(request.name);
        } else {
            request.builder->Step();
        }
    } while (!request.builder->IsDone() && (!request.gradual || isTimeLeft()));
}

void Collect(const Ref<Node>& node, const std::function<bool(const Node&)>& wanted, bool includeInactive,
             std::vector<Ref<Node>>& found) {
    if (!includeInactive && !node->IsActive()) {
        return;
    }
    if (wanted(*node)) {
        found.push_back(node);
    }
    for (const Ref<Node>& child : node->Children()) {
        Collect(child, wanted, includeInactive, found);
    }
}

Ref<Node> First(const std::vector<Ref<Node>>& nodes) {
    return nodes.empty() ? Ref<Node>() : nodes.front();
}

std::vector<Ref<Node>> SceneRoots() {
    std::vector<Ref<Node>> roots = Tree::Roots();
    std::erase_if(roots, [](const Ref<Node>& root) { return Tree::IsPersistent(*root); });
    return roots;
}

}  // namespace

SceneLoad Scenes::Load(std::string name) {
    return Enqueue(std::move(name), false);
}
SceneLoad Scenes::LoadAsync(std::string name) {
    return Enqueue(std::move(name), true);
}
bool Scenes::IsLoading() {
    return !requests.empty();
}

SceneLoad Scenes::Enqueue(std::string name, bool gradual) {
    return requests.emplace_back(std::move(name), gradual, SceneLoad(), nullptr).load;
}

void Scenes::AdvanceLoads() {
    if (requests.empty()) {
        return;
    }
    // The new scene is built while the old one stands, so that a fault in it costs nothing and shared assets stay.
    // A gradual load builds over frames and changes the scene in a frame of its own.
    if (Request& next = requests.front(); !next.builder || !next.builder->IsDone()) {
        try {
            BuildSome(next);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            const SceneLoad failed = next.load;
            next.builder.reset();
            requests.pop_front();
            failed.ended.SetException(std::current_exception());
            return;
        }
        *next.load.progress = PROGRESS_WHEN_BUILT * next.builder->Progress();
        if (next.gradual) {
            return;
        }
    }
    const Request request = std::move(requests.front());
    requests.pop_front();
    while (!SceneRoots().empty()) {
        Tree::Destroy(SceneRoots());
    }
    FrameLoop::RunHooks(FramePhase::SceneChanged);
    // The heap keeps what the old scene freed, and the next scene's pictures would land beside it; the peak of memory
    // was at such a change.
    malloc_trim(0);
    activeName = request.name;
    Time::sceneLoadedAt = Time::Now();
    Tree::Enter(request.builder->Take());
    try {
        onLoaded(request.name);
    } catch (...) {
        Log::CurrentException(request.name);
    }
    *request.load.progress = 1;
    request.load.ended.SetResult();
}

void Scenes::Reset() {
    // Dropping a request destroys what its builder has built.
    const std::deque<Request> dropped = std::exchange(requests, {});
    activeName.clear();
}

const std::string& Scenes::ActiveName() {
    return activeName;
}
bool Scenes::Exists(std::string_view name) {
    return Index().contains(name);
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Index()) {
        names.push_back(entry.first);
    }
    return names;
}

const std::vector<Ref<Node>>& Scenes::Roots() {
    return Tree::Roots();
}

std::vector<Ref<Node>> Scenes::FindAll(const std::function<bool(const Node&)>& wanted, bool includeInactive) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : Roots()) {
        Collect(root, wanted, includeInactive, found);
    }
    return found;
}

Ref<Node> Scenes::Find(std::string_view path, bool includeInactive) {
    return First(FindAll([path](const Node& node) { return node.MatchesPath(path); }, includeInactive));
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
    return First(FindAllWithTag(tag));
}

std::vector<Ref<Node>> Scenes::FindAllWithTag(std::string_view tag) {
    return FindAll([tag](const Node& node) { return node.HasTag(tag); });
}

}  // namespace engine
