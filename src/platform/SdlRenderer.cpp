#include "platform/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Primitives.h"

namespace skarrow::platform {
namespace {

constexpr ui::Color kPlaceholder = ui::rgb(255, 0, 255);

int px(float v) { return static_cast<int>(std::nearbyint(v)); }

SDL_Rect boxOf(const ui::Item& item, SDL_Point at) {
  return {at.x + px(item.left), at.y + px(item.top), px(item.width), px(item.height)};
}

TextLook lookOf(const ui::Label& label) {
  const ui::AccessText& shown = label.shown();
  TextLook look;
  look.text = shown.shown;
  look.underlineStart = shown.underlineStart;
  look.underlineLength = shown.underlineLength;
  look.face = label.font().face;
  look.pixels = label.font().pixelSize();
  look.bold = label.font().bold;
  look.italic = label.font().italic;
  look.color = label.color();
  look.align = label.align();
  // A label that does not size itself wraps its text to its width.
  look.wrapWidth = label.autoSize() ? 0 : std::max(0, px(label.width));
  return look;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, SdlFonts& fonts,
                         std::filesystem::path picturesFolder, size_t textCacheSize)
    : target_(target),
      fonts_(fonts),
      pictures_(target, std::move(picturesFolder)),
      texts_(target, fonts, textCacheSize) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderer::draw(const ui::App& app, SDL_Point origin, std::optional<double> atMs) {
  frameMs_ = atMs;
  // Every screen paints its whole area, so nothing below a screen that covers the desktop shows.
  const auto& screens = app.zOrder();
  size_t first = 0;
  for (size_t i = screens.size(); i-- > 0;) {
    const ui::Screen& s = *screens[i];
    if (s.position().x <= 0 && s.position().y <= 0 &&
        s.position().x + s.width() >= ui::kDesktopWidth &&
        s.position().y + s.height() >= ui::kDesktopHeight) {
      first = i;
      break;
    }
  }
  for (size_t i = first; i < screens.size(); ++i) drawScreen(*screens[i], origin);
  SDL_RenderSetClipRect(target_, nullptr);
}

void SdlRenderer::drawNotice(const ui::App& app, SDL_Point origin) {
  if (app.notice().empty() || app.zOrder().empty()) return;
  const ui::Screen& top = *app.zOrder().back();
  float scale = 1, ignored = 1;
  SDL_RenderGetScale(target_, &scale, &ignored);
  TextLook look;
  look.text = app.notice();
  look.face = ui::FontFace::Body;
  look.pixels =
      std::max(1, px(ui::FontSpec{ui::FontFace::Body, 9.75f, true, false}.pixelSize() * scale));
  look.bold = true;
  look.color = ui::colors::kWhite;
  const TextBlock& block = texts_.get(look);
  if (!block.texture) return;
  const float w = block.width / scale, h = block.height / scale;
  constexpr float kPadX = 10, kPadY = 5, kAboveFoot = 12;
  const SDL_FRect box{
      std::floor(top.position().x - origin.x + (top.width() - w) / 2 - kPadX),
      std::floor(top.position().y - origin.y + top.height() - kAboveFoot - h - 2 * kPadY),
      std::ceil(w + 2 * kPadX), std::ceil(h + 2 * kPadY)};
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 200);
  SDL_RenderFillRectF(target_, &box);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  outlineRectF(target_, box, 1, ui::colors::kGold);
  const SDL_FRect text{box.x + kPadX, box.y + kPadY, w, h};
  SDL_RenderCopyF(target_, block.texture.get(), nullptr, &text);
}

void SdlRenderer::drawScreen(const ui::Screen& screen, SDL_Point origin) {
  SDL_Point at{px(screen.position().x) - origin.x, px(screen.position().y) - origin.y};
  SDL_Rect clip{at.x, at.y, screen.width(), screen.height()};
  SDL_RenderSetClipRect(target_, &clip);
  const ui::Picture& back = screen.backPicture;
  // An opaque picture as large as the screen hides its colour: no need to paint it first.
  bool covered = !back.empty() && back.width >= screen.width() && back.height >= screen.height() &&
                 textureFor(back).opaque;
  if (!covered) fillRect(target_, clip, screen.backColor);
  if (!back.empty()) drawPicture(back, at.x, at.y);
  for (const auto& item : screen.items())
    if (item->visible) drawItem(*item, at, clip);
}

void SdlRenderer::drawItem(const ui::Item& item, SDL_Point at, const SDL_Rect& clip) {
  if (frameMs_ && ui::slidingAt(item, *frameMs_)) {
    drawSliding(item, at, ui::drawnAt(item, *frameMs_));
    return;
  }
  switch (item.kind()) {
    case ui::ItemKind::Label:
      drawLabel(static_cast<const ui::Label&>(item), at);
      break;
    case ui::ItemKind::Image: {
      const auto& image = static_cast<const ui::Image&>(item);
      if (!image.picture().empty())
        drawPictureAt(image.picture(), {static_cast<float>(at.x + px(item.left)),
                                        static_cast<float>(at.y + px(item.top))});
      break;
    }
    case ui::ItemKind::Shape:
      drawShape(static_cast<const ui::Shape&>(item), at);
      break;
    case ui::ItemKind::Line: {
      const auto& line = static_cast<const ui::Line&>(item);
      const ui::Placement p = ui::wholePixels(ui::placementOf(line));
      drawLine(target_, at.x + p.x1, at.y + p.y1, at.x + p.x2, at.y + p.y2, line.lineWidth,
               line.color);
      break;
    }
    case ui::ItemKind::PictureBox:
      drawPictureBox(static_cast<const ui::PictureBox&>(item), at, clip);
      break;
  }
}

// An item on its way between two places is drawn at a fraction of a desktop pixel, so that on a
// scaled display it moves by display pixels rather than in steps of the desktop's. Its ends are
// whole desktop pixels (see drawnAt) and every corner goes to the nearest display pixel, as a
// still item's does: the first and last frames of a slide are the ticks' own.
void SdlRenderer::drawSliding(const ui::Item& item, SDL_Point at, const ui::Placement& p) {
  const SDL_FPoint corner{static_cast<float>(at.x) + p.left, static_cast<float>(at.y) + p.top};
  switch (item.kind()) {
    case ui::ItemKind::Label:
      drawLabelAt(static_cast<const ui::Label&>(item), corner);
      break;
    case ui::ItemKind::Image: {
      const auto& image = static_cast<const ui::Image&>(item);
      if (!image.picture().empty()) drawPictureAt(image.picture(), corner);
      break;
    }
    case ui::ItemKind::Shape: {
      const auto& shape = static_cast<const ui::Shape&>(item);
      if (shape.shape == ui::ShapeKind::Rectangle && !shape.filled && shape.borderVisible)
        outlineRectF(target_,
                     {onDisplayPixel(corner.x), onDisplayPixel(corner.y), item.width, item.height},
                     shape.borderWidth, shape.borderColor);
      else
        drawShape(shape, {at.x + px(p.left) - px(item.left), at.y + px(p.top) - px(item.top)});
      break;
    }
    case ui::ItemKind::Line: {
      const auto& line = static_cast<const ui::Line&>(item);
      drawLine(target_, at.x + p.x1, at.y + p.y1, at.x + p.x2, at.y + p.y2, line.lineWidth,
               line.color);
      break;
    }
    case ui::ItemKind::PictureBox:  // boxes stand still
      break;
  }
}

// On a scaled desktop the text is drawn with the font at the display's size, not stretched, so
// it stays sharp (and a software renderer copies it without resampling).
void SdlRenderer::drawLabel(const ui::Label& label, SDL_Point at) {
  SDL_Rect box = boxOf(label, at);
  drawLabelAt(label, {static_cast<float>(box.x), static_cast<float>(box.y)});
}

void SdlRenderer::drawLabelAt(const ui::Label& label, SDL_FPoint corner) {
  if (label.shown().shown.empty()) return;
  float scale = 1, ignored = 1;
  SDL_RenderGetScale(target_, &scale, &ignored);
  TextLook look = lookOf(label);
  if (scale != 1) {
    look.pixels = std::max(1, px(look.pixels * scale));
    look.wrapWidth = px(look.wrapWidth * scale);
  }
  const TextBlock& block = texts_.get(look);
  if (!block.texture) return;
  const float boxWidth = static_cast<float>(px(label.width));
  const float w = block.width / scale, h = block.height / scale;
  float offset = 0;
  if (label.align() == ui::Align::Center) offset = (boxWidth - w) / 2;
  if (label.align() == ui::Align::Right) offset = boxWidth - w;
  offset = std::floor(offset * scale) / scale;  // on a whole display pixel
  SDL_FRect dst{onDisplayPixel(corner.x + offset), onDisplayPixel(corner.y), w, h};
  SDL_RenderCopyF(target_, block.texture.get(), nullptr, &dst);
}

void SdlRenderer::drawPicture(const ui::Picture& picture, int x, int y) {
  const PictureTexture& p = textureFor(picture);
  if (!p.texture) {
    drawPlaceholder(picture, x, y);
    return;
  }
  SDL_Rect dst{x, y, picture.width, picture.height};
  SDL_RenderCopy(target_, p.texture.get(), nullptr, &dst);
}

void SdlRenderer::drawPictureAt(const ui::Picture& picture, SDL_FPoint corner) {
  const PictureTexture& p = textureFor(picture);
  if (!p.texture) {
    drawPlaceholder(picture, px(corner.x), px(corner.y));
    return;
  }
  SDL_FRect dst{onDisplayPixel(corner.x), onDisplayPixel(corner.y),
                static_cast<float>(picture.width), static_cast<float>(picture.height)};
  SDL_RenderCopyF(target_, p.texture.get(), nullptr, &dst);
}

// The nearest display pixel to a desktop position. A quarter pixel inside it, so that the
// renderer's own scaling (truncated in software, sampled at pixel centres in OpenGL) lands on
// that pixel whatever the rounding of the division.
float SdlRenderer::onDisplayPixel(float desktop) const {
  float scale = 1, ignored = 1;
  SDL_RenderGetScale(target_, &scale, &ignored);
  return (std::nearbyint(desktop * scale) + 0.25f) / scale;
}

// Stretching pictures in software costs on every frame (a large one milliseconds, and the
// playfield's sprites add up at the display's rate), so a software renderer draws copies
// resampled once to its scale.
const PictureTexture& SdlRenderer::textureFor(const ui::Picture& picture) {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(target_, &scaleX, &scaleY);
  if (software_ && (scaleX != 1 || scaleY != 1))
    return pictures_.getScaled(picture.name, static_cast<int>(picture.width * scaleX),
                               static_cast<int>(picture.height * scaleY));
  return pictures_.get(picture.name);
}

// A picture whose file is missing: a magenta frame with a cross at the picture's size, and its
// name when there is room, so the gap is plain to see and never stops the game.
void SdlRenderer::drawPlaceholder(const ui::Picture& picture, int x, int y) {
  int w = picture.width, h = picture.height;
  if (w <= 0 || h <= 0) return;
  outlineRect(target_, {x, y, w, h}, 1, kPlaceholder);
  setColor(target_, kPlaceholder);
  SDL_RenderDrawLine(target_, x, y, x + w - 1, y + h - 1);
  SDL_RenderDrawLine(target_, x + w - 1, y, x, y + h - 1);
  TextLook look;
  look.text = picture.name;
  look.pixels = 11;
  look.color = kPlaceholder;
  const TextBlock& name = texts_.get(look);
  if (name.texture && name.width <= w - 4 && name.height <= h - 4) {
    SDL_Rect dst{x + (w - name.width) / 2, y + 2, name.width, name.height};
    SDL_RenderCopy(target_, name.texture.get(), nullptr, &dst);
  }
}

void SdlRenderer::drawShape(const ui::Shape& shape, SDL_Point at) {
  SDL_Rect box = boxOf(shape, at);
  bool circle = shape.shape == ui::ShapeKind::Circle;
  if (shape.filled) {
    const DrawOpacity opacity(target_, shape.fillOpacity);
    if (circle)
      fillCircle(target_, box, shape.fillColor);
    else
      fillRect(target_, box, shape.fillColor);
  }
  if (shape.borderVisible) {
    if (circle)
      outlineCircle(target_, box, shape.borderWidth, shape.borderColor);
    else
      outlineRect(target_, box, shape.borderWidth, shape.borderColor);
  }
}

void SdlRenderer::drawPictureBox(const ui::PictureBox& box, SDL_Point at, const SDL_Rect& clip) {
  SDL_Rect area = boxOf(box, at);
  SDL_Rect inner;
  if (!SDL_IntersectRect(&area, &clip, &inner)) return;
  SDL_RenderSetClipRect(target_, &inner);
  const DrawOpacity opacity(target_, box.opacity);
  fillRect(target_, area, box.backColor);
  if (!box.picture.empty()) drawPicture(box.picture, area.x, area.y);
  for (const ui::PictureBox::Stroke& s : box.strokes())
    drawLine(target_, area.x + s.x1, area.y + s.y1, area.x + s.x2, area.y + s.y2, s.width, s.color);
  SDL_RenderSetClipRect(target_, &clip);
}

}  // namespace skarrow::platform
