#include "core/audio/ScSoundButton.h"

#include "core/signals/SignalsAudio.h"
#include "engine/ui/Button.h"

namespace zibbo {

COMPONENT(ScSoundButton)

void ScSoundButton::OnCreate() {
    // A use of a button template may have removed the button.
    if (const Ref<Button> btn = node->Get<Button>()) {
        btn->onClick.Add(this, &ScSoundButton::Play);
    }
}

void ScSoundButton::Play() const {
    SignalsAudio::OnPlay(sound);
}

}  // namespace zibbo
