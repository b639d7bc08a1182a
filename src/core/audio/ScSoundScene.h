#pragma once

#include "core/Game.h"

namespace zibbo {

/// Starts a scene's music, after stopping others. Put it after the loader that holds that music.
class ScSoundScene : public Component {
public:
    /// Starts their tunes again after the music has been switched on.
    static Task<> Restart(std::vector<Ref<ScSoundScene>> players);

protected:
    void OnEnable() override;

private:
    std::string soundName;
    std::vector<std::string> stopList;
    FIELDS(soundName, stopList)
};

}  // namespace zibbo
