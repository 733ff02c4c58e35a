#include "platform/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>

#include "system/System.h"
#include "system/Utf8Path.h"

namespace skarrow::platform {
namespace {

bool fullyOpaque(SDL_Surface* s) {
  // A surface that needs locking counts as not opaque; it is then blended, which costs more but
  // looks the same.
  if (SDL_MUSTLOCK(s)) return false;
  for (int y = 0; y < s->h; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) return false;
  }
  return true;
}

}  // namespace

SurfacePtr loadPng(const std::filesystem::path& file) {
  SurfacePtr raw(IMG_Load(utf8Of(file).c_str()));
  if (!raw) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

namespace {

size_t bytesOf(const PictureTexture& p) { return static_cast<size_t>(p.width) * p.height * 4; }

// Whether every part of the game's files that holds pictures is there (the tunes come last).
bool allPicturesArrived() {
  for (const GameFiles part : {GameFiles::MenuOpening, GameFiles::Menu, GameFiles::Play})
    if (gameFilesArrived(part) < 1) return false;
  return true;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* target, std::filesystem::path folder,
                           size_t scaledBudgetBytes)
    : target_(target), folder_(std::move(folder)), scaledBudget_(scaledBudgetBytes) {}

const PictureTexture& PictureCache::get(const std::string& name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  PictureTexture loaded = load(name);
  // A picture that is not there yet because the browser is still fetching it is asked again.
  if (!loaded.texture && !allPicturesArrived()) {
    static const PictureTexture none;
    return none;
  }
  return pictures_.emplace(name, std::move(loaded)).first->second;
}

PictureTexture PictureCache::load(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  SurfacePtr surface = loadPng(folder_ / (name + ".png"));
  if (!surface) return {};
  return makeTexture(surface.get());
}

const PictureTexture& PictureCache::getScaled(const std::string& name, int width, int height) {
  const size_t bytes = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
  if (bytes > std::min(kLargestCopyBytes, scaledBudget_)) return get(name);
  const std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.picture;
  }
  makeRoomFor(bytes);
  PictureTexture made;
  if (name.find('/') == std::string::npos && bytes > 0) {
    SurfacePtr original = loadPng(folder_ / (name + ".png"));
    SurfacePtr resized(
        original ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                 : nullptr);
    if (resized && SDL_SoftStretchLinear(original.get(), nullptr, resized.get(), nullptr) == 0) {
      original.reset();
      made = makeTexture(resized.get());
    }
  }
  if (!made.texture && !allPicturesArrived()) {
    static const PictureTexture none;
    return none;  // asked again once the files are all there, as above
  }
  scaledBytes_ += bytesOf(made);
  return scaled_.emplace(key, Scaled{std::move(made), ++uses_}).first->second.picture;
}

void PictureCache::makeRoomFor(size_t bytes) {
  // Scans for the smallest lastUse on each round. Copies over the whole budget were turned away in
  // getScaled, so the loop ends with enough room at the latest when the map is empty.
  while (!scaled_.empty() && scaledBytes_ + bytes > scaledBudget_) {
    auto oldest = scaled_.begin();
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    scaledBytes_ -= bytesOf(oldest->second.picture);
    scaled_.erase(oldest);
  }
}

PictureTexture PictureCache::makeTexture(SDL_Surface* surface) {
  // Opaque pictures (backgrounds, sprites on black) are kept without an alpha channel and copied
  // without blending: in software that is a plain copy of rows rather than a conversion per pixel.
  const bool opaque = fullyOpaque(surface);
  SurfacePtr solid(opaque ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0) : nullptr);
  TexturePtr texture(SDL_CreateTextureFromSurface(target_, solid ? solid.get() : surface));
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return {std::move(texture), surface->w, surface->h, opaque};
}

}  // namespace skarrow::platform
