/*
 * Loads a background and a pool of pipes in one random theme, and keeps track of the pipes in use.
 * The pool's callbacks maintain listActivePlatforms: taking a pipe adds it, returning it removes
 * it. Derived classes decide when to call PlacePipe, and the pipes come back through
 * ObstaclreReturnToool.
 */
#include "minigames/arcade/daduze/PipeCourse.h"

#include "minigames/frame/SignalsMinigame.h"

namespace zibbo {

namespace {
constexpr int COPIES_OF_EACH_PIPE = 5;
}

void PipeCourse::OnCreate() {
    // The call is virtual, so this connection also reaches an override; a derived class that
    // connected its own would be called twice.
    SignalsMinigame::_OnChangeState.Add(this, &PipeCourse::OnChangeState);
    // The background's theme is handed to the pipes' loader, so that the two match.
    theme = assetLoaderBG->UseRandom();
    assetLoaderPipes->UseRandom(theme);

    assetLoaderBG->LoadParalax(Orientation::Landscape, [this](const Ref<Node>& background) {
        if (background) {
            background->SetActive(true);
            background->SetParent(node);
        }
        // Called for a missing background as well, so a loading step that waits for it can still
        // end.
        OnBackgroundLoaded();
    });
    const auto keepPool = [this](Shared<NodePool> pool) {
        platformPool = std::move(pool);
        OnPipesLoaded();
    };
    assetLoaderPipes->LoadPoolPlatforms({.OnEnd = keepPool,
                                         .OnGetFromPool = [this](const Ref<Node>& pipe) { OnGetPipe(pipe); },
                                         .OnRetunToPool = [this](const Ref<Node>& pipe) { OnReturnPipe(pipe); }},
                                        COPIES_OF_EACH_PIPE);
}

void PipeCourse::OnDestroy() {
    assetLoaderBG->Release();
    assetLoaderPipes->Release();
}

void PipeCourse::OnChangeState(MinigameFlowState state) {
    if (state == MinigameFlowState::AD) {
        // Loops over a copy, because each return erases the pipe from listActivePlatforms through
        // OnReturnPipe.
        for (const Ref<Node>& pipe : std::vector(listActivePlatforms)) {
            ObstaclreReturnToool(pipe);
        }
    }
}

void PipeCourse::PlacePipe(float height) {
    if (const Ref<Node> pipe = platformPool ? platformPool->GetRandom() : Ref<Node>()) {
        // The height is set after the pool's callback has activated and parented the pipe, which
        // was parked at the course's own position.
        pipe->SetPosition(Vec3(node->Position().x, height, node->Position().z));
    }
}

void PipeCourse::OnGetPipe(const Ref<Node>& pipe) {
    pipe->SetActive(true);
    pipe->SetParent(node);
    listActivePlatforms.push_back(pipe);
}

void PipeCourse::OnReturnPipe(const Ref<Node>& pipe) {
    pipe->SetParent(node);
    pipe->SetPosition(node->Position());
    pipe->SetActive(false);
    std::erase(listActivePlatforms, pipe);
}

}  // namespace zibbo
