/*
 * Builds a screen's items and timers, owns them, and looks them up by name or by point. The add
 * methods for items all pass through adopt, which appends to items_, so the order of creation is
 * the order from back to front. itemAt reads the same vector backwards to find what lies on top,
 * and bringToFront changes its order without destroying anything. Timers live in a vector of their
 * own and have no depth.
 */
#include "ui/Screen.h"

#include <algorithm>

#include "ui/App.h"

namespace skarrow::ui {

Screen::Screen(App& app, std::string name, int width, int height)
    : app_(app), name_(std::move(name)), width_(width), height_(height) {}

Screen::~Screen() = default;

Point Screen::placement() const {
  return {static_cast<float>((kDesktopWidth - width_) / 2),
          static_cast<float>((kDesktopHeight - height_) / 2)};
}

template <class T>
T& Screen::adopt(std::unique_ptr<T> item) {
  // The reference is taken before the move empties item. It stays good while items_ grows, since
  // the vector moves pointers and not the items.
  T& ref = *item;
  items_.push_back(std::move(item));
  return ref;
}

Label& Screen::addLabel(std::string name, Rect box, const LabelStyle& style, std::string text) {
  Label& label = adopt(std::make_unique<Label>(*this, std::move(name), style));
  label.left = box.x;
  label.top = box.y;
  label.width = box.w;
  label.height = box.h;
  label.setText(std::move(text));
  return label;
}

Label& Screen::addLabelWithTwin(std::string name, Rect box, const LabelStyle& style, int offset,
                                Color twinColor, std::string text) {
  LabelStyle twinStyle = style;
  twinStyle.color = twinColor;
  // An indexed twin keeps its index last: lblLng(2) has the twin lblLngShd(2).
  size_t index = name.find('(');
  std::string twinName = index == std::string::npos
                             ? name + "Shd"
                             : name.substr(0, index) + "Shd" + name.substr(index);
  // Must come before the label: items created earlier lie further back, so the other order would
  // put the shadow over the text.
  Label& twin = addLabel(std::move(twinName), box, twinStyle);
  Label& label = addLabel(std::move(name), box, style);
  label.twin_ = &twin;
  label.placeTwin(offset);
  label.setText(std::move(text));
  return label;
}

Image& Screen::addImage(std::string name, float left, float top, const Picture& picture) {
  Image& image = adopt(std::make_unique<Image>(*this, std::move(name)));
  image.left = left;
  image.top = top;
  image.setPicture(picture);
  return image;
}

Shape& Screen::addShape(std::string name, ShapeKind kind, Rect box) {
  Shape& shape = adopt(std::make_unique<Shape>(*this, std::move(name), kind));
  shape.left = box.x;
  shape.top = box.y;
  shape.width = box.w;
  shape.height = box.h;
  return shape;
}

Line& Screen::addLine(std::string name) {
  return adopt(std::make_unique<Line>(*this, std::move(name)));
}

PictureBox& Screen::addPictureBox(std::string name, Rect box) {
  PictureBox& pic = adopt(std::make_unique<PictureBox>(*this, std::move(name)));
  pic.left = box.x;
  pic.top = box.y;
  pic.width = box.w;
  pic.height = box.h;
  return pic;
}

Timer& Screen::addTimer(std::string name, int intervalMs, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(app_, std::move(name), intervalMs, enabled));
  // The constructor has already registered the timer with the app, so screen_ is set a moment
  // after that.
  timers_.back()->screen_ = this;
  return *timers_.back();
}

Item* Screen::findItem(std::string_view name) const {
  for (const auto& item : items_)
    if (item->name() == name) return item.get();
  return nullptr;
}

Timer* Screen::findTimer(std::string_view name) const {
  for (const auto& timer : timers_)
    if (timer->name() == name) return timer.get();
  return nullptr;
}

Item* Screen::itemAt(float x, float y) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = **it;
    if (item.visible && item.takesPointer() && item.bounds().contains(x, y)) return &item;
  }
  return nullptr;
}

void Screen::bringToFront(Item& item) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const std::unique_ptr<Item>& p) { return p.get() == &item; });
  if (it == items_.end()) return;
  // Moves the item to the end and each one above it down a place: with A B C D, raising B gives A
  // C D B.
  std::rotate(it, it + 1, items_.end());
}

}  // namespace skarrow::ui
