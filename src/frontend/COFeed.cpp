/*
 * Builds the feed in one go when the object is enabled: OnEnable starts CreateItems, which sizes
 * the template and calls AddFeedItem for each index.
 */
#include "frontend/COFeed.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void COFeed::OnEnable() {
  StartCoroutine(CreateItems());
}

bl::Routine COFeed::CreateItems() {
  if (feedtemplate)
    feedtemplate->transform().setLocalScale(
        {3.0f, livefeedItemHeight * static_cast<float>(numItems), 3.0f});
  for (int index = 0; index < numItems; ++index) AddFeedItem(index);
  // The items are all made before this one wait; the co_await is also what makes the function a
  // coroutine.
  co_await bl::NextFrame{};
}

void COFeed::AddFeedItem(int index) {
  if (!content) {
    bl::LogErrorOnce("feed: no container for the items");
    return;
  }
  bl::GameObject* item = bl::Templates::Instantiate(livefeedItemPrefab, glm::vec3(0.0f),
                                                    glm::quat(1, 0, 0, 0), &content->transform());
  if (!item) return;
  item->setName("feeditem " + std::to_string(index));
  // Items stack upwards by index: with a height of 2, item 3 sits at y 6.
  item->transform().setLocalPosition({0.0f, livefeedItemHeight * static_cast<float>(index), 0.0f});
  item->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  if (bl::Transform* image = item->transform().Find("newsimage")) {
    auto* picture = image->gameObject().GetComponent<bl::ui::Image>();
    // Photos repeat every ten items, so item 12 takes photo 2. A slot beyond the list keeps the
    // template's own picture.
    const size_t k = static_cast<size_t>(index % 10);
    if (picture && k < photos.size()) picture->sprite = photos[k];
  }
  if (bl::Transform* text = item->transform().Find("newstext"))
    if (auto* label = text->gameObject().GetComponent<bl::ui::Text>())
      label->text = "dummytext" + std::to_string(index);
}
