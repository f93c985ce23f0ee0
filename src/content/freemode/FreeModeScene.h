#pragma once

// Free driving, "FreeMode": the town map of assets/levels/free-town.json with the bus chosen
// in the showroom, by day or by night.
namespace freemode {

inline constexpr char kMapFile[] = "free-town.json";

void RegisterFreeMode();

}  // namespace freemode
