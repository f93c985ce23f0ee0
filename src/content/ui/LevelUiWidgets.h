#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace bl {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace bl

// Building blocks of the level screens, in the style of LevelUiStyle.h.
namespace level_ui {

// A screen-overlay canvas; a higher order draws on top and is hit first.
bl::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
// A bare UI object placed at an anchor of its parent (position relative to the anchor).
bl::ui::RectTransform& MakeRect(const std::string& name, bl::GameObject* parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size);
// A UI object stretched over its parent with the given insets.
bl::ui::RectTransform& MakeStretched(const std::string& name, bl::GameObject* parent,
                                     float inset = 0.0f);
// An image on an object: a named sprite when the game has one, else a solid colour.
bl::ui::Image& AddImage(bl::GameObject& object, glm::vec4 color, std::string_view sprite = {});
bl::ui::Image& MakeImage(const std::string& name, bl::GameObject* parent, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, glm::vec4 color,
                         std::string_view sprite = {});
// A label; outlined so it reads over the 3D view.
bl::ui::Text& MakeText(const std::string& name, bl::GameObject* parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, const std::string& text, float fontSize,
                       glm::vec4 color = glm::vec4(1.0f));
// A filled button with a caption and an optional icon on its left.
bl::ui::Button& MakeButton(const std::string& name, bl::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, glm::vec4 color,
                           const std::string& caption, std::function<void()> onClick,
                           std::string_view icon = {});
// A full-screen dimmed layer that takes every touch behind a dialog.
bl::GameObject* MakeBackdrop(bl::GameObject* parent);
// A dialog panel in the middle of the screen with a coloured title strip; the content goes
// into the returned panel.
bl::GameObject* MakePanel(const std::string& name, bl::GameObject* parent, glm::vec2 size,
                          const std::string& title, glm::vec4 titleColor);

}  // namespace level_ui
