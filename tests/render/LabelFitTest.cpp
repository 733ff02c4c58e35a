#include "platform/LabelFit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/FrmSet.h"
#include "app/MenuTestSupport.h"
#include "platform/SdlFonts.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow::platform {
namespace {

const std::filesystem::path kBuild = SKARROW_BUILD_DIR;

struct SettingsOpen {
  SdlFonts fonts{kBuild / "fonts"};
  testing::TestGame game{fonts};
  FrmSet* set = nullptr;
  explicit SettingsOpen(int language) {
    skarrow::testing::menuReady(game, skarrow::testing::settingsLine(language));
    game.press(ui::keys::functionKey(6));
    set = game.find<FrmSet>();
  }
  ui::Label& label(const std::string& name) {
    for (const auto& item : set->items())
      if (item->name() == name) return static_cast<ui::Label&>(*item);
    throw std::runtime_error("no label " + name);
  }
};

// The settings as shipped fit in every language: each language's own name in its 57-pixel option.
TEST(LabelFit, TheSettingsFitInEveryLanguage) {
  for (int language = 0; language < skarrow::languageCount(); ++language) {
    SettingsOpen open(language);
    ASSERT_NE(open.set, nullptr);
    for (const LabelMisfit& misfit : labelMisfits(open.game.app, open.fonts))
      ADD_FAILURE() << language << ": " << describe(misfit);
  }
}

// Texts too long for their places, each caught for what is wrong with it: one word wider than
// its option is cut inside the word, three words wrap onto more lines than the 17-pixel option
// holds, and a command sized to a long text runs out of the screen's right side.
TEST(LabelFit, FindsAWordBrokenTooManyLinesAndTextOutOfItsScreen) {
  struct Case {
    const char* label;
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"lblLng(0)", "Françaisfrançais", "inside a word"},
      {"lblLng(2)", "Lingua molto lunga", "lines in a box 17 high, which holds 1"},
      {"lblCtl", "Controls, keys, buttons and everything else that can be set here",
       "out of its screen"},
  };
  for (const Case& c : cases) {
    SettingsOpen open(0);
    ASSERT_NE(open.set, nullptr);
    open.label(c.label).setText(c.text);
    std::set<std::string> labels;
    for (const LabelMisfit& misfit : labelMisfits(open.game.app, open.fonts)) {
      labels.insert(misfit.label);
      EXPECT_NE(misfit.problem.find(c.problem), std::string::npos) << describe(misfit);
      EXPECT_EQ(misfit.screen, "frmSet");
    }
    // The label, and its shadow where the fault is the text's own (a shadow may stand out).
    const std::string name = c.label;
    const std::string twin =
        name.find('(') == std::string::npos
            ? name + "Shd"
            : name.substr(0, name.find('(')) + "Shd" + name.substr(name.find('('));
    std::set<std::string> expected{name};
    if (std::string(c.problem) != "out of its screen") expected.insert(twin);
    EXPECT_EQ(labels, expected) << c.text;
  }
}

}  // namespace
}  // namespace skarrow::platform
