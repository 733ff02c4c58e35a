#include "platform/Screenshot.h"

#include <SDL_image.h>

#include <system_error>

#include "platform/SdlRenderer.h"

namespace skarrow::platform {

SurfacePtr renderToSurface(const ui::App& app, SdlFonts& fonts,
                           const std::filesystem::path& picturesFolder, SDL_Rect area) {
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
    renderer.draw(app, {area.x, area.y});
    SDL_RenderPresent(software.get());
  }
  return surface;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) return false;
  std::filesystem::path temp = file;
  temp += ".part";
  if (IMG_SavePNG(surface, temp.c_str()) != 0) {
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
