/*
 * Each call takes effect at once and returns the same popup, so the calls chain in any order.
 */
#include "core/popups/ConfirmationPopUp.h"

namespace zibbo {

COMPONENT(ConfirmationPopUp)

ConfirmationPopUp& ConfirmationPopUp::SetTitle(std::string text) {
    title->SetText(std::move(text));
    return *this;
}

ConfirmationPopUp& ConfirmationPopUp::SetBody(std::string text) {
    body->SetText(std::move(text));
    return *this;
}

// Setting up one popup twice leaves both callbacks in place, and one tap then runs both.
ConfirmationPopUp& ConfirmationPopUp::AddOnConfirm(std::function<void()> callback) {
    confirm->onClick.Add(this, std::move(callback));
    return *this;
}

ConfirmationPopUp& ConfirmationPopUp::AddOnCancel(std::function<void()> callback) {
    cancel->onClick.Add(this, std::move(callback));
    return *this;
}

// Hiding only switches the node off; the texts and callbacks set so far are not cleared here.
ConfirmationPopUp& ConfirmationPopUp::SetActive(bool active) {
    node->SetActive(active);
    return *this;
}

}  // namespace zibbo
