#pragma once

#include <string>

namespace zibbo {

/// For a component that keeps the player's touches from the game until its scene has loaded.
class LoadListener {
public:
    virtual ~LoadListener() = default;
    /// The first end of a loading step is the sign, and the last that it hears.
    void LoadedGame(const std::string& idLoader);

protected:
    /// Call it when the component is enabled.
    void ListenForLoad();
    /// Also true while no step is open, since a scene that a retry has reloaded never opens one; false while the
    /// overlay stays after its last step.
    bool IsLoaded() const;

private:
    bool _loadedGame = false;
};

}  // namespace zibbo
