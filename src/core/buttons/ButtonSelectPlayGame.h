#pragma once

#include "core/buttons/ButtonParent.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// Shows the best score of the scene that its node is named after.
class ButtonSelectPlayGame : public ButtonParent {
protected:
    void OnEnable() override;

private:
    Ref<Text> maxPoints;
    FIELDS(maxPoints)
};

}  // namespace zibbo
