/*
 * Runs a level from set-up to result. Awake settles the stored mode and level and builds the
 * level, Start resets the run flags and reports the start, and Update counts the time down.
 * Failure and completion both pass through BeginEnd, which admits one of them; delayed Invokes
 * then show the please-wait image, open the dialog and stop the clock. A watched video reopens the
 * level in CompleteMethod. CL is the chosen level object in Destruction and Balloon, and in
 * Destruction its first child holds the target cars.
 */
#include "gameplay/GameplayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string_view>

#include "controls/RsetScript.h"
#include "gameplay/GameMode.h"
#include "gameplay/GameplayLookup.h"
#include "gameplay/LevelStars.h"
#include "gameplay/PauseMenuScript.h"
#include "gameplay/RouteProgress.h"
#include "gameplay/SettingsKeys.h"
#include "platform/base/RunState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/WheeledVehicle.h"
#include "world/HurdleAnim.h"

using bl::GameObject;
using bl::SettingsStore;

// These are class-level and outlast a scene, so Start clears the two flags and a Destruction level
// sets currentCount back to 0 in Awake.
BL_STATIC_FIELD(bool, GameplayScript::isGameStarted, false)
BL_STATIC_FIELD(bool, GameplayScript::isGameComplete, false)
BL_STATIC_FIELD(int, GameplayScript::currentCount, 0)
BL_STATIC_FIELD(int, GameplayScript::totalcount, 0)

namespace {

// Indexed by level minus one: level 4 reads entry 3 and needs 2 targets.
constexpr std::array<int, 10> kTargetsByLevel = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4};
constexpr float kContinueSeconds = 50.0f;

// The mode's name as the analytics texts spell it, or nullptr for a mode with none.
const char* ModeName(int number) {
  const auto mode = ModeFromNumber(number);
  if (!mode) return nullptr;
  switch (*mode) {
    case GameMode::Career:
      return "Career mode";
    case GameMode::Destruction:
      return "Destruction mode";
    case GameMode::Balloon:
      return "Balloon mode";
  }
  return nullptr;
}

int StoredMode() {
  return SettingsStore::GetInt(keys::CurrentMode, keys::CurrentModeDefault);
}

int StoredLevel(int mode) {
  return SettingsStore::GetInt(keys::CurrentLevelKey(mode), keys::CurrentLevelDefault);
}

// The level of a Career scene ("Level" and 1 to 10), or 0 for any other scene.
int CareerSceneLevel() {
  const bl::Scene* scene = bl::SceneManager::current();
  if (!scene) return 0;
  const std::string_view name = scene->name();
  constexpr std::string_view kPrefix = "Level";
  if (!name.starts_with(kPrefix)) return 0;
  const std::string_view digits = name.substr(kPrefix.size());
  int n = 0;
  // The parse stops at the first character that is not part of a number, so the end check refuses
  // "Level4b"; the error check refuses a name with nothing after the prefix and a number too large
  // for int.
  const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  const bool whole = err == std::errc() && end == digits.data() + digits.size();
  // "Level04" is refused for its leading zero and "Level11" for its range. Testing whole first
  // keeps front() from being called on an empty view.
  return whole && digits.front() != '0' && n >= 1 && n <= 10 ? n : 0;
}

// One generator, seeded on first use, so later calls carry its sequence on instead of starting a
// new one.
std::mt19937& Random() {
  static std::mt19937 rng(std::random_device{}());
  return rng;
}

}  // namespace

