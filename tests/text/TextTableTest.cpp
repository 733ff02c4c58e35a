#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace skarrow {
namespace {

constexpr int kEnglish = 0;
constexpr int kGerman = 1;
constexpr int kItalian = 2;
constexpr int kEmptyBase = 5090;  // the one entry that is empty in every language

// The bases the game asks for, grouped by screen, written out independently of the table.
std::vector<int> expectedBases() {
  struct Run {
    int first, last;
  };
  const Run runs[] = {
      {10, 210},      {1010, 1080},   {2010, 2030},   {3010, 3030},   {4010, 4030},
      {5000, 5020},   {5050, 5070},   {5090, 5160},   {5180, 5180},   {6010, 6140},
      {7010, 7140},   {7210, 7400},   {7430, 7480},   {8010, 8100},   {9010, 9040},
      {10010, 10010}, {11010, 11020}, {12010, 12030}, {13010, 13030}, {13060, 13130},
      {14010, 14020}, {15010, 15020}, {16010, 16060}, {17010, 17030}, {18010, 18020},
      {19010, 19040}, {33010, 33040},
  };
  std::vector<int> bases;
  for (const Run& run : runs)
    for (int base = run.first; base <= run.last; base += 10) bases.push_back(base);
  return bases;
}

// What the label layer makes of a text: access marks ("&x"), shown ampersands ("&&") and quotes.
struct Markup {
  int accessMarks = 0;
  int shownAmpersands = 0;
  int quotes = 0;
  char accessLetter = 0;  // upper case, the letter after the last access mark
};

Markup markupOf(const std::string& text) {
  Markup m;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') ++m.quotes;
    if (text[i] != '&') continue;
    if (i + 1 < text.size() && text[i + 1] == '&') {
      ++m.shownAmpersands;
      ++i;
    } else {
      ++m.accessMarks;
      if (i + 1 < text.size())
        m.accessLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
  }
  return m;
}

bool isValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80)
      length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
      length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

