#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// Makes its node's button pause the run.
class UiButtonPause : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override { btnPause->onClick.RemoveAll(this); }

private:
    Ref<Button> btnPause;
};

}  // namespace zibbo
