#pragma once
#include <cstddef>
#include <cstdint>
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

// Loads `<folder>/<name>.png` on first use and keeps it at its own size; a file that failed is
// not tried again. The game has a fixed set of pictures, so this never grows beyond it.
class PictureCache {
 public:
  // What the resampled copies may take together, and the largest one made: on a large display a
  // full-screen picture would take tens of megabytes, so it is kept at its own size and stretched
  // when drawn (at 1920 x 1080 the menu's two logo pictures still have their copies).
  static constexpr size_t kScaledBudgetBytes = 20u << 20;
  static constexpr size_t kLargestCopyBytes = 8u << 20;

  PictureCache(SDL_Renderer* target, std::filesystem::path folder,
               size_t scaledBudgetBytes = kScaledBudgetBytes);
  const PictureTexture& get(const std::string& name);
  // The same picture resampled to `width` x `height` pixels, for a software renderer that would
  // otherwise stretch it on every frame; the picture at its own size when such a copy would be too
  // large. The copies least recently drawn give way when the budget is spent; the reference holds
  // until the next call.
  const PictureTexture& getScaled(const std::string& name, int width, int height);
  size_t scaledBytes() const { return scaledBytes_; }

 private:
  PictureTexture load(const std::string& name);
  PictureTexture makeTexture(SDL_Surface* surface);

  SDL_Renderer* target_;
  std::filesystem::path folder_;
  std::unordered_map<std::string, PictureTexture> pictures_;
  struct Scaled {
    PictureTexture picture;
    uint64_t lastUse = 0;
  };
  void makeRoomFor(size_t bytes);

  size_t scaledBudget_;
  size_t scaledBytes_ = 0;
  uint64_t uses_ = 0;
  std::unordered_map<std::string, Scaled> scaled_;  // by name and size
};

// Loads a PNG file as a 32-bit surface, or null.
SurfacePtr loadPng(const std::filesystem::path& file);

}  // namespace skarrow::platform
