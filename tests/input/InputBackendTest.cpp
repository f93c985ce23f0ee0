/*
 * Sends hand-made SDL events through InputBackend::Handle and reads the outcome from Input, the
 * side the game sees. Each test opens a hidden window, because pointer positions are scaled by the
 * size of the window named in the event. Input holds state shared by all tests, so it is reset
 * before and after each one, and BeginFrame marks where a new frame's events begin.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"

using namespace bl;

namespace {

// SDL events through the whole path the app uses, with a real (offscreen) window.
class InputBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("input", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    InputBackend::Open();
    Input::Reset();
  }
  void TearDown() override {
    InputBackend::Close();
    // Teardown also runs when an ASSERT in SetUp has failed, and the window may then not exist.
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Input::Reset();
  }
  SDL_Event Click(Uint32 type, int x, int y) const {
    SDL_Event e{};
    e.type = type;
    // Ties the event to the window; its size is what turns pixels into UI units.
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Window* window_ = nullptr;
};

TEST_F(InputBackendTest, PointersAreMappedWithTheSizeOfTheirWindowFromTheFirstEvent) {
  Input::BeginFrame(1 / 60.0f);
  InputBackend::Handle(Click(SDL_MOUSEBUTTONDOWN, 1280, 0));  // the top-right corner
  ASSERT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::pointerEvents()[0].id, 0);
  // The height of 720 pixels maps to 1080 units, a factor of 1.5, so 1280 becomes 1920. SDL counts
  // y down from the top and the UI up from the bottom, which makes y = 0 the top at 1080.
  EXPECT_EQ(Input::pointerEvents()[0].position, glm::vec2(1920, 1080));

  // A window twice as wide for its height has more UI units across.
  SDL_SetWindowSize(window_, 1440, 540);
  Input::BeginFrame(1 / 60.0f);
  InputBackend::Handle(Click(SDL_MOUSEBUTTONUP, 1440, 540));
  // The press of the previous frame is gone after BeginFrame, so both events counted here come
  // from this one release.
  ASSERT_EQ(Input::pointerEvents().size(), 2u);  // moved to the bottom-right, then released
  EXPECT_EQ(Input::pointerEvents()[1].type, PointerEvent::Type::Up);
  // At 540 pixels high the factor is 1080 / 540 = 2, so 1440 becomes 2880 and the bottom edge is
  // 0.
  EXPECT_EQ(Input::pointerEvents()[1].position, glm::vec2(2880, 0));
}

TEST_F(InputBackendTest, KeysReachTheGameOnlyOncePerPress) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_RETURN;
  Input::BeginFrame(1 / 60.0f);
  InputBackend::Handle(down);
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  // SDL marks repeats of a held key this way. The repeat must not count as a new press, though the
  // key still reads as held.
  down.key.repeat = 1;
  Input::BeginFrame(1 / 60.0f);
  InputBackend::Handle(down);
  EXPECT_FALSE(Input::GetKeyDown(Key::Return));
  EXPECT_TRUE(Input::GetKey(Key::Return));
}

}  // namespace
