#pragma once
#include <SDL.h>

#include "ui/Color.h"

namespace skarrow::platform {

// While it lives, everything drawn with these is `opacity` (255 opaque) over what lies below:
// the gentle look's soft flash and pulsing bar.
class DrawOpacity {
 public:
  DrawOpacity(SDL_Renderer* r, Uint8 opacity);
  ~DrawOpacity();
  DrawOpacity(const DrawOpacity&) = delete;
  DrawOpacity& operator=(const DrawOpacity&) = delete;

 private:
  SDL_Renderer* r_;
  Uint8 was_;
  SDL_BlendMode mode_ = SDL_BLENDMODE_NONE;
};

// Outlines and lines SDL does not draw by itself. Coordinates are target pixels (before scaling).
void setColor(SDL_Renderer* r, ui::Color c);
void fillRect(SDL_Renderer* r, SDL_Rect box, ui::Color c);
// A border `width` pixels wide, inside the box.
void outlineRect(SDL_Renderer* r, SDL_Rect box, int width, ui::Color c);
// The same at a fraction of a pixel, for a frame on its way.
void outlineRectF(SDL_Renderer* r, SDL_FRect box, int width, ui::Color c);
// The circle of diameter min(w, h) centred in the box: filled, or a ring `width` pixels wide.
void fillCircle(SDL_Renderer* r, SDL_Rect box, ui::Color c);
void outlineCircle(SDL_Renderer* r, SDL_Rect box, int width, ui::Color c);
// A straight line `width` pixels wide; a zero-length line is a dot of that width.
void drawLine(SDL_Renderer* r, float x1, float y1, float x2, float y2, int width, ui::Color c);

}  // namespace skarrow::platform