// The order matters: the store is corrected first, then read, and the level is built from what was
// read. A failed set-up returns early with levelValid_ false.
void GameplayScript::Awake() {
  // An ended level leaves the time scale at 0, and the value belongs to no scene, so it is set
  // before anything here depends on time.
  bl::Time::timeScale = 1.0f;
  // The level built below says how many stops it has.
  RouteProgress::Begin(0);
  if (Testing) {
    SettingsStore::SetInt(keys::CurrentMode, TestMode);
    SettingsStore::SetInt(keys::CurrentLevelKey(TestMode), TestLevel);
  } else if (const int scene = CareerSceneLevel()) {
    // The Career scene entered is the level played: its caption and clock are the scene's,
    // so the stored mode and level follow it (a launch straight into a scene, a stale store).
    constexpr int career = ModeNumber(GameMode::Career);
    SettingsStore::SetInt(keys::CurrentMode, career);
    SettingsStore::SetInt(keys::CurrentLevelKey(career), scene);
  }
  curentMode = StoredMode();
  levelNo = StoredLevel(curentMode);

  const auto mode = ModeFromNumber(curentMode);
  if (!mode) {
    LeaveForMainMenu("stored mode " + std::to_string(curentMode) + " has no levels");
    return;
  }
  bool ok = true;
  switch (*mode) {
    case GameMode::Career:
      ok = SetUpCareerLevel();
      break;
    case GameMode::Destruction:
      ok = SetUpDestructionLevel();
      break;
    case GameMode::Balloon:
      ok = SetUpBalloonLevel();
      break;
  }
  if (!ok) return;

  curentMode = StoredMode();
  levelNo = StoredLevel(curentMode);
  // The range check keeps the index inside the table; a level outside 1 to 10 leaves totalcount as
  // it was.
  if (levelNo >= 1 && levelNo <= 10) totalcount = kTargetsByLevel[static_cast<size_t>(levelNo - 1)];

  if (IsMode(curentMode, GameMode::Destruction)) {
    currentcarindex = 0;
    // Needs CL, which SetUpDestructionLevel has just chosen. The count taken here is what
    // CarStarts uses to decide whether another car follows.
    bl::Transform* cars = TargetCars();
    TotalCars = cars ? cars->childCount() : 0;
    currentCount = 0;
    if (CountText)
      CountText->text = std::to_string(currentCount) + "/" + std::to_string(totalcount);
    if (LevelText) LevelText->text = "Level " + std::to_string(levelNo);
  }
}

bool GameplayScript::SetUpCareerLevel() {
  const std::string name = "Level" + std::to_string(levelNo);
  // Tested apart from building, so the log can tell a level with no template from a template that
  // fails to build.
  if (!bl::Templates::Exists(name)) {
    LeaveForMainMenu("Career mode has no level " + std::to_string(levelNo) + " (no template \"" +
                     name + "\")");
    return false;
  }
  if (!bl::Templates::Instantiate(name)) {
    LeaveForMainMenu("the level template \"" + name + "\" could not be built");
    return false;
  }
  return true;
}

// Levels are the children of LevelsObject in order, so level 3 is the child at index 2. Without a
// LevelsObject the list stays empty and every level number is refused.
bool GameplayScript::SetUpDestructionLevel() {
  Levels.clear();
  if (LevelsObject) {
    bl::Transform& t = LevelsObject->transform();
    for (int i = 0; i < t.childCount(); ++i) Levels.push_back(&t.GetChild(i)->gameObject());
  }
  if (levelNo < 1 || levelNo > static_cast<int>(Levels.size())) {
    LeaveForMainMenu("Destruction mode has no level " + std::to_string(levelNo) + " in this scene");
    return false;
  }
  CL = Levels[static_cast<size_t>(levelNo - 1)];
  CL->SetActive(true);
  return true;
}

bool GameplayScript::SetUpBalloonLevel() {
  // For level 0 this wraps round to a huge value, which does no harm because levelNo >= 1 is
  // tested before index is used.
  const auto index = static_cast<size_t>(levelNo - 1);
  // Everything the level needs is checked before the scene is changed. Level 2, for example, needs
  // a second entry in both lists, with a non-null transform, and at least two children under
  // BLevelsObject.
  const bool known = levelNo >= 1 && Istpersonplayer && BLevelsObject &&
                     index < Mode3PlayerT.size() && Mode3PlayerT[index] &&
                     index < objectivetextformode3.size() &&
                     levelNo <= BLevelsObject->transform().childCount();
  if (!known) {
    LeaveForMainMenu("Balloon mode has no level " + std::to_string(levelNo) + " in this scene");
    return false;
  }
  Istpersonplayer->SetActive(true);
  Istpersonplayer->transform().setPosition(Mode3PlayerT[index]->position());
  Istpersonplayer->transform().setRotation(Mode3PlayerT[index]->rotation());
  BLevels.clear();
  bl::Transform& t = BLevelsObject->transform();
  for (int i = 0; i < t.childCount(); ++i) BLevels.push_back(&t.GetChild(i)->gameObject());
  CL = BLevels[index];
  CL->SetActive(true);
  if (objective) objective->text = objectivetextformode3[index];
  if (LevelText) LevelText->text = " Level " + std::to_string(levelNo);
  return true;
}

