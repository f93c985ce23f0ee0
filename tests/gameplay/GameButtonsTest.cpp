/*
 * Checks which of five control buttons are active for a given game mode and stored control scheme.
 * The buttons are handed to a bare controller while the scene loads, its first frame hides them,
 * and ShowGameButtons then picks the set to show.
 */
#include <optional>

#include "LevelFixture.h"

namespace gameplay_test {
namespace {

struct Scheme {
  int mode;
  // An empty value leaves the key unset, which must give the same buttons as a stored 1.
  std::optional<int> controls;  // nothing: never stored
  const char* shown;            // '1' where entry i is active: left, right, wheel, two more
};

class ShowGameButtons : public LevelFixture, public testing::WithParamInterface<Scheme> {};

TEST_P(ShowGameButtons, ShowsTheSchemeWhereABusIsDrivenAndEverythingElsewhere) {
  std::vector<bl::GameObject*> buttons;
  GameplayScript* controller = nullptr;
  Load("Buttons", [&](bl::Scene&) {
    for (int i = 0; i < 5; ++i) buttons.push_back(bl::GameObject::Create("b" + std::to_string(i)));
    controller = &bl::GameObject::Create("GameplayController")->AddComponent<GameplayScript>();
    // Filled during the load, so the list is complete before the first frame hides its buttons.
    controller->GameButtons = buttons;
  });
  Step(1);
  for (auto* b : buttons) EXPECT_FALSE(b->activeSelf()) << "the start step hides every control";

  // Stored only after the start step, so the result depends on the setting being read when the
  // buttons are shown.
  if (GetParam().controls) bl::SettingsStore::SetInt(keys::Controls, *GetParam().controls);
  controller->curentMode = GetParam().mode;
  controller->ShowGameButtons();
  std::string shown;
  for (auto* b : buttons) shown += b->activeSelf() ? '1' : '0';
  EXPECT_EQ(shown, GetParam().shown);

  controller->HideGameButtons();
  for (auto* b : buttons) EXPECT_FALSE(b->activeSelf());
}

// Modes 1 and 2 follow the scheme, with 0 and 9 as unknown schemes that show all five. Mode 3
// shows all five even for schemes 2 and 3.
INSTANTIATE_TEST_SUITE_P(Table, ShowGameButtons,
                         testing::Values(Scheme{1, std::nullopt, "11011"}, Scheme{1, 1, "11011"},
                                         Scheme{1, 2, "00111"}, Scheme{1, 3, "00011"},
                                         Scheme{1, 0, "11111"}, Scheme{1, 9, "11111"},
                                         Scheme{2, 1, "11011"}, Scheme{2, 2, "00111"},
                                         Scheme{2, 3, "00011"}, Scheme{3, 2, "11111"},
                                         Scheme{3, 3, "11111"}));

using ShowGameButtonsEdge = LevelFixture;

TEST_F(ShowGameButtonsEdge, ShortButtonListIsNoCrash) {
  GameplayScript* controller = nullptr;
  Load("FewButtons", [&](bl::Scene&) {
    controller = &bl::GameObject::Create("GameplayController")->AddComponent<GameplayScript>();
    // The list is both shorter than the five entries a scheme covers and holds a null.
    controller->GameButtons = {bl::GameObject::Create("only"), nullptr};
  });
  Step(1);
  bl::SettingsStore::SetInt(keys::Controls, 3);
  controller->ShowGameButtons();
  EXPECT_FALSE(controller->GameButtons[0]->activeSelf());
}

}  // namespace
}  // namespace gameplay_test
