/*
 * Runs the bus showroom around currentBus, the bus on show, which the arrows change and the buy
 * and select handlers act on. Cash and ownership stay in the SettingsStore and are read again
 * whenever they are needed. An arrow press ends in BusStatus, which sets lock, price and buy
 * button for the new bus, while Update moves the camera and the arrows' visibility follows
 * currentBus. Select on a bus not yet owned turns into a purchase, and cash is charged only once
 * the buy dialog is answered with yes.
 */
#include "frontend/BusSelectionScriptNew.h"

#include <algorithm>
#include <limits>
#include <string>

#include "gameplay/GameplayLookup.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideo.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

using bl::SettingsStore;

namespace {

int StoredCash() {
  return SettingsStore::GetInt(keys::UserCash, keys::UserCashDefault);
}

void Show(bl::GameObject* o, bool on) {
  gameplay::SetActiveIfThere(o, on);
}

// A dialog opens and closes through the "Show" and "Close" parameters of its parts.
void OpenDialog(const std::vector<bl::GameObject*>& parts, bool open) {
  for (bl::GameObject* part : parts) {
    bl::Animator* a = part ? part->GetComponent<bl::Animator>() : nullptr;
    if (!a) {
      bl::LogError("BusSelectionScriptNew: a dialog part has no animator");
      continue;
    }
    // Both parameters are written on each call, so a part never keeps Show and Close true
    // together.
    a->SetBool("Show", open);
    a->SetBool("Close", !open);
  }
}

// The loading card: its image switched on, and with it what it says.
void ShowLoading(bool on) {
  gameplay::SetImageEnabled("Loading", on);
  if (bl::GameObject* card = bl::GameObject::Find("Loading")) {
    bl::Transform& t = card->transform();
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(on);
  }
}

}  // namespace

void BusSelectionScriptNew::Awake() {
  ShowCash(" ");
}

void BusSelectionScriptNew::Start() {
  currentBus = 1;
  // timeScale is static, so a value set by an earlier scene would otherwise still hold here.
  bl::Time::timeScale = 1.0f;
  Show(Bus1, true);
  ShowCash(" ");
}

void BusSelectionScriptNew::OnDestroy() {
  *self_ = nullptr;
}

void BusSelectionScriptNew::Update() {
  // Still here with no load waiting: the scene asked for could not be built (reported).
  if (loading_ && !bl::SceneManager::HasPending()) {
    loading_ = false;
    ShowLoading(false);
  }
  Show(leftButton, currentBus != 1);
  Show(rightButton, currentBus != 4);
  Show(VideoButton, bl::RewardedVideo::IsReady());
  if (bl::Transform* mount = MountOf(currentBus)) {
    // The step is a share of the distance left, taken once per frame. The default speedFactor of
    // 100 clamps to 1 and lands on the mount in one frame; 0.25 would shrink a gap of 8 units to
    // 6, then 4.5.
    const float t = std::clamp(speedFactor, 0.0f, 1.0f);
    const glm::vec3 p = transform().position();
    transform().setPosition(p + (mount->position() - p) * t);
  }
  // The camera copies this object's position, so with no mount for the bus it simply stays where
  // it was.
  if (cmra) cmra->transform().setPosition(transform().position());
}

bl::Transform* BusSelectionScriptNew::MountOf(int bus) const {
  switch (bus) {
    case 1:
      return cmra1;
    case 2:
      return cmra2;
    case 3:
      return cmra3;
    case 4:
      return cmra4;
    default:
      return nullptr;
  }
}

int BusSelectionScriptNew::PriceOf(int bus) const {
  const int index = bus - keys::FirstBusForSale;
  // The lower bound is tested as well as the list size, so a negative index never reaches the
  // vector. A price list shorter than the range of buses also gives -1, which callers treat as not
  // for sale.
  if (bus < keys::FirstBusForSale || bus > keys::LastBusForSale ||
      index >= static_cast<int>(busPrices.size()))
    return -1;
  return busPrices[static_cast<size_t>(index)];
}

// The always-owned bus is settled before the store is asked; for the others only a stored 1 counts
// as owned.
bool BusSelectionScriptNew::Owned(int bus) const {
  return bus == keys::AlwaysOwnedBus ||
         SettingsStore::GetInt(keys::BusStatusKey(bus), keys::BusStatusDefault) == 1;
}

void BusSelectionScriptNew::ShowCash(const char* prefix) {
  if (cashText) cashText->text = prefix + std::to_string(StoredCash());
}

void BusSelectionScriptNew::rightButtonClicked() {
  gameplay::PlayClickSound();
  bl::GameObject* next[] = {Bus2, Bus3, Bus4};
  // Keeps the array index within 0 to 2 and stops at the last bus. From bus 2, next[1] is Bus3.
  // The bus left behind stays active; the view changes because Update follows the new mount.
  if (currentBus < 1 || currentBus > 3) return;
  Show(next[currentBus - 1], true);
  ++currentBus;
  BusStatus(currentBus);
}

void BusSelectionScriptNew::LeftButtonClicked() {
  gameplay::PlayClickSound();
  bl::GameObject* previous[] = {Bus1, Bus2, Bus3};
  // The mirror of the right arrow: from bus 3, previous[1] is Bus2, and bus 1 has nothing before
  // it.
  if (currentBus < 2 || currentBus > 4) return;
  Show(previous[currentBus - 2], true);
  --currentBus;
  BusStatus(currentBus);
}

