/*
 * Keeps the picked environment number in GameConstants, outside this object, whose scene is left
 * right afterwards.
 */
#include "frontend/EnvironmentHandler.h"

#include "gameplay/GameConstants.h"
#include "platform/scene/SceneManager.h"

void EnvironmentHandler::EnvironmentButtonClicked(int index) {
  GameConstants::enviormentNo = index;
  bl::SceneManager::LoadScene("BusSelection");
}

void EnvironmentHandler::BackButtonClicked() {
  bl::SceneManager::LoadScene("MainMenu");
}
