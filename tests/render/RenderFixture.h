#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "support/FreshFolder.h"
#include "ui/App.h"

namespace skarrow::platform::testing {

// The game's own fonts in the source tree, so text tests do not depend on a build step. The
// build names the tree: a distribution's build maps source paths away (-ffile-prefix-map), so
// the header's own path cannot be trusted to lead there.
inline std::filesystem::path gameFontsFolder() {
  return std::filesystem::path(SKARROW_SOURCE_DIR) / "assets" / "fonts";
}

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() { path_ = skarrow::testing::makeFreshFolder("skarrow-render"); }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes a picture file of one colour.
inline void writePicture(const std::filesystem::path& file, int w, int h, ui::Color c) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
  ASSERT_TRUE(savePng(s.get(), file));
}

inline ui::Color pixel(SDL_Surface* s, int x, int y) {
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  Uint8 r, g, b;
  SDL_GetRGB(row[x], s->format, &r, &g, &b);
  return {r, g, b};
}

// A screen whose items a test lays out in `build`.
class TestScreen : public ui::Screen {
 public:
  using Build = std::function<void(TestScreen&)>;
  TestScreen(ui::App& app, int w, int h, Build build)
      : Screen(app, "frmTst", w, h), build_(std::move(build)) {}
  void load() override {
    if (build_) build_(*this);
  }

 private:
  Build build_;
};

// A second screen type, for tests that stack two screens.
class BackScreen : public TestScreen {
 public:
  using TestScreen::TestScreen;
  ui::Point placement() const override { return {0, 0}; }
};

// Writes down what reaches the screen.
class InputRecorder : public TestScreen {
 public:
  using TestScreen::TestScreen;
  void keyDown(int key) override {
    log.push_back((app().currentKey().repeat ? "repeat " : "down ") + std::to_string(key));
  }
  void keyUp(int key) override { log.push_back("up " + std::to_string(key)); }
  void keyPress(std::string_view text) override { log.push_back("press " + std::string(text)); }
  void mouseMoveBackground() override { log.push_back("move"); }
  void clickBackground() override { log.push_back("click"); }
  void focusLost() override { log.push_back("focus lost"); }
  void windowClosing() override { log.push_back("closing"); }
  std::vector<std::string> log;
};

// A key going down or up as SDL reports it.
inline SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

class NoDialogs : public ui::SystemDialogs {
 public:
  void messageBox(const std::string&, const std::string&) override {}
};

// An App with the game's fonts on a virtual clock, and a way to photograph the desktop.
class RenderTest : public ::testing::Test {
 protected:
  template <class T = TestScreen>
  T& show(int w, int h, TestScreen::Build build) {
    T* screen = nullptr;
    app.dispatch([&] {
      screen = &app.screen<T>([&] { return new T(app, w, h, build); });
      app.show(*screen);
    });
    return *screen;
  }

  SurfacePtr shot(SDL_Rect area = {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}) {
    SurfacePtr s = renderToSurface(app, fonts, pictures.path(), area);
    EXPECT_NE(s, nullptr);
    return s;
  }

  ui::VirtualClock clock;
  SdlFonts fonts{gameFontsFolder()};
  NoDialogs dialogs;
  ui::App app{clock, fonts, dialogs};
  TempFolder pictures;
};

}  // namespace skarrow::platform::testing
