#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace bl {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace bl

// The bus showroom: the arrows step from bus to bus while the camera glides to the mount in
// front of the bus on show, a locked bus shows its lock, price and buy button, buying goes
// through a confirmation (or a not-enough-cash) dialog, a watched rewarded video pays cash,
// and select drives off with an owned bus.
class BusSelectionScriptNew : public bl::Behaviour {
 public:
  static constexpr int kVideoReward = 500;

  bl::ui::Text* cashText = nullptr;
  std::vector<bl::GameObject*> Exitanim;  // the buy dialog's animated parts
  std::vector<bl::GameObject*> Cashanim;  // the not-enough-cash dialog's animated parts
  bl::GameObject* bbar = nullptr;
  bl::GameObject* BuyButton = nullptr;
  bl::GameObject* Locked = nullptr;
  bl::GameObject* mainMenu = nullptr;
  std::vector<int> busPrices;  // bus 2, bus 3, bus 4
  bl::Transform* cmra1 = nullptr;
  bl::Transform* cmra2 = nullptr;
  bl::Transform* cmra3 = nullptr;
  bl::Transform* cmra4 = nullptr;
  bl::Transform* cmra5 = nullptr;
  bl::GameObject* cmra = nullptr;
  float speedFactor = 100.0f;
  bl::ui::Text* BusPriceText = nullptr;
  bl::GameObject* BuyDialog = nullptr;
  bl::GameObject* NotEnoughCashDialog = nullptr;
  bl::GameObject* leftButton = nullptr;
  bl::GameObject* rightButton = nullptr;
  bl::GameObject* VideoButton = nullptr;
  bl::GameObject* Bus1 = nullptr;
  bl::GameObject* Bus2 = nullptr;
  bl::GameObject* Bus3 = nullptr;
  bl::GameObject* Bus4 = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void rightButtonClicked();
  void LeftButtonClicked();
  void BuyButtonClicked();
  void YesButtonClickedBuyDialog();
  void NoButtonClickedBuyDialog();
  void OkButtonNotEnoughCash();
  void SelectButtonClicked();
  void BackButtonClicked();
  void VideoButtonClicked();
  void CompleteMethod(bool completed);
  void nextButtonClicked() {}
  void BusStatus(int busNumber);
  void HideLockedButtons();
  void ShowLockedButtons();
  void HideAllBuses();

  int shownBus() const { return currentBus; }

  // The reward of a watched video, stored once, whether or not a showroom is still there to
  // show it; returns the new cash.
  static int AddVideoCash();

 private:
  bl::Transform* MountOf(int bus) const;
  // The price of a bus for sale, or -1 for one that is not (bus 1, an unknown number).
  int PriceOf(int bus) const;
  bool Owned(int bus) const;
  void ShowCash(const char* prefix);

  int currentBus = 1;
  // The loading card is up: a load that fails leaves the showroom, so it comes down again.
  bool loading_ = false;
  // Cleared when the showroom goes, so a video that ends later finds no showroom to update.
  std::shared_ptr<BusSelectionScriptNew*> self_ = std::make_shared<BusSelectionScriptNew*>(this);
};
