#pragma once

namespace bl {
class GameObject;
}
namespace level {
struct LevelData;
}

// The streets of a level as meshes: asphalt, lane markings, kerbs and pavements, plain squares
// at junctions and a lay-by at each bus stop; one mesh a piece of street.
void BuildStreets(const level::LevelData& data, bl::GameObject* parent);
