#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Items.h"
#include "ui/PadSetup.h"
#include "ui/Picture.h"
#include "ui/Timer.h"

namespace skarrow::ui {

class App;

// One of the game's borderless windows: its items in z-order (back to front), its timers and its
// handlers. The App creates it on first use (running `load`) and destroys it when it is closed.
class Screen {
 public:
  Screen(App& app, std::string name, int width, int height);
  virtual ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Handlers. Keys reach the screen before any item (key preview) with virtual key codes;
  // `keyPress` carries the typed characters.
  virtual void load() {}
  virtual void activate() {}
  virtual void keyDown(int /*key*/) {}
  virtual void keyPress(std::string_view /*utf8*/) {}
  virtual void keyUp(int /*key*/) {}
  virtual void mouseMoveBackground() {}
  virtual void clickBackground() {}
  // The player closes the game's window through the window system (a close button, the session
  // ending): the program ends right after this event.
  virtual void windowClosing() {}
  // The window has lost the keyboard: keys held now will not be seen released.
  virtual void focusLost() {}
  // Where the screen stands on the desktop when shown; centred unless a screen says otherwise.
  virtual Point placement() const;

  App& app() const { return app_; }
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Point position() const { return position_; }
  bool visible() const { return visible_; }
  // Closed by the App: no longer one of its screens (see App::keepClosedScreens).
  bool closed() const { return closed_; }

  Color backColor = colors::kBlack;
  Picture backPicture;         // drawn unscaled at the top-left corner, over the colour
  bool takesInput = true;      // false for the black backdrop
  bool coversDesktop = false;  // the backdrop: the window becomes full screen while it shows
  PadSetup pad;                // how a gamepad works this screen

  // Items, created back to front.
  Label& addLabel(std::string name, Rect box, const LabelStyle& style, std::string text = {});
  // A label with its shadow twin `<name>Shd` behind it, `offset` pixels right and down.
  Label& addLabelWithTwin(std::string name, Rect box, const LabelStyle& style, int offset,
                          Color twinColor = colors::kBlack, std::string text = {});
  Image& addImage(std::string name, float left, float top, const Picture& picture = {});
  Shape& addShape(std::string name, ShapeKind kind, Rect box);
  Line& addLine(std::string name);
  PictureBox& addPictureBox(std::string name, Rect box);
  Timer& addTimer(std::string name, int intervalMs, bool enabled);

  const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
  Item* findItem(std::string_view name) const;
  Timer* findTimer(std::string_view name) const;
  // The topmost visible item under a point in screen coordinates that takes the pointer.
  Item* itemAt(float x, float y) const;
  void bringToFront(Item& item);

 private:
  friend class App;
  template <class T>
  T& adopt(std::unique_ptr<T> item);

  App& app_;
  std::string name_;
  int width_, height_;
  Point position_;
  bool visible_ = false;
  bool closed_ = false;
  std::vector<std::unique_ptr<Item>> items_;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace skarrow::ui
