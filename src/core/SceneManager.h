#pragma once

#include "core/SceneReference.h"
#include "core/SingletonPersistent.h"

namespace zibbo {

/// Changes scene behind the loading overlay, and announces it before and after.
class SceneManager : public SingletonPersistent<SceneManager> {
public:
    /// A load is never refused, queued or cancelled.
    static void Load(const std::string& sceneName);
    static void Load(const SceneReference& scene) { Load(scene.Name()); }
    static void ReLoadScene();
    void LoadScene(const std::string& sceneName);

    /// The active scene's.
    static std::string sceneName();
    /// True for every name; `Scenes::Exists` is the one that checks.
    static bool SceneExist(const std::string& /*sceneName*/) { return true; }
    static void ChangeProgress(float value);

private:
    static Routine Change(std::string nextScene);
};

}  // namespace zibbo