TEST(TextTable, LooksUpTheTextOfBasePlusLanguage) {
  struct Case {
    int base, language;
    const char* text;
  };
  const Case cases[] = {
      {1010, kEnglish, "Start Game"},
      {1010, kGerman, "Spiel Starten"},
      {1010, kItalian, "Iniziare Gioco"},
      {1050, kGerman, "Info && Mitwirkende"},
      {50, kGerman, "Die Einstellungen wurden gesichert."},
      {7130, kGerman, "Zu&rücksetzen"},
      {13010, kGerman, "KURZANLEITUNG"},
      {13020, kGerman, "Pfeiltasten"},
      {8030, kEnglish, "Shorten weapon’s reloading time"},
      {16050, kEnglish, "(max. 25 characters, no \" and &&)"},
      {80, kEnglish, "No sound output has been found. The game will only work without sound."},
      {kEmptyBase, kEnglish, ""},
      {kEmptyBase, kItalian, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(loadText(c.base, c.language), c.text) << c.base << "+" << c.language;

  // On Linux the no-sound message speaks of the sound output, never of another system's player.
  for (int language = 0; language < languageCount(); ++language)
    EXPECT_EQ(loadText(80, language).find("Windows"), std::string::npos) << language;
}

TEST(TextTable, LanguageOutsideTheTableShowsEnglish) {
  for (int language : {-1, languageCount(), 42, INT_MIN, INT_MAX})
    for (int base : textBases())
      EXPECT_EQ(loadText(base, language), loadText(base, kEnglish)) << base << "+" << language;
  EXPECT_EQ(loadText(1010, languageCount()), "Start Game");
}

// The three languages in the order of their numbers, each with its own name and the letter that
// chooses it (E, D, I); the chooser and the settings list them by their own names. A language
// added later follows them, with a code of its own.
TEST(TextTable, KnowsEachLanguageByItsCodeAndItsOwnName) {
  ASSERT_GE(languageCount(), 3);
  EXPECT_EQ(language(kEnglish).code, "en");
  EXPECT_EQ(language(kGerman).code, "de");
  EXPECT_EQ(language(kItalian).code, "it");
  EXPECT_EQ(language(kEnglish).ownName, "&English");
  EXPECT_EQ(language(kGerman).ownName, "&Deutsch");
  EXPECT_EQ(language(kItalian).ownName, "&Italiano");
  EXPECT_EQ(shownOwnName(kGerman), "Deutsch");
  std::vector<int> shipped;
  for (int number : languagesByOwnName())
    if (number <= kItalian) shipped.push_back(number);
  EXPECT_EQ(shipped, (std::vector<int>{kGerman, kEnglish, kItalian}));
  for (int outside : {-1, languageCount(), INT_MAX})
    EXPECT_EQ(language(outside).code, "en") << outside;
  for (int a = 0; a < languageCount(); ++a)
    for (int b = a + 1; b < languageCount(); ++b) EXPECT_NE(language(a).code, language(b).code);
}

// Every shipped language has a text of its own for every entry; the list names those missing, so
// a translator sees at once what is left.
TEST(TextTable, EveryLanguageTranslatesEveryText) {
  for (int language = 0; language < languageCount(); ++language) {
    std::string missing;
    for (int base : untranslatedTexts(language)) missing += " " + std::to_string(base);
    EXPECT_TRUE(missing.empty()) << skarrow::language(language).code << " lacks:" << missing;
  }
}

TEST(TextTable, BaseOutsideTheTableGivesEmptyText) {
  // Gaps in the numbering, numbers between bases, text numbers that are not bases, far-off values.
  for (int base :
       {0, 1, 5, 220, 1011, 1012, 5030, 5170, 13040, 19050, 20010, -10, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(isTextBase(base)) << base;
    for (int language : {kEnglish, kGerman, kItalian, 5})
      EXPECT_EQ(loadText(base, language), "") << base;
  }
}

TEST(TextTable, HoldsEveryBaseWithATextInEachLanguage) {
  const std::vector<int> expected = expectedBases();
  ASSERT_EQ(expected.size(), 161u);
  EXPECT_EQ(textBases(), expected);
  for (int base : expected) {
    EXPECT_TRUE(isTextBase(base)) << base;
    for (int language = 0; language < languageCount(); ++language) {
      const std::string text = loadText(base, language);
      EXPECT_EQ(text.empty(), base == kEmptyBase) << base << "+" << language;
      EXPECT_TRUE(isValidUtf8(text)) << base << "+" << language;
    }
  }
}

TEST(TextTable, TranslationsKeepTheMarkupOfTheEnglishText) {
  for (int base : textBases()) {
    const Markup english = markupOf(loadText(base, kEnglish));
    // markupOf keeps just the last access letter, so a text with two marks would have no single
    // key to answer to.
    ASSERT_LE(english.accessMarks, 1) << base;
    for (int language : {kGerman, kItalian}) {
      const Markup translated = markupOf(loadText(base, language));
      EXPECT_EQ(translated.accessMarks, english.accessMarks) << base << "+" << language;
      EXPECT_EQ(translated.shownAmpersands, english.shownAmpersands) << base << "+" << language;
      EXPECT_EQ(translated.quotes, english.quotes) << base << "+" << language;
    }
  }
}

TEST(TextTable, AccessLettersMatchTheKeysTheDialogsAccept) {
  struct Case {
    int base;
    const char letters[4];  // English, German, Italian
  };
  const Case cases[] = {
      {4020, "YJS"}, {17020, "YJS"},  // yes
      {4030, "NNN"}, {17030, "NNN"},  // no
      {7110, "SSM"},                  // save
      {7120, "CAC"},                  // cancel
      {7130, "RRR"},                  // reset
      {7140, "TTA"},                  // controls
  };
  for (const Case& c : cases)
    for (int language = 0; language < languageCount(); ++language) {
      const Markup m = markupOf(loadText(c.base, language));
      EXPECT_EQ(m.accessMarks, 1) << c.base << "+" << language;
      if (language < static_cast<int>(std::strlen(c.letters))) {
        EXPECT_EQ(m.accessLetter, c.letters[language]) << c.base << "+" << language;
      }
    }
}

}  // namespace
}  // namespace skarrow
