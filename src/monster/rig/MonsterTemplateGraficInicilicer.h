#pragma once

#include "core/Game.h"

namespace zibbo {

/// Dresses the rig on its node as the monster last played, and gives it its voice. When there is none, the rig shows
/// its initial record.
class MonsterTemplateGraficInicilicer : public Component {
public:
    /// After a moment, so that the scene's voices are listening.
    Task<> EmitVoice(std::string voice);

protected:
    void OnCreate() override;
};

}  // namespace zibbo
