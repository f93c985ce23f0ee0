#pragma once

// Every way out of a level leaves the game clock running for the next scene.
namespace gameplay {

// Sets the clock to speed 1 and cancels the clock stops the level still has scheduled (the
// result dialog's and the pause menu's), which would otherwise come due in this very frame,
// after the button, and carry a stopped clock into the scene that loads next.
void RunClockForNextScene();

}  // namespace gameplay
