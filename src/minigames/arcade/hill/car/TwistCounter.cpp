/*
 * Adds up the signed angle that the node's up vector sweeps from frame to frame, and tells one
 * side's listeners when the sum makes a turn. Swinging back takes away from the sum, so rocking to
 * and fro does not count.
 */
#include "minigames/arcade/hill/car/TwistCounter.h"

namespace zibbo {

COMPONENT(TwistCounter)

TwistCounter& TwistCounter::AddListenerOnClockwise(Callback callback) {
    callBackOnClockwise.push_back(std::move(callback));
    return *this;
}

TwistCounter& TwistCounter::AddListenerOnCounterclockwise(Callback callback) {
    callBackOnCounterclockwise.push_back(std::move(callback));
    return *this;
}

void TwistCounter::ResetCounter() {
    nClockwise = 0;
    nCounterclockwise = 0;
    totalRotation = 0;
    lastPoint = node->Up();
}

void TwistCounter::OnFrame() {
    const Vec2 up = node->Up();
    const float angle = std::abs(DeltaAngle(AngleOf(lastPoint), AngleOf(up)));
    totalRotation += IsClockwise(lastPoint, up) ? -angle : angle;
    lastPoint = up;
    if (numberOfRotations() != 0) {
        // The division cuts towards zero: 349 or -349 is no turn yet, 350 is one. The sum is
        // cleared before the listeners run, and its old sign picks the side.
        std::exchange(totalRotation, 0) < 0 ? DoClockwise() : DoCounterclockwise();
    }
}

void TwistCounter::OnDisable() {
    // Listeners do not survive disabling, and must be added again afterwards.
    callBackOnClockwise.clear();
    callBackOnCounterclockwise.clear();
}

void TwistCounter::Tell(const std::vector<Callback>& listeners, int count) {
    for (const Callback& listener : listeners) {
        listener(count);
    }
}

}  // namespace zibbo
