#pragma once

#include "engine/async/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

/// A scene change under way. Awaiting it throws when the scene could not be built; the old scene then stays.
class SceneLoad {
public:
    /// From 0 to 1.
    float Progress() const { return *progress; }
    bool IsDone() const { return ended.IsDone(); }
    Task<> operator co_await() const { return ended.GetTask(); }

private:
    friend class Scenes;

    Shared<float> progress = std::make_shared<float>(0);
    CompletionSource<> ended;
};

/// The current scene, and the way to the next. Loads happen between frames, in the order they were asked for: the old
/// scene is torn down, then the new one wakes.
class Scenes {
public:
    /// Before the next frame.
    static SceneLoad Load(std::string name);
    /// Over a few frames.
    static SceneLoad LoadAsync(std::string name);
    static bool IsLoading();
    /// After the new scene has been created and enabled, before it starts.
    static inline Signal<std::string> onLoaded;

    static const std::string& ActiveName();
    static bool Exists(std::string_view name);
    /// In alphabetical order.
    static std::vector<std::string> Names();

    /// The persistent roots and the scene's.
    static const std::vector<Ref<Node>>& Roots();
    /// The first node, in tree order, whose path ends so.
    static Ref<Node> Find(std::string_view path, bool includeInactive = false);
    static std::vector<Ref<Node>> FindAll(const std::function<bool(const Node&)>& wanted, bool includeInactive = false);
    static Ref<Node> FindWithTag(std::string_view tag);
    static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& root : Roots()) {
            if (includeInactive || root->IsActive()) {
                const std::vector<Ref<T>> below = root->GetAllInChildren<T>(includeInactive);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }
    template <class T>
    static Ref<T> Find(bool includeInactive = false) {
        const std::vector<Ref<T>> found = FindAll<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }

private:
    friend class FrameLoop;

    static SceneLoad Enqueue(std::string name, bool gradual);
    static void AdvanceLoads();
    static void Reset();
};

/// The moments at which the engine's own services run. A frame is: scene loads, `Input`, physics steps (each
/// `OnPhysicsStep`, then `Physics`), `OnFrame`, delayed calls and waits, `Animation`, `OnLateFrame`, destruction,
/// `Layout`, and the waits for the end of the frame. `SceneChanged` comes between the old scene and the new.
enum class FramePhase { Startup, Input, Physics, Animation, Layout, SceneChanged, Shutdown };

/// `const FrameHook hook(FramePhase::Physics, &Step);` at file scope joins the frame loop.
struct FrameHook {
    FrameHook(FramePhase phase, void (*function)());
};

/// `const StartupHook hook(&Boot);` at file scope runs once, before the first scene loads.
struct StartupHook : FrameHook {
    explicit StartupHook(void (*function)()) : FrameHook(FramePhase::Startup, function) {}
};

}  // namespace engine