// Clearing levelValid_ keeps Start from reporting a level start and Update from running the
// countdown for a level that was not set up.
void GameplayScript::LeaveForMainMenu(const std::string& why) {
  levelValid_ = false;
  bl::LogError(why +
               ": the stored progress does not match the game's content; back to the main menu");
  bl::SceneManager::LoadScene("MainMenu");
}

void GameplayScript::Start() {
  if (GameFailDialog) {
    bl::GameObject* found = bl::GameObject::FindPath("GameFailDialog/VideoButtonClicked");
    // The path is looked up in the scene, so the parent test accepts the button only if it sits
    // inside this controller's own dialog.
    if (found && found->transform().IsChildOf(GameFailDialog->transform())) videoButton_ = found;
  }
  currentBus = SettingsStore::GetInt(keys::SelectedBus, keys::SelectedBusDefault);
  isGameStarted = false;
  isGameComplete = false;
  HideGameButtons();
  currentTime = LevelTime;
  // The flags, buttons and clock above are reset even for an invalid level; only the analytics are
  // skipped.
  if (!levelValid_) return;
  bl::Analytics::Initialise();
  if (const char* mode = ModeName(curentMode))
    bl::Analytics::ProgressionEvent(bl::ProgressionStatus::Start,
                                    std::string(mode) + " Level Start " + std::to_string(levelNo));
}

void GameplayScript::Update() {
  // Comes before the early return, so the button follows the video's readiness whether or not the
  // level is running.
  UpdateVideoButton();
  if (!isGameStarted || !levelValid_) return;
  // The frame that uses up the time only updates the label; the next one takes the other branch
  // and fails the level. With 0.01 s left and a 0.02 s frame, currentTime becomes -0.01 first.
  if (currentTime > 0.0f && !PauseMenuScript::isGamePaused) {
    currentTime -= bl::Time::deltaTime();
    if (TimeText) TimeText->text = ToMinuteSeconds(currentTime);
  } else if (!isGameComplete && currentTime <= 0.0f && !PauseMenuScript::isGamePaused) {
    FailBecause(IsMode(curentMode, GameMode::Career) ? "Time is up: the last stop was not reached."
                                                     : "Time is up.");
    // Set at once instead of waiting for ShowGameOver two seconds later, so this branch does not
    // run again on the next frame.
    isGameComplete = true;
  }
}

std::string GameplayScript::ToMinuteSeconds(float time) {
  // Truncation toward zero, as the label has always shown; values beyond int stay bounded.
  const double clamped =
      std::isfinite(time) ? std::clamp(static_cast<double>(time), -2.0e9, 2.0e9) : 0.0;
  const int whole = static_cast<int>(clamped);
  // 125.9 has become 125, giving 2 minutes and 5 seconds, shown as "2 : 05". A countdown that ends
  // at -0.01 has become 0 and shows "0 : 00".
  const int minutes = whole / 60;
  const int seconds = whole % 60;
  return std::to_string(minutes) + (seconds > 9 ? " : " : " : 0") + std::to_string(seconds);
}

void GameplayScript::HideGameButtons() {
  for (GameObject* b : GameButtons) gameplay::SetActiveIfThere(b, false);
}

// Shows every button first, then hides those the stored control scheme does not use, so the result
// does not depend on what was visible before.
void GameplayScript::ShowGameButtons() {
  for (GameObject* b : GameButtons) gameplay::SetActiveIfThere(b, true);
  // Destruction drives a bus with the same steering controls: showing all three there put the
  // wheel on top of the buttons. Balloon's controls are not steering ones.
  if (!IsMode(curentMode, GameMode::Career) && !IsMode(curentMode, GameMode::Destruction)) return;
  // The bounds test allows a scene to list fewer than three buttons.
  auto hide = [&](size_t i) {
    if (i < GameButtons.size()) gameplay::SetActiveIfThere(GameButtons[i], false);
  };
  // Of the first three buttons, scheme 1 keeps 0 and 1, scheme 2 keeps 2 and scheme 3 keeps none.
  // Buttons from index 3 on stay visible, and an unknown scheme hides nothing.
  switch (SettingsStore::GetInt(keys::Controls, keys::ControlsDefault)) {
    case 1:
      hide(2);
      break;
    case 2:
      hide(1);
      hide(0);
      break;
    case 3:
      hide(1);
      hide(0);
      hide(2);
      break;
    default:
      break;
  }
}

