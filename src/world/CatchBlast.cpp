/*
 * Polls the shared catch count: a rise above the last value seen explodes the hurdle, plays the
 * bang and shows the flash until a delayed HideFlash.
 */
#include "world/CatchBlast.h"

#include "gameplay/GameplayScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "world/HurdleAnim.h"

void CatchBlast::Start() {
  seen_ = GameplayScript::currentCount;
  if (flash) flash->SetActive(false);
}

void CatchBlast::Update() {
  if (!hurdle || GameplayScript::currentCount <= seen_) {
    // Follows the count down too, so catches after a reset are still noticed.
    seen_ = GameplayScript::currentCount;
    return;
  }
  seen_ = GameplayScript::currentCount;
  hurdle->Explosion();
  if (bang) bang->Play();
  if (flash) {
    flash->SetActive(true);
    // Drops a pending hide, so a new flash gets its full time.
    CancelInvoke(&CatchBlast::HideFlash);
    Invoke(&CatchBlast::HideFlash, kFlashSeconds);
  }
}

void CatchBlast::HideFlash() {
  if (flash) flash->SetActive(false);
}
