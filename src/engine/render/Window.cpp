#include "engine/render/Window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/GpuTextures.h"
#include "engine/render/PictureChange.h"
#include "engine/render/StillPart.h"
#include "engine/render/WorldDrawer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// How much of the desktop a new or newly turned window may take.
constexpr float DESKTOP_SHARE = 0.9f;
constexpr int SMALLEST_WINDOW_SIDE = 180;
/// Screen units: shapes that cover less than a square this wide, such as sparks, are not followed to see how fast they
/// move.
constexpr float SPECK = 40;
/// Where the window keeps its picture between frames, one in which less than this share changed is drawn only where
/// it changed. Drawing the list for each part costs a little, so a picture that changed nearly all over is drawn whole.
constexpr float WORTH_DRAWING_IN_PARTS = 0.8f;
/// Clips nothing.
constexpr PixelRect WHOLE{std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                          std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
/// A block this large or larger, such as a picture of 256 x 256 or a strip of one, is mapped on its own.
constexpr int PICTURE_BYTES = 256 << 10;
/// The software renderer's threads, at most. It gives each of its threads a share of the picture and waits for them
/// all, so on a machine of many cores a frame of ours is drawn as soon on eight, with much less of their time spent
/// handing the work out and waiting.
constexpr unsigned MOST_DRAWING_THREADS = 8;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// The largest area of the screen's shape, centred in `room`.
SDL_Rect Fit(glm::ivec2 room) {
    const Vec2 screen = Screen::Size();
    const Vec2 scales = Vec2(room) / screen;
    const glm::ivec2 size = glm::max(glm::round(screen * std::min(scales.x, scales.y)), Vec2(1));
    return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
}

/// A window of the screen's shape with the given long side, or the largest that suits the desktop.
glm::ivec2 WindowSize(int display, float longSide) {
    const Vec2 screen = Screen::Size();
    float scale = longSide / std::max(screen.x, screen.y);
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(display, &desktop) == 0) {
        const Vec2 largest = Vec2(desktop.w, desktop.h) * DESKTOP_SHARE / screen;
        scale = std::min({scale, largest.x, largest.y});
    }
    return glm::round(screen * scale);
}

/// Asks the display to keep the picture in the window's buffer once it is shown, so that the next frame can be drawn
/// only where it changed. Says whether it will.
bool KeepPictureBetweenFrames() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint behaviour = 0;
    return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

