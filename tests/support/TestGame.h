#pragma once
#include <filesystem>
#include <string>

#include "script/Script.h"
#include "support/RecordingAudio.h"
#include "ui/App.h"
#include "ui/Fakes.h"

namespace skarrow::testing {

// The real game's screens on a virtual clock, with recorded sound and message boxes and a Data
// folder of its own that is removed afterwards. Drive it with keys, the pointer and time.
class TestGame {
 public:
  TestGame();
  // With the platform's own text metrics, so that labels size themselves as the game draws them.
  explicit TestGame(ui::TextMetrics& textMetrics);
  // A game installed where it cannot write: its Data folder (root/Data, where writeDataFile
  // writes) is only read, and the records are written to the user's folder, userData().
  struct BehindReadOnlyData {};
  explicit TestGame(BehindReadOnlyData);
  ~TestGame();

  // Runs the program's start as the real one does.
  void start();
  void advance(int64_t ms);
  void press(int key);  // key down and key up
  void type(const std::string& utf8);
  // Pointer onto the middle of an item (or a point of it), and a click there.
  void hover(const ui::Item& item);
  void hoverAt(const ui::Item& item, float dx, float dy);
  void click(const ui::Item& item);

  template <class T>
  T* find() {
    return app.find<T>();
  }
  bool visible(const ui::Screen* s) const { return s && s->visible(); }
  ui::Label& label(const ui::Screen& s, const std::string& name);

  void writeDataFile(const std::string& name, const std::string& bytes);
  // Writes the settings file. Every start tries the sound output again, so a file that records no
  // sound stands for a machine without a sound output: the recording output is made unusable too.
  void writeSettings(const std::string& line);
  std::string readDataFile(const std::string& name) const;
  bool dataFileExists(const std::string& name) const;
  // The folder the records are written to when the Data folder is only read.
  std::filesystem::path userData() const { return root / "User" / "Data"; }
  // Takes write permission from the Data folder (root, whom permissions do not stop, still
  // could; the game never tries).
  void makeDataReadOnly();

  std::filesystem::path root;
  ui::VirtualClock clock;
  ui::testing::FixedMetrics metrics;
  ui::testing::NoDialogs dialogs;
  RecordingAudio audio;
  ui::App app;
  Script script;
};

}  // namespace skarrow::testing
