#pragma once

#include "core/Game.h"

namespace zibbo {

/// Starts a scene's music, after stopping others. Put it after the loader that holds that music.
class ScSoundScene : public Component {
protected:
    void OnEnable() override;

private:
    std::string soundName;
    std::vector<std::string> stopList;
    FIELDS(soundName, stopList)
};

}  // namespace zibbo
