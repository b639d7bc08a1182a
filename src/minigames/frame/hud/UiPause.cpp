/*
 * Wires the pause panel's buttons to state changes, the exit signal and the two sound settings.
 * Each enable reads the settings again through the same setters that the buttons use, so flag,
 * GameManager and off image change together.
 */
#include "minigames/frame/hud/UiPause.h"

#include "core/GameManager.h"

namespace zibbo {

COMPONENT(UiPause)

void UiPause::OnCreate() {
    UiStateWidget::OnCreate();
    btnPlay->onClick.Add(this, [] { SignalsMinigame::OnChangeState(MinigameFlowState::PLAING); });
    btnSfx->onClick.Add(this, [this] { SetIsSFXOn(!IsSFXOn()); });
    btnMusic->onClick.Add(this, &UiPause::ToggleMusic);
    btnExit->onClick.Add(this, [] { SignalsMinigame::OnExitMinigame(); });
}

void UiPause::OnEnable() {
    SignalsAudio::QueryMute(AudioType::MUSIC, [this](bool on) { SetIsMusicOn(on); });
    SignalsAudio::QueryMute(AudioType::SFX, [this](bool on) { SetIsSFXOn(on); });
}

void UiPause::SetIsMusicOn(bool on) {
    isMusicOn = on;
    GameManager::SetMusic(on);
    offImageMusic->SetActive(!on);
}

void UiPause::SetIsSFXOn(bool on) {
    isSFXOn = on;
    GameManager::SetSFX(on);
    offImageSfx->SetActive(!on);
}

void UiPause::ToggleMusic() {
    SetIsMusicOn(!IsMusicOn());
    // The setting is changed first, and the scene's sounds are restarted only when music has just
    // come on.
    if (IsMusicOn()) {
        ScSoundScene::Restart(audioOfScene);
    }
}

}  // namespace zibbo
