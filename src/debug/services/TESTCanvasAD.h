#pragma once

#include "core/Game.h"
#include "engine/ui/Ui.h"

namespace zibbo::test {

/// A button for each kind of advert, over a log of its own.
class TESTCanvasAD : public Component {
protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { Log::OnLine().RemoveAll(this); }

private:
    Ref<Button> btnAdRewarded, btnAdInterstitial, btnClearConsole;
    Ref<Text> textConsole;
    FIELDS(btnAdRewarded, btnAdInterstitial, btnClearConsole, textConsole)
};

}  // namespace zibbo::test
