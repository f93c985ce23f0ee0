/*
 * Builds the grid of ten level cards that the level screens share. BuildLevelCards places a button
 * per level and fills it through Picture and, for Career, Stars; the mode number decides colour,
 * picture and layout, and an unknown number still gives usable cards. Indexes run from 0 to 9 in
 * object names, callbacks and the returned arrays, while pictures, star keys and printed numbers
 * use 1 to 10. Lock images are optional and come back beside the cards for the caller to control.
 */
#include "content/menus/LevelCards.h"

#include "content/levelfile/LevelFiles.h"
#include "content/menus/LevelPictures.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

namespace {

constexpr glm::vec2 kCard{250.0f, 262.0f};
constexpr float kGap = 24.0f;
// The photos are 1.6 times as wide as they are tall.
constexpr glm::vec2 kPicture{226.0f, 141.0f};

// Career and unknown mode numbers share the last colour, so a stray stored value still gets a
// card.
glm::vec4 ModeColour(int mode) {
  if (IsMode(mode, GameMode::Destruction)) return {0.62f, 0.22f, 0.14f, 1};
  if (IsMode(mode, GameMode::Balloon)) return {0.42f, 0.22f, 0.62f, 1};
  return {0.14f, 0.36f, 0.60f, 1};
}

// Tells whether the file is there, not whether it can be loaded.
bool HasLevelFile(int level) {
  return levelfile::LevelFiles::Exists(levelfile::LevelFiles::CareerFile(level));
}

// Career cards show the level itself; a level still on its placeholder road shows level 1's
// picture, dimmed, and says so.
void Picture(GameObject* card, int mode, int level) {
  std::string sprite;
  std::string note;
  if (IsMode(mode, GameMode::Career)) {
    const bool built = HasLevelFile(level);
    // Three outcomes for a Career card: a level with file and photo shows its own photo; a file
    // without a photo borrows level 1's with "NO PICTURE YET"; no file borrows it with "NOT BUILT
    // YET". Level 1 gets no note, since the borrowed picture is its own. If level 1 has no photo
    // either, sprite stays empty and the plain colour and icon below are used.
    if (built) sprite = LevelPhotoSprite(level, 0);
    if (sprite.empty()) {
      sprite = LevelPhotoSprite(1, 0);
      // A new level file gets its picture at the next build.
      if (level != 1) note = built ? "NO PICTURE YET" : "NOT BUILT YET";
    }
  }
  // The colour tints the sprite, so a photo gets white to keep its own colours. Without one the
  // rectangle is the mode's colour made 1.3 times brighter, to stand out from the card behind it.
  auto& image = MakeImage("Picture", card, kTopCentre, {0, -12 - kPicture.y * 0.5f}, kPicture,
                          sprite.empty() ? ModeColour(mode) * 1.3f : glm::vec4(1.0f));
  image.raycastTarget = false;
  if (!sprite.empty()) image.SetSprite(sprite);
  // The shared scenes of Destruction and Balloon have no picture of a level of their own.
  if (sprite.empty())
    MakeImage("ModeIcon", &image.gameObject(), kCentre, {0, 0}, {96, 96}, kText,
              IsMode(mode, GameMode::Destruction) ? "hazard"
              : IsMode(mode, GameMode::Balloon)   ? "circle"
                                                  : "play")
        .raycastTarget = false;
  if (!note.empty()) {
    image.color = {0.55f, 0.55f, 0.6f, 1};
    auto& label = MakeText("Note", card, kTopCentre, {0, -12 - kPicture.y * 0.5f},
                           {kCard.x - 30, 60}, note, 30.0f, kText);
    label.raycastTarget = false;
  }
}

void Stars(GameObject* card, int level) {
  // A level without a stored result falls back to BestStarsDefault.
  const int best = bl::SettingsStore::GetInt(keys::BestStarsKey(level), keys::BestStarsDefault);
  GameObject* row =
      &MakeRect("Stars", card, kBottomCentre, {40.0f, 54.0f}, {150.0f, 50.0f}).gameObject();
  // Stars sit at x = -48, 0 and 48 in the row and light from the left: a best of 2 lights the
  // first two, and a value above 3 lights the same three as 3 does.
  for (int i = 0; i < 3; ++i) {
    auto& star = MakeImage("Star:" + std::to_string(i), row, kCentre,
                           {(static_cast<float>(i) - 1.0f) * 48.0f, 0.0f}, {46.0f, 46.0f},
                           i < best ? kAccent : glm::vec4(0.30f, 0.33f, 0.42f, 1.0f), "star");
    star.raycastTarget = false;
    star.preserveAspect = true;
  }
}

}  // namespace

std::string ModeTitle(int mode) {
  if (IsMode(mode, GameMode::Career)) return "CAREER MODE";
  if (IsMode(mode, GameMode::Destruction)) return "DESTRUCTION MODE";
  if (IsMode(mode, GameMode::Balloon)) return "BALLOON MODE";
  return "MODE " + std::to_string(mode);
}

LevelCardObjects BuildLevelCards(GameObject* canvas, const LevelCardOptions& o) {
  LevelCardObjects out;
  for (int k = 0; k < 10; ++k) {
    // Index 7 gives column 2 and row 1, the middle of the lower row. Cards step by 274 across and
    // 286 down, so that one lies at (0, -143) from the centre and index 0 at (-548, 143).
    const int col = k % 5;
    const int row = k / 5;
    const glm::vec2 at = o.centre + glm::vec2((static_cast<float>(col) - 2.0f) * (kCard.x + kGap),
                                              (row == 0 ? 0.5f : -0.5f) * (kCard.y + kGap));
    // The callback is copied into the button because the options usually go out of scope before a
    // press. An empty onPress is allowed and makes the press do nothing, where calling it would
    // throw.
    auto& button = MakeButton(o.prefix + std::to_string(k), canvas, kCentre, at, kCard,
                              ModeColour(o.mode), "", [press = o.onPress, k] {
                                if (press) press(k);
                              });
    GameObject* card = &button.gameObject();
    Picture(card, o.mode, k + 1);
    // In Career the number moves left to -78 and narrows to 90, making room for the star row
    // centred at 40; other modes centre it over the full card width.
    const bool career = IsMode(o.mode, GameMode::Career);
    // A Career card beside its number shows the best stars the level was driven for.
    auto& number = MakeText("Number", card, kBottomCentre, {career ? -78.0f : 0.0f, 54},
                            {career ? 90.0f : kCard.x, 60}, std::to_string(k + 1), 56.0f, kText);
    number.raycastTarget = false;
    number.wrap = false;
    if (career) Stars(card, k + 1);
    out.levls[k] = card;
    // Without a prefix no lock is made and out.locks[k] stays null.
    if (o.lockPrefix.empty()) continue;
    // The lock is a sibling of the card, not its child, with the same place and size, so it can be
    // switched without touching the card. It lets presses through, so onPress runs for a covered
    // card too and has to decide what a locked level does.
    auto& lock = MakeImage(o.lockPrefix + std::to_string(k), canvas, kCentre, at, kCard,
                           {0.02f, 0.03f, 0.06f, 0.72f}, "panel");
    lock.raycastTarget = false;
    MakeImage("LockIcon", &lock.gameObject(), kCentre, {0, 10}, {110, 110}, kText, "lock")
        .raycastTarget = false;
    out.locks[k] = &lock.gameObject();
  }
  return out;
}

}  // namespace menus
