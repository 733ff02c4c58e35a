#include "platform/Screenshot.h"

#include <SDL_image.h>

#include <system_error>

#include "platform/SdlRenderer.h"
#include "platform/WindowLayout.h"
#include "system/Utf8Path.h"

namespace skarrow::platform {
namespace {

// An SDL stream that appends everything written to a string.
size_t SDLCALL appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

Sint64 SDLCALL tellOnly(SDL_RWops* stream, Sint64 offset, int whence) {
  if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("a PNG is only appended to");
  return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

int SDLCALL closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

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
    // The inner scope ends the drawer before the software renderer it draws with is destroyed.
    SdlRenderer renderer(software.get(), fonts, picturesFolder);
    renderer.draw(app, {area.x, area.y}, atMs);
    // SDL may queue drawing commands; presenting carries them out, so the pixels are in the
    // surface before it is returned.
    SDL_RenderPresent(software.get());
  }
  return surface;
}

void drawWindow(SdlRenderer& drawer, const ui::App& app, int width, int height) {
  SDL_Renderer* target = drawer.target();
  const WindowLayout full{
      WindowMode::Full, {0, 0, width, height}, {0, 0, ui::kDesktopWidth, ui::kDesktopHeight}};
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
  // Both are checked before the renderer's state is touched, so this early return has nothing to
  // restore.
  if (!canvas || !shot) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, canvas.get()) != 0) return nullptr;
  // The window's own scale is set again before its next frame.
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  drawer.draw(app, {0, 0});
  // Reads from the current target, so it has to come before the previous one is restored; a null
  // rectangle means the whole canvas.
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                         shot->pitch) == 0;
  // Runs whether or not the read worked, so a failed capture does not leave later frames going to
  // the canvas.
  SDL_SetRenderTarget(renderer, previous);
  return read ? std::move(shot) : nullptr;
}

std::optional<std::string> encodePng(SDL_Surface* picture) {
  if (!picture) return std::nullopt;
  // The desktop has no transparency: three bytes a pixel make a smaller file, sooner.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0));
  SDL_RWops* stream = SDL_AllocRW();
  if (!rgb || !stream) {
    if (stream) SDL_FreeRW(stream);
    return std::nullopt;
  }
  std::string bytes;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->write = appendToString;
  stream->seek = tellOnly;
  stream->close = closeStream;
  if (IMG_SavePNG_RW(rgb.get(), stream, 1) != 0 || bytes.empty()) return std::nullopt;
  return bytes;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) return false;
  std::filesystem::path temp = file;
  // Appends to the name itself, giving "shot.png.part" in the same folder, so the rename below
  // stays within one file system.
  temp += ".part";
  if (IMG_SavePNG(surface, utf8Of(temp).c_str()) != 0) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::error_code ec;
  // The final name appears only after the PNG is completely written; if the rename fails, the
  // partial file is removed.
  std::filesystem::rename(temp, file, ec);
  if (!ec) return true;
  std::filesystem::remove(temp, ec);
  return false;
}

bool saveScreenshot(const ui::App& app, SdlFonts& fonts,
                    const std::filesystem::path& picturesFolder, SDL_Rect area,
                    const std::filesystem::path& file) {
  SurfacePtr surface = renderToSurface(app, fonts, picturesFolder, area);
  // A null surface gives false here without trying to write.
  return surface && savePng(surface.get(), file);
}

}  // namespace skarrow::platform
