#pragma once

#include <chrono>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

/// Builds dormant nodes from a list of descriptions; `Tree::Enter` wakes them. Throws ContentError and leaves nothing.
std::vector<Ref<Node>> BuildScene(Value nodes);

/// The same, a step at a time: for each root, each template file that it needs and then its nodes; then the fields of
/// one component after another, as references may point forward. A step that throws ContentError spoils the builder.
/// Destroying a builder that has not been taken from destroys what it built.
class SceneBuilder {
public:
    explicit SceneBuilder(Value nodes);
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;
    ~SceneBuilder();

    /// How long a gradual scene load steps a builder in a frame, taking at least one step; at 0, one step a frame.
    static constexpr std::chrono::microseconds TIME_IN_A_FRAME{3000};
    static inline std::chrono::microseconds timeInAFrame = TIME_IN_A_FRAME;
    /// What a step counts for in frames that take no time, in place of the time it took, so that a load there ends
    /// on the same frame in every run; about what a step of the lobby or a game takes in the release build.
    static constexpr std::chrono::microseconds RECKONED_STEP{50};

    void Step();
    bool IsDone() const;
    /// From 0 to 1.
    float Progress() const;
    /// The roots, once done.
    std::vector<Ref<Node>> Take();

private:
    friend void BuildTemplate(const std::string& key, Ref<Node>& root);
    class Builder;

    Value descriptions;
    std::size_t rootsAdded = 0;
    std::unique_ptr<Builder> builder;
};

/// The same for one template. `root` is set before any field is read, so that templates may point at each other.
void BuildTemplate(const std::string& key, Ref<Node>& root);

/// The roots of the scene being built, among which references are looked up last.
const std::vector<Ref<Node>>& RootsBeingBuilt();

}  // namespace engine
