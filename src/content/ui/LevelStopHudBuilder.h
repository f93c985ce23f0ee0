#pragma once

namespace bl {
class GameObject;
}

namespace level_ui {

// The bus stop's on-screen pieces, all hidden until a stop shows them: the parking indicator
// ("parkingImage", a ring that fills while the bus holds still in the bay), the door button
// ("OpenGateButton") and the boarding badge ("cha").
struct LevelStopHud {
  bl::GameObject* parkingImage = nullptr;
  bl::GameObject* openGateButton = nullptr;
  bl::GameObject* cha = nullptr;
};

LevelStopHud BuildLevelStopHud(bl::GameObject* hud);
// The door and passenger icons the stop's pieces use.
void RegisterLevelStopSprites();

}  // namespace level_ui
