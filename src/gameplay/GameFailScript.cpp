#include "gameplay/GameFailScript.h"

#include "frontend/BGScript.h"
#include "gameplay/GameplayLookup.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

void GameFailScript::RestartButtonClicked() {
  gameplay::PlayClickSound();
  bl::Time::timeScale = 1.0f;
  bl::SceneManager::ReloadCurrent();
}

void GameFailScript::HomeButtonClicked() {
  gameplay::PlayClickSound();
  bl::Time::timeScale = 1.0f;
  BGScript::BGG = true;
  bl::SceneManager::LoadScene("MainMenu");
}