struct Video {
    explicit Video(bool offscreen) {
        // Else each thread that decodes or draws keeps a heap of its own, full of pictures that were freed long ago.
        mallopt(M_ARENA_MAX, 1);
        // A picture gets pages of its own, which go back to the system as soon as it is freed. Left to itself the heap
        // takes them in after the first large one is freed, and the next scene's pictures do not fit the holes.
        mallopt(M_MMAP_THRESHOLD, PICTURE_BYTES);
        // Read as the software renderer starts. A setting of the player's own stands, and other drivers ignore it.
        if (std::thread::hardware_concurrency() > MOST_DRAWING_THREADS)
            setenv("LP_NUM_THREADS", std::to_string(MOST_DRAWING_THREADS).c_str(), 0);
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Else the click that brings the window to the front is thrown away, and a child's first tap does nothing.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        bool started = false;
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        const bool shows = Display::Reach([&] {
            started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
            if (!started) return false;
            // Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
            const std::string_view driver = SDL_GetCurrentVideoDriver();
            if (chosen || (driver != "offscreen" && driver != "dummy")) return true;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        });
        if (!started) Fail("There is no display to open a window on");
        if (!shows) throw std::runtime_error("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

}  // namespace

struct Window::Device {
    explicit Device(const Options& options) : video(options.offscreen), offscreen(options.offscreen) {
        const float longSide = std::max(shape.x, shape.y);
        // An offscreen window cannot be resized, so it is a square that holds the screen either way round.
        const glm::ivec2 size = offscreen ? glm::ivec2(longSide * options.offscreenScale) : WindowSize(0, longSide);
        Uint32 flags = SDL_WINDOW_OPENGL;
        if (!offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (!offscreen && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        // Through EGL the window can be asked to keep its picture between frames. Where only GLX works, it does
        // without.
        for (const char* egl : {"1", "0"}) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
            window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, flags));
            if (window) break;
            SDL_GL_UnloadLibrary();
        }
        if (!window) Fail("Cannot open a window with OpenGL");
        SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW_SIDE, SMALLEST_WINDOW_SIDE);

        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                          SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)));
        if (!renderer) Fail("Cannot draw with OpenGL");
        textures.emplace(renderer.get());
        still.emplace(renderer.get());
        // A window with no display draws into a buffer that nothing swaps.
        keepsPicture = offscreen || KeepPictureBetweenFrames();
        Log::Info(keepsPicture ? "Frames are drawn where they changed" : "Every frame is drawn whole");
    }

    glm::ivec2 Size() const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return size;
    }

    void FollowOrientation() {
        constexpr Uint32 FIXED = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED;
        if (offscreen || shape == Screen::Size() || (SDL_GetWindowFlags(window.get()) & FIXED) != 0) return;
        shape = Screen::Size();

        // A window that had to shrink to fit the desktop grows back when it turns again, unless it was resized since.
        const glm::ivec2 before = Size();
        if (before != sizeAfterTurn) wantedLongSide = static_cast<float>(std::max(before.x, before.y));
        const int display = SDL_GetWindowDisplayIndex(window.get());
        sizeAfterTurn = WindowSize(display, wantedLongSide);
        SDL_SetWindowSize(window.get(), sizeAfterTurn.x, sizeAfterTurn.y);
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }

    enum class Drawing { IfChanged, Always, Whole };

    /// Returns where the picture is in the window's pixels. Unless told otherwise, sends nothing to OpenGL when the
    /// picture is the one that was last drawn, and draws only where it changed when the window kept the last one.
    SDL_Rect DrawWorld(Drawing drawing) {
        FollowOrientation();
        glm::ivec2 pixels;
        SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
        const SDL_Rect picture = Fit(pixels);

        const Clock::time_point start = Clock::now();
        Font::TrimCache();
        drawer.Draw(list, picture.w, picture.h);
        const Clock::time_point listed = Clock::now();
        const bool readying = hiddenAskedFor >= Time::Frame();
        const std::span hidden = readying ? list.Hidden() : std::span<const DrawList::Batch>();
        if (textures->Prepare(list.Batches(), hidden, picture.w > Screen::Size().x)) change.Forget();
        listedFrame = Time::Frame();
        hiddenReadied = readying;
        times = {listed - start, Clock::now() - listed};
        pixelsPerUnit = static_cast<float>(picture.w) / Screen::Width();
        change.Compare(list, {picture.w, picture.h}, SPECK * pixelsPerUnit);
        still->Follow(change.Unchanged());
        drawn = drawing != Drawing::IfChanged || change.Changed();
        if (!drawn) return picture;

        const std::span batches = list.Batches();
        keptBatches = still->Keep(batches, {picture.w, picture.h}, [this](const auto& batch) { return Submit(batch); });
        SDL_RenderSetViewport(renderer.get(), &picture);
        const ChangedArea& area = change.Area();
        const bool inParts =
            drawing != Drawing::Whole && keepsPicture && pixels == heldSize && area.Share() < WORTH_DRAWING_IN_PARTS;
        heldSize = keepsPicture ? pixels : glm::ivec2(0);
        drawnShare = inParts ? area.Share() : 1;
        if (inParts) {
            DrawParts(area.Rects());
            return picture;
        }
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        const PixelRect whole{0, 0, picture.w, picture.h};
        if (keptBatches > 0) still->Show(std::span(&whole, 1));
        for (const DrawList::Batch& batch : batches.subspan(keptBatches)) {
            Submit(batch);
        }
        return picture;
    }

    /// Draws the list again inside each part, over the rest of the last picture.
    void DrawParts(std::span<const PixelRect> parts) {
        const std::span batches = list.Batches().subspan(keptBatches);
        bounds.clear();
        for (const DrawList::Batch& batch : batches) {
            bounds.push_back(Bounds(batch));
        }
        // The parts do not overlap, so each can be laid bare before any is drawn again, all in one draw.
        if (keptBatches > 0) {
            still->Show(parts);
        } else {
            areas.clear();
            for (const PixelRect& part : parts) {
                areas.push_back({part.left, part.top, part.Width(), part.Height()});
            }
            SDL_RenderSetClipRect(renderer.get(), nullptr);
            // Opaque, so that the window's blending leaves just this colour.
            SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRects(renderer.get(), areas.data(), static_cast<int>(areas.size()));
        }
        for (const PixelRect& part : parts) {
            for (std::size_t i = 0; i < batches.size(); ++i) {
                if (!bounds[i].Intersection(part).IsEmpty()) Submit(batches[i], part);
            }
        }
    }

    /// The pixels that the batch's shapes may touch.
    PixelRect Bounds(const DrawList::Batch& batch) const {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const DrawList::Point& point : list.Points().subspan(batch.firstPoint, batch.pointCount)) {
            low = glm::min(low, point.position);
            high = glm::max(high, point.position);
        }
        return ChangedArea::Covering(low, high).Intersection(batch.clip);
    }

    /// Says whether the batch's picture was there to draw.
    bool Submit(const DrawList::Batch& batch, const PixelRect& within = WHOLE) {
        const std::span points = list.Points().subspan(batch.firstPoint, batch.pointCount);
        const bool opaque = std::ranges::all_of(points, [](const auto& point) { return point.color.a == 255; });
        SDL_Texture* texture = batch.texture ? textures->Get(*batch.texture, batch.level, opaque) : nullptr;
        if (batch.texture && !texture) {
            change.Forget();  // So that it is tried again.
            return false;
        }
        const PixelRect shown = batch.clip.Intersection(within);
        if (shown.IsEmpty()) return true;
        const SDL_Rect clip{shown.left, shown.top, shown.Width(), shown.Height()};
        SDL_RenderSetClipRect(renderer.get(), &clip);
        const DrawList::Point& first = points.front();
        constexpr int STRIDE = sizeof(DrawList::Point);
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                              batch.pointCount, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
        return true;
    }

    Video video;
    bool offscreen;
    Vec2 shape = Screen::Size();
    float wantedLongSide = std::max(shape.x, shape.y);
    glm::ivec2 sizeAfterTurn = WindowSize(0, wantedLongSide);
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, &SDL_DestroyRenderer};
    std::optional<GpuTextures> textures;
    WorldDrawer drawer;
    DrawList list;
    PictureChange change;
    std::optional<StillPart> still;
    /// Whether the window's buffer still holds the last picture when the next frame starts, and at what size of
    /// the window it was drawn.
    bool keepsPicture = false;
    glm::ivec2 heldSize{0};
    float drawnShare = 1;
    /// Of the batches drawn after the kept ones, in pixels.
    std::vector<PixelRect> bounds;
    /// The parts of the last frame drawn in parts, for their room.
    std::vector<SDL_Rect> areas;
    /// How many of the last frame's batches were copied from `still`.
    int keptBatches = 0;
    float pixelsPerUnit = 1;
    /// Whether the last call sent its picture.
    bool drawn = false;
    /// The game's frame that was last listed.
    std::optional<std::int64_t> listedFrame;
    /// The last frame whose listing is to ready the hidden pictures, and whether the last listing did.
    std::optional<std::int64_t> hiddenAskedFor;
    bool hiddenReadied = false;
    Times times;
};

