#pragma once
// What a system the game runs on provides, in the system's own calls and without SDL: every
// function here has one definition per system, in system/linux/, system/windows/ and system/web/
// (cmake/system-<name>.cmake names the files each system builds; where the browser shares
// Linux's file, that file's first line says so). A new system implements exactly these.
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skarrow {

// Replaces `file` with `bytes` so that a crash, a full disk or a read-only folder never leaves a
// half-written record: the bytes go to a temporary file ".<name>.XXXXXX" in the same folder
// (system/TemporaryNames.h), which is flushed to disk and renamed over the old file (on Windows:
// MoveFileExW with write-through, retried briefly while another program, such as a virus scanner,
// holds it open). A replaced file keeps its permissions; a new one gets what the player's umask
// gives. False on any failure; the old file is then untouched and no temporary is left.
// (FileReplace.cpp)
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Our record files are a few hundred bytes; anything much larger is not one of them.
inline constexpr std::size_t kLargestRecordFile = 64 * 1024;

// The whole content of a regular file. Nothing when it is missing, not a regular file,
// unreadable, or larger than `largest` bytes. (FileReplace.cpp)
std::optional<std::string> readWholeFile(const std::filesystem::path& file,
                                         std::size_t largest = kLargestRecordFile);

// `moment` in the player's local time, as the system's settings give it; nothing when the system
// cannot tell. Safe from any thread (screenshots are named on a thread of their own).
// (LocalTime.cpp)
std::optional<std::tm> localTimeOf(std::time_t moment);

// The decimal separator of the player's locale ("." where it says nothing else), read once
// without changing the program's own locale. (DecimalSeparator.cpp)
const std::string& systemDecimalSeparator();

// Tells the player why the game could not start. A Linux game started from a terminal says it
// there; a Windows game has no console, so it says it in a message box as well.
// (StartFailure.cpp)
void reportStartFailure(const std::string& reason);

// Where what the program says on its error output goes. A Linux game keeps it on the terminal or
// in the desktop's journal; a Windows game has no console, so it goes to `skarrow.log` in the
// records folder (each run adds a line with its start, then what it says), begun anew once it
// has grown past a quarter of a megabyte. (ProgramLog.cpp)
void keepProgramLogIn(const std::filesystem::path& recordsFolder);

// The log file's name in the records folder, where there is one.
inline constexpr const char* kProgramLogName = "skarrow.log";

// Whether an accelerated renderer is worth trying: where there is no graphics device, GL would
// only be emulated in software, slower and larger than SDL's own software renderer.
// (GraphicsDevicePresent.cpp)
bool graphicsDevicePresent();

// Where the system keeps the fonts the game may use: the face it was designed with ("Arial
// Black"), and the stand-ins for a face whose own files are missing; an empty path is a folder
// the system lacks. (SystemFontFolders.cpp)
struct SystemFontFolders {
  std::filesystem::path namedFaces;
  std::filesystem::path standIns;
};
SystemFontFolders systemFontFolders();

// The user's pictures folder: on Linux as the desktop names it in
// `$XDG_CONFIG_HOME/user-dirs.dirs` (`~/.config` by default), on Windows its known Pictures
// folder; empty when none is named or it does not exist. (UserPicturesFolder.cpp)
std::filesystem::path userPicturesFolder();

// The parts the game's files come in after those of the first screens (the fonts, the start-up
// screen's picture and voice), in the order the game needs them.
enum class GameFiles {
  MenuOpening,  // the logo's build-up with its tune and voices: the menu's opening begins on them
  Menu,         // the finished logo, the menu's tune, what the menu's dialogs show and play
  Play,         // every other picture, effect and voice, and the shop's tune
  Music,        // the other tunes
};

// How much of the part `part` of the game's files is there, from 0 to 1: always 1 where the game
// is installed on the disk; the browser fetches the parts one after the other while the first
// screens show. A screen that needs a part waits for 1. (GameFilesArrived.cpp)
double gameFilesArrived(GameFiles part);

// Paths as UTF-8, which SDL and the game's texts use, are the same on every system
// (system/Utf8Path.h: utf8Of, pathFromUtf8).

}  // namespace skarrow
