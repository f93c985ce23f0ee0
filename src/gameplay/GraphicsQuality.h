#pragma once

// The player's graphics setting: how shadows are drawn ("Shadows": off, baked, full) and how
// far the view reaches ("DrawDistance": near or far). Kept in the settings store; Apply() hands it
// to the renderer (at start-up and at every level build, so a value set by a script or the pause
// dialog takes effect).
class GraphicsQuality {
 public:
  static void Apply();
  // The stored shadow setting, 0..2 (a value out of range reads as the default).
  static int Shadows();
  // Stores the next setting (off, baked, full, off, ...) and applies it; returns it.
  static int CycleShadows();
  // "SHADOWS: BAKED" and the like, for the button that changes it.
  static const char* ShadowsLabel(int shadows);
  // The stored draw distance in metres (0: as far as the camera sees). A value other than
  // near or far reads as the default.
  static int DrawDistance();
  // Near, far, near, ...; stores it, applies it and returns it.
  static int CycleDrawDistance();
  // "VIEW: NEAR" or "VIEW: FAR".
  static const char* DrawDistanceLabel(int metres);
};
