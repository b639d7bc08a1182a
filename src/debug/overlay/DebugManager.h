#pragma once

#include "core/SingletonScene.h"

namespace zibbo {

/// The switches of a test scene.
class SODebugData : public Asset {
public:
    bool ignorePartsPaging = false;
    FIELDS(ignorePartsPaging)
};

/// Answers for a test scene's switches by name.
class DebugManager : public SingletonScene<DebugManager> {
public:
    /// False for an unknown switch, and in a scene with no manager.
    static bool GetToggle(const std::string& key);

protected:
    void OnAwake() override;

private:
    Shared<SODebugData> debugData;
    FIELDS(debugData)
};

}  // namespace zibbo
