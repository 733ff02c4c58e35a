#include "platform/SdlWindow.h"

#include <time.h>

#include <string>

#include "platform/GraphicsDevice.h"
#include "platform/HandCursor.h"
#include "platform/PictureCache.h"
#include "platform/Screenshot.h"
#include "platform/SdlRenderer.h"
#include "platform/SystemLook.h"
#include "platform/WindowedLayout.h"
#include "system/System.h"

namespace skarrow::platform {
namespace {

// True when the renderer's GL is a software rasteriser after all.
bool emulatedGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// What the window manager has last said it put around the window.
Decorations decorationsOf(SDL_Window* window) {
  Decorations d;
  if (SDL_GetWindowBordersSize(window, &d.top, &d.left, &d.bottom, &d.right) != 0) return {};
  return d;
}

}  // namespace

SdlWindow::SdlWindow(const std::filesystem::path& picturesFolder, SdlFonts& fonts)
    : pictures_(picturesFolder), fonts_(fonts) {
  // Smooth scaling when the desktop is stretched to the display.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_.reset(SDL_CreateWindow("Skarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 ui::kDesktopWidth, ui::kDesktopHeight,
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN |
                                     (drawsAtDevicePixels() ? SDL_WINDOW_ALLOW_HIGHDPI : 0)));
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  setWindowIcon(window_.get(), picturesFolder);
  triedAcceleration_ = acceleratedFromTheStart();
  if (!makeRenderer(triedAcceleration_)) return;
  hand_ = makeHandCursor(picturesFolder, pointerScale(window_.get()));
  arrow_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
}

SdlWindow::~SdlWindow() {
  drawer_.reset();
  renderer_.reset();
}

bool SdlWindow::makeRenderer(bool accelerated) {
  drawer_.reset();
  renderer_.reset();
  if (accelerated && graphicsDevicePresent()) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer_ && emulatedGl(renderer_.get())) renderer_.reset();
  }
  accelerated_ = renderer_ != nullptr;
  if (!renderer_) {
    // Straight to the window's pixels: no hidden GL context behind the software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) {
    error_ = SDL_GetError();
    return false;
  }
  drawer_ = std::make_unique<SdlRenderer>(renderer_.get(), fonts_, pictures_);
  return true;
}

SDL_Rect SdlWindow::displayBounds() const {
  int index = SDL_GetWindowDisplayIndex(window_.get());
  SDL_Rect bounds{0, 0, ui::kDesktopWidth, ui::kDesktopHeight};
  if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0)
    bounds = {0, 0, ui::kDesktopWidth, ui::kDesktopHeight};
  return displayNow(bounds);
}

SDL_Rect SdlWindow::usableBounds() const {
  int index = SDL_GetWindowDisplayIndex(window_.get());
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(index < 0 ? 0 : index, &bounds) != 0) return displayBounds();
  return bounds;
}

bool SdlWindow::sync(const ui::App& app) {
  if (!ok()) return false;
  std::vector<ScreenArea> areas = visibleAreas(app);
  const Decorations decorations = decorationsOf(window_.get());
  const SDL_Rect display = displayBounds();
  // The usable area costs a round trip to the display server; only a window needs it.
  const SDL_Rect usable = displayMode_ == DisplayMode::Window ? usableBounds() : display;
  std::optional<WindowLayout> wanted = layoutFor(displayMode_, areas, display, usable, decorations);
  // SDL places a window by its drawing area, going by the decorations it last heard of; once the
  // window manager has put them on or taken them off, the window is placed again.
  if (!wanted || (layout_ && *layout_ == *wanted && decorations == placedWith_)) return false;
  layout_ = wanted;
  placedWith_ = decorations;
  if (wanted->mode != WindowMode::Fitted && !accelerated_ && !triedAcceleration_) {
    triedAcceleration_ = true;
    if (!makeRenderer(true)) makeRenderer(false);
  }
  // Decorations, where a window manager adds them, only on the player's window.
  SDL_SetWindowBordered(window_.get(), wanted->mode == WindowMode::Windowed ? SDL_TRUE : SDL_FALSE);
  // Without a window manager the full-screen flag leaves the window as it is, so the window is
  // placed and sized by hand in every mode.
  SDL_SetWindowSize(window_.get(), wanted->window.w, wanted->window.h);
  SDL_SetWindowPosition(window_.get(), wanted->window.x, wanted->window.y);
  if (!visible_) {
    SDL_ShowWindow(window_.get());
    SDL_RaiseWindow(window_.get());
    visible_ = true;
  }
  updateTransform();
  return true;
}

