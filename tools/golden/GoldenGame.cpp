#include "golden/GoldenGame.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "game/FrmGam.h"
#include "support/TestGame.h"

namespace skarrow::golden {
namespace {

// The settings and start of every recorded game: English, sound on, the menu's opening sequence
// over (5 s of the start-up screen and 12651 ms of the sequence), then the seed.
constexpr const char* kSettings = "3,0,0,4,0,#TRUE#,50,25,75\r\n";
constexpr std::int64_t kMenuReadyMs = 5000 + 12651;
// Recorded step numbers count in this unit: after 25 steps the game stands 25 * 40 = 1000 ms past
// the seeding. Another value would move every input and check in existing recordings.
constexpr std::int64_t kStepMs = 40;

// Floats as hexadecimal: exact, so that the smallest change of a rule shows.
std::string exact(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// Where a special item is: "off" the field, "-" once collected or hidden, else its exact place.
std::string itemPlace(const ui::Image& item) {
  if (!item.visible) return "-";
  // Both coordinates must equal kOffField exactly; an item with only one of them there is written
  // with its place.
  if (item.left == kOffField && item.top == kOffField) return "off";
  return exact(item.left) + "," + exact(item.top);
}

// The sounds started since `heard` entries of the sound log, as Channel/Name, "-" for none.
std::string soundsSince(const testing::RecordingAudio& audio, size_t heard) {
  std::string sounds;
  // Entries that do not begin with "play " are skipped. In the others each remaining blank becomes
  // a slash, because fieldsOf would otherwise split the entry into several fields.
  for (size_t i = heard; i < audio.log.size(); ++i) {
    std::string entry = audio.log[i];
    if (entry.rfind("play ", 0) != 0) continue;
    entry = entry.substr(5);
    std::replace(entry.begin(), entry.end(), ' ', '/');
    sounds += (sounds.empty() ? "" : ",") + entry;
  }
  return sounds.empty() ? "-" : sounds;
}

std::string checkpointText(testing::TestGame& game, size_t heard) {
  const GameState& g = game.script.game;
  const PlayState& p = game.script.play;
  const ui::Screen* active = game.app.activeScreen();
  std::ostringstream out;
  out << (active ? active->name() : "none") << " level " << g.level << " section " << g.section
      << " score " << g.score << " money " << g.money << " kills " << g.kills << " energy "
      << exact(g.energy) << " weapon " << g.power << "/" << g.efficiency << "/" << g.range << "/"
      << g.reloadTime << " zaps " << g.zaps << " sounds " << soundsSince(game.audio, heard);
  const FrmGam* gam = game.find<FrmGam>();
  if (!gam) return out.str() + " no playfield";
  int vorlaks = 0, objects = 0;
  double strength = 0;  // what the shots and zaps have left of the living Vorlaks
  for (size_t i = 0; i < gam->Vorlak.size(); ++i)
    if (gam->Vorlak[i]->visible) {
      ++vorlaks;
      strength += p.vorlakStrength[i];
    }
  for (const ui::Image* o : gam->Object) objects += o->visible;
  // The figure stays near the middle while the view scrolls: the frame's corner tells where.
  out << " tick " << p.tickCount << " time " << p.timeLeft << " figure " << exact(gam->Player->left)
      << "," << exact(gam->Player->top) << " view " << exact(gam->Background[0]->left) << ","
      << exact(gam->Background[0]->top) << " vorlaks " << vorlaks << " strength " << exact(strength)
      << " objects " << objects << " key " << p.keyFound << " bonus " << p.bonusSection
      << " facing " << p.facing << " walk " << p.walkFrame;
  const char* itemNames[] = {"surprise", "treasure", "zapflash", "redcross", "clock", "heart"};
  const auto items = gam->specialItems();
  for (size_t i = 0; i < items.size(); ++i)
    out << " " << itemNames[i] << " " << itemPlace(*items[i]);
  return out.str();
}

// Carries out one input event, such as "down 32" for pressing key 32. False means the event could
// not be read, which makes replayGolden give up the whole replay.
bool apply(testing::TestGame& game, const std::string& event) {
  std::istringstream in(event);
  std::string kind;
  in >> kind;
  if (kind == "type") {
    // Everything after "type " is passed on whole, so the typed text may contain blanks.
    game.type(event.substr(5));
    return true;
  }
  int key = -1;
  if (!(in >> key) || key < 0) return false;
  if (kind == "down")
    game.app.keyDown(key);
  else if (kind == "up")
    game.app.keyUp(key);
  else
    return false;
  return true;
}

}  // namespace

std::optional<GoldenGame> parseGolden(const std::string& text, std::string* error) {
  GoldenGame game;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Captures the line number by reference, so the message names the line being read when it is
  // called. The caller may pass null for error and still gets the empty result.
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty()) continue;
    if (line[0] == '#') {
      // Notes are gathered apart from their position; formatGolden puts them all at the top.
      game.notes.push_back(line);
      continue;
    }
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::int64_t step = -1;
    if (word == "seed") {
      if (!(in >> game.seed)) return fail("seed without a number");
    } else if (word == "steps") {
      if (!(in >> game.steps) || game.steps <= 0) return fail("steps without a number");
    } else if (word == "input" || word == "check") {
      if (!(in >> step) || step < 0) return fail(word + " without its step");
      std::string rest;
      // Skips the blanks after the step and keeps the rest of the line whole. Inputs stay in file
      // order, several to a step if need be, while a second check for the same step replaces the
      // first.
      std::getline(in >> std::ws, rest);
      if (word == "input")
        game.inputs.push_back({step, rest});
      else
        game.checks[step] = rest;
    } else {
      return fail("unknown line: " + line);
    }
  }
  if (game.steps == 0) return fail("no steps line");
  return game;
}

