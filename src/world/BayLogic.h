#pragma once
#include <glm/glm.hpp>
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
// How well a bus must stand in a bay before the indicator fills: its middle this close to the
// bay's spot across and along, this slow, and this square to the bay. Across, a bus may stand
// up to half its width out of the bay's kerb-side half (passengers left standing at the door
// after a reset push it that far).
struct Tolerance {
  float across = 1.1f;
  float along = 2.0f;
  float speed = 1.5f;
  float degrees = 10.0f;
};
// The most the lock moves the bus to square it in the bay (metres).
constexpr float kMostNudge = 0.4f;

// The shown bus of `buses` stands parked in the bay: inside the markings, nearly stopped and
// roughly aligned.
bool Settled(const bl::Transform& bay, const std::vector<bl::GameObject*>& buses,
             const Tolerance& t = {});
// One frame of the bus in the bay: while it stands settled the indicator fills by the game-time
// step, otherwise it empties (rolling through fills nothing). True once it is full and the bay
// is not parked yet, i.e. the bus is to be locked now.
bool FillIndicator(bl::ui::Image* parkingImage, bool parked, bool settled, std::string_view owner);
// Empties the indicator (it stays shown) and locks every bus in the bay where the shown one
// stands, squared to the bay and nudged at most kMostNudge towards its spot; the driving camera
// is swapped for the parking one. The boarding walks end at the door of the bus where it stands,
// and the riders getting off (`riders`, when the bay has any) leave by that door.
void LockBuses(const bl::Transform& bay, const std::vector<bl::GameObject*>& buses,
               bl::ui::Image* parkingImage, bl::GameObject* mainCamera,
               bl::GameObject* parkingCamera, std::string_view owner,
               bl::GameObject* riders = nullptr);
// The first three of `riders`, laid out queuing in the aisle of a bus on the bay's spot, are
// moved with the bus parked `offset` off it: their places in the bus and at its door, not the
// spots they walk to. Riders still hidden in the bus move with it; an offset of 0 puts the walks
// back as they were laid out. The bay keeps the offset it applied on its riders' end volume.
void FollowDoorOut(const bl::Transform& bay, bl::GameObject* riders, glm::vec3 offset);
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
