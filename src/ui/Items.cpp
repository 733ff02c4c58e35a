/*
 * Keeps an item's box in step with its content: an auto-sized label is measured again when its
 * text or font changes, and an image takes the size of its picture. A label passes text, placement
 * and visibility on to its shadow twin, but font and colour changes stay with the label itself.
 */
#include "ui/Items.h"

#include "ui/App.h"
#include "ui/Screen.h"

namespace skarrow::ui {

Item::Item(Screen& screen, ItemKind kind, std::string name)
    : screen_(screen), kind_(kind), name_(std::move(name)) {}

Label::Label(Screen& screen, std::string name, LabelStyle style)
    : Item(screen, ItemKind::Label, std::move(name)), style_(style) {}

void Label::setText(std::string text) {
  if (twin_) twin_->setText(text);
  // Parsed before the move below, which leaves `text` without its content.
  shown_ = parseAccessText(text);
  text_ = std::move(text);
  fitToText();
}

void Label::setFont(const FontSpec& font) {
  style_.font = font;
  fitToText();
}

void Label::setPoints(float points) {
  style_.font.points = points;
  fitToText();
}

void Label::setBold(bool bold) {
  style_.font.bold = bold;
  fitToText();
}

void Label::fitToText() {
  if (!style_.autoSize) return;
  // Measures the text as shown, so that markup "&" does not widen the box.
  TextSize size = screen().app().metrics().measure(shown_.shown, style_.font);
  width = static_cast<float>(size.w);
  height = static_cast<float>(size.h);
}

void Label::placeTwin(int offset) {
  // Kept even without a twin, as centreOn() places by it again.
  twinOffset_ = offset;
  if (!twin_) return;
  twin_->left = left + offset;
  twin_->top = top + offset;
}

void Label::centreOn(float x) {
  // A label 100 wide centred on 512 gets its left edge at 462.
  left = x - width / 2;
  placeTwin(twinOffset_);
}

void Label::setVisibleWithTwin(bool on) {
  visible = on;
  if (twin_) twin_->visible = on;
}

Image::Image(Screen& screen, std::string name) : Item(screen, ItemKind::Image, std::move(name)) {}

void Image::setPicture(const Picture& p) {
  picture_ = p;
  width = static_cast<float>(p.width);
  height = static_cast<float>(p.height);
}

Shape::Shape(Screen& screen, std::string name, ShapeKind kind)
    : Item(screen, ItemKind::Shape, std::move(name)), shape(kind) {}

Line::Line(Screen& screen, std::string name) : Item(screen, ItemKind::Line, std::move(name)) {}

PictureBox::PictureBox(Screen& screen, std::string name)
    : Item(screen, ItemKind::PictureBox, std::move(name)) {}

void PictureBox::drawLine(float x1, float y1, float x2, float y2, Color c, int width) {
  strokes_.push_back({x1, y1, x2, y2, c, width});
}

void PictureBox::drawPoint(float x, float y, Color c) { strokes_.push_back({x, y, x, y, c, 1}); }

}  // namespace skarrow::ui
