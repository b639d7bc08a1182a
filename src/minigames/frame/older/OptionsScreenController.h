/*
 * Declares a panel that its owner shows, hides and gives a way back, while the panel handles its
 * own setting buttons.
 */
#pragma once

#include "core/audio/ScSoundScene.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// The older options panel: language, music, tilt, credits and the privacy policy. A screen may leave out any control.
class OptionsScreenController : public Component {
public:
    // Hides the credits as well, whichever value it gets.
    void SetActive(bool active);
    // The panel doesn't close itself on back; the callback has to do that.
    void AddBackCallback(std::function<void()> callback);

    void OnLanguageNext();
    void OnLanguagePrev();
    void OnMusicOn();
    void OnMusicOff();
    void OnGiroscopeOn();
    void OnGiroscopeOff();
    void OnCredit();
    void OnCreditBack();

protected:
    void OnStart() override;

private:
    // Skips an empty button, which is how a screen leaves a control out.
    void Wire(const Ref<Button>& button, void (OptionsScreenController::*handler)());
    // Both buttons must exist and have a Graphic on their nodes.
    static void ShowSwitch(const Ref<Button>& on, const Ref<Button>& off, bool value);

    Ref<Button> headerBack;
    Ref<Button> languageNext;
    Ref<Button> languagePrev;
    Ref<Button> musicOn;
    Ref<Button> musicOff;
    Ref<Button> giroscopeOn;
    Ref<Button> giroscopeOff;
    Ref<Node> creditPanel;
    Ref<Button> credit;
    Ref<Button> creditBack;
    Ref<Button> policy;
    std::string urlPolicy;
    // Restarted when the music is turned on.
    std::vector<Ref<ScSoundScene>> audioOfScene;
    FIELDS(audioOfScene, headerBack, languageNext, languagePrev, musicOn, musicOff, giroscopeOn, giroscopeOff,
           creditPanel, credit, creditBack, policy, urlPolicy)
};

}  // namespace zibbo