Window::Window(const Options& options) : device(std::make_unique<Device>(options)) {
    open = this;
}

Window::~Window() {
    if (open == this) open = nullptr;
}

Bitmap Window::CaptureScreen() {
    return open ? open->Capture() : Window({.offscreen = true}).Capture();
}

bool Window::Render() {
    device->DrawWorld(exposed ? Device::Drawing::Whole : Device::Drawing::IfChanged);
    if (!device->drawn) return false;
    exposed = false;
    SDL_RenderPresent(device->renderer.get());
    return true;
}

bool Window::ReadyHidden() {
    if (!open) return true;
    // Asked during a frame's logic, it is that frame's listing; asked between frames, the next one's.
    open->device->hiddenAskedFor = Time::Frame() + 1;
    // A window that has stopped listing frames, such as one that draws only when asked for a picture, readies
    // nothing and has nothing to wait for.
    return !IsListing() || (open->device->hiddenReadied && open->device->textures->HiddenReady());
}

bool Window::IsReadyingHidden() {
    return IsListing() && open->device->hiddenReadied && !open->device->textures->HiddenReady();
}

bool Window::IsListing() {
    return open && open->device->listedFrame >= Time::Frame() - 1;
}

float Window::LastMove() const {
    return device->change.FurthestMove() / device->pixelsPerUnit;
}

double Window::DisplayRate() const {
    constexpr double USUAL_RATE = 60;
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(device->window.get(), &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                               : USUAL_RATE;
}

Bitmap Window::Capture() {
    const SDL_Rect picture = device->DrawWorld(Device::Drawing::Always);
    Bitmap bitmap(picture.w, picture.h);
    if (SDL_RenderReadPixels(device->renderer.get(), &picture, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                             picture.w * static_cast<int>(sizeof(Pixel))) != 0) {
        Fail("Cannot read the window's pixels");
    }
    for (Pixel& pixel : bitmap.Pixels()) {
        pixel.a = SDL_ALPHA_OPAQUE;
    }
    return bitmap;
}

float Window::LastDrawnShare() const {
    return device->drawnShare;
}

int Window::KeptBatches() const {
    return device->keptBatches;
}

std::size_t Window::TextureBytes() const {
    return device->textures->Bytes();
}

Window::Times Window::LastTimes() const {
    return device->times;
}

Vec2 Window::WindowToScreen(Vec2 point) const {
    const SDL_Rect picture = Fit(device->Size());
    const Vec2 fraction = (point - Vec2(picture.x, picture.y)) / Vec2(picture.w, picture.h);
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

Vec2 Window::FractionToScreen(Vec2 fraction) const {
    return WindowToScreen(fraction * Vec2(device->Size()));
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(device->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(device->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(device->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(device->window.get(), surface);
    SDL_FreeSurface(surface);
}

}  // namespace engine
