#pragma once
#include <string_view>

class GameplayScript;

namespace bl {
class GameObject;
}

// Lookups the gameplay classes share. A missing object is a fault of the scene data: it is
// reported once and the caller carries on without it.
namespace gameplay {

// The one live gameplay controller of the loaded scene, or nullptr (reported).
GameplayScript* Controller();
// Plays the audio source of the active scene object with this name.
void PlaySoundOf(std::string_view objectName);
// The click sound of menus and dialogs ("buttonclick").
void PlayClickSound();
// The image of the active scene object with this name: whether it is enabled, and switching
// it on or off.
bool IsImageEnabled(std::string_view objectName);
void SetImageEnabled(std::string_view objectName, bool on);
// Activates or deactivates an object that the scene data may have left out.
void SetActiveIfThere(bl::GameObject* object, bool on);

}  // namespace gameplay
