#pragma once

#include "engine/ui/Ui.h"
#include "services/adverts/AdManager.h"

namespace zibbo::test {

/// The advert inspector, an advert of each kind, and the switch to test adverts, which counts from the next start.
class ADCanvasDebugControllerTEST : public Component {
protected:
    void OnCreate() override;

private:
    void OnEnableDebugAD() const;
    void ShowSwitch() const;
    static Task<> OnInspectorAD();
    static void Show(AdManager::Type type, const std::string& name);

    Ref<Button> btnInspectorAD, btnEnableDebugAD, btnIntersitialAD, btnRewardedAD;
    Ref<Text> textEnableDebugAD;
    FIELDS(btnInspectorAD, btnEnableDebugAD, btnIntersitialAD, btnRewardedAD, textEnableDebugAD)
};

}  // namespace zibbo::test