// Redraws the lock display from the stored status without changing currentBus. A status other than
// 0 or 1 leaves the display as it was.
void BusSelectionScriptNew::BusStatus(int busNumber) {
  int status = 1;
  if (busNumber != keys::AlwaysOwnedBus)
    status = SettingsStore::GetInt(keys::BusStatusKey(busNumber), keys::BusStatusDefault);
  if (status == 1) {
    Show(Locked, false);
    Show(bbar, false);
    Show(BuyButton, false);
    if (BusPriceText) BusPriceText->text.clear();
  } else if (status == 0) {
    Show(Locked, true);
    Show(BuyButton, true);
    Show(bbar, true);
    // A bus without a price gets an empty label, and BuyButtonClicked then returns before any
    // dialog opens.
    const int price = PriceOf(busNumber);
    if (BusPriceText) BusPriceText->text = price < 0 ? std::string() : std::to_string(price);
  }
}

void BusSelectionScriptNew::BuyButtonClicked() {
  gameplay::PlayClickSound();
  const int price = PriceOf(currentBus);
  // Nothing to sell: bus 1, or a bus bought already (its buy button is hidden then).
  if (price < 0 || Owned(currentBus)) return;
  // Only picks the dialog; nothing is charged yet. Cash equal to the price is enough, so 1000
  // against a price of 1000 opens the buy dialog.
  OpenDialog(StoredCash() < price ? Cashanim : Exitanim, true);
  HideLockedButtons();
  Show(mainMenu, false);
}

void BusSelectionScriptNew::YesButtonClickedBuyDialog() {
  gameplay::PlayClickSound();
  OpenDialog(Exitanim, false);
  Show(mainMenu, true);
  Show(leftButton, true);
  Show(rightButton, true);
  const int price = PriceOf(currentBus);
  // A second yes while the dialog slides away, or cash gone since the dialog opened, must
  // neither charge again nor push the cash below zero.
  if (price < 0 || Owned(currentBus) || StoredCash() < price) {
    BusStatus(currentBus);
    return;
  }
  // The buy button and bbar were hidden when the dialog opened, so only the lock and the price are
  // left to clear.
  Show(Locked, false);
  if (BusPriceText) BusPriceText->text.clear();
  // This stored 1 is what makes Owned true, and so turns a second yes away at the check above.
  SettingsStore::SetInt(keys::BusStatusKey(currentBus), 1);
  SettingsStore::SetInt(keys::UserCash, StoredCash() - price);
  ShowCash("");
}

void BusSelectionScriptNew::NoButtonClickedBuyDialog() {
  gameplay::PlayClickSound();
  OpenDialog(Exitanim, false);
  ShowLockedButtons();
  Show(mainMenu, true);
}

void BusSelectionScriptNew::OkButtonNotEnoughCash() {
  gameplay::PlayClickSound();
  OpenDialog(Cashanim, false);
  ShowLockedButtons();
  Show(mainMenu, true);
}

void BusSelectionScriptNew::HideLockedButtons() {
  Show(BuyButton, false);
  Show(bbar, false);
  Show(leftButton, false);
  Show(rightButton, false);
}

void BusSelectionScriptNew::ShowLockedButtons() {
  Show(bbar, true);
  Show(BuyButton, true);
  Show(Locked, true);
  Show(leftButton, true);
  Show(rightButton, true);
}

void BusSelectionScriptNew::HideAllBuses() {
  for (bl::GameObject* bus : {Bus1, Bus2, Bus3, Bus4}) Show(bus, false);
}

void BusSelectionScriptNew::SelectButtonClicked() {
  gameplay::PlayClickSound();
  if (!Owned(currentBus)) {
    BuyButtonClicked();
    return;
  }
  // Stored before the load is requested, because this object and its currentBus belong to the
  // scene being left.
  SettingsStore::SetInt(keys::SelectedBus, currentBus);
  const int mode = SettingsStore::GetInt(keys::ModeSelection, keys::ModeSelectionDefault);
  ShowLoading(true);
  loading_ = true;
  // Mode 0 is free driving. In any other mode the scene name is built from the stored level, so
  // level 3 loads "Level3".
  if (mode == 0) {
    bl::SceneManager::LoadScene("FreeMode");
  } else {
    const int level = SettingsStore::GetInt(keys::CurrentLevel, keys::CurrentLevelDefault);
    bl::SceneManager::LoadScene("Level" + std::to_string(level));
  }
}

// Leaves SelectedBus alone: only select records the bus on show.
void BusSelectionScriptNew::BackButtonClicked() {
  gameplay::PlayClickSound();
  ShowLoading(true);
  loading_ = true;
  bl::SceneManager::LoadScene("LevelSelection");
}

void BusSelectionScriptNew::VideoButtonClicked() {
  if (!bl::RewardedVideo::IsReady()) return;
  // The callback holds its own reference to the shared cell, so the cell outlives the showroom and
  // can be tested for null. Capturing this instead would leave a dangling pointer if the scene
  // changed during the video.
  std::shared_ptr<BusSelectionScriptNew*> self = self_;
  bl::RewardedVideo::Show([self](bool watched) {
    if (*self) {
      (*self)->CompleteMethod(watched);
    } else if (watched) {
      // Possible without a showroom because AddVideoCash is static and touches only the store.
      AddVideoCash();
    }
  });
}

void BusSelectionScriptNew::CompleteMethod(bool completed) {
  if (!completed) return;
  const int cash = AddVideoCash();
  if (cashText) cashText->text = std::to_string(cash);
}

int BusSelectionScriptNew::AddVideoCash() {
  // A full purse stays full rather than wrapping round to a debt.
  const int before = StoredCash();
  // The room left is compared before adding, since signed overflow is undefined. With a reward of
  // 500 the limit is 2147483147: a purse of 2147483400 is set to 2147483647, one of 200 becomes
  // 700.
  const int cash = before > std::numeric_limits<int>::max() - kVideoReward
                       ? std::numeric_limits<int>::max()
                       : before + kVideoReward;
  SettingsStore::SetInt(keys::UserCash, cash);
  return cash;
}
