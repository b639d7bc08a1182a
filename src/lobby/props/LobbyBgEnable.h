#pragma once

#include "core/Game.h"

namespace zibbo {

/// A background that is shown and hidden by name. It hears nothing until it has been active once.
class LobbyBgEnable : public Component {
public:
    void SetActive(const std::string& name, bool active);

protected:
    void OnCreate() override;

private:
    std::string nameBG;
    FIELDS(nameBG)
};

}  // namespace zibbo
