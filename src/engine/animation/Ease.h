#pragma once

namespace engine {

/// How a value travels to its goal. `Back` overshoots and settles; `Step` waits, then jumps.
enum class Ease { Linear, Smooth, In, Out, Back, Bounce, Step };

/// The share of the way that is covered at a share of the time, which is clamped to 0..1.
float Eased(Ease ease, float time);

}  // namespace engine
