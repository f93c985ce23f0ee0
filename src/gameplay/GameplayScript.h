#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/CrashScene.h"
#include "gameplay/GameMode.h"
#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace bl

// The controller of one level: sets the level up from the stored mode and level, runs the
// countdown, owns the two end sequences every finish and fail trigger calls into, shows the
// on-screen controls of the chosen scheme, offers the continue video, releases Destruction
// mode's target cars and relays the hurdle buttons.
class GameplayScript : public bl::Behaviour {
 public:
  bool Testing = false;
  int TestMode = ModeNumber(GameMode::Career);
  int TestLevel = 1;
  bl::GameObject* LevelsObject = nullptr;
  bl::GameObject* BLevelsObject = nullptr;
  // 0 and 1 the left and right steering buttons, 2 the steering wheel; the rest show in every
  // scheme.
  std::vector<bl::GameObject*> GameButtons;
  std::vector<bl::GameObject*> Levels;
  std::vector<bl::GameObject*> BLevels;
  static bool isGameStarted;
  static bool isGameComplete;
  std::vector<bl::GameObject*> failanim;
  std::vector<bl::GameObject*> companim;
  bl::ui::Text* TimeText = nullptr;
  bl::GameObject* plzwait = nullptr;
  float speed = 0.0f;
  bl::GameObject* truck = nullptr;
  float LevelTime = 0.0f;
  bl::GameObject* ssound = nullptr;
  float currentTime = 0.0f;
  bl::GameObject* Istpersonplayer = nullptr;
  std::vector<bl::Transform*> Mode3PlayerT;
  bl::GameObject* GameCompleteDialog = nullptr;
  bl::GameObject* GameFailDialog = nullptr;
  int curentMode = 0;
  int levelNo = 0;
  bl::GameObject* blackImage = nullptr;
  bl::GameObject* CL = nullptr;
  bl::GameObject* killCollider = nullptr;
  int TotalCars = 0;
  int currentcarindex = 0;
  static int currentCount;
  static int totalcount;
  bl::ui::Text* CountText = nullptr;
  bl::ui::Text* LevelText = nullptr;
  bl::ui::Text* objective = nullptr;
  // The failed dialog's line saying why.
  bl::ui::Text* FailReasonText = nullptr;
  std::vector<std::string> objectivetextformode3;
  int currentBus = 1;

  void Awake() override;
  void Start() override;
  void Update() override;

  void HideGameButtons();
  void ShowGameButtons();
  void GameFailforAdsCalling();
  // The same end with the reason the failed dialog gives the player.
  void FailBecause(const std::string& reason);
  void GameCompleteforAdsCalling();
  void PleaseWaitImage();
  void AdsCalling();
  void ShowGameOver();
  void ShowGameComplete();
  void time();
  static std::string ToMinuteSeconds(float time);
  void VideoButtonClicked();
  void CompleteMethod(bool completed);
  void btn();
  void CarStarts();
  void HurdleBtnUp();
  void HurdleBtnDown();

  // The crash scene this level is showing, if any: a continue video undoes it.
  std::optional<gameplay::CrashSceneObjects> crashScene;

  // True once an end sequence of this level has begun and no continue video has resumed it.
  bool endUnderway() const { return endUnderway_; }
  // False when the stored mode or level has no content here; the scene then goes back to
  // the main menu.
  bool levelValid() const { return levelValid_; }
  // The stars the last won Career level earned (0 before), and the clock left when it ended.
  int stars() const { return stars_; }
  float timeLeftAtEnd() const { return timeLeftAtEnd_; }

 private:
  bool SetUpCareerLevel();
  bool SetUpDestructionLevel();
  bool SetUpBalloonLevel();
  void LeaveForMainMenu(const std::string& why);
  // The group of target cars of the current Destruction level (first child of CL).
  bl::Transform* TargetCars() const;
  // Both end entries start here; a later entry while one runs is ignored.
  bool BeginEnd();

  // Looks unavailable while no video is ready to show.
  void UpdateVideoButton();

  std::string failReason_;
  int stars_ = 0;
  float timeLeftAtEnd_ = 0.0f;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bl::GameObject* videoButton_ = nullptr;
  bool endUnderway_ = false;
  bool levelValid_ = true;
};
