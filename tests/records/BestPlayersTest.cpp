#include "records/BestPlayers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "records/AtomicFile.h"
#include "records/RecordLine.h"
#include "support/TemporaryFolder.h"

namespace skarrow {
namespace {

constexpr EntryDate kToday{2026, 3, 5};

// Each line must end in CR LF, as the formatter writes it. The line ends are dropped here and put
// back by joined, so one line can be exchanged in between.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::int32_t> scoresOf(const BestPlayers& list) {
  std::vector<std::int32_t> scores;
  for (const auto& row : list.rows) scores.push_back(row.score);
  return scores;
}

void enter(BestPlayers& list, const std::string& name, std::int32_t score, std::int16_t kills,
           std::int16_t level) {
  const auto rank = newEntryRankFor(list, score);
  ASSERT_TRUE(rank.has_value()) << name;
  insertBestPlayer(list, *rank, {name, score, kills, level, kToday});
}

class BestPlayersFile : public ::testing::Test {
 protected:
  // Must stand before file, whose initial value is built from it; members are set up in the order
  // they are declared.
  testing::TemporaryFolder folder;
  std::filesystem::path file = folder / "BestPlayers";

  // Three players, the rest of the list empty.
  BestPlayers played() {
    // Müller enters at rank 1, Doe then takes rank 1 and moves Müller to 2, and Ann comes third.
    // The tests below count on this order: rows[0] is Doe, rows[1] Müller, rows[2] Ann.
    BestPlayers list = emptyBestPlayers();
    enter(list, "Müller", 45000, 80, 4);
    enter(list, "Doe, John", 90000, 120, 5);
    enter(list, "Ann", 12000, 10, 10);
    return list;
  }

