#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// The game's window. It shows the screen at its own resolution, keeps the screen's shape with bars where it must, and
/// turns when the screen's orientation changes. Its owner runs the loop and reads the events.
class Window {
public:
    struct Options {
        std::string title;
        bool fullscreen = false;
        /// Draws with no display, `offscreenScale` pixels to a unit of the screen.
        bool offscreen = false;
        float offscreenScale = 1;
    };

    /// What a frame spent on making its draw list, and on decoding and uploading pictures.
    struct Times {
        std::chrono::nanoseconds listing{}, loading{};
    };

    /// Throws `std::runtime_error`, with a message for the player, when there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    /// Draws the world and shows it, waiting for the display, unless the picture is the one already shown. Says
    /// whether it was shown.
    bool Render();
    /// The next frame is drawn whole and shown even if it changes nothing, as the window lost its picture.
    void Expose() { exposed = true; }
    /// In the screen's units, how far the shape that moved furthest went in the last frame.
    float LastMove() const;
    /// Frames a second, as the display says, or 60 where it says nothing.
    double DisplayRate() const;
    /// Draws the world and returns the picture, without bars.
    Bitmap Capture();
    /// The same from the window that is open, or with no display when none is.
    static Bitmap CaptureScreen();
    Times LastTimes() const;
    /// The share of the picture that the last frame drew: less than all of it when only that part had changed and
    /// the window kept the rest.
    float LastDrawnShare() const;
    /// How many batches at the start of the last frame's draw list were copied whole from a picture kept from
    /// earlier frames, as they had not changed.
    int KeptBatches() const;
    /// Asks the open window to ready, in the next frame it lists, the pictures that lie under an opaque one over the
    /// whole window, a few at a time and a little a frame, so that the frame that takes it away need not make them
    /// all. Something that covers a scene while it loads asks each frame for as long as it waits; unasked, hidden
    /// pictures are left until they are drawn, and may be dropped. Says whether the last frame listed was asked for
    /// and found them all ready; true with no window, or one that did not list the last frame.
    static bool ReadyHidden();
    /// Whether the last frame listed was asked to ready the hidden pictures and found some not ready.
    static bool IsReadyingHidden();
    /// Whether a window is open and listed the last frame (or this one).
    static bool IsListing();
    /// What the renderer's copies of the pictures take.
    std::size_t TextureBytes() const;

    /// From a mouse event's position (y down) to the screen's units (y up).
    Vec2 WindowToScreen(Vec2 point) const;
    /// The same from a finger event's position, which is in fractions of the window.
    Vec2 FractionToScreen(Vec2 fraction) const;

    bool IsMinimised() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void SetIcon(const Bitmap& icon);

private:
    struct Device;
    static inline Window* open = nullptr;
    std::unique_ptr<Device> device;
    bool exposed = true;
};

}  // namespace engine
