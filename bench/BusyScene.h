// The busiest frame the game draws, headless: a background picture, 300 sprites of 16 x 16 and
// 32 x 32, and 60 labels with shadow twins, drawn by the software renderer. Shared by the
// benchmarks of drawing and of screenshots.
#pragma once
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"
#include "ui/App.h"

namespace skarrow::bench {

namespace fs = std::filesystem;

class NoDialogs : public ui::SystemDialogs {
 public:
  void messageBox(const std::string&, const std::string&) override {}
};

// A picture with some texture to it; sprites get a transparent border, as real sprites do.
inline void writePicture(const fs::path& file, int w, int h, bool sprite) {
  platform::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The border is two pixels wide: a 16 x 16 sprite keeps an opaque middle of 12 x 12, columns
      // and rows 2 to 13.
      bool clear = sprite && (x < 2 || y < 2 || x >= w - 2 || y >= h - 2);
      // The pitch counts bytes and may exceed w * 4, so the row is found on a byte pointer before
      // the cast to whole pixels.
      auto* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
      *p = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5),
                       static_cast<Uint8>((x ^ y) * 3), clear ? 0 : 255);
    }
  platform::savePng(s.get(), file);
}

class BusyScreen : public ui::Screen {
 public:
  explicit BusyScreen(ui::App& app) : Screen(app, "frmBsy", 1024, 768) {}
  void load() override {
    // The picture names here and below match the PNG files that Scene writes; a new name needs a
    // file there too.
    backPicture = {"Background", 1024, 768};
    for (int i = 0; i < 300; ++i) {
      bool small = i % 2 == 0;
      addImage("Object(" + std::to_string(i) + ")", static_cast<float>((i * 37) % 990),
               static_cast<float>((i * 53) % 740),
               {small ? "Small" : "Large", small ? 16 : 32, small ? 16 : 32});
    }
    ui::LabelStyle style{{ui::FontFace::Body, 9.75f, true}, ui::colors::kGreen, ui::Align::Left};
    for (int i = 0; i < 60; ++i) {
      // Four columns 250 apart and fifteen rows 48 apart: label 59 falls in column 3, row 14, at
      // 770, 692, and ends at x 1000, inside the desktop.
      float x = static_cast<float>(20 + (i % 4) * 250), y = static_cast<float>(20 + (i / 4) * 48);
      ui::Label& label = addLabelWithTwin("lblTxt" + std::to_string(i), {x, y, 230, 17}, style, 2);
      label.setText("Label number " + std::to_string(i) + ": some text");
      if (i == 0) score = &label;
    }
  }
  // The first label, kept for a caller that changes its text between frames; null until load() has
  // run.
  ui::Label* score = nullptr;
};

// The scene drawn on a display of `width` x `height` pixels at `scale` (1: the desktop 1:1).
struct Scene {
  explicit Scene(int width = 1024, int height = 768, float scale = 1) : scale(scale) {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string. Each scene
    // thus gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "skarrow-bench-XXXXXX").string();
    pictures = mkdtemp(pattern.data());
    writePicture(pictures / "Background.png", 1024, 768, false);
    writePicture(pictures / "Small.png", 16, 16, true);
    writePicture(pictures / "Large.png", 32, 32, true);
    app.dispatch(
        [this] { app.show(app.screen<BusyScreen>([this] { return new BusyScreen(app); })); });
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    software.reset(SDL_CreateSoftwareRenderer(surface.get()));
    // The SDL renderer is passed as a plain pointer; `software` keeps the ownership and must
    // outlive this object.
    renderer = std::make_unique<platform::SdlRenderer>(software.get(), fonts, pictures);
  }
  // The drawing object goes before its picture folder. The error code keeps a failed removal from
  // throwing out of the destructor.
  ~Scene() {
    renderer.reset();
    std::error_code ec;
    fs::remove_all(pictures, ec);
  }
  void frame() {
    // Items keep their 1024 x 768 coordinates; a scale of 1.40625 spreads them over 1440 x 1080
    // pixels.
    SDL_RenderSetScale(software.get(), scale, scale);
    SDL_SetRenderDrawColor(software.get(), 0, 0, 0, 255);
    SDL_RenderClear(software.get());
    renderer->draw(app);
    SDL_RenderPresent(software.get());
  }

  float scale;
  fs::path pictures;
  ui::VirtualClock clock;
  platform::SdlFonts fonts{fs::path(SKARROW_SOURCE_DIR) / "assets" / "fonts"};
  NoDialogs dialogs;
  ui::App app{clock, fonts, dialogs};
  // Destruction runs from the bottom up, so the software renderer goes before the surface it draws
  // into.
  platform::SurfacePtr surface;
  platform::RendererPtr software;
  std::unique_ptr<platform::SdlRenderer> renderer;
};

}  // namespace skarrow::bench
