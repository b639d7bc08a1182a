#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. It moves only between frames.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02F;

    /// The scaled length of this frame; during a physics step, the step.
    static float Delta() { return stepping ? PHYSICS_STEP : delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    /// Scaled time since the game started.
    static double Now() { return now; }
    /// Unscaled time since the game started.
    static double Real() { return real; }
    static double SinceSceneLoad() { return now - sceneLoadedAt; }
    static std::int64_t Frame() { return frame; }
    /// How far this frame is into the next physics step, from 0 to 1.
    static float StepFraction() { return static_cast<float>(unstepped) / PHYSICS_STEP; }

    static float Scale() { return scale; }
    /// 0 stops scaled time and physics from the next frame on.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class FrameLoop;
    friend class Scenes;

    static inline float delta = 0;
    static inline float unscaledDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double real = 0;
    static inline double sceneLoadedAt = 0;
    static inline double unstepped = 0;
    static inline std::int64_t frame = 0;
    static inline bool stepping = false;
};

}  // namespace engine
