#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace bl {
class GameObject;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace bl

// Fills a list with feed items, each a copy of a template item with a photo and a numbered
// caption, every time its object is enabled.
class COFeed : public bl::Behaviour {
 public:
  bl::GameObject* content = nullptr;
  // The packaged template of one item (children "newsimage" and "newstext"); the engine copies
  // templates, not live objects.
  std::string livefeedItemPrefab;
  float livefeedItemHeight = 0.0f;
  std::vector<const bl::Sprite*> photos;
  bl::ui::Image* feedtemplate = nullptr;
  int numItems = 0;

  void OnEnable() override;
  bl::Routine CreateItems();
  void AddFeedItem(int index);
};
