#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace bl {
class GameObject;
}
class MenuFocus;

// Pieces every menu screen shares: the click sound, the keyboard/controller focus ring, the
// screen's header, and the full-screen wait cards.
namespace menus {

// The width every menu keeps its content inside, so a 4:3 screen (1440 units wide) shows it
// all and wider phones only add margin.
inline constexpr float kSafeWidth = 1400.0f;

// "buttonclick", the click sound menus and dialogs play.
bl::GameObject* AddClickSound();
// Keyboard and controller play of the screen: the focus ring on a canvas above everything,
// and Escape's action (none where the screen's controller reads the key itself).
MenuFocus& AddMenuFocus(std::function<void()> onBack);
// A plain backdrop colour under the whole screen.
bl::GameObject* AddScreenBackground(bl::GameObject* canvas, glm::vec4 top);
// The header strip: a title, and a back button on its left calling onBack.
bl::GameObject* AddHeader(bl::GameObject* canvas, const std::string& title,
                          const std::string& backName, std::function<void()> onBack);
// A banner with a large line of text (please wait, loading), hidden.
bl::GameObject* AddWaitCard(const std::string& name, bl::GameObject* canvas,
                            const std::string& text, glm::vec4 colour);

}  // namespace menus