  // Binary mode keeps the line ends exactly as given on every platform, and the stream is closed
  // before the file is read.
  void writeText(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  BestPlayersFileState stateOf(const std::string& text) {
    writeText(text);
    return readBestPlayersFile(file).state;
  }
};

TEST_F(BestPlayersFile, EmptyListHasTheFileLayout) {
  const std::vector<std::string> lines = linesOf(formatBestPlayersFile(emptyBestPlayers()));
  ASSERT_EQ(lines.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    // The text stops before the tenth field, the row's check value, which differs from row to row.
    // For i = 0 it is 1," ",0,0,0,0,0,0,0, and the check follows.
    const std::string start = std::to_string(i + 1) + ",\" \",0,0,0,0,0,0,0,";
    EXPECT_TRUE(lines[i].starts_with(start)) << lines[i];
  }
  EXPECT_EQ(parseRecordLine(lines[10])->size(), 1u) << "the list's check value stands alone";
}

TEST_F(BestPlayersFile, ReadsBackWhatItWrote) {
  const BestPlayers list = played();
  ASSERT_TRUE(writeBestPlayersFile(file, list));
  const BestPlayersRead read = readBestPlayersFile(file);
  EXPECT_EQ(read.state, BestPlayersFileState::Ok);
  EXPECT_EQ(read.list, list);
  EXPECT_EQ(read.list.rows[0].playerName, "Doe, John");
  EXPECT_EQ(read.list.rows[1].playerName, "Müller");
  EXPECT_NE(readWholeFile(file)->find("\"M\xFCller\""), std::string::npos)
      << "names are Windows-1252 in the file";
}

// A list whose check values are worked out by hand from the formulas of the file (row: the
// fields weighted 2, 3, 5 ... 23 plus score / 7; list: a running total of each row's fields, its
// row check and score x 100/101, rounded after each row). Ann, 7000 points:
//   row 1  2x1 + 3x3 + 5x65 + 7x10 + 11x2 + 13x2026 + 17x3 + 19x5 + 23x3 + 7000/7 = 27981
//   empty row i (name " ": length 1, code 32)                        2i + 3 + 5x32 = 2i + 163
//   list   1 + 3 + 65 + 10 + 2 + 2026 + 3 + 5 + 3 + 27981 + 6930.693... = 37029.69 -> 37030
//          then each empty row adds i + 1 + 32 + (2i + 163): 37030 + 1926 = 38956
std::vector<std::string> handWorkedList() {
  std::vector<std::string> lines = {"1,\"Ann\",7000,10,2,2026,3,5,3,27981"};
  // Row 2 gets the check 2 x 2 + 163 = 167 and row 10 gets 183.
  for (int i = 2; i <= 10; ++i)
    lines.push_back(std::to_string(i) + ",\" \",0,0,0,0,0,0,0," + std::to_string(2 * i + 163));
  lines.push_back("38956");
  return lines;
}

// The expected numbers do not come from the code under test, so a formula changed alike in writer
// and reader still fails here.
TEST_F(BestPlayersFile, HandWorkedCheckValuesAreReadAndWrittenAlike) {
  const std::string text = joined(handWorkedList());
  writeText(text);
  const BestPlayersRead read = readBestPlayersFile(file);
  ASSERT_EQ(read.state, BestPlayersFileState::Ok);
  EXPECT_EQ(read.list.rows[0].playerName, "Ann");
  EXPECT_EQ(computeRowCheck(read.list.rows[0]), 27981);
  EXPECT_EQ(formatBestPlayersFile(read.list), text) << "the writer computes the same checks";

  struct Change {
    const char* what;
    int line;
    std::string changed;
  };
  // One point more shows why two checks are needed. 7001 / 7 is 1000.14, which leaves the row
  // check at 27981, but 7001 x 100/101 is 6931.68, so the first row brings the list total to 37031
  // instead of 37030.
  const Change changes[] = {
      {"the list check", 10, "38957"},
      {"the score by one point", 0, "1,\"Ann\",7001,10,2,2026,3,5,3,27981"},
      {"the row check", 0, "1,\"Ann\",7000,10,2,2026,3,5,3,27980"},
  };
  for (const Change& c : changes) {
    std::vector<std::string> lines = handWorkedList();
    lines[c.line] = c.changed;
    EXPECT_EQ(stateOf(joined(lines)), BestPlayersFileState::Damaged) << c.what;
  }
}

TEST_F(BestPlayersFile, MissingFileIsCreatedEmpty) {
  // This must come before the load, which creates the file.
  EXPECT_EQ(readBestPlayersFile(file).state, BestPlayersFileState::Missing);
  const BestPlayersRead first = loadBestPlayers(file);
  // The state tells what was found, not what the load made of it, so a caller can still learn that
  // the file was missing.
  EXPECT_EQ(first.state, BestPlayersFileState::Missing);
  EXPECT_EQ(first.list, emptyBestPlayers());
  EXPECT_EQ(readBestPlayersFile(file).state, BestPlayersFileState::Ok);
}

TEST_F(BestPlayersFile, DamagedFileIsRebuiltEmpty) {
  ASSERT_TRUE(writeBestPlayersFile(file, played()));
  // The first row takes 44 bytes with its line end, so 50 bytes break off inside the second row.
  writeText(readWholeFile(file)->substr(0, 50));
  const BestPlayersRead read = loadBestPlayers(file);
  EXPECT_EQ(read.state, BestPlayersFileState::Damaged);
  EXPECT_EQ(read.list, emptyBestPlayers());
  EXPECT_EQ(readBestPlayersFile(file).list, emptyBestPlayers());
}

// One field of one line changed by hand, the rest as written.
struct Tamper {
  const char* what;
  int line;
  int field;
  std::function<void(RecordField&)> change;
};

// std::get throws if the field holds no number, so a wrong index in the table below shows up as a
// failing test.
void addOne(RecordField& f) { std::get<std::int64_t>(f) += 1; }
void subtractOne(RecordField& f) { std::get<std::int64_t>(f) -= 1; }

TEST_F(BestPlayersFile, CatchesEveryFieldChangedByHand) {
  const std::string original = formatBestPlayersFile(played());
  const Tamper tampers[] = {
      {"rank", 1, 0, addOne},
      {"name made longer", 0, 1, [](RecordField& f) { std::get<std::string>(f) += "x"; }},
      {"name made shorter", 0, 1, [](RecordField& f) { std::get<std::string>(f).pop_back(); }},
      {"first letter", 0, 1, [](RecordField& f) { std::get<std::string>(f)[0] = 'R'; }},
      {"first letter of an empty row", 5, 1,
       [](RecordField& f) { std::get<std::string>(f) = "x"; }},
      {"score up", 0, 2, addOne},
      {"score down", 1, 2, subtractOne},
      {"score of an empty row", 9, 2, [](RecordField& f) { std::get<std::int64_t>(f) = 99999; }},
      {"kills", 1, 3, addOne},
      {"levels completed", 2, 4, subtractOne},
      {"year", 0, 5, addOne},
      {"month", 0, 6, addOne},
      {"day", 0, 7, subtractOne},
      {"version", 0, 8, addOne},
      {"row check", 2, 9, addOne},
      {"list check", 10, 0, subtractOne},
  };
  for (const Tamper& t : tampers) {
    std::vector<std::string> lines = linesOf(original);
    Record fields = *parseRecordLine(lines[t.line]);
    t.change(fields[t.field]);
    lines[t.line] = formatRecordLine(fields);
    lines[t.line].resize(lines[t.line].size() - 2);
    EXPECT_EQ(stateOf(joined(lines)), BestPlayersFileState::Damaged) << t.what;
  }
}

TEST_F(BestPlayersFile, OnlyLengthAndFirstLetterOfANameAreGuarded) {
  std::string text = formatBestPlayersFile(played());
  // The name still has 9 characters and begins with D. Those two values are all that the sums take
  // from a name, so both checks still hold.
  text.replace(text.find("Doe"), 3, "Dxe");
  writeText(text);
  const BestPlayersRead read = readBestPlayersFile(file);
  EXPECT_EQ(read.state, BestPlayersFileState::Ok);
  EXPECT_EQ(read.list.rows[0].playerName, "Dxe, John");
}

TEST_F(BestPlayersFile, RefusesFilesThatDoNotHoldTheList) {
  const std::vector<std::string> lines = linesOf(formatBestPlayersFile(played()));
  auto without = [&](int dropped) {
    auto kept = lines;
    kept.erase(kept.begin() + dropped);
    return joined(kept);
  };
  auto swapped = [&](int a, int b) {
    auto moved = lines;
    std::swap(moved[a], moved[b]);
    return joined(moved);
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut off", joined(lines).substr(0, joined(lines).size() - 3)},
      {"check line missing", without(10)},
      {"a row missing", without(4)},
      {"an extra line", joined(lines) + "0\r\n"},
      {"rows swapped (same check)", swapped(1, 2)},
      {"empty", ""},
      {"garbage", std::string("\x00\x01\xFFgarbage\r\n", 12)},
  };
  for (const auto& c : cases) EXPECT_EQ(stateOf(c.text), BestPlayersFileState::Damaged) << c.what;

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(readBestPlayersFile(file).state, BestPlayersFileState::Damaged)
      << "a folder in its place";
}

// What a text editor adds or takes away without being asked carries no field: such a file is
// read as it stands and left alone. A change to what the lines say is still refused.
TEST_F(BestPlayersFile, PassesOverBlankEndsButNotChangedLines) {
  const BestPlayers list = played();
  const std::string written = formatBestPlayersFile(list);
  const std::vector<std::string> lines = linesOf(written);
  std::string bareLineFeeds;
  for (const auto& line : lines) bareLineFeeds += line + "\n";
  auto edited = [&](int line, std::string text) {
    auto changed = lines;
    changed[line] = std::move(text);
    return joined(changed);
  };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = written;
    return text.replace(text.find(from), from.size(), to);
  };
  // The two cuts at the end differ by one byte: 2 bytes off removes just the line end and is
  // accepted, 3 bytes off also takes a digit of the check and is refused.
  const struct {
    const char* what;
    std::string text;
    bool accepted;
  } cases[] = {
      {"as written", written, true},
      {"a blank line appended", written + "\r\n", true},
      {"no line end after the check", written.substr(0, written.size() - 2), true},
      {"bare line feeds", bareLineFeeds, true},
      {"bare line feeds, blank lines and spaces at the end", bareLineFeeds + "\n \n\t\n", true},
      {"spaces after a row", edited(3, lines[3] + "  "), true},
      {"a blank line between rows", edited(3, "\r\n" + lines[3]), false},
      {"a row cut off", edited(1, lines[1].substr(0, lines[1].rfind(','))), false},
      {"the check cut off", written.substr(0, written.size() - 3), false},
      {"a changed field", replaced("45000,80,", "45000,81,"), false},
      {"a wrong check value", edited(10, std::to_string(list.listCheck + 1)), false},
  };
  for (const auto& c : cases) {
    // Written anew for each case, because loading a refused text replaces the file with an empty
    // list.
    writeText(c.text);
    const BestPlayersRead read = loadBestPlayers(file);
    if (c.accepted) {
      EXPECT_EQ(read.state, BestPlayersFileState::Ok) << c.what;
      EXPECT_EQ(read.list, list) << c.what;
      // The bytes are compared, not just the list, so a load that tidied up an accepted file would
      // fail.
      EXPECT_EQ(readWholeFile(file), c.text) << c.what << ": the file is left as it stands";
    } else {
      EXPECT_EQ(read.state, BestPlayersFileState::Damaged) << c.what;
      EXPECT_EQ(readWholeFile(file), formatBestPlayersFile(emptyBestPlayers())) << c.what;
    }
  }
}

TEST_F(BestPlayersFile, RefusesNamesTheGameCannotHaveWritten) {
  for (const std::string& name : {std::string(), std::string(26, 'a')}) {
    BestPlayers list = emptyBestPlayers();
    list.rows[0].playerName = name;
    for (auto& row : list.rows) row.rowCheck = computeRowCheck(row);
    list.listCheck = computeListCheck(list.rows);
    EXPECT_EQ(stateOf(formatBestPlayersFile(list)), BestPlayersFileState::Damaged)
        << name.size() << " characters";
  }
}

TEST_F(BestPlayersFile, ExtremeValuesWrapTheChecksInsteadOfFailing) {
  BestPlayers list = emptyBestPlayers();
  for (int i = 0; i < kBestPlayerRows; ++i)
    insertBestPlayer(list, static_cast<std::int16_t>(i + 1),
                     {"\xC3\xBF",
                      std::numeric_limits<std::int32_t>::max(),
                      32767,
                      32767,
                      {32767, 32767, 32767}});
  ASSERT_TRUE(writeBestPlayersFile(file, list));
  EXPECT_EQ(readBestPlayersFile(file).state, BestPlayersFileState::Ok);
}

TEST_F(BestPlayersFile, FailedWriteReportsFalse) {
  // The missing folder is not made on the way: both writers give up and say so.
  EXPECT_FALSE(writeBestPlayersFile(folder / "missing" / "BestPlayers", played()));
  EXPECT_FALSE(writeEmptyBestPlayersFile(folder / "missing" / "BestPlayers"));
}

// A full list with scores 1000, 900, ..., 100.
BestPlayers fullList() {
  BestPlayers list = emptyBestPlayers();
  for (int i = 0; i < kBestPlayerRows; ++i)
    insertBestPlayer(list, static_cast<std::int16_t>(i + 1),
                     {"P" + std::to_string(i + 1), 1000 - 100 * i, 1, 2, kToday});
  return list;
}

TEST(BestPlayersRank, FollowsTheScoreAndKeepsOlderEntriesAboveEqualOnes) {
  const BestPlayers full = fullList();
  BestPlayers partial = emptyBestPlayers();
  for (std::int32_t score : {900, 800, 800, 500}) enter(partial, "x", score, 0, 1);

  const struct {
    const BestPlayers& list;
    std::int32_t score;
    std::optional<std::int16_t> rank;
  } cases[] = {
      {full, 1001, 1},
      {full, 1000, 2},
      {full, 101, 10},
      {full, 100, std::nullopt},
      {full, 50, std::nullopt},
      {partial, 950, 1},
      {partial, 800, 4},
      {partial, 850, 2},
      {partial, 1, 5},
      {partial, 0, std::nullopt},
      {partial, -5, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(newEntryRankFor(c.list, c.score), c.rank) << "score " << c.score;
}

TEST(BestPlayersInsert, AtRankOneMovesEveryRowDown) {
  const BestPlayers before = fullList();
  BestPlayers list = before;
  insertBestPlayer(list, 1, {"New", 5000, 7, 4, kToday});
  EXPECT_EQ(scoresOf(list),
            (std::vector<std::int32_t>{5000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}));
  for (int i = 1; i < kBestPlayerRows; ++i)
    EXPECT_EQ(list.rows[i].playerName, before.rows[i - 1].playerName);
  const BestPlayerEntry& row = list.rows[0];
  EXPECT_EQ(row.playerName, "New");
  EXPECT_EQ(row.kills, 7);
  EXPECT_EQ(row.levelsCompleted, 3) << "game over at level 4";
  EXPECT_EQ((std::array{row.year, row.month, row.day}), (std::array<std::int16_t, 3>{2026, 3, 5}));
  EXPECT_EQ(row.version, 3);
}

TEST(BestPlayersInsert, AtRankTenReplacesOnlyTheLastRow) {
  const BestPlayers before = fullList();
  BestPlayers list = before;
  insertBestPlayer(list, 10, {"Last", 150, 0, 10, kToday});
  // Whole rows are compared, so a changed rank or check in the nine rows above would show as well.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(list.rows[i], before.rows[i]);
  EXPECT_EQ(list.rows[9].playerName, "Last");
  EXPECT_EQ(list.rows[9].levelsCompleted, 9) << "all nine levels completed";
}

TEST(BestPlayersInsert, KeepsRanksAndChecksInOrder) {
  for (std::int16_t rank : {1, 4, 10}) {
    BestPlayers list = fullList();
    insertBestPlayer(list, rank, {"Mid", 650, 0, 1, kToday});
    for (int i = 0; i < kBestPlayerRows; ++i) {
      EXPECT_EQ(list.rows[i].rank, i + 1);
      EXPECT_EQ(list.rows[i].rowCheck, computeRowCheck(list.rows[i]))
          << "moved rows are checked at their new rank";
    }
    EXPECT_EQ(list.listCheck, computeListCheck(list.rows));
  }
  BestPlayers list = fullList();
  const BestPlayers before = list;
  for (std::int16_t rank : {0, 11, -1})
    insertBestPlayer(list, rank, {"Nobody", 99999, 0, 1, kToday});
  EXPECT_EQ(list, before) << "a rank outside the list changes nothing";
}

TEST(BestPlayersInsert, StoresTheNameAsTheFileWillGiveItBack) {
  // Names are kept to 25 characters, and a character that Windows-1252 lacks becomes one question
  // mark, not one for each of its bytes. An empty name becomes the single space that empty rows
  // carry.
  const struct {
    std::string typed;
    std::string stored;
  } cases[] = {
      {"Doe, John", "Doe, John"},
      {"Müller", "Müller"},
      {std::string(30, 'z'), std::string(25, 'z')},
      {"Zoë 日本", "Zoë ??"},
      {"", " "},
  };
  for (const auto& c : cases) {
    BestPlayers list = emptyBestPlayers();
    insertBestPlayer(list, 1, {c.typed, 10, 0, 1, kToday});
    EXPECT_EQ(list.rows[0].playerName, c.stored);
  }
}

}  // namespace
}  // namespace skarrow
