#include "minigames/frame/shared/LoadListener.h"

#include "core/UiLoadingScreen.h"
#include "core/signals/UiSignalsLoadingScreen.h"

namespace zibbo {

void LoadListener::ListenForLoad() {
    UiSignalsLoadingScreen::_OnEndLoad.Add(this, &LoadListener::LoadedGame);
}

void LoadListener::LoadedGame(const std::string& /*idLoader*/) {
    _loadedGame = true;
    UiSignalsLoadingScreen::_OnEndLoad.RemoveAll(this);
}

bool LoadListener::IsLoaded() const {
    const Ref<UiLoadingScreen> overlay = UiLoadingScreen::Instance;
    if (!overlay || !overlay->IsEnable()) return true;
    // After its last step the overlay stays a few frames, while the pictures under it are readied, and the game waits.
    return _loadedGame && !overlay->IsWaitingForPictures();
}

}  // namespace zibbo
