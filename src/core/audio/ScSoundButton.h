#pragma once

#include "core/Game.h"

namespace zibbo {

/// Plays a sound when the button on its node is tapped.
class ScSoundButton : public Component {
protected:
    void OnCreate() override;

private:
    void Play() const;

    std::string sound;
    FIELDS(sound)
};

}  // namespace zibbo
