/*
 * Tests how level files become world data, and the street geometry underneath. A table of broken
 * fixtures fixes the exact error text for each mistake, while sound fixtures are read and their
 * spawn, stops, props and traffic lights compared with positions worked out by hand. Other tests
 * build a Street in code, call Layout() and then sample it for bends, roundabouts and
 * passenger-lane paths. The hills namespace does the same for height and grade, where joins
 * between pieces must be smooth. Distances run in metres along a street's centre line, with
 * offsets positive to the right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/bus/BusModelCatalog.h"
#include "content/levelfile/LevelFileReader.h"
#include "content/levelfile/LevelFileSpot.h"
#include "content/levelfile/LevelFileStops.h"

namespace {

// Ends in a slash because file names are joined straight onto it.
const std::string kFixtures = std::string(BUSLINE_SOURCE_DIR) + "/tests/content/levels/";

// One fixture file and the error expected from it; the file name also supplies the test's name.
struct Broken {
  std::string file;
  std::string message;  // the whole report: file, field, problem
};

// GoogleTest prints a parameter through this operator; without it a failure would show a dump of
// the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Broken& b) {
  return os << b.file;
}

class BrokenLevelFile : public testing::TestWithParam<Broken> {};

TEST_P(BrokenLevelFile, IsReportedWithTheFileAndTheFieldAtFault) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + GetParam().file);
  EXPECT_FALSE(r.level.has_value());
  // Compared as a whole, so wording, rounding and the choice of which fault is reported are all
  // fixed. Rewording a message in the reader means changing its row below.
  EXPECT_EQ(r.error, GetParam().message);
}

// The numbers in the messages can be followed by hand. A crossing at 6.0 m that needs 12 m either
// side would begin 6 m before the street does. A parked car at offset 4.20 that reaches 3.30 takes
// 0.90 m on its inner side, and 3.30 falls short of the 3.40 it must keep beyond. Messages begin
// with the bare file name; the last row also has the full path, hence kFixtures there.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenLevelFile,
    testing::Values(
        Broken{"missing-field.json", "missing-field.json: timeLimit: missing"},
        Broken{"wrong-type.json",
               "wrong-type.json: timeLimit: expected a number, found a string \"fast\""},
        Broken{"unknown-piece.json",
               "unknown-piece.json: streets[0].pieces[1].kind: unknown piece \"bridge\" "
               "(expected straight, bend, junction or roundabout)"},
        Broken{"misspelt-field.json", "misspelt-field.json: streets[0].peices: unknown field"},
        Broken{"duplicate-field.json", "duplicate-field.json: stops[1].at: given twice"},
        Broken{"negative-length.json",
               "negative-length.json: streets[0].pieces[0].length: expected a number above 0, "
               "found -5"},
        Broken{"unknown-street.json",
               "unknown-street.json: checkpoints[0].street: no street named \"Mian\""},
        Broken{"off-street.json",
               "off-street.json: checkpoints[0].at: 450 is off street \"Main\", which is 300.0 m "
               "long"},
        Broken{"lonely-junction.json",
               "lonely-junction.json: streets[0].pieces[1]: the junction at (0.0, 157.0) meets no "
               "junction of another street"},
        Broken{"open-loop.json",
               "open-loop.json: streets[1].closed: the street ends 5.0 m from its start, turned 0 "
               "degrees from its start heading"},
        Broken{"too-few-checkpoints.json",
               "too-few-checkpoints.json: finish.behaviour: complete5 ends the level after 5 "
               "counted checkpoints; the level has 1"},
        Broken{"two-passengers.json",
               "two-passengers.json: stops[0].passengers: a stop has exactly 3 passengers, found "
               "2"},
        Broken{"same-arrival.json",
               "same-arrival.json: stops[0].passengers: with bus 1 passengers 0 and 1 arrive 0.14 "
               "s apart; they must arrive at distinct moments"},
        Broken{"bay-on-bend.json",
               "bay-on-bend.json: stops[0].at: a bay needs 40 m of straight road; the piece here "
               "runs from 90.0 to 121.4 m"},
        Broken{"building-on-road.json",
               "building-on-road.json: buildingRows[0]: a building at (-2.0, 33.5) stands on "
               "street \"Main\""},
        Broken{"stops-out-of-order.json",
               "stops-out-of-order.json: stops[1].at: stops are served in the order listed; this "
               "one at 100.0 lies before the last one at 220.0 on street \"Main\""},
        Broken{"final-before-intermediate.json",
               "final-before-intermediate.json: stops[1].kind: the final stop ends the route: "
               "list the intermediate stops before it"},
        Broken{"final-alone.json",
               "final-alone.json: stops: a final stop is switched on by an intermediate stop; "
               "this level has none"},
        Broken{"syntax.json",
               "syntax.json: not valid JSON: parse error at line 6, column 1: syntax error while "
               "parsing value - unexpected end of input; expected '[', '{', or a literal"},
        Broken{"free-countdown.json",
               "free-countdown.json: timeLimit: a free map has no countdown"},
        Broken{"free-finish.json", "free-finish.json: finish: a free map has no finish"},
        Broken{"free-counted.json",
               "free-counted.json: checkpoints[1].kind: a free map has no finish for a counted "
               "checkpoint to count towards"},
        Broken{"free-final-stop.json",
               "free-final-stop.json: stops[1].kind: a free map has no final stop: passengers "
               "get on at every stop"},
        Broken{"free-not-a-flag.json",
               "free-not-a-flag.json: free: expected true or false, found a string \"yes\""},
        Broken{"free-dropoff-in-the-way.json",
               "free-dropoff-in-the-way.json: stops[0].passengers[2]: with bus 1 this passenger "
               "walks through where the riders are counted"},
        Broken{"free-two-riders.json",
               "free-two-riders.json: stops[0].alighting: a stop lets exactly 3 riders off, "
               "found 2"},
        Broken{"alighting-in-a-level.json",
               "alighting-in-a-level.json: stops[0].alighting: only a free map's stops let "
               "riders off as well"},
        // Once a piece of no length: NaN positions and an invisible world.
        Broken{"sliver-bend.json",
               "sliver-bend.json: streets[0].pieces[1].angle: a bend of 1.4013e-45 degrees is 0 m "
               "long; "
               "a piece is at least 1 m"},
        // Once minutes of loading.
        Broken{"huge-bend.json",
               "huge-bend.json: streets[0].pieces[1].radius: expected a number from 0 to 2000, "
               "found 1e+06"},
        // Once a row that never filled, until memory ran out.
        Broken{"thin-building.json",
               "thin-building.json: buildingRows[0].width[0]: expected a number from 3 to 100, "
               "found 1e-07"},
        // Once 2,000 cars at 48 ms a frame.
        Broken{"crowded-traffic.json",
               "crowded-traffic.json: traffic[1].cars: the routes hold 200 cars together; a level "
               "has at most 100"},
        // Once an exception naming neither file nor field.
        Broken{"overflow.json", "overflow.json: timeLimit: number overflow parsing '1e400'"},
        // Each once accepted.
        Broken{
            "spawn-far-offset.json",
            "spawn-far-offset.json: spawn.offset: expected a number from -100 to 100, found 5000"},
        Broken{"spawn-off-road.json",
               "spawn-off-road.json: spawn: the bus would start off the road, at (40.0, 10.0)"},
        Broken{
            "spawn-underground.json",
            "spawn-underground.json: spawn.position[1]: expected a number from 0 to 2, found -3"},
        Broken{
            "spawn-in-the-sky.json",
            "spawn-in-the-sky.json: spawn.position[1]: expected a number from -5 to 50, found 500"},
        Broken{"checkpoint-far-away.json",
               "checkpoint-far-away.json: checkpoints[0].position[0]: expected a number from -5000 "
               "to 5000, found 1e+06"},
        Broken{"checkpoint-off-road.json",
               "checkpoint-off-road.json: checkpoints[0]: a checkpoint stands on a road; this one "
               "is at (60.0, 50.0)"},
        Broken{"wide-fail-volume.json",
               "wide-fail-volume.json: failVolumes[0].size[0]: expected a number from 0.1 to 200, "
               "found 1e+06"},
        Broken{"prop-off-the-ground.json",
               "prop-off-the-ground.json: props[0]: (3000.0, 3000.0) is off the level's ground, "
               "which reaches 450 m from the centre"},
        Broken{"scripted-unknown-kind.json",
               "scripted-unknown-kind.json: scripted[0].kind: unknown scripted prop \"drawbridge\" "
               "(expected crossing, blinkers, bell, windmill or hitch)"},
        Broken{"crossing-at-street-end.json",
               "crossing-at-street-end.json: scripted[0].at: the rails cross a straight stretch of "
               "road: 12 m of it either side of 6.0 (no bend, junction or street end)"},
        Broken{"crossing-train-before-start.json",
               "crossing-train-before-start.json: scripted[0].approach: the train is called 60 m "
               "before the rails, before the street's start"},
        Broken{"blinkers-on-road.json",
               "blinkers-on-road.json: scripted[0]: a scripted prop at (1.0, 160.0) stands on "
               "street \"Main\""},
        Broken{"evening-not-a-flag.json",
               "evening-not-a-flag.json: evening: expected true or false, found a string \"dusk\""},
        Broken{"hitch-truck-on-road.json",
               "hitch-truck-on-road.json: scripted[0]: the hitch's mock-up truck at (-2.0, 100.0) "
               "stands on street \"Main\""},
        Broken{"hitch-short-approach.json",
               "hitch-short-approach.json: scripted[0].approach: expected a number from 8 to 40, "
               "found 5"},
        Broken{"parked-car-in-lane.json",
               "parked-car-in-lane.json: props[0].offset: a parked car at offset 4.20 reaches 3.30 "
               "m from the centre line, into the lane (it keeps beyond 3.40)"},
        Broken{"parked-car-in-bay.json",
               "parked-car-in-bay.json: props[1]: a parked car at 110.0 m stands in the bay at "
               "100.0 m on \"Main\" or its way in (keep 26 m clear either side of it)"},
        Broken{"bell-offset.json",
               "bell-offset.json: scripted[0].offset: it lies across the whole road: no offset"},
        Broken{"hill-too-steep.json",
               "hill-too-steep.json: streets[1].pieces[0].rise: 15 m over this 100 m piece is a "
               "grade of 15.0 % between its eases; a bus climbs at most 10 %"},
        Broken{"hill-sharp-crest.json",
               "hill-sharp-crest.json: streets[1].pieces[1].rise: the grade turns from 9.0 % to "
               "-9.0 % within 20 m where piece 0 meets piece 1: too sharp a crest for a bus (ease "
               "the grades or lengthen the pieces)"},
        Broken{"hill-underground.json",
               "hill-underground.json: streets[1].pieces[0].rise: the road would sink 4.0 m below "
               "the ground at 100 m along the street; a road keeps to the ground or above it"},
        Broken{"hill-ends-in-the-air.json",
               "hill-ends-in-the-air.json: streets[1].pieces[0]: the street ends 5.0 m above the "
               "ground on no junction: its road would end in the air"},
        Broken{"hill-starts-in-the-air.json",
               "hill-starts-in-the-air.json: streets[1].start: the street starts 3.0 m above the "
               "ground on no junction: its road would begin in the air"},
        Broken{"hill-closed-climbs.json",
               "hill-closed-climbs.json: streets[1].closed: the street's pieces climb 2.00 m in "
               "all; a closed street comes back to the height it started at"},
        Broken{"hill-junction-heights.json",
               "hill-junction-heights.json: streets[0].pieces[1]: the junction stands 0.00 m high "
               "and street \"Cross\" meets it at 3.00 m: streets meet at one height"},
        Broken{"hill-stop-on-slope.json",
               "hill-stop-on-slope.json: stops[0].at: a bay stands on level road; at 80.0 m the "
               "road climbs at 2.0 %"},
        Broken{"ring-too-tight.json",
               "ring-too-tight.json: streets[0].pieces[1].radius: a ring of radius 16 is too tight "
               "for "
               "bus 4: its lane circles at 13.8 m, the bus turns no tighter than 16.8 m at a "
               "roundabout's pace (at least 20 for this street)"},
        Broken{
            "ring-exit-doubles-back.json",
            "ring-exit-doubles-back.json: streets[0].pieces[1].exit: an exit of 135 degrees brings "
            "the way out onto the way in (this ring takes exits from -111 to 111)"},
        Broken{
            "ring-radius-disagrees.json",
            "ring-radius-disagrees.json: streets[1].pieces[1].radius: streets sharing a roundabout "
            "agree on its radius: street \"Main\" has it 24.0"},
        Broken{"ring-centre-off.json",
               "ring-centre-off.json: streets[1].pieces[1]: this roundabout's middle (0.0, 189.6) "
               "is 3.0 "
               "m from the middle of the one on street \"Main\"; streets sharing a roundabout "
               "share its middle (within 1 m)"},
        Broken{
            "ring-arms-collide.json",
            "ring-arms-collide.json: streets[1].pieces[1]: its way in (bearing 270) runs into the "
            "way out of street \"Main\" (bearing 270): the arms of this ring need 69 degrees "
            "between them"},
        Broken{"ring-at-street-end.json",
               "ring-at-street-end.json: streets[1].pieces[1]: a street comes into a roundabout "
               "and goes "
               "on out of it: a roundabout is not the first or last piece of an open street"},
        Broken{
            "ring-island-too-small.json",
            "ring-island-too-small.json: streets[1].pieces[1].radius: a ring of radius 21 is too "
            "small for a street this wide: the island inside its carriageway would be -1.0 m in "
            "radius (at least 26)"},
        Broken{"ring-raised.json",
               "ring-raised.json: streets[0].pieces[1]: a roundabout lies on the ground; the "
               "street reaches it 2.00 m up"},
        Broken{"lights-off-junction.json",
               "lights-off-junction.json: trafficLights[0].at: 120.0 on street \"Main\" is not "
               "on a junction square"},
        Broken{"lights-twice.json",
               "lights-twice.json: trafficLights[1]: the junction at (0.0, 157.0) has traffic "
               "lights already"},
        Broken{"lights-offset.json",
               "lights-offset.json: trafficLights[0].offset: expected a number from 0 to 30, "
               "found 40"},
        Broken{"no-such-file.json",
               "no-such-file.json: cannot open " + kFixtures + "no-such-file.json"}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so the extension goes and dashes
      // change: missing-field.json becomes missing_field. Two files that come out alike would
      // clash.
      std::string n = info.param.file;
      n = n.substr(0, n.find('.'));
      for (char& c : n)
        if (c == '-') c = '_';
      return n;
    });

TEST(LevelFile, AMinimalLevelReadsIntoWorldPoses) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "minimal.json");
  ASSERT_TRUE(r) << r.error;
  const levelfile::LevelData& l = *r.level;
  // The folder is dropped, as in the error messages.
  EXPECT_EQ(l.file, "minimal.json");
  EXPECT_EQ(l.timeLimit, 90.0f);
  // One lane each way: the bus starts in the middle of the right-hand one.
  EXPECT_EQ(l.spawn.position, glm::vec3(1.75f, 0.0f, 10.0f));
  // Both are optionals, and the stop is dereferenced below, so the test must end here if one is
  // empty.
  ASSERT_TRUE(l.stop && l.finalStop);
  // The bay is a lay-by beyond the lane: lane edge 3.5 m plus half its 3.5 m width.
  EXPECT_EQ(l.stop->spot.position, glm::vec3(5.25f, 0.0f, 100.0f));
  // The number in the behaviour has to be within reach of the counted checkpoints: complete1 with
  // one passes, while too-few-checkpoints.json asks for 5 with one and is refused.
  EXPECT_EQ(l.finish.behaviour, "complete1");
  EXPECT_EQ(l.CountedCheckpoints(), 1);
}

TEST(LevelFile, ScriptedPropsReadWithTheirDefaults) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "scripted.json");
  ASSERT_TRUE(r) << r.error;
  const auto& s = r.level->scripted;
  // The checks below index up to s[4], so a wrong count has to end the test here. The order is
  // that of the file.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].kind, levelfile::ScriptedKind::Crossing);
  EXPECT_EQ(s[0].spot.position, glm::vec3(0.0f, 0.0f, 160.0f)) << "across the road's middle";
  EXPECT_EQ(s[0].approach, 45.0f);
  EXPECT_EQ(s[1].kind, levelfile::ScriptedKind::Bell);
  EXPECT_EQ(s[1].size, glm::vec3(8.0f, 4.0f, 2.0f));
  EXPECT_EQ(s[2].kind, levelfile::ScriptedKind::Blinkers);
  EXPECT_EQ(s[2].spot.position, glm::vec3(6.0f, 0.0f, 30.0f));
  EXPECT_EQ(s[3].kind, levelfile::ScriptedKind::Windmill);
  EXPECT_EQ(s[3].spot.yaw, 30.0f);
  EXPECT_EQ(s[4].kind, levelfile::ScriptedKind::Hitch);
  EXPECT_EQ(s[4].approach, 14.0f) << "the mock-up waits 14 m short of the point";
}

TEST(LevelFile, TrafficLightsFindEveryApproachOfTheirJunction) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "lights.json");
  ASSERT_TRUE(r) << r.error;
  ASSERT_EQ(r.level->trafficLights.size(), 1u);
  const levelfile::TrafficLights& l = r.level->trafficLights[0];
  // The square reaches 7 m either way from its middle at 157, so from 150 to 164 along Main. The
  // stop lines stand 1.5 m outside it, at 148.5 and 165.5. On Cross the same sums around 100 give
  // 91.5 and 108.5.
  EXPECT_EQ(l.centre, glm::vec2(0.0f, 157.0f));
  EXPECT_EQ(l.half, 7.0f);
  EXPECT_EQ(l.Cycle(), 30.0f);
  // Each street's two approaches have green together, the street named first.
  struct Way {
    const char* street;
    // Distance along the street of the line where traffic waits.
    float line;
    // True for traffic driving towards greater distances, which meets the square from its lower
    // end.
    bool forward;
    int group;
  };
  const Way ways[] = {{"Main", 148.5f, true, 0},
                      {"Main", 165.5f, false, 0},
                      {"Cross", 91.5f, true, 1},
                      {"Cross", 108.5f, false, 1}};
  // Equal counts keep the loop from reading past the end of approaches.
  ASSERT_EQ(l.approaches.size(), std::size(ways));
  for (size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l.approaches[i].street, ways[i].street);
    EXPECT_FLOAT_EQ(l.approaches[i].line, ways[i].line);
    EXPECT_EQ(l.approaches[i].forward, ways[i].forward);
    EXPECT_EQ(l.approaches[i].group, ways[i].group);
  }
}

TEST(LevelFile, AFreeMapHasNoCountdownOrFinishAndAnyNumberOfStops) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "free-minimal.json");
  ASSERT_TRUE(r.level.has_value()) << r.error;
  const levelfile::LevelData& d = *r.level;
  EXPECT_TRUE(d.free);
  // Zero stands for no countdown here, since a free map that gives a timeLimit is refused.
  EXPECT_EQ(d.timeLimit, 0.0f);
  EXPECT_FALSE(d.stop.has_value());
  EXPECT_FALSE(d.finalStop.has_value());
  // A free map's stops are in routeStops, with stop and finalStop left empty; Bays() still has to
  // find them.
  ASSERT_EQ(d.routeStops.size(), 2u);
  EXPECT_EQ(d.Bays().size(), 2u);
  EXPECT_EQ(d.routeStops[1].kind, levelfile::StopKind::Intermediate);
  EXPECT_NEAR(d.routeStops[1].spot.at, 297.0f, 1e-3f);
  // Riders getting off are optional per stop, but a stop that has them needs exactly 3, as
  // free-two-riders.json shows.
  EXPECT_EQ(d.routeStops[0].alighting.size(), 3u);
  EXPECT_TRUE(d.routeStops[1].alighting.empty());
}

TEST(LevelFile, StreetsBendTheWayTheirAnglesSay) {
  levelfile::Street s;
  s.lanes = 1;
  // The values are kind, length, radius and angle. A bend leaves length at 0 because radius and
  // angle settle it, and a positive angle turns right.
  s.pieces = {{levelfile::PieceKind::Straight, 100.0f},
              {levelfile::PieceKind::Bend, 0.0f, 40.0f, 90.0f},
              {levelfile::PieceKind::Bend, 0.0f, 40.0f, -90.0f}};
  // Layout() works out where the pieces lie, so it comes after they are set and before any
  // question about length or position.
  s.Layout();
  // A quarter circle of radius 40 is about 62.83 m, which makes the street about 225.66 m long.
  const float quarter = 40.0f * 3.14159265f * 0.5f;
  EXPECT_NEAR(s.length(), 100.0f + 2.0f * quarter, 1e-3f);
  // North 100 m, a right turn to face east, a left turn back to north.
  const levelfile::StreetFrame mid = s.At(100.0f + quarter);
  // The right turn starts at (0, 100) around the centre (40, 100) and so ends at (40, 140). A
  // frame's position is flat, with y pointing north; Point() returns a 3D position in which y is
  // height and z is north.
  EXPECT_NEAR(mid.position.x, 40.0f, 1e-3f);
  EXPECT_NEAR(mid.position.y, 140.0f, 1e-3f);
  EXPECT_NEAR(mid.heading, 90.0f, 1e-3f);
  const levelfile::StreetFrame end = s.End();
  // The left turn circles (40, 180) from (40, 140), which ends it at (80, 180) facing north again.
  EXPECT_NEAR(end.position.x, 80.0f, 1e-3f);
  EXPECT_NEAR(end.position.y, 180.0f, 1e-3f);
  EXPECT_NEAR(end.heading, 0.0f, 1e-3f);
  // Right of the centre line is east while heading north.
  EXPECT_NEAR(s.Point(50.0f, 2.0f).x, 2.0f, 1e-4f);
  // The point lies 35 m from the first bend's centre, whose radius is 40, so the road is 5 m away.
  // The second bend gives the same: 45 m from its centre, less 40.
  EXPECT_NEAR(s.DistanceTo({40.0f, 135.0f}), 5.0f, 0.05f);
}

// Through a roundabout the street's right-hand lane turns in, circles the ring the way traffic
// does (island on the left) and turns out at the exit; driven the other way it circles the
// same way round, not backwards.
TEST(LevelFile, ARoundaboutCirclesItsRingAndLeavesAtItsExit) {
  // Right, straight on and left, then -111, the limit named in the ring-exit-doubles-back.json
  // message.
  for (float exit : {90.0f, 0.0f, -90.0f, -111.0f}) {
    SCOPED_TRACE(exit);
    levelfile::Street s;
    // A slanted start keeps the street off the axes, so mixed-up x and y or a forgotten start
    // heading would show.
    s.heading = 30.0f;
    s.pieces = {{levelfile::PieceKind::Straight, 50.0f},
                {levelfile::PieceKind::Roundabout, 0.0f, 24.0f, exit},
                {levelfile::PieceKind::Straight, 50.0f}};
    s.Layout();
    // Taken after Layout(), which fills in the centre and approach used below.
    const levelfile::RoadPiece& ring = s.pieces[1];
    // The way in points straight at the middle of the ring, which lies ring.approach metres ahead
    // of the point where the piece begins at 50 m.
    const glm::vec2 in = s.At(50.0f).forward();
    EXPECT_NEAR(glm::length(ring.centre - (s.At(50.0f).position + in * ring.approach)), 0.0f,
                1e-3f);
    const levelfile::StreetFrame out = s.At(50.0f + ring.Length());
    // remainder() brings the difference into -180 to 180, so headings a full turn apart count as
    // equal: with exit -90, both -60 and 300 pass.
    EXPECT_NEAR(std::remainder(out.heading - (30.0f + exit), 360.0f), 0.0f, 1e-2f);
    // The mirror of the way in: the piece ends ring.approach metres out from the middle, along the
    // heading it leaves by.
    EXPECT_NEAR(glm::length(out.position - (ring.centre + out.forward() * ring.approach)), 0.0f,
                1e-2f);
    // The lane keeps 2.25 m inside the outer kerb all the way round and never jumps.
    const float lane = s.RightLaneOffset();
    // Distance from the lane's middle out to the kerb. The outer kerb has radius 24, so with 2.25
    // m here the lane circles at 21.75 m.
    const float kerbToLane = s.KerbOffset() - lane;
    // Round the ring the lane lies outside the centre line and so runs a little longer.
    const float stride = 0.5f * (ring.ringRadius + lane) / ring.ringRadius + 1e-3f;
    float nearest = 1e9f, turned = 0.0f;
    glm::vec3 last = s.Point(50.0f, lane);
    for (float d = 50.5f; d <= 50.0f + ring.Length(); d += 0.5f) {
      const glm::vec3 p = s.Point(d, lane);
      EXPECT_LT(glm::length(p - last), stride) << d;
      // The closest pass to the middle is the lane's circle on the ring itself, since the ways in
      // and out lie farther away.
      nearest = std::min(nearest, glm::length(glm::vec2(p.x, p.z) - ring.centre));
      last = p;
    }
    EXPECT_NEAR(nearest, 24.0f - kerbToLane, 1e-2f);
    // Seen from above (x east, z north) the ring is circled counter-clockwise both ways.
    for (const std::vector<glm::vec3>& path :
         {s.Polyline(50.0f, 50.0f + ring.Length(), lane, 1.0f), s.BackwardLane(1.0f)}) {
      turned = 0.0f;
      for (size_t i = 1; i < path.size(); ++i) {
        // Cross and dot product give the signed angle from a to b as seen from the middle,
        // positive for counter-clockwise. From (1, 0) to (0, 1) the cross is 1 and the dot 0, so a
        // quarter turn is added. A path circling the wrong way sums to a negative angle.
        const glm::vec2 a = glm::vec2(path[i - 1].x, path[i - 1].z) - ring.centre;
        const glm::vec2 b = glm::vec2(path[i].x, path[i].z) - ring.centre;
        // The ring's radius is 24, so the 30 m limit takes in the circling and leaves out the
        // straight road farther away.
        if (glm::length(a) < 30.0f && glm::length(b) < 30.0f)
          turned += std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
      }
      EXPECT_GT(turned, 0.0f);
    }
    // The other way starts in the far lane of the far end and ends in the near lane here.
    const std::vector<glm::vec3> back = s.BackwardLane(1.0f);
    // Driving back, the lane lies left of the centre line as the street is measured, hence the
    // negative offset, and the path runs from the street's end to its start.
    EXPECT_NEAR(glm::length(back.front() - s.Point(s.length(), -lane)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(back.back() - s.Point(0.0f, -lane)), 0.0f, 1e-3f);
  }
  // A whole level with a roundabout also has to pass the reader's own checks, which the hand-built
  // streets above never meet.
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "roundabout.json");
  ASSERT_TRUE(r) << r.error;
}

TEST(LevelFile, PassengerWalksEndInsideTheirVolumes) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "minimal.json");
  ASSERT_TRUE(r) << r.error;
  // Bus models are numbered from 1. The door box depends on the bus, so the walks are tried with
  // all of them.
  for (int m = 1; m <= bus::BusModelData::kCount; ++m) {
    const bus::BusModelData& bus = bus::BusModel(m);
    for (int i = 0; i < 3; ++i) {
      // Passengers get on at the stop and off at the final stop. Boarding ends at the bus door,
      // alighting at a box belonging to the stop, so the two walks are tested against different
      // volumes.
      const auto on = levelfile::BoardingPath(*r.level->stop, i, bus);
      const auto off = levelfile::AlightingPath(*r.level->finalStop, i, bus);
      // A walk of more than half a second also proves that the path does not start inside its
      // volume.
      EXPECT_GT(levelfile::ArrivalSeconds(on, levelfile::DoorBox(bus)), 0.5f) << m << "/" << i;
      EXPECT_GT(levelfile::ArrivalSeconds(off, levelfile::EndBox(*r.level->finalStop)), 0.5f);
      // Each walk ends inside its volume, so the path mover stops there.
      EXPECT_EQ(levelfile::ArrivalSeconds({on.back()}, levelfile::DoorBox(bus)), 0.0f);
      EXPECT_EQ(levelfile::ArrivalSeconds({off.back()}, levelfile::EndBox(*r.level->finalStop)),
                0.0f);
    }
  }
}

}  // namespace

namespace hills {

using levelfile::PieceKind;
using levelfile::RoadPiece;

// The helpers set the fields their kind of piece needs and leave the others at RoadPiece's
// defaults.
RoadPiece Straight(float length, float rise = 0.0f) {
  RoadPiece p;
  p.kind = PieceKind::Straight;
  p.length = length;
  p.rise = rise;
  return p;
}

RoadPiece Bend(float radius, float angle, float rise = 0.0f) {
  RoadPiece p;
  p.kind = PieceKind::Bend;
  p.radius = radius;
  p.angle = angle;
  p.rise = rise;
  return p;
}

// Takes no rise, because a junction square is level.
RoadPiece Junction(float size) {
  RoadPiece p;
  p.kind = PieceKind::Junction;
  p.length = size;
  return p;
}

// A street to lay out and measure; the name becomes the test's name.
struct Profile {
  const char* name;
  std::vector<RoadPiece> pieces;
  bool closed;
};

std::ostream& operator<<(std::ostream& os, const Profile& p) {
  return os << p.name;
}

class HeightProfile : public testing::TestWithParam<Profile> {};

// A bus feels a kink in the road as a jolt: height and grade run on smoothly across every
// join, each piece climbs what it says, and a junction square stays level.
TEST_P(HeightProfile, IsSmoothAcrossJoinsAndClimbsWhatEachPieceSays) {
  levelfile::Street s;
  s.pieces = GetParam().pieces;
  s.closed = GetParam().closed;
  s.Layout();
  // A street treated as flat would make the checks below say nothing about hills.
  ASSERT_TRUE(s.Raised());

  // Sum of the rises of the pieces already passed, which is the height where the current piece
  // begins. For IntoAJunctionAndOut it is 0, 6, 6 and 2 at the four starts, and 0 at the end.
  float climbed = 0.0f;
  for (const RoadPiece& p : s.pieces) {
    // Sampled 1 cm to either side. The first join is at 0, so Height() and Grade() are also asked
    // just before the start and must still agree with the value just after it.
    const float join = p.startDistance;
    EXPECT_NEAR(s.Height(join - 0.01f), s.Height(join + 0.01f), 2e-3f) << "at " << join;
    EXPECT_NEAR(s.Grade(join - 0.01f), s.Grade(join + 0.01f), 2e-3f) << "at " << join;
    if (p.Level()) {
      // Exactly the height of the pieces before, all across.
      for (float t = 0.0f; t <= p.Length(); t += 1.0f) {
        EXPECT_NEAR(s.Height(join + t), climbed, 0.01f) << "junction at " << join + t;
        EXPECT_FLOAT_EQ(s.Grade(join + t), 0.0f);
      }
    }
    // Added after the checks, which need the height at the start of the piece.
    climbed += p.rise;
  }
  // A millimetre short of the end, so the sample lies on the last piece.
  EXPECT_NEAR(s.Height(s.length() - 1e-3f), climbed, 0.01f);
  if (s.closed) {
    // End and start are the same spot on a closed street, so its rises must add up to zero.
    EXPECT_NEAR(s.Height(s.length() - 1e-3f), s.Height(0.0f), 0.01f);
  }

  // The grade never jumps between samples, and the height climbs by it.
  const float step = 0.25f;
  // The bounds leave one step free at both ends, so d - step and d + step stay on the street.
  for (float d = step; d < s.length() - step; d += step) {
    EXPECT_LT(std::abs(s.Grade(d + step) - s.Grade(d)), 0.01f) << "at " << d;
    // Slope measured over half a metre around d. On a steady 6 % climb the two heights differ by
    // 0.03 m, and 0.03 / 0.5 gives back 0.06. This ties Height() to Grade(), which could otherwise
    // each be smooth and yet disagree.
    const float slope = (s.Height(d + step) - s.Height(d - step)) / (2.0f * step);
    EXPECT_NEAR(slope, s.Grade(d), 2e-3f) << "at " << d;
  }
  // Points on the street stand on its road.
  const float mid = s.length() * 0.37f;
  // The third argument of Point() is a height above the road, so it adds to the road's own.
  EXPECT_NEAR(s.Point(mid, 3.0f, 0.5f).y, s.Height(mid) + 0.5f, 1e-5f);
}

// The profiles cover a climb between flats, a climb that must level out for a junction, pieces as
// short as 8 m with little room for easing, and closed streets. The rises of a closed one cancel
// out: 4 - 4 + 3 - 3 in the ring, 5 - 5 in the other.
INSTANTIATE_TEST_SUITE_P(
    Streets, HeightProfile,
    testing::Values(
        Profile{"FlatClimbFlat", {Straight(100), Straight(100, 8), Straight(100)}, false},
        Profile{"IntoAJunctionAndOut",
                {Straight(100, 6), Junction(14), Bend(60, 90, -4), Straight(40, -2)},
                false},
        Profile{"ShortPieces", {Straight(20, 1), Straight(20, -1), Straight(8, 0.3)}, false},
        Profile{"ClosedHillyRing",
                {Bend(50, 90, 4), Bend(50, 90, -4), Bend(50, 90, 3), Bend(50, 90, -3)},
                true},
        Profile{"ClosedWithAJunction",
                {Junction(14), Bend(50, 90, 5), Bend(50, 90, -5), Bend(50, 90), Bend(50, 90)},
                true}),
    [](const testing::TestParamInfo<Profile>& i) { return std::string(i.param.name); });

// A plain TEST does not use the fixture class of the same name. It runs as HeightProfile, while
// the table above runs as Streets/HeightProfile, which matters when filtering.
TEST(HeightProfile, AStreetWithNoRiseStaysOnTheGround) {
  const levelfile::ReadResult r = levelfile::ReadLevelFile(kFixtures + "minimal.json");
  ASSERT_TRUE(r) << r.error;
  const levelfile::Street& s = r.level->streets[0];
  EXPECT_FALSE(s.Raised());
  for (float d = 0.0f; d <= s.length(); d += 7.0f) {
    // Compared exactly, unlike the hilly streets: a flat road gives a true zero, with no rounding
    // left over from easing.
    EXPECT_EQ(s.Height(d), 0.0f);
    EXPECT_EQ(s.Grade(d), 0.0f);
  }
  EXPECT_EQ(r.level->spawn.position.y, 0.0f);
  EXPECT_EQ(r.level->spawn.pitch, 0.0f);
}

// A bus pitched to the road at its start: nose up on a climb.
TEST(HeightProfile, ASpotOnAClimbIsPitchedNoseUp) {
  levelfile::Street s;
  s.name = "Hill";
  // Climbs 10 m over 200 m. Halfway along, the road is 5 m up with a grade of 0.05, and the
  // arctangent of that is about 2.86 degrees.
  s.pieces = {Straight(200, 10)};
  s.Layout();
  const levelfile::Spot up = levelfile::SpotOnStreet(s, 100.0f, 1.75f);
  EXPECT_NEAR(up.position.y, 5.0f, 0.01f);
  EXPECT_NEAR(up.pitch, glm::degrees(std::atan(0.05f)), 0.01f);
  // The last argument turns the bus round, and the negative offset puts it in the lane for that
  // direction. The same slope now runs downhill, so the pitch changes sign.
  const levelfile::Spot down = levelfile::SpotOnStreet(s, 100.0f, -1.75f, 180.0f);
  EXPECT_NEAR(down.pitch, -up.pitch, 0.01f);
}

}  // namespace hills
