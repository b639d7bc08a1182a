#include "minigames/frame/older/PauesPanel.h"

namespace zibbo {

COMPONENT(PauesPanel)

PauesPanel& PauesPanel::Init() {
    btnInstructions->onClick.Add(this, [this] { instructionsPanel->SetActive(true); });
    instructionsPanel->AddOnConfirm([this] { instructionsPanel->SetActive(false); });
    btnOptions->onClick.Add(this, [this] { optionsPanel->SetActive(true); });
    optionsPanel->AddBackCallback([this] { optionsPanel->SetActive(false); });
    btnExit->onClick.Add(this, [this] { exitPopUp->SetActive(true); });
    exitPopUp->AddOnCancel([this] { exitPopUp->SetActive(false); }).AddOnConfirm([this] {
        if (exitCallback) {
            exitCallback();
        }
    });
    return *this;
}

PauesPanel& PauesPanel::AddContinue(std::function<void()> callBack) {
    btnContinue->onClick.Add(this, std::move(callBack));
    return *this;
}

PauesPanel& PauesPanel::AddExit(std::function<void()> callBack) {
    exitCallback = std::move(callBack);
    return *this;
}

}  // namespace zibbo
