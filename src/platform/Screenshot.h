#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/SdlFonts.h"
#include "platform/SdlHandles.h"
#include "platform/SdlRenderer.h"
#include "ui/App.h"

namespace skarrow::platform {

// The part `area` of the logical desktop as the player would see it (black where no screen is),
// drawn by the software renderer into a new 32-bit surface. Null if the surface cannot be made.
// Given `atMs`, what moves is drawn where it is at that moment (see SdlRenderer::draw).
SurfacePtr renderToSurface(const ui::App& app, SdlFonts& fonts,
                           const std::filesystem::path& picturesFolder, SDL_Rect area,
                           std::optional<double> atMs = std::nullopt);

// A window of `width` x `height` pixels as it shows the desktop while the backdrop shows: scaled
// to fit, black around, and the fingers' controls over it, drawn by `drawer` (a software
// renderer of that size).
void drawWindow(SdlRenderer& drawer, const ui::App& app, int width, int height);

// The whole 1024 x 768 desktop as the player sees it, drawn 1:1 by `drawer` into a texture of its
// own renderer (sharing its pictures and texts) and read back into a new 32-bit surface. The
// renderer's own picture is left as it was. Null when the renderer cannot draw into a texture.
SurfacePtr captureDesktop(SdlRenderer& drawer, const ui::App& app);

// A picture as PNG file bytes; nothing when it cannot be encoded.
std::optional<std::string> encodePng(SDL_Surface* picture);

// Saves a surface as a PNG file; the file appears whole or not at all. False on failure.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);

// Renders `area` of the desktop and saves it as a PNG file.
bool saveScreenshot(const ui::App& app, SdlFonts& fonts,
                    const std::filesystem::path& picturesFolder, SDL_Rect area,
                    const std::filesystem::path& file);

}  // namespace skarrow::platform
