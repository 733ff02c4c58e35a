// The fingers' controls, drawn over each frame in the window's own pixels: beside or below the
// desktop's picture where there is room, so their size follows the screen and not the picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Primitives.h"
#include "platform/SdlRenderer.h"

namespace skarrow::platform {
namespace {

// The stick's picture is clear outside its ring and inside its arrows (a part of its radius).
constexpr float kStickClearInside = 0.55f;
// A software renderer goes over every pixel it is given; a round picture is given it in bands
// that leave out its clear corners and middle.
constexpr int kBands = 16;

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

// Half transparent at rest, nearly solid under a finger: the pictures come both ways, so that
// nothing is faded while drawing (which a software renderer does slowly, pixel by pixel).
void SdlRenderer::drawTouchPicture(const char* name, const SDL_FRect& at, bool held,
                                   float clearInside) {
  const std::string picture = held ? std::string(name) + "Held" : std::string(name);
  const int w = static_cast<int>(std::lround(at.w)), h = static_cast<int>(std::lround(at.h));
  // A software renderer blends a copy made at the drawn size, not a stretch on every frame.
  const PictureTexture& p = software_ ? pictures_.getScaled(picture, w, h) : pictures_.get(picture);
  if (!p.texture) return;
  SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
  // On whole pixels at the copy's own size, so that nothing is stretched.
  const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
  if (!software_ || p.width != w || p.height != h) {
    const SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(target_, p.texture.get(), nullptr, &dst);
    return;
  }
  const float r = w / 2.0f;
  for (int band = 0; band < kBands; ++band) {
    const int top = h * band / kBands, bottom = h * (band + 1) / kBands;
    // The band's rows nearest to and farthest from the middle, in parts of the radius.
    const float a = std::abs(top - r) / r, b = std::abs(bottom - r) / r;
    const float nearest = (top < r && bottom > r) ? 0 : std::min(a, b), farthest = std::max(a, b);
    const float outer = std::sqrt(std::max(0.0f, 1 - nearest * nearest));
    const float inner = clearInside > 0 && farthest < clearInside
                            ? std::sqrt(clearInside * clearInside - farthest * farthest)
                            : 0;
    const int out = static_cast<int>(std::ceil(outer * r)) + 1;
    const int in = static_cast<int>(std::floor(inner * r)) - 1;
    const int left = std::max(0, static_cast<int>(r) - out),
              right = std::min(w, static_cast<int>(r) + out);
    auto copy = [&](int from, int to) {
      if (to <= from) return;
      const SDL_Rect src{from, top, to - from, bottom - top};
      const SDL_Rect dst{x + from, y + top, to - from, bottom - top};
      SDL_RenderCopy(target_, p.texture.get(), &src, &dst);
    };
    if (in > 0) {
      copy(left, static_cast<int>(r) - in);
      copy(static_cast<int>(r) + in, right);
    } else {
      copy(left, right);
    }
  }
}

void SdlRenderer::drawPlayControls(const ui::TouchControls& touch) {
  const ui::PlayControlsLayout l = touch.playLayout();
  const std::optional<ui::Point> finger = touch.stickFinger();
  drawTouchPicture("TouchStick", squareOn(l.stick, l.stick.radius), finger.has_value(),
                   kStickClearInside);
  // The knob follows the finger, held inside the ring.
  ui::Circle knob{l.stick.centre, l.stick.radius * 0.42f};
  if (finger) {
    const float dx = finger->x - l.stick.centre.x, dy = finger->y - l.stick.centre.y;
    const float reach = l.stick.radius - knob.radius;
    const float d = std::hypot(dx, dy);
    const float k = d > reach && d > 0 ? reach / d : 1;
    knob.centre = {l.stick.centre.x + dx * k, l.stick.centre.y + dy * k};
  }
  drawTouchPicture("TouchKnob", squareOn(knob, knob.radius), finger.has_value());
  for (std::size_t b = 0; b < ui::kTouchButtons; ++b) {
    const auto button = static_cast<ui::TouchButton>(b);
    drawTouchPicture(kButtonPictures[b], squareOn(l.button(button), l.button(button).radius),
                     touch.pressed(button));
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
    const TextBlock* text = &texts_.get(look);
    if (!text->texture) return;
    // A label wider than its key (a page key's three letters on a narrow key) is drawn smaller.
    const float room = box.w * 0.8f;
    if (text->width > room) {
      look.pixels = std::max(8, static_cast<int>(static_cast<float>(look.pixels) * room /
                                                 static_cast<float>(text->width)));
      text = &texts_.get(look);
      if (!text->texture) return;
    }
    const SDL_FRect at{std::round(box.x + (box.w - text->width) / 2),
                       std::round(box.y + (box.h - text->height) / 2),
                       static_cast<float>(text->width), static_cast<float>(text->height)};
    SDL_RenderCopyF(target_, text->texture.get(), nullptr, &at);
  };
  for (std::size_t i = 0; i < grid.tabs.size(); ++i)
    key(grid.layout.tab(i, grid.tabs.size()), grid.tabs[i], grid.pressedTab == static_cast<int>(i),
        grid.page == i);
  for (std::size_t i = 0; i < grid.keys.size(); ++i)
    key(grid.layout.key(i), grid.keys[i] == " " ? "[ ]" : grid.keys[i],
        grid.pressedKey == static_cast<int>(i), false);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
}

}  // namespace skarrow::platform
