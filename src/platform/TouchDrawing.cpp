// The fingers' controls, drawn over each frame in the window's own pixels: beside or below the
// desktop's picture where there is room, so their size follows the screen and not the picture.
#include <algorithm>
#include <cmath>

#include "platform/Primitives.h"
#include "platform/SdlRenderer.h"

namespace skarrow::platform {
namespace {

// Half transparent at rest, nearly solid under a finger.
constexpr Uint8 kResting = 128;
constexpr Uint8 kHeld = 220;

const char* const kButtonPictures[ui::kTouchButtons] = {"TouchShoot", "TouchZap", "TouchPause",
                                                       "TouchLeave"};

SDL_FRect squareOn(const ui::Circle& c, float radius) {
  return {c.centre.x - radius, c.centre.y - radius, 2 * radius, 2 * radius};
}

}  // namespace

void SdlRenderer::drawTouchControls(const ui::App& app) {
  const ui::TouchControls& touch = app.touch();
  const bool play = touch.showsPlayControls();
  std::optional<ui::TouchControls::Grid> grid;
  if (!play) grid = touch.grid();
  if (!play && !grid) return;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(target_, &scaleX, &scaleY);
  SDL_RenderSetScale(target_, 1, 1);
  SDL_RenderSetClipRect(target_, nullptr);
  if (play)
    drawPlayControls(touch);
  else
    drawKeyGrid(*grid);
  SDL_RenderSetScale(target_, scaleX, scaleY);
}

void SdlRenderer::drawTouchPicture(const char* name, const SDL_FRect& at, Uint8 alpha) {
  const int w = static_cast<int>(std::lround(at.w)), h = static_cast<int>(std::lround(at.h));
  // A software renderer blends a copy made at the drawn size, not a stretch on every frame.
  const PictureTexture& p = software_ ? pictures_.getScaled(name, w, h) : pictures_.get(name);
  if (!p.texture) return;
  SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(p.texture.get(), alpha);
  // On whole pixels at the copy's own size, so that nothing is stretched.
  const SDL_Rect dst{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), w, h};
  SDL_RenderCopy(target_, p.texture.get(), nullptr, &dst);
  SDL_SetTextureAlphaMod(p.texture.get(), 255);
}

void SdlRenderer::drawPlayControls(const ui::TouchControls& touch) {
  const ui::PlayControlsLayout l = touch.playLayout();
  const std::optional<ui::Point> finger = touch.stickFinger();
  drawTouchPicture("TouchStick", squareOn(l.stick, l.stick.radius), finger ? kHeld : kResting);
  // The knob follows the finger, held inside the ring.
  ui::Circle knob{l.stick.centre, l.stick.radius * 0.42f};
  if (finger) {
    const float dx = finger->x - l.stick.centre.x, dy = finger->y - l.stick.centre.y;
    const float reach = l.stick.radius - knob.radius;
    const float d = std::hypot(dx, dy);
    const float k = d > reach && d > 0 ? reach / d : 1;
    knob.centre = {l.stick.centre.x + dx * k, l.stick.centre.y + dy * k};
  }
  drawTouchPicture("TouchKnob", squareOn(knob, knob.radius), finger ? kHeld : kResting);
  for (std::size_t b = 0; b < ui::kTouchButtons; ++b) {
    const auto button = static_cast<ui::TouchButton>(b);
    drawTouchPicture(kButtonPictures[b], squareOn(l.button(button), l.button(button).radius),
                     touch.pressed(button) ? kHeld : kResting);
  }
}

void SdlRenderer::drawKeyGrid(const ui::TouchControls::Grid& grid) {
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  auto key = [&](const ui::Rect& r, const std::string& label, bool held, bool current) {
    const float inset = std::max(2.0f, std::min(r.w, r.h) * 0.06f);
    const SDL_FRect box{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    SDL_SetRenderDrawColor(target_, 0, held ? 128 : 48, 0, held ? 230 : 170);
    SDL_RenderFillRectF(target_, &box);
    outlineRectF(target_, box, std::max(1, static_cast<int>(inset / 2)),
                 current ? ui::colors::kGold : ui::rgb(0, 192, 0));
    TextLook look;
    look.text = label;
    look.face = ui::FontFace::Body;
    look.bold = true;
    look.pixels = std::max(8, static_cast<int>(box.h * 0.55f));
    look.color = ui::colors::kWhite;
    const TextBlock& text = texts_.get(look);
    if (!text.texture) return;
    const SDL_FRect at{std::round(box.x + (box.w - text.width) / 2),
                       std::round(box.y + (box.h - text.height) / 2),
                       static_cast<float>(text.width), static_cast<float>(text.height)};
    SDL_RenderCopyF(target_, text.texture.get(), nullptr, &at);
  };
  for (std::size_t i = 0; i < grid.tabs.size(); ++i)
    key(grid.layout.tab(i, grid.tabs.size()), grid.tabs[i],
        grid.pressedTab == static_cast<int>(i), grid.page == i);
  for (std::size_t i = 0; i < grid.keys.size(); ++i)
    key(grid.layout.key(i), grid.keys[i] == " " ? "[ ]" : grid.keys[i],
        grid.pressedKey == static_cast<int>(i), false);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
}

}  // namespace skarrow::platform
