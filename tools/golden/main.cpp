// skarrow_golden: records the golden games that the test suite replays (tests/golden/*.txt).
//   skarrow_golden --record FILE [--because "TEXT"]
//        plays FILE's keys again and shows the first checkpoint whose state changed, old and new.
//        Only with --because does it write the new states, and keeps TEXT in the file's notes:
//        after a rule was changed on purpose (name the change in docs/DECISIONS.md too).
//   skarrow_golden --new FILE --seed S --steps N [--code CODE] [--note TEXT]
//        a new recording of the autoplayer's player, ended when its game is over
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "golden/GoldenGame.h"

namespace {

int usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s --record FILE [--because \"TEXT\"]\n"
               "       %s --new FILE --seed S --steps N [--code CODE] [--note TEXT]\n",
               program, program);
  return 2;
}

bool writeText(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary);
    if (!(out << text) || !out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace skarrow::golden;
  std::string mode, file, code, note, because;
  unsigned long seed = 1;
  long long steps = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--record" || option == "--new") {
      mode = option;
      file = value;
    } else if (option == "--seed") {
      seed = std::strtoul(value.c_str(), nullptr, 10);
    } else if (option == "--steps") {
      steps = std::atoll(value.c_str());
    } else if (option == "--code") {
      code = value;
    } else if (option == "--note") {
      note = value;
    } else if (option == "--because") {
      because = value;
    } else {
      return usage(argv[0]);
    }
  }
  if (argc % 2 == 0 || file.empty()) return usage(argv[0]);

  GoldenGame game;
  if (mode == "--new") {
    if (steps <= 0) return usage(argv[0]);
    game = recordWithAutoplayer(static_cast<std::uint32_t>(seed), steps, code);
    game.notes.push_back("# " + (note.empty() ? std::string("A recorded game.") : note));
    game.notes.push_back(
        "# Start: " + (code.empty() ? std::string("Start Game") : "the code " + code) +
        ". Re-record only after a deliberate rule change: skarrow_golden --record FILE --because "
        "\"WHY\"");
  } else {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = parseGolden(text.str(), &error);
    if (!parsed) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
      return 1;
    }
    game = *parsed;
    const auto now = replayGolden(game);
    if (now.empty()) {
      std::fprintf(stderr, "%s: the recorded keys could not be played\n", file.c_str());
      return 1;
    }
    const std::string change = firstDifference(game.checks, now);
    if (change.empty()) {
      std::printf("%s: every checkpoint as recorded; nothing to write\n", file.c_str());
      return 0;
    }
    std::printf("%s: first change at %s\n", file.c_str(), change.c_str());
    if (because.empty()) {
      std::fprintf(stderr, "%s: not written. If the change is meant, say why: --because \"TEXT\"\n",
                   file.c_str());
      return 1;
    }
    game.checks = now;
    game.notes.push_back("# Re-recorded: " + because);
  }
  if (game.checks.empty()) {
    std::fprintf(stderr, "%s: the recorded keys could not be played\n", file.c_str());
    return 1;
  }
  if (!writeText(file, formatGolden(game))) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("%s: %zu inputs, %zu checks, last: %s\n", file.c_str(), game.inputs.size(),
              game.checks.size(), game.checks.rbegin()->second.c_str());
  return 0;
}
