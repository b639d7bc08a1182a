/*
 * Declares a panel whose showing and hiding come from its base, while it keeps its own copy of the
 * two sound settings for the switches to flip.
 */
#pragma once

#include "core/audio/ScSoundScene.h"
#include "engine/ui/Button.h"
#include "minigames/frame/hud/UiStateWidget.h"

namespace zibbo {

/// The pause panel: play on, the two sound switches, and leave.
class UiPause : public UiStateWidget<MinigameFlowState::PAUSE> {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool IsMusicOn() const { return isMusicOn; }
    bool IsSFXOn() const { return isSFXOn; }
    void SetIsMusicOn(bool on);
    void SetIsSFXOn(bool on);
    void ToggleMusic();

    // Handed to ScSoundScene::Restart when music is switched on.
    std::vector<Ref<ScSoundScene>> audioOfScene;
    Ref<Button> btnPlay;
    Ref<Button> btnSfx;
    Ref<Button> btnMusic;
    Ref<Button> btnExit;
    Ref<Node> offImageSfx;
    Ref<Node> offImageMusic;
    FIELDS(audioOfScene, btnPlay, btnSfx, btnMusic, btnExit, offImageSfx, offImageMusic)

    bool isMusicOn = true;
    // Like isMusicOn, it is overwritten by the queried setting as the panel is enabled.
    bool isSFXOn = true;
};

}  // namespace zibbo
