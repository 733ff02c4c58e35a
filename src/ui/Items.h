#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/AccessText.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Motion.h"
#include "ui/Picture.h"

namespace skarrow::ui {

class Screen;

enum class ItemKind { Label, Image, Shape, Line, PictureBox };
enum class Align { Left, Center, Right };

// Something drawn on a screen. Geometry is in pixels relative to the screen's top-left corner;
// playfield positions keep fractions of a pixel.
class Item {
 public:
  Item(Screen& screen, ItemKind kind, std::string name);
  virtual ~Item() = default;
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  ItemKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Screen& screen() const { return screen_; }
  Rect bounds() const { return {left, top, width, height}; }
  // Lines and shapes let the pointer through to whatever lies below, as drawn outlines do.
  bool takesPointer() const { return kind_ != ItemKind::Line && kind_ != ItemKind::Shape; }

  float left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool handPointer = false;  // the hand pointer shows over clickable items
  std::function<void()> onMouseMove;
  std::function<void()> onClick;
  // Kept by the App as timers of the animation's rate move the item (see Motion.h).
  ItemMotion motion;
  // Says the item was just put somewhere new (placed, parked, a new section): it is drawn there
  // at once rather than on its way from where it stood.
  void placeAnew() { motion.placedAnew = true; }

 private:
  Screen& screen_;
  ItemKind kind_;
  std::string name_;
};

struct LabelStyle {
  FontSpec font;
  Color color = colors::kGreen;
  Align align = Align::Left;
  bool autoSize = false;  // the box follows the text; the left edge stays
};

// A transparent text label. Setting its text also sets its shadow twin's text, so text and shadow
// never differ; "&" marks an access letter (see AccessText).
class Label : public Item {
 public:
  Label(Screen& screen, std::string name, LabelStyle style);

  const std::string& text() const { return text_; }
  const AccessText& shown() const { return shown_; }
  void setText(std::string text);

  const FontSpec& font() const { return style_.font; }
  void setFont(const FontSpec& font);
  void setPoints(float points);
  void setBold(bool bold);
  Color color() const { return style_.color; }
  void setColor(Color c) { style_.color = c; }
  Align align() const { return style_.align; }
  bool autoSize() const { return style_.autoSize; }

  Label* twin() const { return twin_; }
  int twinOffset() const { return twinOffset_; }
  // Places the twin `offset` pixels right of and below this label.
  void placeTwin(int offset);
  // Moves the label so its middle is at `x`, its twin following at its offset.
  void centreOn(float x);
  // Shows or hides the label together with its twin.
  void setVisibleWithTwin(bool on);

 private:
  friend class Screen;
  void fitToText();

  LabelStyle style_;
  std::string text_;
  AccessText shown_;
  Label* twin_ = nullptr;
  int twinOffset_ = 0;
};

// An image item showing a picture at its own size.
class Image : public Item {
 public:
  Image(Screen& screen, std::string name);
  const Picture& picture() const { return picture_; }
  // Takes the picture's size, as an image does when a picture is put on it.
  void setPicture(const Picture& p);

 private:
  Picture picture_;
};

enum class ShapeKind { Rectangle, Circle };

class Shape : public Item {
 public:
  Shape(Screen& screen, std::string name, ShapeKind shape);
  ShapeKind shape;
  Color borderColor = colors::kBlack;
  int borderWidth = 1;
  bool borderVisible = true;
  bool filled = false;
  Color fillColor = colors::kBlack;
  // 255 covers what lies below; less lets it show through (the zap's gentle flash).
  std::uint8_t fillOpacity = 255;
};

class Line : public Item {
 public:
  Line(Screen& screen, std::string name);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color = colors::kGreen;
  int lineWidth = 1;
};

// A box with a background colour (and optionally a picture) on which lines and points are drawn.
class PictureBox : public Item {
 public:
  struct Stroke {
    float x1, y1, x2, y2;  // a point has x1 == x2 and y1 == y2
    Color color;
    int width;
  };
  PictureBox(Screen& screen, std::string name);

  Color backColor = colors::kBlack;
  Picture picture;
  // 255: the box, its colour and strokes, covers what lies below; less lets it show through
  // (the energy bar's gentle pulse). The picture is not drawn through.
  std::uint8_t opacity = 255;
  const std::vector<Stroke>& strokes() const { return strokes_; }
  void clear() { strokes_.clear(); }
  void drawLine(float x1, float y1, float x2, float y2, Color c, int width = 1);
  void drawPoint(float x, float y, Color c);

 private:
  std::vector<Stroke> strokes_;
};

}  // namespace skarrow::ui
