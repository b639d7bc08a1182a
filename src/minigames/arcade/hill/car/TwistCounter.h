#pragma once

#include "core/Game.h"

namespace zibbo {

/// Counts its node's full turns. Listeners get the number of turns that way since the last reset.
class TwistCounter : public Component {
public:
    using Callback = std::function<void(int)>;

    TwistCounter& AddListenerOnClockwise(Callback callback);
    TwistCounter& AddListenerOnCounterclockwise(Callback callback);
    void ResetCounter();
    void DoClockwise() { Tell(callBackOnClockwise, ++nClockwise); }
    void DoCounterclockwise() { Tell(callBackOnCounterclockwise, ++nCounterclockwise); }

    int numberOfRotations() const { return static_cast<int>(totalRotation) / FULL_TURN; }
    static bool IsClockwise(Vec2 last, Vec2 current) { return last.x * current.y - last.y * current.x < 0; }

private:
    /// A little short, so that a flip counts before the wheels are down again.
    static constexpr int FULL_TURN = 350;

    void OnStart() override { ResetCounter(); }
    void OnFrame() override;
    void OnDisable() override;
    static void Tell(const std::vector<Callback>& listeners, int count);

    int nClockwise = 0;
    int nCounterclockwise = 0;
    float totalRotation = 0;
    Vec2 lastPoint{0, 1};
    std::vector<Callback> callBackOnClockwise;
    std::vector<Callback> callBackOnCounterclockwise;
};

}  // namespace zibbo
