#pragma once
#include <string_view>
#include <vector>

namespace bl {
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace bl

// The steps every bus stop bay takes alike, from the bus rolling in to the passengers starting
// their walk. What happens around them (door button, when the doors move, what ends the stop)
// stays with each kind of bay.
namespace world::bay {

// The bus entered the bay: the parking indicator shows, still empty.
void ShowIndicator(bl::ui::Image* parkingImage, std::string_view owner);
// The bus left the bay: the indicator empties and hides.
void ClearIndicator(bl::ui::Image* parkingImage);
// One frame of the bus standing in the bay: the indicator fills by the game-time step. True
// once it is full and the bay is not parked yet, i.e. the bus is to be locked now.
bool FillIndicator(bl::ui::Image* parkingImage, bool parked, std::string_view owner);
// Empties the indicator (it stays shown) and locks every bus square in the bay, the driving
// camera swapped for the parking one.
void LockBuses(const bl::Transform& bay, const std::vector<bl::GameObject*>& buses,
               bl::ui::Image* parkingImage, bl::GameObject* mainCamera,
               bl::GameObject* parkingCamera, std::string_view owner);
// Hides the bay's marker, its first child.
void HideMarker(const bl::Transform& bay);
// Sets the first three passengers of the bay's "Characters" group walking.
void StartPassengers(const bl::Transform& bay, std::string_view owner);
// The same for the bay's child group of another name.
void StartPassengers(const bl::Transform& bay, std::string_view group, std::string_view owner);
// The bus was taken out of the parked bay (a reset): the bay waits for it again with its marker
// shown and the driving camera back, the doors shut, and passengers already on their way stop
// where they are until the bus parks once more.
void Unpark(const bl::Transform& bay, bl::GameObject* mainCamera, bl::GameObject* parkingCamera,
            const std::vector<bl::GameObject*>& busanim, std::string_view owner);

}  // namespace world::bay
