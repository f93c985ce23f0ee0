/*
 * Scores a won level, words the result, paints it into the dialog and keeps the best score. Count,
 * Summary and Show work on what they are handed, while Keep is the one that uses the settings
 * store. Show finds its targets by object name, so renaming the dialog's "Star" or "Message"
 * objects leaves them untouched.
 */
#include "gameplay/LevelStars.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/GameplayScript.h"
#include "gameplay/SettingsKeys.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The panel's yellow for a star earned, a dull slate for one missed.
constexpr glm::vec4 kLit{1.0f, 0.73f, 0.10f, 1.0f};
constexpr glm::vec4 kUnlit{0.30f, 0.33f, 0.42f, 1.0f};

// Walks the tree depth first, so the stars come out in hierarchy order, and that order decides
// which of them light up first. The first "Message" that has a text is kept.
void Collect(bl::Transform& t, std::vector<bl::GameObject*>& stars, bl::ui::Text*& message) {
  for (int i = 0; i < t.childCount(); ++i) {
    bl::Transform& c = *t.GetChild(i);
    if (c.gameObject().name() == "Star") stars.push_back(&c.gameObject());
    if (c.gameObject().name() == "Message" && !message)
      message = c.gameObject().GetComponent<bl::ui::Text>();
    Collect(c, stars, message);
  }
}

}  // namespace

int LevelStars::Count(float timeLeft, float timeLimit, int hardHits) {
  int stars = 3;
  // A level without a time limit cannot lose this star. With a limit of 100 s, 19 s left costs it
  // and 25 s does not.
  if (timeLimit > 0.0f && timeLeft < kTightShare * timeLimit) --stars;
  stars -= std::max(0, hardHits);
  // Two hard knocks and a late finish come to 3 - 1 - 2 = 0, which is raised to 1.
  return std::clamp(stars, 1, 3);
}

std::string LevelStars::Summary(float timeLeft, int passengers, int hardHits) {
  std::string s = std::to_string(passengers) + " passengers carried, " +
                  GameplayScript::ToMinuteSeconds(std::max(0.0f, timeLeft)) + " left, ";
  if (hardHits == 0) return s + "no knocks";
  return s + std::to_string(hardHits) + (hardHits == 1 ? " hard knock" : " hard knocks");
}

void LevelStars::Show(bl::GameObject* dialog, int stars, const std::string& summary) {
  if (!dialog) return;
  std::vector<bl::GameObject*> images;
  bl::ui::Text* message = nullptr;
  Collect(dialog->transform(), images, message);
  for (size_t i = 0; i < images.size(); ++i)
    if (auto* image = images[i]->GetComponent<bl::ui::Image>())
      image->color = static_cast<int>(i) < stars ? kLit : kUnlit;
  if (message) message->text = summary;
}

int LevelStars::Keep(int level, int stars) {
  const std::string key = keys::BestStarsKey(level);
  const int best = bl::SettingsStore::GetInt(key, keys::BestStarsDefault);
  // An equal or worse run leaves the store as it is.
  if (stars <= best) return best;
  bl::SettingsStore::SetInt(key, stars);
  return stars;
}
