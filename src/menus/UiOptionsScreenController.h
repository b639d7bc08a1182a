#pragma once

#include "core/IActivable.h"
#include "core/audio/ScSoundScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zibbo {

/// The options panel: language, sound switches and links. A screen may leave out any control. A switch is a pair of
/// buttons, of which the one that stands for the current state is shown.
class UiOptionsScreenController : public Component, public IActivable {
public:
    void Enable() override;
    void Disable() override { node->SetActive(false); }
    bool IsEnable() override { return node->IsActive(); }

    /// The panel's owner decides how the credits open.
    Signal<>& OnClikBtnCredits() { return credits->onClick; }

protected:
    void OnStart() override;

private:
    using Handler = void (UiOptionsScreenController::*)();

    void Wire(const Ref<Button>& button, Handler handler);
    void WireSwitch(const Ref<Button>& on, const Ref<Button>& off, Handler turnOn, Handler turnOff);
    void WireLink(const Ref<Button>& button, const std::string& address);
    void UpdateButtons();
    static void UpdateActivationBtn(const Ref<Button>& on, const Ref<Button>& off, bool value);

    void OnLanguageNext();
    void OnLanguagePrev();
    void OnMusicOn();
    void OnMusicOff();
    void OnSFXOn();
    void OnSFXOff();
    void OnGiroscopeOn();
    void OnGiroscopeOff();
    void OnRateButtonClick();
    Routine RestartMusic();
    Routine PlayNextFrame(std::string sound);

    Ref<Button> languageNext;
    Ref<Button> languagePrev;
    Ref<Button> musicOn;
    Ref<Button> musicOff;
    Ref<Button> SFXOn;
    Ref<Button> SFXOff;
    std::string soundSFXButton;  ///< Heard when the effects are switched on.
    std::vector<Ref<ScSoundScene>> audioOfScene;
    std::string soundName;  ///< Heard when the music is switched on.
    Ref<Button> giroscopeOn;
    Ref<Button> giroscopeOff;
    Ref<Button> credits;
    Ref<Button> policy;
    std::string urlPolicy;
    Ref<Button> suport;
    std::string urlSuport;
    Ref<Button> rateUs;
    Ref<Text> playerId;
    Ref<Text> version;
    FIELDS(languageNext, languagePrev, musicOn, musicOff, SFXOn, SFXOff, soundSFXButton, audioOfScene, soundName,
           giroscopeOn, giroscopeOff, credits, policy, urlPolicy, suport, urlSuport, rateUs, playerId, version)
};

}  // namespace zibbo