// Returns null when no level object is chosen or it has no children, so callers must test the
// result.
bl::Transform* GameplayScript::TargetCars() const {
  if (!CL || CL->transform().childCount() == 0) return nullptr;
  return CL->transform().GetChild(0);
}

bool GameplayScript::BeginEnd() {
  // The first end of a level wins: a second trigger, or a time-out during another end,
  // would otherwise show both dialogs and record two results.
  if (endUnderway_) return false;
  // Stays set until CompleteMethod clears it for a level that goes on.
  endUnderway_ = true;
  return true;
}

// The reason travels through a member because GameFailforAdsCalling takes no argument. Clearing it
// afterwards means a direct call to that method shows an empty text and not an earlier reason.
void GameplayScript::FailBecause(const std::string& reason) {
  failReason_ = reason;
  GameFailforAdsCalling();
  failReason_.clear();
}

void GameplayScript::GameFailforAdsCalling() {
  // A refused call returns before the text is touched, so the reason of the first failure stays on
  // the dialog.
  if (!BeginEnd()) return;
  if (FailReasonText) FailReasonText->text = failReason_;
  if (IsMode(curentMode, GameMode::Destruction)) {
    if (bl::Transform* cars = TargetCars()) {
      for (int i = 0; i < cars->childCount(); ++i) {
        GameObject& car = cars->GetChild(i)->gameObject();
        // Drivers and vehicles are switched off and the body is made kinematic, so that neither
        // their own drive nor physics forces move the cars while the failure is shown.
        for (auto* driver : car.GetComponents<bl::AIDriver>()) driver->setEnabled(false);
        for (auto* vehicle : car.GetComponents<bl::WheeledVehicle>()) vehicle->setEnabled(false);
        if (auto* body = car.GetComponent<bl::Rigidbody>()) body->setIsKinematic(true);
      }
    }
  }
  gameplay::SetImageEnabled("failImg", true);
  // After 1 second the please-wait image replaces the fail image, after 2 it goes and the dialog
  // opens, and ShowGameOver has the clock stopped a second later.
  Invoke(&GameplayScript::PleaseWaitImage, 1.0f);
  Invoke(&GameplayScript::AdsCalling, 2.0f);
  Invoke(&GameplayScript::ShowGameOver, 2.0f);
}

void GameplayScript::GameCompleteforAdsCalling() {
  if (!BeginEnd()) return;
  // Saved now because Update goes on counting until the dialog opens: 40 seconds left here would
  // be about 38 by then, and the stars depend on this value.
  timeLeftAtEnd_ = currentTime;
  gameplay::SetImageEnabled("completeImg", true);
  Invoke(&GameplayScript::PleaseWaitImage, 1.0f);
  Invoke(&GameplayScript::AdsCalling, 2.0f);
  Invoke(&GameplayScript::ShowGameComplete, 2.0f);
}

// Serves both ends of a level, so it looks at which image is showing and does not need to be told.
void GameplayScript::PleaseWaitImage() {
  if (gameplay::IsImageEnabled("failImg")) gameplay::SetImageEnabled("failImg", false);
  if (gameplay::IsImageEnabled("completeImg")) gameplay::SetImageEnabled("completeImg", false);
  gameplay::SetActiveIfThere(plzwait, true);
}

void GameplayScript::AdsCalling() {
  gameplay::SetActiveIfThere(plzwait, false);
}

void GameplayScript::ShowGameOver() {
  gameplay::PlaySoundOf("LevelFailSound");
  isGameComplete = true;
  HideGameButtons();
  gameplay::SetActiveIfThere(GameFailDialog, true);
  // Right from its first frame, not one frame late.
  UpdateVideoButton();
  Invoke(&GameplayScript::time, 1.0f);
  if (const char* mode = ModeName(curentMode))
    bl::Analytics::ProgressionEvent(
        bl::ProgressionStatus::Fail,
        "Fail " + std::string(mode) + " Level " + std::to_string(StoredLevel(curentMode)));
}

