#pragma once
#include <string>
#include <string_view>

namespace skarrow::ui {

// The names of keys as the system knows them ("Up", "Space", "Return", "W"), for the records
// and for the screens that name a bound key. The platform answers with its own names; a game
// without a system (the tests) uses plain ones of its own.
class KeyNames {
 public:
  virtual ~KeyNames() = default;
  // The key's name; empty for a code the game does not know.
  virtual std::string nameOf(int key) const = 0;
  // The game's virtual key code of a name, or 0 when this system knows no such key.
  virtual int keyNamed(std::string_view name) const = 0;
};

}  // namespace skarrow::ui
