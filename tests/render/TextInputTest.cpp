#include "platform/TextInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace skarrow::platform {
namespace {

// SDL starts the system's text input with its video on most systems: the first word of the loop
// must reach SDL even when it says "off".
TEST(TextInputTest, FollowsWhatTheScreensWantFromTheFirstWordOn) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_StartTextInput();  // as SDL's video may leave it
  TextInput text;
  text.follow(false);
  EXPECT_FALSE(SDL_IsTextInputActive());
  text.follow(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  text.follow(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  text.stop();
  EXPECT_FALSE(SDL_IsTextInputActive());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace skarrow::platform
