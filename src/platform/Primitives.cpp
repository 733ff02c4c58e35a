#include "platform/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skarrow::platform {
namespace {

Uint8 drawAlpha = 255;  // the game's one thread draws

// Horizontal spans of the circle inscribed in `box`, minus the inner circle `inset` pixels in
// (inset 0 = filled).
void circleSpans(SDL_Renderer* r, SDL_Rect box, int inset, ui::Color c) {
  float d = static_cast<float>(std::min(box.w, box.h));
  if (d <= 0) return;
  float cx = box.x + box.w / 2.0f, cy = box.y + box.h / 2.0f;
  float outer = d / 2.0f, inner = inset > 0 ? std::max(0.0f, outer - inset) : -1.0f;
  std::vector<SDL_Rect> spans;
  int top = static_cast<int>(std::floor(cy - outer)),
      bottom = static_cast<int>(std::ceil(cy + outer));
  for (int y = top; y < bottom; ++y) {
    float dy = y + 0.5f - cy;
    if (std::fabs(dy) > outer) continue;
    float ho = std::sqrt(outer * outer - dy * dy);
    int left = static_cast<int>(std::lround(cx - ho)),
        right = static_cast<int>(std::lround(cx + ho));
    if (inner > 0 && std::fabs(dy) < inner) {
      float hi = std::sqrt(inner * inner - dy * dy);
      int il = static_cast<int>(std::lround(cx - hi)), ir = static_cast<int>(std::lround(cx + hi));
      if (il > left) spans.push_back({left, y, il - left, 1});
      if (right > ir) spans.push_back({ir, y, right - ir, 1});
    } else if (right > left) {
      spans.push_back({left, y, right - left, 1});
    }
  }
  // At a scale that is not whole, rows of one pixel land on whole device rows with gaps between
  // them. Each span then reaches over the next row towards the middle, where the circle is as
  // wide or wider, which closes the gaps without changing the shape.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  if (sy != std::floor(sy))
    for (SDL_Rect& span : spans) {
      if (span.y + 0.5f < cy) {
        span.h = 2;
      } else if (span.y > top) {
        span.y -= 1;
        span.h = 2;
      }
    }
  setColor(r, c);
  SDL_RenderFillRects(r, spans.data(), static_cast<int>(spans.size()));
}

}  // namespace

DrawOpacity::DrawOpacity(SDL_Renderer* r, Uint8 opacity) : r_(r), was_(drawAlpha) {
  SDL_GetRenderDrawBlendMode(r, &mode_);
  drawAlpha = opacity;
  SDL_SetRenderDrawBlendMode(r, opacity < 255 ? SDL_BLENDMODE_BLEND : mode_);
}

DrawOpacity::~DrawOpacity() {
  drawAlpha = was_;
  SDL_SetRenderDrawBlendMode(r_, mode_);
}

void setColor(SDL_Renderer* r, ui::Color c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, drawAlpha); }

void fillRect(SDL_Renderer* r, SDL_Rect box, ui::Color c) {
  if (box.w <= 0 || box.h <= 0) return;
  setColor(r, c);
  SDL_RenderFillRect(r, &box);
}

// The four sides of a border `wx` wide left and right and `wy` high top and bottom.
static void fillSides(SDL_Renderer* r, SDL_FRect box, float wx, float wy, ui::Color c) {
  SDL_FRect sides[4] = {{box.x, box.y, box.w, wy},
                        {box.x, box.y + box.h - wy, box.w, wy},
                        {box.x, box.y + wy, wx, box.h - 2 * wy},
                        {box.x + box.w - wx, box.y + wy, wx, box.h - 2 * wy}};
  setColor(r, c);
  SDL_RenderFillRectsF(r, sides, 4);
}

void outlineRect(SDL_Renderer* r, SDL_Rect box, int width, ui::Color c) {
  if (box.w <= 0 || box.h <= 0 || width <= 0) return;
  const int wx = std::min(width, (box.w + 1) / 2), wy = std::min(width, (box.h + 1) / 2);
  fillSides(r,
            {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
             static_cast<float>(box.h)},
            static_cast<float>(wx), static_cast<float>(wy), c);
}

void outlineRectF(SDL_Renderer* r, SDL_FRect box, int width, ui::Color c) {
  if (box.w <= 0 || box.h <= 0 || width <= 0) return;
  fillSides(r, box, std::min(static_cast<float>(width), box.w / 2),
            std::min(static_cast<float>(width), box.h / 2), c);
}

void fillCircle(SDL_Renderer* r, SDL_Rect box, ui::Color c) { circleSpans(r, box, 0, c); }

void outlineCircle(SDL_Renderer* r, SDL_Rect box, int width, ui::Color c) {
  if (width > 0) circleSpans(r, box, width, c);
}

void drawLine(SDL_Renderer* r, float x1, float y1, float x2, float y2, int width, ui::Color c) {
  if (width <= 0) return;
  float dx = x2 - x1, dy = y2 - y1;
  float length = std::sqrt(dx * dx + dy * dy);
  if (width == 1) {
    setColor(r, c);
    SDL_RenderDrawLine(r, static_cast<int>(std::nearbyint(x1)),
                       static_cast<int>(std::nearbyint(y1)), static_cast<int>(std::nearbyint(x2)),
                       static_cast<int>(std::nearbyint(y2)));
    return;
  }
  float half = width / 2.0f;
  if (length < 0.5f) {
    fillRect(r,
             {static_cast<int>(std::lround(x1 - half)), static_cast<int>(std::lround(y1 - half)),
              width, width},
             c);
    return;
  }
  // A quad around the centre line, as two triangles.
  float nx = -dy / length * half, ny = dx / length * half;
  SDL_Color col{c.r, c.g, c.b, 255};
  SDL_Vertex v[4] = {{{x1 + nx, y1 + ny}, col, {0, 0}},
                     {{x1 - nx, y1 - ny}, col, {0, 0}},
                     {{x2 - nx, y2 - ny}, col, {0, 0}},
                     {{x2 + nx, y2 + ny}, col, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

}  // namespace skarrow::platform
