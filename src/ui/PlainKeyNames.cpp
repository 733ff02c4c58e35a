#include "ui/PlainKeyNames.h"

#include <algorithm>
#include <cctype>

#include "ui/KeyCodes.h"

namespace skarrow::ui {
namespace {

struct Named {
  int key;
  const char* name;
};

constexpr Named kNamed[] = {
    {keys::kEnter, "Return"},
    {keys::kEscape, "Escape"},
    {keys::kSpace, "Space"},
    {keys::kLeft, "Left"},
    {keys::kUp, "Up"},
    {keys::kRight, "Right"},
    {keys::kDown, "Down"},
    {keys::kBackspace, "Backspace"},
    {keys::kTab, "Tab"},
    {keys::kShift, "Left Shift"},
    {keys::kControl, "Left Ctrl"},
    {keys::kPageUp, "PageUp"},
    {keys::kPageDown, "PageDown"},
    {keys::kEnd, "End"},
    {keys::kHome, "Home"},
    {keys::kInsert, "Insert"},
    {keys::kDelete, "Delete"},
};

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string PlainKeyNames::nameOf(int key) const {
  if (key >= keys::kA && key <= keys::letter('Z')) return std::string(1, static_cast<char>(key));
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  if (keys::isFunctionKey(key)) return "F" + std::to_string(key - keys::kF1 + 1);
  if (key >= keys::kKeypad0 && key <= keys::kKeypad0 + 9)
    return "Keypad " + std::to_string(key - keys::kKeypad0);
  for (const Named& n : kNamed)
    if (n.key == key) return n.name;
  return {};
}

int PlainKeyNames::keyNamed(std::string_view name) const {
  for (int key = 1; key <= keys::kBackTab; ++key) {
    const std::string known = nameOf(key);
    if (!known.empty() && sameName(known, name)) return key;
  }
  return 0;
}

}  // namespace skarrow::ui