std::string formatGolden(const GoldenGame& game) {
  std::ostringstream out;
  for (const std::string& note : game.notes) out << note << "\n";
  out << "seed " << game.seed << "\nsteps " << game.steps << "\n";
  for (const auto& input : game.inputs) out << "input " << input.step << " " << input.event << "\n";
  for (const auto& [step, state] : game.checks) out << "check " << step << " " << state << "\n";
  return out.str();
}

std::map<std::int64_t, std::string> replayGolden(const GoldenGame& recorded) {
  testing::TestGame game;
  // The settings have to be in place before start(). Seeding waits until the opening is over, so
  // that random numbers drawn during it cannot shift the recorded game.
  game.writeDataFile("Settings", kSettings);
  game.start();
  game.advance(kMenuReadyMs);
  game.script.random.seed(recorded.seed);
  std::map<std::int64_t, std::string> checks;
  size_t next = 0;
  // Sounds of the opening are already in the log; starting from its present size keeps them out of
  // the first checkpoint.
  size_t heard = game.audio.log.size();
  for (std::int64_t step = 0; step < recorded.steps; ++step) {
    // Inputs of a step act before its 40 ms pass. The index only moves forward: if an input for
    // step 7 follows one for step 10, it never matches and blocks all after it, which the test
    // after the loop detects.
    for (; next < recorded.inputs.size() && recorded.inputs[next].step == step; ++next)
      if (!apply(game, recorded.inputs[next].event)) return {};
    game.advance(kStepMs);
    // Checks are keyed by the number of steps done, hence step + 1. The last step gets one even
    // when it is no multiple of kCheckEvery, so the end of a game is compared too.
    if ((step + 1) % kCheckEvery == 0 || step + 1 == recorded.steps) {
      checks[step + 1] = checkpointText(game, heard);
      heard = game.audio.log.size();
    }
  }
  if (next != recorded.inputs.size()) return {};  // inputs out of order or beyond the end
  return checks;
}

namespace {

// A checkpoint as its fields: the screen, then name and value pairs ("level 1", "score 250").
std::vector<std::pair<std::string, std::string>> fieldsOf(const std::string& state) {
  std::istringstream in(state);
  std::vector<std::pair<std::string, std::string>> fields;
  std::string name, value;
  if (in >> value) fields.push_back({"screen", value});
  while (in >> name) {
    // A name at the very end leaves nothing to extract, and the string would then keep the value
    // of the field before.
    value.clear();
    in >> value;
    fields.push_back({name, value});
  }
  return fields;
}

}  // namespace

std::string firstDifference(const std::map<std::int64_t, std::string>& recorded,
                            const std::map<std::int64_t, std::string>& now) {
  for (const auto& [step, was] : recorded) {
    const auto found = now.find(step);
    if (found == now.end()) return "step " + std::to_string(step) + ": no state now";
    if (found->second == was) continue;
    const auto before = fieldsOf(was), after = fieldsOf(found->second);
    std::string field;
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
      if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
      const std::string named = i < before.size() ? before[i].first : "nothing";
      const std::string nowNamed = i < after.size() ? after[i].first : "nothing";
      field = named == nowNamed ? named + " (" + before[i].second + " -> " + after[i].second + ")"
                                : "the field " + named + " is now " + nowNamed;
      break;
    }
    return "step " + std::to_string(step) + ", " + field + "\n  recorded: " + was +
           "\n  now:      " + found->second;
  }
  for (const auto& [step, state] : now)
    if (!recorded.contains(step)) return "step " + std::to_string(step) + ": not recorded";
  return {};
}

}  // namespace skarrow::golden