void GameplayScript::ShowGameComplete() {
  gameplay::PlaySoundOf("LevelCompleteSound");
  const std::string openKey = keys::TotalLevelsKey(curentMode);
  const int open = SettingsStore::GetInt(openKey, keys::TotalLevelsDefault(curentMode));
  const int played = StoredLevel(curentMode);
  // Finishing the newest open level opens one more: with 4 open, finishing level 4 stores 5, while
  // replaying level 2 leaves 4.
  if (open == played) SettingsStore::SetInt(openKey, open + 1);
  gameplay::SetActiveIfThere(ssound, false);
  isGameComplete = true;
  HideGameButtons();
  if (IsMode(curentMode, GameMode::Career)) {
    stars_ = LevelStars::Count(timeLeftAtEnd_, LevelTime, RouteProgress::hardHits);
    LevelStars::Show(GameCompleteDialog, stars_,
                     LevelStars::Summary(timeLeftAtEnd_, RouteProgress::passengersCarried,
                                         RouteProgress::hardHits));
    LevelStars::Keep(levelNo, stars_);
  }
  gameplay::SetActiveIfThere(GameCompleteDialog, true);
  Invoke(&GameplayScript::time, 1.0f);
  if (const char* mode = ModeName(curentMode))
    bl::Analytics::ProgressionEvent(
        bl::ProgressionStatus::Complete,
        "Complete " + std::string(mode) + " Level " + std::to_string(played + 1));
}

// The scale stays at 0 until something sets it again: CompleteMethod for a continue, or the next
// controller's Awake.
void GameplayScript::time() {
  bl::Time::timeScale = 0.0f;
}

void GameplayScript::UpdateVideoButton() {
  // Start leaves this null when the dialog has no video button, and then there is nothing to
  // update.
  if (!videoButton_) return;
  if (auto* b = videoButton_->GetComponent<bl::ui::Button>())
    b->interactable = bl::RewardedVideo::IsReady();
}

void GameplayScript::VideoButtonClicked() {
  // With no video to show there is no continue: the bus stays where the level ended.
  if (!bl::RewardedVideo::IsReady()) return;
  RsetScript::video = true;
  // btn is scheduled and not called directly, so the flag is still set when this method goes on to
  // show the video.
  Invoke(&GameplayScript::btn, 0.0f);
  // The video may outlive the level (a scene load while it shows): then its answer is dropped.
  std::weak_ptr<int> alive = alive_;
  // The callback holds a bare this, so the expiry test has to come before any use of it. Holding
  // alive_ weakly lets it go with the controller.
  bl::RewardedVideo::Show([this, alive](bool watched) {
    if (!alive.expired()) CompleteMethod(watched);
  });
}

// Takes a failed level back into play after a video watched to its end; otherwise nothing changes
// and the dialog stays.
void GameplayScript::CompleteMethod(bool completed) {
  if (!completed) return;
  gameplay::SetActiveIfThere(GameFailDialog, false);
  bl::Time::timeScale = 1.0f;
  isGameStarted = true;
  isGameComplete = false;
  // Without this BeginEnd would refuse the next failure or completion, and the continued level
  // could not end.
  endUnderway_ = false;
  if (crashScene) {
    gameplay::EndCrashScene(*crashScene);
    // Emptied so that a later continue after some other failure does not end a crash scene that is
    // not playing.
    crashScene.reset();
  }
  ShowGameButtons();
  // The engine still runs: its start button stays away, as after a pause.
  if (PauseMenuScript::ok)
    if (auto* pause = bl::GameObject::FindObjectOfType<PauseMenuScript>())
      gameplay::SetActiveIfThere(pause->startEngin, false);
  // Added to what is left, not set: 30 seconds become 80, and a level that ran out of time goes on
  // with about 50.
  currentTime += kContinueSeconds;
}

void GameplayScript::btn() {
  RsetScript::video = false;
}

// Activates one car per call and schedules itself for the next, so three cars take three calls and
// two delays. The index check also ends the chain if no car is left or the level has no car list.
void GameplayScript::CarStarts() {
  bl::Transform* cars = TargetCars();
  if (!cars || currentcarindex < 0 || currentcarindex >= cars->childCount()) return;
  cars->GetChild(currentcarindex)->gameObject().SetActive(true);
  ++currentcarindex;
  if (currentcarindex < TotalCars) {
    // The random gap of 3 to 3.5 seconds keeps the cars from appearing at an even beat.
    std::uniform_real_distribution<float> delay(3.0f, 3.5f);
    Invoke(&GameplayScript::CarStarts, delay(Random()));
  }
}

// Both flags are written in each of these two methods, so pressing one direction cancels the
// other.
void GameplayScript::HurdleBtnUp() {
  HurdleAnim::isup = true;
  HurdleAnim::isdown = false;
}

void GameplayScript::HurdleBtnDown() {
  HurdleAnim::isup = false;
  HurdleAnim::isdown = true;
}
