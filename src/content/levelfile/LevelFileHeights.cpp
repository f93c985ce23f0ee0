/*
 * Refuses streets that a bus could not drive because of how they climb. CheckStreetHeights takes
 * one laid-out street and, if it is raised at all, tests its grades and joins, then its lowest and
 * highest points, then its ends. CheckJunctionHeights takes the whole level, since it compares
 * streets with one another. The Street supplies the computed numbers and the JsonNode the path to
 * blame, so piece k of one must be entry k of the other. The first fault throws and ends the
 * checking.
 */
#include "content/levelfile/LevelFileHeights.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/levelfile/LevelFileJunctions.h"
#include "content/levelfile/LevelFileText.h"

namespace levelfile {
namespace {

// How far apart in height two things may be and still count as one height.
constexpr float kSameHeight = 0.05f;

double Percent(float grade) {
  return static_cast<double>(grade) * 100.0;
}

// A piece's "rise" when it gives one, else the piece.
JsonNode RiseOf(const JsonNode& pieces, size_t k) {
  const JsonNode piece = pieces.At(k);
  return piece.Has("rise") ? piece.Get("rise") : piece;
}

void CheckGrades(const JsonNode& pieces, const Street& s) {
  const size_t n = s.pieces.size();
  for (size_t k = 0; k < n; ++k) {
    const RoadPiece& p = s.pieces[k];
    // The small allowance keeps float rounding from failing a piece at exactly the steepest grade.
    if (std::abs(p.grade) > kMostGrade + 1e-5f)
      RiseOf(pieces, k).Fail(
          Fmt("%g m over this %.0f m piece is a grade of %.1f %% between its eases; a bus "
              "climbs at most %.0f %%",
              static_cast<double>(p.rise), static_cast<double>(p.Length()), Percent(p.grade),
              Percent(kMostGrade)));
    // An open street's first piece has nothing before it to join. On a closed street it joins the
    // last piece, which the wrapped index finds: with 4 pieces, k = 0 gives (0 + 4 - 1) % 4 = 3.
    if (k == 0 && !s.closed) continue;
    const RoadPiece& before = s.pieces[(k + n - 1) % n];
    const float span = p.easeBefore + p.easeAfter;
    // A turn of 0.08 needs a span of about 12 m, as 0.08 * 1.5 / 12 is 1/100, the limit for a 100
    // m radius. The zero test must come first because the span is a divisor.
    const float turn = std::abs(p.grade - before.grade);
    // The ease turns the grade fastest halfway, at 1.5 times its mean rate.
    if (span <= 0.0f || turn * 1.5f / span <= 1.0f / kLeastVerticalRadius) continue;
    // A level piece has no climb of its own to correct, so the piece before it is blamed for the
    // join.
    RiseOf(pieces, p.Level() ? (k + n - 1) % n : k)
        .Fail(Fmt("the grade turns from %.1f %% to %.1f %% within %.0f m where piece "
                  "%d meets piece %d: too sharp a %s for a bus (ease the grades or "
                  "lengthen the pieces)",
                  Percent(before.grade), Percent(p.grade), static_cast<double>(span),
                  static_cast<int>((k + n - 1) % n), static_cast<int>(k),
                  p.grade < before.grade ? "crest" : "dip"));
  }
}

void CheckAboveGround(const JsonNode& pieces, const Street& s) {
  // Both extremes begin as the height at distance 0, so lowAt and highAt are right even if no
  // later sample goes beyond it.
  float low = s.startHeight, high = s.startHeight, lowAt = 0.0f, highAt = 0.0f;
  for (float d = 0.0f; d <= s.length(); d += 1.0f) {
    const float h = s.Height(d);
    if (h < low) low = h, lowAt = d;
    if (h > high) high = h, highAt = d;
  }
  // One centimetre of slack, so that rounding on a street lying at ground level does not count as
  // sinking.
  if (low < -0.01f) {
    // PieceAt may give a negative index; the clamp then blames the first piece instead of turning
    // it into a huge size_t.
    const int k = s.PieceAt(lowAt);
    RiseOf(pieces, static_cast<size_t>(std::max(k, 0)))
        .Fail(Fmt("the road would sink %.1f m below the ground at %.0f m along the street; a "
                  "road keeps to the ground or above it",
                  static_cast<double>(-low), static_cast<double>(lowAt)));
  }
  if (high > kHighestRoad) {
    const int k = s.PieceAt(highAt);
    RiseOf(pieces, static_cast<size_t>(std::max(k, 0)))
        .Fail(Fmt("the road would stand %.1f m above the ground at %.0f m along the street; "
                  "at most %.0f m",
                  static_cast<double>(high), static_cast<double>(highAt),
                  static_cast<double>(kHighestRoad)));
  }
}

void CheckEnds(const JsonNode& street, const Street& s) {
  const JsonNode pieces = street.Get("pieces");
  if (s.closed) {
    // Read a millimetre short of the full length, to get the height at the end of the last piece
    // and not that of the start it joins.
    const float climb = s.Height(s.length() - 1e-3f) - s.startHeight;
    float total = 0.0f;
    for (const RoadPiece& p : s.pieces) total += p.rise;
    if (std::abs(total) > kSameHeight || std::abs(climb) > kSameHeight)
      street.Get("closed").Fail(
          Fmt("the street's pieces climb %.2f m in all; a closed street comes back to the "
              "height it started at",
              static_cast<double>(total)));
    return;
  }
  // A street may end up in the air only on a junction square, where another street goes on.
  if (s.startHeight > kSameHeight && !s.pieces.front().Level())
    street.Get("start").Fail(
        Fmt("the street starts %.1f m above the ground on no junction: its road would begin "
            "in the air",
            static_cast<double>(s.startHeight)));
  // Only a sloping last piece is refused here: a raised end whose last piece is level passes, as
  // the start does above.
  const float end = s.Height(s.length());
  if (end > kSameHeight && !s.pieces.back().Level())
    pieces.At(s.pieces.size() - 1)
        .Fail(Fmt("the street ends %.1f m above the ground on no junction: its road would end "
                  "in the air",
                  static_cast<double>(end)));
}

}  // namespace

void CheckStreetHeights(const JsonNode& street, const Street& s) {
  if (!s.Raised()) return;
  const JsonNode pieces = street.Get("pieces");
  CheckGrades(pieces, s);
  CheckAboveGround(pieces, s);
  CheckEnds(street, s);
}

void CheckJunctionHeights(const JsonNode& root, const LevelData& data) {
  const std::vector<JunctionSquare> squares = JunctionSquares(data);
  // Every square is held against every other in both orders, so either street's field can be the
  // one reported. A square paired with itself does no harm, since its heights are equal.
  for (const JunctionSquare& a : squares)
    for (const JunctionSquare& b : squares) {
      if (!Meet(a, b)) continue;
      const Street& o = data.streets[b.street];
      const float mine = data.streets[a.street].Height(a.middle), theirs = o.Height(b.middle);
      if (std::abs(mine - theirs) > kSameHeight)
        PieceField(root, a).Fail(
            Fmt("the junction stands %.2f m high and street \"%s\" meets it at %.2f m: "
                "streets meet at one height",
                static_cast<double>(mine), o.name.c_str(), static_cast<double>(theirs)));
    }
}

}  // namespace levelfile
