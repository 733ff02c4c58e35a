#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "app/FrmMnu.h"
#include "app/MenuTestSupport.h"
#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow::platform {
namespace {

const std::filesystem::path kBuild = SKARROW_BUILD_DIR;

// The middle of the bright green ink in the title's rows (16 to 50) of a drawn screen: halfway
// between its leftmost and rightmost pixel.
std::optional<float> inkMiddle(SDL_Surface* s) {
  int left = s->w, right = -1;
  for (int y = 16; y < 50; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
      Uint8 r, g, b;
      SDL_GetRGB(p, s->format, &r, &g, &b);
      if (g > 200 && r < 100 && b < 100) left = std::min(left, x), right = std::max(right, x);
    }
  if (right < 0) return std::nullopt;
  return (left + right + 1) / 2.0f;
}

// The titles of the best players, the code entry, the manual and the jukebox stand on their
// dialog's middle in every language, as drawn with the game's own fonts: the large dialogs' at
// 256, the code entry's at 128.
TEST(TitleCentre, EachTitleStandsOnItsDialogsMiddleInEveryLanguage) {
  SdlFonts fonts(kBuild / "fonts");
  struct Title {
    int key;  // the menu's key that opens the dialog
    const char* screen;
    float middle;
  };
  const Title titles[] = {
      {ui::keys::functionKey(3), "frmTop", 256},
      {ui::keys::functionKey(2), "frmCod", 128},
      {ui::keys::functionKey(4), "frmMan", 256},
      {ui::keys::functionKey(5), "frmMus", 256},
  };
  for (int language = 0; language < skarrow::languageCount(); ++language) {
    for (const Title& t : titles) {
      testing::TestGame game(fonts);
      skarrow::testing::menuReady(game, skarrow::testing::settingsLine(language));
      game.press(t.key);
      const ui::Screen* dialog = game.app.activeScreen();
      ASSERT_EQ(dialog->name(), t.screen);
      const ui::Point at = dialog->position();
      SurfacePtr shot = renderToSurface(
          game.app, fonts, kBuild / "pictures",
          {static_cast<int>(at.x), static_cast<int>(at.y), dialog->width(), dialog->height()});
      ASSERT_TRUE(shot);
      const std::optional<float> middle = inkMiddle(shot.get());
      ASSERT_TRUE(middle) << t.screen << " " << language;
      std::printf("%s language %d: title's middle at %.1f\n", t.screen, language, *middle);
      EXPECT_NEAR(*middle, t.middle, 2) << t.screen << " in language " << language;
    }
  }
}

}  // namespace
}  // namespace skarrow::platform
