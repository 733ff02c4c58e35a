#pragma once
#include <filesystem>
#include <ostream>
#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "script/Script.h"
#include "support/RecordingAudio.h"
#include "ui/App.h"
#include "ui/Fakes.h"

namespace skarrow::testing {

// "no screen FrmMsg is open (showing: frmMnu frmBlk)".
std::string noScreenOpen(const std::type_info& type, const ui::App& app);

// The screen a test looks for: a pointer that, used while no such screen is open, throws with
// the screen's type and what shows instead, so that the test fails there with a message rather
// than ending the test program.
template <class T>
class Found {
 public:
  Found(T* screen, const ui::App& app) : screen_(screen), app_(&app) {}
  operator T*() const { return screen_; }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }
  friend bool operator==(const Found& found, std::nullptr_t) { return found.screen_ == nullptr; }

 private:
  T& get() const {
    if (!screen_) throw std::logic_error(noScreenOpen(typeid(T), *app_));
    return *screen_;
  }
  T* screen_;
  const ui::App* app_;
};
template <class T>
std::ostream& operator<<(std::ostream& out, const Found<T>& found) {
  return out << static_cast<const void*>(static_cast<T*>(found));
}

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
  // Pointer onto the middle of an item (or a point of it), and a click there. On an item of a
  // screen that has closed they do nothing but fail the test.
  void hover(const ui::Item& item, std::source_location at = std::source_location::current());
  void hoverAt(const ui::Item& item, float dx, float dy,
               std::source_location at = std::source_location::current());
  void click(const ui::Item& item, std::source_location at = std::source_location::current());

  template <class T>
  Found<T> find() {
    return Found<T>(app.find<T>(), app);
  }
  bool visible(const ui::Screen* s) const { return s && s->visible(); }
  // The label `name` of `s`; a screen that has closed fails the test, which goes on.
  ui::Label& label(const ui::Screen& s, const std::string& name,
                   std::source_location at = std::source_location::current());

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
