#include "support/TestGame.h"

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "app/FrmInt.h"
#include "support/FreshFolder.h"

namespace skarrow::testing {
namespace {

std::filesystem::path makeTempRoot() {
  const std::filesystem::path root = makeFreshFolder("skarrow-test");
  std::filesystem::create_directories(root / "Data" / "Sound");
  return root;
}

DataFolders foldersIn(const std::filesystem::path& root) {
  return DataFolders{root / "Data", root / "Data" / "Sound", true, {}};
}

DataFolders foldersBehindReadOnlyData(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "User" / "Data");
  return DataFolders{root / "User" / "Data", root / "Data" / "Sound", true, root / "Data"};
}

}  // namespace

// This binds metrics by reference before it is built; that holds because metrics is declared ahead
// of app, the first member to receive it.
TestGame::TestGame() : TestGame(metrics) {}

TestGame::TestGame(BehindReadOnlyData)
    : root(makeTempRoot()),
      app(clock, metrics, dialogs),
      script(app, audio, foldersBehindReadOnlyData(root)) {
  script.random.seed(1);
}

void TestGame::makeDataReadOnly() {
  namespace fs = std::filesystem;
  fs::permissions(root / "Data",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

TestGame::TestGame(ui::TextMetrics& textMetrics)
    : root(makeTempRoot()), app(clock, textMetrics, dialogs), script(app, audio, foldersIn(root)) {
  script.random.seed(1);
  app.keepClosedScreens(256);
}

TestGame::~TestGame() {
  std::error_code ignored;
  std::filesystem::permissions(root / "Data", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root, ignored);
}

void TestGame::start() {
  app.dispatch([this] { startProgram(script); });
}

void TestGame::advance(int64_t ms) {
  clock.set(clock.nowMs() + ms);
  app.advanceTo(clock.nowMs());
}

void TestGame::press(int key) {
  app.keyDown(key);
  app.keyUp(key);
}

void TestGame::type(const std::string& utf8) { app.keyPress(utf8); }

namespace {

// Fails the test at the line that used the item.
bool usedAfterClose(const ui::Item& item, const char* what, const std::source_location& at) {
  if (!item.screen().closed()) return false;
  ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
      << what << " " << item.name() << " of " << item.screen().name() << ", which has closed";
  return true;
}

}  // namespace

std::string noScreenOpen(const std::type_info& type, const ui::App& app) {
  int status = 0;
  char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : type.name();
  free(plain);
  if (size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  std::string shown;
  for (const ui::Screen* s : app.zOrder()) shown += " " + s->name();
  return "no screen " + name + " is open (showing:" + (shown.empty() ? " nothing" : shown) + ")";
}

void TestGame::hoverAt(const ui::Item& item, float dx, float dy, std::source_location at) {
  if (usedAfterClose(item, "the pointer onto", at)) return;
  ui::Point place = item.screen().position();
  app.mouseMove(place.x + item.left + dx, place.y + item.top + dy);
}

void TestGame::hover(const ui::Item& item, std::source_location at) {
  hoverAt(item, item.width / 2, item.height / 2, at);
}

void TestGame::click(const ui::Item& item, std::source_location at) {
  if (usedAfterClose(item, "a click on", at)) return;
  hover(item, at);
  ui::Point place = item.screen().position();
  float x = place.x + item.left + item.width / 2, y = place.y + item.top + item.height / 2;
  app.mouseDown(x, y);
  app.mouseUp(x, y);
}

ui::Label& TestGame::label(const ui::Screen& s, const std::string& name, std::source_location at) {
  if (s.closed())
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << "the label " << name << " of " << s.name() << ", which has closed";
  ui::Item* item = s.findItem(name);
  if (!item || item->kind() != ui::ItemKind::Label)
    throw std::runtime_error(s.name() + " has no label " + name);
  return static_cast<ui::Label&>(*item);
}

void TestGame::writeDataFile(const std::string& name, const std::string& bytes) {
  // The unnamed stream closes at the end of this statement, so the bytes are on file before the
  // next call reads them; earlier contents are replaced.
  std::ofstream(root / "Data" / name, std::ios::binary) << bytes;
}

void TestGame::writeSettings(const std::string& line) {
  writeDataFile("Settings", line);
  audio.available = line.find("#FALSE#") == std::string::npos;
}

// A file that cannot be opened gives an empty string, the same as an empty file; dataFileExists
// tells them apart.
std::string TestGame::readDataFile(const std::string& name) const {
  std::ifstream in(root / "Data" / name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

bool TestGame::dataFileExists(const std::string& name) const {
  return std::filesystem::exists(root / "Data" / name);
}

}  // namespace skarrow::testing
