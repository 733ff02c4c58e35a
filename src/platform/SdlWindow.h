#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/SdlHandles.h"
#include "platform/WindowLayout.h"
#include "platform/WindowedLayout.h"
#include "records/DisplayModeFile.h"
#include "ui/App.h"

namespace skarrow::platform {

class SdlFonts;
class SdlRenderer;

// The game's one borderless window, titled "Skarrow". It shows just the visible screens while
// they are small dialogs, and fills the display with the scaled desktop while the black backdrop
// shows, or, when the player chose a window, shows the desktop at a whole scale with the window
// manager's decorations. Works with and without a window manager: it is placed and sized by hand
// rather than through the full-screen flag. Needs SDL's video subsystem.
//
// The small start-up window is drawn by SDL's software renderer, which is ready at once, so the
// first frame comes quickly; when the window first fills the display it switches to an
// accelerated renderer (where the system has one) for the scaled full-screen frames.
class SdlWindow {
 public:
  SdlWindow(const std::filesystem::path& picturesFolder, SdlFonts& fonts);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False (with the reason in error()) when no window could be made.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const std::optional<WindowLayout>& layout() const { return layout_; }

  // Fits the window to the screens the App shows; true when it moved or changed its size.
  bool sync(const ui::App& app);
  // Clears to black, draws the App scaled as the layout says (given `atMs`, what moves where it
  // is at that moment), and shows the frame. Returns the processor time the frame cost in
  // milliseconds, not counting a wait for the display's refresh.
  double present(const ui::App& app, std::optional<double> atMs = std::nullopt);
  // The display's refresh rate in Hz, 0 when it is not known.
  int refreshHz() const;
  // True when showing a frame waits for the display's refresh (vsync).
  bool presentWaitsForDisplay() const;
  // Brings the window up to date at once, in the middle of an event (before a message box blocks
  // the game): the visible screens are drawn, and with none visible the window is hidden.
  void showNow(const ui::App& app);
  // Takes the window off the display at once (it stays made; the next screen shown brings it back).
  void hide();
  // Full screen or a window while the backdrop shows; takes effect at the next sync.
  void setDisplayMode(DisplayMode mode) { displayMode_ = mode; }
  DisplayMode displayMode() const { return displayMode_; }
  // The whole desktop, 1:1, as the player sees it now (see captureDesktop in Screenshot.h).
  SurfacePtr captureDesktop(const ui::App& app);
  // A mouse position in window coordinates on the logical desktop.
  ui::Point toDesktop(int windowX, int windowY) const;
  void setHandPointer(bool on);
  // The window's pixels and where the desktop lands in them, for the fingers and their controls.
  ui::TouchView touchView() const;

 private:
  SDL_Rect displayBounds() const;
  SDL_Rect usableBounds() const;
  void updateTransform();
  bool makeRenderer(bool accelerated);

  std::filesystem::path pictures_;
  SdlFonts& fonts_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlRenderer> drawer_;  // its textures belong to renderer_
  bool accelerated_ = false;
  bool triedAcceleration_ = false;
  CursorPtr hand_;
  CursorPtr arrow_;
  bool handShown_ = false;
  bool visible_ = false;
  DisplayMode displayMode_ = DisplayMode::FullScreen;
  std::optional<WindowLayout> layout_;
  Decorations placedWith_;  // as SDL knew them when the window was last placed
  ViewTransform transform_;
  float pixelsPerPoint_ = 1;
  std::string error_;
};

}  // namespace skarrow::platform
