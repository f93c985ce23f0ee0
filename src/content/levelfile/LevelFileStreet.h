#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace levelfile {

enum class PieceKind { Straight, Bend, Junction, Roundabout };

// One piece of a street. Pieces follow one another: each starts where the last one ended,
// facing the way it ended.
struct RoadPiece {
  PieceKind kind = PieceKind::Straight;
  float length = 0.0f;  // straight and junction (a junction is a square of this side)
  float radius = 0.0f;  // bend, to the centre line; roundabout, to the ring's outer kerb
  float angle = 0.0f;   // bend, degrees, positive turns right; roundabout, the exit likewise
  float rise = 0.0f;    // straight and bend: metres climbed from its start to its end

  // Every kind but a straight and a bend stands level: streets cross on it.
  bool Level() const { return kind != PieceKind::Straight && kind != PieceKind::Bend; }

  // Worked out by Street::Layout.
  float startDistance = 0.0f;
  glm::vec2 start{0.0f};  // x, z
  float startHeading = 0.0f;
  glm::vec2 centre{0.0f};  // bend: the point it turns about; roundabout: the ring's middle

  // A roundabout is three arcs of the centre line: a right turn into the ring, a left turn
  // round it, a right turn out, laid so that the right-hand lane runs round the ring and the
  // right kerb flows from the arm round the corner into the ring's outer kerb.
  glm::vec2 entryCentre{0.0f}, exitCentre{0.0f};
  float turnRadius = 0.0f;  // centre line of the entry and exit arcs
  float turn = 0.0f;        // degrees each of them turns
  float ringRadius = 0.0f;  // centre line round the ring
  float sweep = 0.0f;       // degrees round the ring
  float approach = 0.0f;    // from the ring's middle to where the piece starts and ends
  float mouth = 0.0f;       // degrees either side of an arm the corners take of the ring
  // The grade (rise over run) between the joins. Round a join the grade eases from one
  // piece's to the next over a stretch reaching `easeBefore` metres back into the piece
  // before and `easeAfter` metres into this one.
  float grade = 0.0f;
  float easeBefore = 0.0f, easeAfter = 0.0f;
  float startHeight = 0.0f;

  float Length() const;
  // The tightest radius of the centre line (a straight: none, infinity).
  float TightestRadius() const;
  bool Curved() const { return kind == PieceKind::Bend || kind == PieceKind::Roundabout; }
};

// Where a street goes at some distance along it: position on the ground (x, z) and heading.
struct StreetFrame {
  glm::vec2 position{0.0f};
  float heading = 0.0f;  // degrees
  glm::vec2 forward() const;
  glm::vec2 right() const;
};

// A road of one or more lanes each way, laid out from a start point as a chain of pieces.
class Street {
 public:
  std::string name;
  glm::vec2 start{0.0f};
  float startHeight = 0.0f;  // y of the road where the street starts
  float heading = 0.0f;
  int lanes = 1;  // per direction
  float laneWidth = 3.5f;
  bool kerbs = true;
  float pavement = 4.0f;  // width of the pavement beyond each kerb
  bool closed = false;    // the last piece ends where the first began
  std::vector<RoadPiece> pieces;

  // Asphalt beyond the outer lane line, and the kerb's width.
  static constexpr float kMargin = 0.5f;
  static constexpr float kKerbWidth = 0.3f;
  // Half the stretch over which the grade eases round a join, at most.
  static constexpr float kEase = 15.0f;

  // Works out where every piece starts; call after changing the pieces.
  void Layout();
  float length() const { return length_; }
  // Distance is clamped to the street (wrapped round on a closed one).
  StreetFrame At(float distance) const;
  // The road's height at a distance, and its grade there (rise over run, positive uphill).
  float Height(float distance) const;
  float Grade(float distance) const;
  // Whether any of it leaves the ground.
  bool Raised() const { return raised_; }
  // A point `offset` metres right of the centre line, y metres above the road.
  glm::vec3 Point(float distance, float offset, float y = 0.0f) const;
  // The piece at a distance, or -1 for none.
  int PieceAt(float distance) const;
  // Where the last piece ends.
  StreetFrame End() const;

  // Centre line to the middle of the outer lane on the right (one lane: its middle).
  float RightLaneOffset() const { return laneWidth * (static_cast<float>(lanes) - 0.5f); }
  // Centre line to the inner edge of the kerb.
  float KerbOffset() const { return static_cast<float>(lanes) * laneWidth + kMargin; }
  // Centre line to the back of the pavement.
  float OuterOffset() const { return KerbOffset() + kKerbWidth + pavement; }

  // Points every `step` metres (and at every piece's end) from `from` to `to`.
  std::vector<glm::vec3> Polyline(float from, float to, float offset, float step,
                                  float y = 0.0f) const;
  // The right-hand lane driven the other way (start to end reversed): through a roundabout it
  // still circulates the way traffic does, not backwards round the ring.
  std::vector<glm::vec3> BackwardLane(float step, float y = 0.0f) const;
  // The same street laid through one roundabout piece driven the other way round: it starts
  // where the piece ends and ends where it starts.
  Street Reversed(size_t roundabout) const;
  // Shortest distance from a ground point to the centre line.
  float DistanceTo(glm::vec2 point) const;

 private:
  float Wrap(float distance) const;
  int PieceOf(float distance) const;
  float GradeOnPiece(size_t piece, float t) const;
  void LayoutHeights();

  float length_ = 0.0f;
  bool raised_ = false;
  // The road's height every kHeightStep metres.
  std::vector<float> heights_;
  // The centre line as points a metre apart at most, for distance queries.
  std::vector<glm::vec2> centre_;
};

}  // namespace levelfile
