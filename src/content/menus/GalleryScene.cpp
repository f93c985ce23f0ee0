/*
 * Builds the gallery: a column of picture items that COFeed fills and two arrow buttons scroll.
 * Build registers the item template, makes the list and its content object, then hands COFeed the
 * content, the template's name, the item height and the pictures. Scrolling moves the content
 * object and nothing else, so items have to be its children to follow. Back, from the header or
 * the menu focus, loads MainMenu.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/menus/LevelPictures.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/ui/LevelUiStyle.h"
#include "content/ui/LevelUiWidgets.h"
#include "frontend/COFeed.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Sprites.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using bl::GameObject;
using namespace level_ui;

namespace menus {

namespace {

const glm::vec4 kScreen{0.06f, 0.08f, 0.13f, 1.0f};
constexpr float kItemHeight = 270.0f;
constexpr int kItems = 12;
// The list's bottom edge above the screen's, and the height it may fill below the header.
constexpr float kListBottom = 40.0f;
// 1080 less 180 for the header and 40 at the bottom leaves 860 for the list.
constexpr float kListHeight = 1080.0f - 180.0f - kListBottom;

constexpr char kItemTemplate[] = "FeedItem";

void RegisterItemTemplate() {
  // Build runs again whenever the scene is loaded, so a template that is already registered is
  // kept.
  if (bl::Templates::Exists(kItemTemplate)) return;
  bl::Templates::Register(kItemTemplate, [](bl::Scene&) {
    GameObject* item = GameObject::Create("FeedItem");
    auto& rt = item->AddComponent<bl::ui::RectTransform>();
    // Half an item height up from the parent's bottom puts the item in the middle of its 270 slot;
    // being 20 shorter than the slot, it leaves 10 free above and below.
    rt.Place(kBottomCentre, {0, kItemHeight * 0.5f}, {kSafeWidth - 200, kItemHeight - 20});
    AddImage(*item, kPanelInset, "panel").raycastTarget = false;
    auto& photo = MakeImage("newsimage", item, {0.0f, 0.5f}, {240, 0}, {400, 225}, kText);
    photo.raycastTarget = false;
    auto& text = MakeText("newstext", item, {0.0f, 0.5f}, {760, 0}, {600, 80}, "", 48.0f, kText);
    text.raycastTarget = false;
    return item;
  });
}

// Every picture the photo tool made, levels in order; repeated to ten when there are fewer.
std::vector<const bl::Sprite*> Photos() {
  std::vector<const bl::Sprite*> found;
  for (int level = 1; level <= 10; ++level)
    for (int view = 0; view < kPhotoViews; ++view) {
      // This call also loads and registers the picture, so it has to come before Sprites::Get asks
      // for the same name.
      const std::string name = LevelPhotoSprite(level, view);
      if (!name.empty()) found.push_back(bl::Sprites::Get(name));
    }
  std::vector<const bl::Sprite*> out;
  // Wraps around the found pictures until there are ten: three pictures give 0, 1, 2, 0, 1, 2, 0,
  // 1, 2, 0. More than ten are cut off, so when levels 1 and 2 have their five views these fill
  // the list. The empty check guards the modulo by zero and leaves the result empty.
  for (size_t i = 0; !found.empty() && out.size() < 10; ++i) out.push_back(found[i % found.size()]);
  return out;
}

bool Build(bl::Scene&) {
  RegisterItemTemplate();
  AddClickSound();
  GameObject* canvas = MakeCanvas("GalleryUI", 0);
  AddScreenBackground(canvas, kScreen);

  GameObject* list =
      &MakeRect("FeedList", canvas, kBottomCentre, {0, kListBottom}, {kSafeWidth, 10}).gameObject();
  // With the pivot on the bottom edge the list stands exactly at kListBottom, whatever its height.
  list->GetComponent<bl::ui::RectTransform>()->pivot = {0.5f, 0.0f};
  GameObject* content =
      &MakeRect("content", list, kBottomCentre, {0, 0}, {kSafeWidth, 10}).gameObject();
  auto& stretch = MakeImage("feedtemplate", list, kBottomCentre, {0, 0}, {4, 1}, kPanelInset);
  // Switched off so that it isn't drawn; the feed still gets a pointer to it below.
  stretch.gameObject().SetActive(false);

  auto& feed = list->AddComponent<COFeed>();
  feed.content = content;
  feed.livefeedItemPrefab = kItemTemplate;
  feed.livefeedItemHeight = kItemHeight;
  feed.photos = Photos();
  feed.feedtemplate = &stretch;
  feed.numItems = kItems;

  // The newest pictures are at the bottom; scrolling shows the ones above.
  const float most = std::max(0.0f, kItems * kItemHeight - kListHeight);
  // Twelve items of 270 make 3240, of which 860 fit, so most is 2380. The lambda copies content
  // and most because the buttons call it long after Build has returned.
  auto scroll = [content, most](float by) {
    glm::vec3 p = content->transform().localPosition();
    // y runs from 0, with the bottom items in view, down to -most, with the top ones in view.
    // ScrollUp therefore passes a negative step: eight presses reach -2160 and the ninth stops at
    // -2380 instead of -2430.
    p.y = std::clamp(p.y + by, -most, 0.0f);
    content->transform().setLocalPosition(p);
  };

  // The header covers the items that have scrolled up under it.
  MakeImage("HeaderCover", canvas, kTopCentre, {0, -90}, {4000, 180}, kScreen).raycastTarget = true;
  AddHeader(canvas, "GALLERY", "BackButtonClicked",
            [] { bl::SceneManager::LoadScene("MainMenu"); });
  MakeButton(
      "ScrollUp", canvas, kTopCentre, {kSafeWidth * 0.5f - 90, -280},
      glm::vec2(kRoundButton * 0.8f), kNeutral, "", [scroll] { scroll(-kItemHeight); }, "arrow-up");
  MakeButton(
      "ScrollDown", canvas, kBottomCentre, {kSafeWidth * 0.5f - 90, 120},
      glm::vec2(kRoundButton * 0.8f), kNeutral, "", [scroll] { scroll(kItemHeight); },
      "arrow-down");
  AddMenuFocus([] { bl::SceneManager::LoadScene("MainMenu"); });
  return true;
}

}  // namespace

void RegisterGallery() {
  bl::SceneManager::Register("Gallery", Build);
}

}  // namespace menus
