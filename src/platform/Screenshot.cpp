#include "platform/Screenshot.h"

#include <SDL_image.h>

#include <system_error>

#include "platform/SdlRenderer.h"
#include "platform/WindowLayout.h"
#include "records/Utf8Path.h"

namespace skarrow::platform {

SurfacePtr renderToSurface(const ui::App& app, SdlFonts& fonts,
                           const std::filesystem::path& picturesFolder, SDL_Rect area,
                           std::optional<double> atMs) {
  if (area.w <= 0 || area.h <= 0) return nullptr;
  // 32 bits: SDL's software lines and outlines draw nothing on 24-bit surfaces.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  RendererPtr software(SDL_CreateSoftwareRenderer(surface.get()));
  if (!software) return nullptr;
  SDL_SetRenderDrawColor(software.get(), 0, 0, 0, 255);
  SDL_RenderClear(software.get());
  {
    SdlRenderer renderer(software.get(), fonts, picturesFolder);
    renderer.draw(app, {area.x, area.y}, atMs);
    SDL_RenderPresent(software.get());
  }
  return surface;
}

void drawWindow(SdlRenderer& drawer, const ui::App& app, int width, int height) {
  SDL_Renderer* target = drawer.target();
  const WindowLayout full{WindowMode::Full, {0, 0, width, height},
                          {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}};
  const ViewTransform t = transformFor(full, width, height);
  SDL_RenderSetScale(target, 1, 1);
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_RenderClear(target);
  SDL_RenderSetScale(target, t.scale, t.scale);
  drawer.draw(app, t.origin);
  drawer.drawTouchControls(app);
  SDL_RenderSetScale(target, 1, 1);
}

SurfacePtr captureDesktop(SdlRenderer& drawer, const ui::App& app) {
  SDL_Renderer* renderer = drawer.target();
  TexturePtr canvas(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      ui::kDesktopWidth, ui::kDesktopHeight));
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, ui::kDesktopWidth, ui::kDesktopHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
  if (!canvas || !shot) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, canvas.get()) != 0) return nullptr;
  // The window's own scale is set again before its next frame.
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  drawer.draw(app, {0, 0});
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0;
  SDL_SetRenderTarget(renderer, previous);
  return read ? std::move(shot) : nullptr;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) return false;
  std::filesystem::path temp = file;
  temp += ".part";
  if (IMG_SavePNG(surface, utf8Of(temp).c_str()) != 0) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (!ec) return true;
  std::filesystem::remove(temp, ec);
  return false;
}

bool saveScreenshot(const ui::App& app, SdlFonts& fonts,
                    const std::filesystem::path& picturesFolder, SDL_Rect area,
                    const std::filesystem::path& file) {
  SurfacePtr surface = renderToSurface(app, fonts, picturesFolder, area);
  return surface && savePng(surface.get(), file);
}

}  // namespace skarrow::platform
