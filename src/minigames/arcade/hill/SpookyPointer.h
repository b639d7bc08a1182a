#pragma once

#include "engine/ui/Text.h"
#include "minigames/frame/shared/Pointer.h"

namespace zibbo {

/// The hill climb's score, which it writes to a text itself. Once there is a bonus, going back costs points.
class SpookyPointer : public Pointer {
    void OnFrame() override;
    void Show() override { scoreText->SetText(std::to_string(totalPoints)); }

    Ref<Text> scoreText;
    FIELDS_WITH(Pointer, scoreText)
};

}  // namespace zibbo
