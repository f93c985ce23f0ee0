#pragma once
#include <glm/glm.hpp>

// The look of the level screens: one palette and one set of sizes, so every dialog of every
// level reads the same on a phone. Sizes are UI units of the 1920x1080 reference; a touch
// target is never smaller than 150 units (about 9 mm on a 6-inch phone held sideways).
namespace level_ui {

inline constexpr glm::vec4 kPanel{0.08f, 0.12f, 0.22f, 0.96f};
inline constexpr glm::vec4 kPanelInset{0.13f, 0.19f, 0.31f, 1.0f};
inline constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr glm::vec4 kHudBoard{0.05f, 0.08f, 0.15f, 0.72f};
inline constexpr glm::vec4 kAccent{1.0f, 0.73f, 0.10f, 1.0f};    // school-bus yellow
inline constexpr glm::vec4 kGo{0.16f, 0.66f, 0.36f, 1.0f};       // OK, next, resume
inline constexpr glm::vec4 kNeutral{0.17f, 0.47f, 0.82f, 1.0f};  // restart, options
inline constexpr glm::vec4 kLeave{0.86f, 0.29f, 0.24f, 1.0f};    // home
inline constexpr glm::vec4 kReward{0.96f, 0.55f, 0.09f, 1.0f};   // watch video
inline constexpr glm::vec4 kFailBanner{0.80f, 0.16f, 0.16f, 0.95f};
inline constexpr glm::vec4 kCompleteBanner{0.13f, 0.60f, 0.30f, 0.95f};
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kTextDim{0.78f, 0.84f, 0.93f, 1.0f};
inline constexpr glm::vec4 kTextDark{0.10f, 0.10f, 0.12f, 1.0f};
inline constexpr glm::vec4 kControl{0.10f, 0.14f, 0.24f, 0.80f};  // on-screen driving controls

inline constexpr float kTitleSize = 76.0f;
inline constexpr float kBodySize = 48.0f;
inline constexpr float kButtonTextSize = 54.0f;
inline constexpr float kHudTextSize = 64.0f;
inline constexpr float kCaptionSize = 36.0f;

// Anchor points of a parent rectangle (0,0 bottom-left, 1,1 top-right).
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomCentre{0.5f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

inline constexpr glm::vec2 kDialogButton{380.0f, 160.0f};
inline constexpr glm::vec2 kWideButton{560.0f, 160.0f};
inline constexpr float kRoundButton = 160.0f;
// UI units per sprite pixel of the rounded panels' corners.
inline constexpr float kCornerScale = 0.7f;

}  // namespace level_ui
