#pragma once

#include "core/Game.h"
#include "engine/render/Sprite.h"

namespace zibbo {

/// Shows the flag of the selected language in its node's image.
class LocaleFlag : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    /// By language code.
    std::map<std::string, Shared<Sprite>> flags;
    FIELDS(flags)
};

}  // namespace zibbo
