/*
 * Feeds single SDL events to InputEvents::Translate and checks the InputEvent that comes back, or
 * that nothing does. Keys, mouse, touch and controller go through the same call with a fixed
 * 1280x720 pointer space, so the expected positions can be worked out by hand. The translator
 * remembers which fingers are down, so the order of calls matters in the touch tests, and each
 * test starts with a new one. Acceleration is converted by a separate function that is given the
 * screen's turn.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/input/InputEvents.h"

using namespace bl;
using T = InputEvent::Type;

namespace {

// A 1280x720 window: UI units are 1.5 window pixels, y up from the bottom.
const PointerSpace kSpace = PointerSpace::ForWindow({1280, 720});

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// The defaults describe a plain left click; the last argument matters only for clicks that SDL
// makes up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(InputEvents, KeysTranslateWithoutRepeatsAndTheBackButtonIsEscape) {
  InputEvents t;
  // An empty type means that the event must be swallowed; the key in such a row is never compared.
  struct Case {
    SDL_Event e;
    std::optional<T> type;
    Key key;
  };
  const Case cases[] = {
      {KeyEvent(SDL_KEYDOWN, SDLK_c), T::KeyDown, Key::C},
      {KeyEvent(SDL_KEYUP, SDLK_c), T::KeyUp, Key::C},
      {KeyEvent(SDL_KEYDOWN, SDLK_c, 1), std::nullopt, Key::None},  // auto-repeat
      {KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), T::KeyDown, Key::Escape},
      {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), T::KeyDown, Key::Escape},
      {KeyEvent(SDL_KEYDOWN, SDLK_RETURN), T::KeyDown, Key::Return},
      {KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), T::KeyDown, Key::Return},
      {KeyEvent(SDL_KEYDOWN, SDLK_UP), T::KeyDown, Key::Up},
      {KeyEvent(SDL_KEYDOWN, SDLK_F11), T::KeyDown, Key::F11},
      {KeyEvent(SDL_KEYDOWN, SDLK_7), T::KeyDown, Key::Digit7},
      {KeyEvent(SDL_KEYDOWN, SDLK_RCTRL), T::KeyDown, Key::RightControl},
      {KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), std::nullopt, Key::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.e.key.keysym.sym));
    const auto got = t.Translate(c.e, kSpace);
    // An ASSERT, because the lines below read the result and must not run when only one side has a
    // value.
    ASSERT_EQ(got.has_value(), c.type.has_value());
    if (!got) continue;
    EXPECT_EQ(got->type, *c.type);
    EXPECT_EQ(got->key, c.key);
  }
}

TEST(InputEvents, TheMouseIsPointerZeroAndFingersTakeTheLowestFreeIdFromOne) {
  InputEvents t;
  // Reduces a translation to its pointer id, with -1 for an ignored event.
  auto id = [&](const SDL_Event& e) {
    const auto got = t.Translate(e, kSpace);
    return got ? got->id : -1;
  };
  EXPECT_EQ(id(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)), 0);
  EXPECT_EQ(id(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)), -1);
  // SDL's own copies (mouse made from touch, touch made from the mouse) would double up.
  EXPECT_EQ(id(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)), -1);
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)), -1);

  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f)), 1);
  // SDL's finger ids are arbitrary numbers; the game gets small ones in order of arrival, so 1001
  // and 2002 become 1 and 2.
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 2002, 0.2f, 0.2f)), 2);
  EXPECT_EQ(id(Finger(SDL_FINGERMOTION, 2002, 0.3f, 0.2f)), 2);
  // The lifting finger still reports its id, and only afterwards is the id free for another one.
  EXPECT_EQ(id(Finger(SDL_FINGERUP, 1001, 0.1f, 0.1f)), 1);
  EXPECT_EQ(id(Finger(SDL_FINGERMOTION, 1001, 0.1f, 0.1f)), -1);  // lifted
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 3003, 0.4f, 0.4f)), 1);     // reuses the free id
  EXPECT_EQ(id(Finger(SDL_FINGERUP, 2002, 0.3f, 0.2f)), 2);
  // Both fingers are up again, which the loop below needs in order to fill every id from 1 to
  // kMaxFingers.
  EXPECT_EQ(id(Finger(SDL_FINGERUP, 3003, 0.4f, 0.4f)), 1);

  // More fingers than pointers: the extra one is ignored, the others keep working.
  for (int f = 0; f < InputEvents::kMaxFingers; ++f)
    EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 100 + f, 0.5f, 0.5f)), f + 1);
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 999, 0.5f, 0.5f)), -1);
  // The ignored finger has not disturbed the table: finger 100 still holds the id it was given
  // first.
  EXPECT_EQ(id(Finger(SDL_FINGERUP, 100, 0.5f, 0.5f)), 1);
}

TEST(InputEvents, PositionsAndMovesArriveInUiUnits) {
  InputEvents t;
  const auto down = t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), kSpace);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, T::PointerDown);
  // x is 100 * 1.5 = 150, and y is measured from the bottom: (720 - 200) * 1.5 = 780.
  EXPECT_EQ(down->position, glm::vec2(150, 780));

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 110;
  motion.motion.y = 190;
  motion.motion.xrel = 10;
  motion.motion.yrel = -10;
  const auto moved = t.Translate(motion, kSpace);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->type, T::MouseMotion);
  // 110 * 1.5 = 165 and (720 - 190) * 1.5 = 795.
  EXPECT_EQ(moved->position, glm::vec2(165, 795));
  // SDL's relative y of -10 points up the window, so the sign turns: 10 * 1.5 = 15.
  EXPECT_EQ(moved->delta, glm::vec2(15, 15));  // up the screen is up in UI units

  const auto finger = t.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), kSpace);
  ASSERT_TRUE(finger);
  // Half of 1920 is 960, and a quarter of the way down from 1080 leaves 810.
  EXPECT_EQ(finger->position, glm::vec2(960, 810));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1.0f;
  EXPECT_EQ(t.Translate(wheel, kSpace)->delta.y, 1.0f);
  // A flipped wheel reports the opposite sign, so the same numbers must now give -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(t.Translate(wheel, kSpace)->delta.y, -1.0f);
}

TEST(InputEvents, ControllerSticksTriggersAndButtons) {
  InputEvents t;
  // Builds an axis event of controller 4, an id other than 0, so that the check of the id below
  // can notice if it is lost.
  auto axis = [&](Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 4;
    e.caxis.axis = which;
    e.caxis.value = value;
    return t.Translate(e, kSpace);
  };
  // SDL gives negative values for a stick pushed up, while the game wants up to be positive. The
  // extreme -32768 has to come out as exactly 1 although the positive side ends at 32767.
  const auto up = axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // stick pushed away
  ASSERT_TRUE(up);
  EXPECT_EQ(up->id, 4);
  EXPECT_EQ(up->axis, InputEvent::Axis::LeftY);
  EXPECT_EQ(up->value, 1.0f);
  // 16384 of 32767 is slightly more than a half, hence the tolerance.
  EXPECT_NEAR(axis(SDL_CONTROLLER_AXIS_LEFTX, 16384)->value, 0.5f, 1e-3);
  EXPECT_EQ(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)->axis, InputEvent::Axis::RightTrigger);
  // The right stick's x axis is not used, so its motion yields no event.
  EXPECT_FALSE(axis(SDL_CONTROLLER_AXIS_RIGHTX, 1000));

  auto button = [&](Uint32 type, Uint8 b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 4;
    e.cbutton.button = b;
    return t.Translate(e, kSpace);
  };
  // A stays a controller button of its own, while B and the direction pad turn into keys, so they
  // arrive the same way as a keyboard's Escape and arrows.
  const auto a = button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->type, T::ControllerButton);
  EXPECT_EQ(a->value, 1.0f);
  const auto back = button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->type, T::KeyDown);
  EXPECT_EQ(back->key, Key::Escape);
  const auto left = button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->type, T::KeyUp);
  EXPECT_EQ(left->key, Key::Left);
  // A button without a meaning for the game yields nothing, even on a press.
  EXPECT_FALSE(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X));
}

TEST(InputEvents, AccelerometerReadsInGAlongTheScreenAsItIsTurned) {
  // SDL reports acceleration in metres per second squared; dividing by this constant gives g.
  const float g = SDL_STANDARD_GRAVITY;
  struct Case {
    const char* what;
    float device[3];
    ScreenTurn turn;
    glm::vec3 expected;
  };
  // A sensor at rest reads the push against gravity, so the result has the opposite sign: +g on z
  // when lying flat becomes -1. In landscape the device's x runs along the screen's y, so {g, 0,
  // 0} becomes {0, -1, 0}, and a reading of +g on the device's y becomes +1 on the screen's x. The
  // flipped turns negate the inputs but expect the same results.
  const Case cases[] = {
      {"flat on a table", {0, 0, g}, ScreenTurn::Landscape, {0, 0, -1}},
      {"upright, portrait", {0, g, 0}, ScreenTurn::Portrait, {0, -1, 0}},
      {"upright, landscape", {g, 0, 0}, ScreenTurn::Landscape, {0, -1, 0}},
      {"upright, landscape the other way", {-g, 0, 0}, ScreenTurn::LandscapeFlipped, {0, -1, 0}},
      {"upright, portrait upside down", {0, -g, 0}, ScreenTurn::PortraitFlipped, {0, -1, 0}},
      // Turned like a steering wheel to the right: the screen's right side goes down.
      {"landscape, turned right", {0, g, 0}, ScreenTurn::Landscape, {1, 0, 0}},
      {"landscape the other way, turned right",
       {0, -g, 0},
       ScreenTurn::LandscapeFlipped,
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 a = InputEvents::AccelerationInG(c.device, c.turn);
    EXPECT_NEAR(a.x, c.expected.x, 1e-6);
    EXPECT_NEAR(a.y, c.expected.y, 1e-6);
    EXPECT_NEAR(a.z, c.expected.z, 1e-6);
  }
}

// Both events come out as FocusLost, so the receiver has a single case in which to release
// whatever is held.
TEST(InputEvents, LosingFocusOrGoingToTheBackgroundLetsGo) {
  InputEvents t;
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(t.Translate(focus, kSpace)->type, T::FocusLost);

  // Finger 42 goes down and is never lifted. If it kept its id over the change to the background,
  // finger 43 would get 2 instead of 1.
  ASSERT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), kSpace)->id, 1);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(t.Translate(background, kSpace)->type, T::FocusLost);
  // Back in front, a new finger starts from id 1 again.
  EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 43, 0.5f, 0.5f), kSpace)->id, 1);
}

}  // namespace
