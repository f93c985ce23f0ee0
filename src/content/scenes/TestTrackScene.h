#pragma once

namespace scenes {

// "TestTrack": the driving school. Flat ground with a 1 km straight and a 60 m radius
// circle lapped by traffic, the bus at the start of the straight, driven by the input axes
// "Vertical" (throttle, and brake or reverse below 0), "Horizontal" (steering) and "Jump"
// (handbrake), so that scripts can measure how the bus drives.
void RegisterTestTrackScene();

}  // namespace scenes
