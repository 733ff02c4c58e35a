#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skarrow {

// Replaces `file` with `bytes` so that a crash, a full disk or a read-only
// folder never leaves a half-written record: the bytes go to a temporary file
// ".<name>.XXXXXX" in the same folder, which is flushed to disk and renamed
// over the old file (on Windows: MoveFileExW with write-through, retried
// briefly while another program, such as a virus scanner, holds it open). A replaced file keeps its permissions; a new one gets
// what the player's umask gives. False on any failure; the old file is then
// untouched and no temporary is left.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// A temporary's name for a write of `fileName`: ".<name>." and six random letters or digits.
inline constexpr std::string_view kTemporarySuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kTemporarySuffixLength = 6;
std::string temporaryNameFor(std::string_view fileName);

// True when `entryName` is a temporary that a write of `fileName` makes.
bool isTemporaryOf(std::string_view entryName, std::string_view fileName);

// A write cut short by a kill or a power cut leaves its temporary behind.
// Removes, in `folder`, the plain files that are temporaries of `fileNames`
// and nothing else; returns how many.
int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              std::span<const std::string_view> fileNames);

// Our record files are a few hundred bytes; anything much larger is not one of them.
inline constexpr std::size_t kLargestRecordFile = 64 * 1024;

// The whole content of a regular file. Nothing when it is missing, not a
// regular file, unreadable, or larger than `largest` bytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::size_t largest = kLargestRecordFile);

}  // namespace skarrow
