#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// Makes its node's button ask for the game to start over.
class ResetSender : public Component {
protected:
    void OnStart() override;

private:
    Ref<Button> b;
};

}  // namespace zibbo
