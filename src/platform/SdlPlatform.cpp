#include "platform/SdlPlatform.h"

#include "platform/EventLoop.h"

namespace skarrow::platform {

SdlPlatform::SdlPlatform(std::filesystem::path filesFolder) : folder_(std::move(filesFolder)) {
  // The first click on the game's window counts, as on the windows the game was made for.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  sdlStarted_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
  fonts_ = std::make_unique<SdlFonts>(folder_ / "fonts");
  if (!sdlStarted_) {
    error_ = SDL_GetError();
    return;
  }
  window_ = std::make_unique<SdlWindow>(folder_ / "pictures", *fonts_);
  if (!window_->ok()) {
    error_ = window_->error();
    return;
  }
  dialogs_.setParent(window_->window());
  controls_ = std::make_unique<DesktopControls>(*window_);
}

SdlPlatform::~SdlPlatform() {
  if (window_) window_->hide();
  controls_.reset();  // waits for screenshots still being written
  audio_.release();
  dialogs_.setParent(nullptr);
  window_.reset();
  fonts_.reset();
  if (sdlStarted_) SDL_Quit();
}

void SdlPlatform::useRecordsFolder(const std::filesystem::path& records) {
  records_ = records;
  if (controls_) controls_->useRecordsFolder(records);
}

void SdlPlatform::onScreenshotSaved(std::function<void(const std::string&)> tell) {
  if (controls_) controls_->onScreenshotSaved = std::move(tell);
}

MotionMode SdlPlatform::motionMode() const {
  if (forcedMotion_) return *forcedMotion_;
  return controls_ ? controls_->motionMode() : MotionMode::Smooth;
}

void SdlPlatform::run(ui::App& app, const std::function<void(Gamepads&)>& withPads,
                      const FrameObserver& onFrame) {
  if (!ok()) return;
  // A box at the start (no sound output) comes while a screen the player has left is still drawn.
  dialogs_.setBeforeShowing([this, &app] { window_->showNow(app); });
  Gamepads pads(app);
  pads.start(records_.empty() ? records_ : mappingFileIn(records_));
  if (withPads) withPads(pads);
  runEventLoop(app, clock_, *window_, *controls_, pads, motionMode(), onFrame);
  dialogs_.setBeforeShowing({});
  // The last screen is gone: so is the window, before anything is released.
  window_->hide();
}

}  // namespace skarrow::platform
