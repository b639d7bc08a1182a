#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// A title, a body and two buttons, set up by chained calls. Callbacks pile up, and a tap does not hide it.
class ConfirmationPopUp : public Component {
public:
    ConfirmationPopUp& SetTitle(std::string text);
    ConfirmationPopUp& SetBody(std::string text);
    ConfirmationPopUp& AddOnConfirm(std::function<void()> callback);
    ConfirmationPopUp& AddOnCancel(std::function<void()> callback);
    ConfirmationPopUp& SetActive(bool active);

private:
    Ref<Text> title;
    Ref<Text> body;
    Ref<Button> confirm;
    Ref<Button> cancel;
    FIELDS(title, body, confirm, cancel)
};

}  // namespace zibbo
