#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/SdlHandles.h"

namespace skarrow::platform {

// A picture file as a texture at its own size; no texture when the file is missing or unreadable.
struct PictureTexture {
  TexturePtr texture;
  int width = 0;
  int height = 0;
  bool opaque = false;
};

// Loads `<folder>/<name>.png` on first use and keeps it; a file that failed is not tried again.
// The game has a fixed set of pictures, so this never grows beyond it.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* target, std::filesystem::path folder);
  const PictureTexture& get(const std::string& name);
  // The same picture resampled once to `width` x `height` pixels, for a software renderer that
  // would otherwise stretch a large picture on every frame.
  const PictureTexture& getScaled(const std::string& name, int width, int height);

 private:
  PictureTexture load(const std::string& name);
  PictureTexture makeTexture(SDL_Surface* surface);

  SDL_Renderer* target_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, PictureTexture> pictures_;
  std::unordered_map<std::string, PictureTexture> scaled_;  // by name and size
};

// Loads a PNG file as a 32-bit surface, or null.
SurfacePtr loadPng(const std::filesystem::path& file);

}  // namespace skarrow::platform
