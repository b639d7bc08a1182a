/*
 * Binds channels to nodes by index: targets, neutral and rest run parallel to the channels.
 * Neutral must come before Show, as it fills targets.
 */
#include "engine/animation/Pose.h"

namespace engine {

const std::vector<float>& Pose::Neutral(Node& root, const std::vector<Channel>& channels) {
    // Bound to this root already, so the channels are not looked at again.
    if (boundRoot.Get() == &root) {
        return neutral;
    }
    boundRoot = &root;
    targets.clear();
    neutral.clear();
    for (const Channel& channel : channels) {
        const std::size_t index = targets.size();
        const Ref<Node> target = channel.path.empty() ? boundRoot : root.Find(channel.path);
        if (!target) {
            Log::Warning("{} has no '{}' to animate", root.Path(), channel.path);
        }
        // Measures only what has no rest value yet. When binding anew with rest already filled,
        // the nodes may stand displaced, and the earlier measurements hold.
        if (index == rest.size()) {
            // A missing node still takes a place, which keeps the indices in step.
            rest.push_back(target ? channel.Read(*target) : 0);
        }
        targets.push_back(target);
        neutral.push_back(channel.Neutral(rest[index]));
    }
    return neutral;
}

void Pose::Show(const std::vector<Channel>& channels, const std::vector<float>& values) const {
    // Showing or hiding a node runs game code, which may reset the animator under this loop.
    for (std::size_t i = 0; i < std::min(targets.size(), values.size()); ++i) {
        if (const Ref<Node> target = targets[i]) {
            channels[i].Write(*target, channels[i].OnTopOf(rest[i], values[i]));
        }
    }
}

void Pose::Release(Node& root, const std::vector<Channel>& channels) {
    if (!rest.empty()) {
        // Neutral binds first if needed, so that Show has targets to write to.
        Show(channels, Neutral(root, channels));
    }
    *this = {};
}

}  // namespace engine