void SdlWindow::updateTransform() {
  if (!layout_) return;
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
  SDL_GetWindowSize(window_.get(), &winW, &winH);
  transform_ = transformFor(*layout_, outW, outH);
  pixelsPerPoint_ = (winW > 0 && outW > 0) ? static_cast<float>(outW) / winW : 1.0f;
}

int SdlWindow::refreshHz() const {
  SDL_DisplayMode mode{};
  if (!ok() || SDL_GetWindowDisplayMode(window_.get(), &mode) != 0) return 0;
  return mode.refresh_rate;
}

// SDL's software renderer may report vsync without waiting for anything (a virtual display): only
// an accelerated renderer's word is taken.
bool SdlWindow::presentWaitsForDisplay() const {
  SDL_RendererInfo info{};
  return ok() && accelerated_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// The processor time the program has used, all its threads: what a frame costs the machine,
// whatever else runs, including the threads a renderer draws with (Mesa's software OpenGL
// rasterises on threads of its own). A browser keeps no processor clock for a page: there the
// wall time of its one thread stands for it.
static double processCpuMs() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double SdlWindow::present(const ui::App& app, std::optional<double> atMs) {
  if (!ok()) return 0;
  const double begin = processCpuMs();
  const auto elapsedMs = [begin] { return processCpuMs() - begin; };
  updateTransform();
  SDL_RenderSetScale(renderer_.get(), transform_.scale, transform_.scale);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  if (layout_ && layout_->mode != WindowMode::Fitted) {
    // The backdrop paints the whole desktop; only the bars around it need black.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
    const int w = static_cast<int>(outW / transform_.scale) + 2;
    const int h = static_cast<int>(outH / transform_.scale) + 2;
    const int left = -transform_.origin.x, top = -transform_.origin.y;
    const SDL_Rect bars[] = {{0, 0, w, top},
                             {0, top + ui::kDesktopHeight, w, h},
                             {0, 0, left, h},
                             {left + ui::kDesktopWidth, 0, w, h}};
    SDL_RenderFillRects(renderer_.get(), bars, 4);
  } else {
    SDL_RenderClear(renderer_.get());
  }
  drawer_->draw(app, transform_.origin, atMs);
  drawer_->drawNotice(app, transform_.origin);
  drawer_->drawTouchControls(app);
  // The whole frame's processor time, the present included (waiting for the display costs none).
  SDL_RenderPresent(renderer_.get());
  return elapsedMs();
}

void SdlWindow::showNow(const ui::App& app) {
  if (!ok()) return;
  if (visibleAreas(app).empty()) {
    hide();
    return;
  }
  sync(app);
  present(app);
}

void SdlWindow::hide() {
  if (!ok()) return;
  if (visible_) SDL_HideWindow(window_.get());
  visible_ = false;
  layout_.reset();  // the next screen shown places the window afresh
}

SurfacePtr SdlWindow::captureDesktop(const ui::App& app) {
  return ok() ? platform::captureDesktop(*drawer_, app) : nullptr;
}

ui::Point SdlWindow::toDesktop(int windowX, int windowY) const {
  return platform::toDesktop(transform_, windowX * pixelsPerPoint_, windowY * pixelsPerPoint_);
}

ui::TouchView SdlWindow::touchView() const {
  int outW = 0, outH = 0;
  if (!layout_ || !ok() || SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH) != 0) return {};
  ui::TouchView view = touchViewOf(transformFor(*layout_, outW, outH), outW, outH);
  view.pixelsPerPoint = pixelsPerPoint_;
  return view;
}

void SdlWindow::setHandPointer(bool on) {
  if (on == handShown_) return;
  handShown_ = on;
  SDL_Cursor* cursor = on && hand_ ? hand_.get() : arrow_.get();
  if (cursor) SDL_SetCursor(cursor);
}

}  // namespace skarrow::platform
