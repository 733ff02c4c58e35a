/*
 * Compile-time version, date and name texts; the credits join the two version numbers as "3.0".
 */
#pragma once

namespace skarrow {

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr const char* kReleaseDate = "2006/04/02";
inline constexpr const char* kProductName = "Zarnik’s VIZUDUD! IZI ~ SKARROW";
inline constexpr const char* kLegalNotice = "© 2026 The SKARROW project";
inline constexpr const char* kWindowTitle = "Skarrow";
// Kept without a scheme because the credits also build the mail contact from it.
inline constexpr const char* kWebAddress = "skarrow.example.org";

}  // namespace skarrow
