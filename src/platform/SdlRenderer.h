#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/PictureCache.h"
#include "platform/SdlFonts.h"
#include "platform/TextCache.h"
#include "ui/App.h"

namespace skarrow::platform {

// Draws the visible screens of an App, back to front, onto an SDL renderer: a window's or a
// software renderer on an off-screen surface. Each screen: its colour, its picture, then its
// items in order, all clipped to the screen.
class SdlRenderer {
 public:
  static constexpr size_t kTextCacheSize = 512;

  SdlRenderer(SDL_Renderer* target, SdlFonts& fonts, std::filesystem::path picturesFolder,
              size_t textCacheSize = kTextCacheSize);

  // `origin` is the desktop point drawn at the target's top-left corner (in unscaled pixels).
  // Given `atMs`, a moving item is drawn where it is at that moment on its way between two
  // firings of the timer that moves it; otherwise, and at the end of the way, where it stands.
  void draw(const ui::App& app, SDL_Point origin = {0, 0},
            std::optional<double> atMs = std::nullopt);
  void drawScreen(const ui::Screen& screen, SDL_Point origin);
  // The App's notice in a dark box at the foot of the topmost screen; the window draws it over
  // each frame, and a screenshot leaves it out.
  void drawNotice(const ui::App& app, SDL_Point origin);
  // The controls of the fingers, in the target's own pixels, once a finger has been used
  // (platform/TouchDrawing.cpp); nothing otherwise.
  void drawTouchControls(const ui::App& app);

  SDL_Renderer* target() const { return target_; }
  size_t cachedTexts() const { return texts_.size(); }

 private:
  void drawItem(const ui::Item& item, SDL_Point at, const SDL_Rect& clip);
  void drawSliding(const ui::Item& item, SDL_Point at, const ui::Placement& p);
  void drawLabel(const ui::Label& label, SDL_Point at);
  void drawLabelAt(const ui::Label& label, SDL_FPoint corner);
  void drawPicture(const ui::Picture& picture, int x, int y);
  float onDisplayPixel(float desktop) const;
  void drawPictureAt(const ui::Picture& picture, SDL_FPoint corner);
  const PictureTexture& textureFor(const ui::Picture& picture);
  void drawPlaceholder(const ui::Picture& picture, int x, int y);
  void drawShape(const ui::Shape& shape, SDL_Point at);
  void drawPictureBox(const ui::PictureBox& box, SDL_Point at, const SDL_Rect& clip);
  void drawPlayControls(const ui::TouchControls& touch);
  void drawKeyGrid(const ui::TouchControls::Grid& grid);
  void drawTouchPicture(const char* name, const SDL_FRect& at, bool held, float clearInside = 0);

  SDL_Renderer* target_;
  bool software_ = false;
  std::optional<double>
      frameMs_;  // the moment being drawn, while moving items are drawn on their way
  SdlFonts& fonts_;
  PictureCache pictures_;
  TextCache texts_;
};

}  // namespace skarrow::platform
