#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/levelfile/LevelFileStreet.h"

// A Career level as its file describes it (assets/levels/*.json, docs/levels.md), with every
// place already turned into a world pose. Distances are metres, angles degrees; x is east,
// z north, yaw 0 faces +z and a positive yaw turns right.
namespace levelfile {

// A pose on the ground. When it was given on a street, the street and the distance along it
// are kept too (the autopilot drives by them).
struct Spot {
  glm::vec3 position{0.0f};
  float yaw = 0.0f;
  std::string street;  // empty for a spot given by its world position
  float at = 0.0f;
  float offset = 0.0f;  // metres right of the street's centre line
  // Degrees the road climbs along the spot's heading there (negative downhill): what a bus
  // put down there is pitched by.
  float pitch = 0.0f;
};

struct Building {
  Spot spot;              // middle of the front wall, facing the street
  glm::vec3 size{10.0f};  // width along the street, height, depth away from it
  int style = 0;          // picks colours and window bands
  int row = 0;            // the row of the file it belongs to
};

enum class PropKind { Tree, Lamp, Bench, Shelter, Cone, Barrier, Bin, Sign, ParkedCar };

struct Prop {
  PropKind kind = PropKind::Tree;
  Spot spot;
};

enum class CheckpointKind { Counted, Respawn };

struct Checkpoint {
  CheckpointKind kind = CheckpointKind::Counted;
  Spot spot;  // on the road: counted ones across its middle, respawn ones in a lane
};

enum class StopKind { Intermediate, Final };

// A lay-by on the right of a straight road. Points of the stop are in its own frame:
// x metres right of the bay's centre line (towards the pavement), z metres ahead.
struct Stop {
  StopKind kind = StopKind::Intermediate;
  Spot spot;  // centre of the bay, facing the way the bus drives in
  float length = 24.0f;
  float width = 3.5f;
  // Intermediate: where the three passengers wait. Final: where the three walk to.
  std::vector<glm::vec2> passengers;
  // A free map's stop may let three riders off first: where they walk to.
  std::vector<glm::vec2> alighting;
};

struct Volume {
  std::string behaviour;  // the class that watches the volume
  Spot spot;              // middle of its floor
  glm::vec3 size{4.0f};
  std::string dressing;  // what stands there to be seen: "water", "roadworks" or ""
};

struct TrafficRoute {
  std::string street;
  bool forward = true;  // with the street's direction, in its right lane
  int cars = 1;
  float speed = 40.0f / 3.6f;  // m/s
};

// A prop with a behaviour of its own (docs/levels.md, "Scripted props").
enum class ScriptedKind {
  Crossing,  // a railway crossing the street: a train called by the bus, gates, warning lamps
  Blinkers,  // a pair of amber lamps taking turns
  Bell,      // a volume across the road that rings as the bus drives in
  Windmill,  // a windmill whose sails turn slowly
  Hitch,     // a yard where a mock-up truck pushed in is swapped for the real one
};

struct Scripted {
  ScriptedKind kind = ScriptedKind::Blinkers;
  Spot spot;  // a crossing and a bell: on the centre line, facing along the street
  // A crossing: how far before the rails the bus calls the train; a hitch: how far before
  // the hitching point the mock-up truck waits.
  float approach = 60.0f;
  glm::vec3 size{0.0f};  // a bell: its volume (default: the road's width by 4 by 3 m)
};

// One way into a junction with traffic lights: the traffic heading in along a street stops at
// its line.
struct SignalApproach {
  std::string street;
  float line = 0.0f;    // distance along the street of the stop line
  bool forward = true;  // the traffic coming in drives with the street (in its right lane)
  int group = 0;        // the approaches of one street have green together
};
// A stop line stands this far back from the edge of its junction's square.
inline constexpr float kStopLineBack = 1.5f;
// Traffic lights at a junction: the streets meeting there have green in turn.
struct TrafficLights {
  glm::vec2 centre{0.0f};
  float half = 0.0f;  // half the side of the junction's square
  float green = 15.0f;
  float amber = 3.0f;
  float clearance = 2.0f;
  float offset = 0.0f;  // seconds into the cycle at the start
  std::vector<SignalApproach> approaches;
  int Groups() const {
    int n = 1;
    for (const SignalApproach& a : approaches) n = a.group + 1 > n ? a.group + 1 : n;
    return n;
  }
  float Cycle() const { return static_cast<float>(Groups()) * (green + amber + clearance); }
};
struct LevelData {
  std::string file;  // name used in messages, e.g. "career-01.json"
  std::string name;
  // A map to drive about freely: no countdown, no finish, any number of stops where
  // passengers get on.
  bool free = false;
  // Driven at dusk: the night sky, lit lamps and the bus's headlights on.
  bool evening = false;
  float timeLimit = 0.0f;  // seconds on the countdown; 0 on a free map
  Spot spawn;              // where the bus starts
  std::vector<Street> streets;
  std::vector<Building> buildings;
  std::vector<Prop> props;
  std::vector<Checkpoint> checkpoints;
  std::optional<Stop> stop;       // the first intermediate stop
  std::vector<Stop> laterStops;   // intermediate stops after it, served in the order listed
  std::optional<Stop> finalStop;  // switched on by the last intermediate one
  std::vector<Stop> routeStops;   // a free map's stops, all of the intermediate kind
  Volume finish;                  // behaviour "complete1".."complete10"; none on a free map
  std::vector<Volume> failVolumes;
  std::vector<Volume> crashVolumes;
  std::vector<TrafficRoute> traffic;
  std::vector<Scripted> scripted;
  std::vector<TrafficLights> trafficLights;

  const Street* FindStreet(const std::string& name) const;
  int CountedCheckpoints() const;
  // The intermediate stops in the order they are served.
  std::vector<const Stop*> IntermediateStops() const;
  // Every bus stop bay of the level, of whatever kind.
  std::vector<const Stop*> Bays() const;
  // Half the size of the square of ground that holds every street with room to spare.
  float GroundHalfSize() const;
};

}  // namespace levelfile
