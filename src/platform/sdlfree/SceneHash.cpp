#include "platform/sdlfree/SceneHash.h"

#include <cstring>
#include <string_view>

namespace skarrow::platform {
namespace {

// FNV-1a over the bytes of each value in turn.
class Hasher {
 public:
  template <class T>
  void add(const T& value) {
    bytes(&value, sizeof value);
  }
  void add(std::string_view text) {
    add(text.size());
    bytes(text.data(), text.size());
  }
  void add(ui::Color c) { add(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b); }
  uint64_t value() const { return h_; }

 private:
  void bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  uint64_t h_ = 14695981039346656037ull;
};

void addSegment(Hasher& h, float x1, float y1, float x2, float y2, ui::Color color, int width) {
  h.add(x1);
  h.add(y1);
  h.add(x2);
  h.add(y2);
  h.add(color);
  h.add(width);
}

void addItem(Hasher& h, const ui::Item& item) {
  h.add(item.kind());
  h.add(item.left);
  h.add(item.top);
  h.add(item.width);
  h.add(item.height);
  switch (item.kind()) {
    case ui::ItemKind::Label: {
      const auto& l = static_cast<const ui::Label&>(item);
      h.add(std::string_view(l.text()));
      h.add(l.font().face);
      h.add(l.font().points);
      h.add(l.font().bold);
      h.add(l.font().italic);
      h.add(l.color());
      h.add(l.align());
      break;
    }
    case ui::ItemKind::Image:
      h.add(std::string_view(static_cast<const ui::Image&>(item).picture().name));
      break;
    case ui::ItemKind::Shape: {
      const auto& s = static_cast<const ui::Shape&>(item);
      h.add(s.shape);
      h.add(s.borderColor);
      h.add(s.borderWidth);
      h.add(s.borderVisible);
      h.add(s.filled);
      h.add(s.fillColor);
      h.add(s.fillOpacity);
      break;
    }
    case ui::ItemKind::Line: {
      const auto& l = static_cast<const ui::Line&>(item);
      addSegment(h, l.x1, l.y1, l.x2, l.y2, l.color, l.lineWidth);
      break;
    }
    case ui::ItemKind::PictureBox: {
      const auto& p = static_cast<const ui::PictureBox&>(item);
      h.add(p.backColor);
      h.add(p.opacity);
      h.add(std::string_view(p.picture.name));
      for (const ui::PictureBox::Stroke& s : p.strokes())
        addSegment(h, s.x1, s.y1, s.x2, s.y2, s.color, s.width);
      break;
    }
  }
}

// The fingers' controls: whether they show, where, and what the fingers hold.
void addTouch(Hasher& h, const ui::TouchControls& touch) {
  const bool play = touch.showsPlayControls();
  h.add(play);
  if (play) {
    h.add(touch.view().width);
    h.add(touch.view().height);
    const std::optional<ui::Point> finger = touch.stickFinger();
    h.add(finger.has_value());
    if (finger) {
      h.add(finger->x);
      h.add(finger->y);
    }
    for (std::size_t b = 0; b < ui::kTouchButtons; ++b)
      h.add(touch.pressed(static_cast<ui::TouchButton>(b)));
    return;
  }
  const std::optional<ui::TouchControls::Grid> grid = touch.grid();
  h.add(grid.has_value());
  if (!grid) return;
  h.add(grid->layout.area.w);
  h.add(grid->layout.area.h);
  h.add(grid->page);
  h.add(grid->pressedKey);
  h.add(grid->pressedTab);
}

}  // namespace

uint64_t sceneHash(const ui::App& app) {
  Hasher h;
  for (const ui::Screen* screen : app.zOrder()) {
    h.add(screen);
    h.add(screen->position().x);
    h.add(screen->position().y);
    h.add(screen->backColor);
    h.add(std::string_view(screen->backPicture.name));
    for (const auto& item : screen->items()) {
      if (!item->visible) continue;
      h.add(item.get());
      addItem(h, *item);
    }
  }
  h.add(std::string_view(app.notice()));
  addTouch(h, app.touch());
  return h.value();
}

}  // namespace skarrow::platform
