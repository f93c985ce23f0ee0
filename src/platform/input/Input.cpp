/*
 * Collects device events into one shared state and answers the game's reads from it. BeginFrame
 * empties the per-frame parts (edges, pointer events, movement, wheel) and stores the frame's
 * time; Handle then applies each event. Eased keys and keyboard tilt move lazily, at the first
 * read that needs them, so they see the keys of the same frame. Overrides sit apart from the
 * device values and win over them when an axis or the tilt is read.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "platform/base/RunState.h"
#include "platform/core/Log.h"
#include "platform/input/KeyAxis.h"

namespace bl {
namespace {

// The order matters: these values index kAxisNames and the overrides, and the first three also
// index the eased key axes.
enum AxisId { kHorizontal, kVertical, kJump, kMouseX, kMouseY, kScroll, kAxisCount };
constexpr std::array<std::string_view, kAxisCount> kAxisNames = {
    "Horizontal", "Vertical", "Jump", "Mouse X", "Mouse Y", "Mouse ScrollWheel"};

constexpr int kMaxPointers = Input::kPointerCount;
constexpr int kMaxControllers = 4;
constexpr float kPointerSensitivity = 0.1f;
constexpr float kWheelSensitivity = 0.1f;
constexpr float kStickDeadZone = 0.19f;
constexpr float kTriggerDeadZone = 0.05f;
constexpr float kTiltLimitDeg = 90.0f;
constexpr float kTiltSpeedDeg = 120.0f;

struct Controller {
  // -1 marks a free slot.
  int id = -1;
  float leftX = 0, leftY = 0, leftTrigger = 0, rightTrigger = 0;
  bool a = false;
};

struct Pointer {
  bool down = false;
  glm::vec2 position{0.0f};
};

struct State {
  State() { events.reserve(64); }
  // The held array lasts until a release; the down and up arrays record changes and last until the
  // next BeginFrame.
  std::array<bool, kKeyCodeLimit> held{};
  std::array<bool, kKeyCodeLimit> down{};
  std::array<bool, kKeyCodeLimit> up{};
  // Horizontal and Vertical ease; Jump is as good as instant.
  std::array<KeyAxis, 3> keyAxes = {KeyAxis(3.0f, 3.0f, true), KeyAxis(3.0f, 3.0f, true),
                                    KeyAxis(1000.0f, 1000.0f, false)};
  std::array<std::optional<float>, kAxisCount> overrides{};
  std::array<Controller, kMaxControllers> controllers{};
  std::array<Pointer, kMaxPointers> pointers{};
  std::vector<PointerEvent> events;
  glm::vec2 mouse{0.0f};
  glm::vec2 pointerDelta{0.0f};
  float wheel = 0.0f;
  std::optional<glm::vec3> sensor;
  std::optional<float> tiltOverride;
  float tiltDeg = 0.0f;
  // Time handed over by BeginFrame and not yet applied; 0 once Advance has used it, which keeps a
  // second read in the frame from moving the axes again.
  float pendingDt = 0.0f;
  PointerSpace space;
};

// Built on first call, so static initialisers that run early can already use it.
State& S() {
  static State s;
  return s;
}

// A fresh run starts with nothing held and no script overrides.
RunState::Registrar g_reset([] { Input::Reset(); });

bool Held(Key k) {
  const int c = static_cast<int>(k);
  return c > 0 && c < kKeyCodeLimit && S().held[static_cast<size_t>(c)];
}

// Opposite keys cancel out: Left and Right together give 0.
float KeyTarget(int axis) {
  switch (axis) {
    case kHorizontal:
      return ((Held(Key::Right) || Held(Key::D)) ? 1.0f : 0.0f) -
             ((Held(Key::Left) || Held(Key::A)) ? 1.0f : 0.0f);
    case kVertical:
      return ((Held(Key::Up) || Held(Key::W)) ? 1.0f : 0.0f) -
             ((Held(Key::Down) || Held(Key::S)) ? 1.0f : 0.0f);
    case kJump:
      return Held(Key::Space) ? 1.0f : 0.0f;
    default:
      return 0.0f;
  }
}

// Compares magnitudes and keeps the sign, so -0.8 wins over 0.5. On a tie the first argument wins.
float Larger(float a, float b) {
  return std::fabs(a) >= std::fabs(b) ? a : b;
}

// Rescaled past the dead zone so a stick still reaches 1 at its edge.
float DeadZone(float v, float zone) {
  const float m = std::fabs(v);
  if (m <= zone) return 0.0f;
  // With a zone of 0.19, a stick at 0.595 gives 0.405 / 0.81 = 0.5, so values rise from 0 at the
  // zone's edge instead of jumping.
  return std::copysign(std::min(1.0f, (m - zone) / (1.0f - zone)), v);
}

float ControllerValue(int axis) {
  float best = 0.0f;
  for (const Controller& c : S().controllers) {
    if (c.id < 0) continue;
    float v = 0.0f;
    if (axis == kHorizontal) v = DeadZone(c.leftX, kStickDeadZone);
    if (axis == kVertical) {
      // The triggers act as one signed value, right minus left, and it competes with the stick: a
      // stick at 0.3 loses to a fully pulled left trigger, which gives -1.
      v = Larger(DeadZone(c.leftY, kStickDeadZone), DeadZone(c.rightTrigger, kTriggerDeadZone) -
                                                        DeadZone(c.leftTrigger, kTriggerDeadZone));
    }
    if (axis == kJump) v = c.a ? 1.0f : 0.0f;
    best = Larger(best, v);
  }
  return best;
}

// Moves eased values by the frame's time once per frame, after that frame's events are in:
// at the first read, or at the next BeginFrame if nothing read them.
void Advance() {
  State& s = S();
  if (s.pendingDt <= 0.0f) return;
  const float dt = s.pendingDt;
  s.pendingDt = 0.0f;
  for (int a = 0; a < static_cast<int>(s.keyAxes.size()); ++a) s.keyAxes[a].Step(KeyTarget(a), dt);
  const float target =
      (Held(Key::E) ? kTiltLimitDeg : 0.0f) - (Held(Key::Q) ? kTiltLimitDeg : 0.0f);
  // At 120 degrees per second, a full tilt from level takes 0.75 s, and letting go returns to
  // level at the same rate. The min and max below stop the step at the target instead of
  // overshooting.
  const float step = kTiltSpeedDeg * dt;
  s.tiltDeg =
      s.tiltDeg < target ? std::min(s.tiltDeg + step, target) : std::max(s.tiltDeg - step, target);
}

int AxisIndex(std::string_view name) {
  for (int i = 0; i < kAxisCount; ++i) {
    if (kAxisNames[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

int AxisOrReport(std::string_view name) {
  const int i = AxisIndex(name);
  if (i < 0) {
    LogErrorOnce("input: unknown axis '" + std::string(name) +
                 "' (known: Horizontal, Vertical, Jump, Mouse X, Mouse Y, Mouse ScrollWheel); "
                 "it reads 0");
  }
  return i;
}

float ReadAxis(std::string_view name, bool raw) {
  const int i = AxisOrReport(name);
  if (i < 0) return 0.0f;
  State& s = S();
  // An override is returned as it is, for raw and eased reads alike, and skips Advance; the time
  // then stays pending for another read or the next BeginFrame.
  if (s.overrides[static_cast<size_t>(i)]) return *s.overrides[static_cast<size_t>(i)];
  switch (i) {
    case kMouseX:
      return s.pointerDelta.x * kPointerSensitivity;
    case kMouseY:
      return s.pointerDelta.y * kPointerSensitivity;
    case kScroll:
      return s.wheel * kWheelSensitivity;
    default:
      Advance();
      return Larger(raw ? KeyTarget(i) : s.keyAxes[static_cast<size_t>(i)].value(),
                    ControllerValue(i));
  }
}

// Looks through all slots for the id before taking a free one, so a controller in a later slot is
// not entered twice. With every slot taken the result is nullptr, and the callers drop the event.
Controller* ControllerSlot(int id, bool add) {
  State& s = S();
  for (Controller& c : s.controllers) {
    if (c.id == id) return &c;
  }
  if (!add) return nullptr;
  for (Controller& c : s.controllers) {
    if (c.id < 0) {
      c = Controller{};
      c.id = id;
      return &c;
    }
  }
  return nullptr;
}

void SetKey(Key k, bool down) {
  const int c = static_cast<int>(k);
  if (c <= 0 || c >= kKeyCodeLimit) return;
  State& s = S();
  const size_t i = static_cast<size_t>(c);
  // A repeated press of a held key makes no new edge. A press and release within one frame set
  // both edges, so a quick tap is still seen although the key is no longer held.
  if (s.held[i] == down) return;
  s.held[i] = down;
  (down ? s.down : s.up)[i] = true;
}

// The id must already be in range. The delta is taken from the pointer's last stored position, so
// several moves in one frame add up to the whole distance.
void MovePointer(int id, glm::vec2 position) {
  State& s = S();
  Pointer& p = s.pointers[static_cast<size_t>(id)];
  const glm::vec2 delta = position - p.position;
  p.position = position;
  if (id == 0) s.mouse = position;
  // The mouse, or the first finger, turns things that follow the pointer (an orbit camera).
  if (id <= 1) s.pointerDelta += delta;
  s.events.push_back({PointerEvent::Type::Move, id, position, delta});
}

// Goes through SetKey so that held keys report an up edge, and ends each pressed pointer with an
// Up at its last position. Controllers keep their slots but return to rest. Overrides stay.
void ReleaseAll() {
  State& s = S();
  for (int c = 1; c < kKeyCodeLimit; ++c) SetKey(static_cast<Key>(c), false);
  for (int id = 0; id < kMaxPointers; ++id) {
    Pointer& p = s.pointers[static_cast<size_t>(id)];
    if (!p.down) continue;
    p.down = false;
    s.events.push_back({PointerEvent::Type::Up, id, p.position, {}});
  }
  for (Controller& c : s.controllers) {
    if (c.id >= 0) c = Controller{.id = c.id};
  }
}

}  // namespace

bool Input::GetKey(Key key) {
  return Held(key);
}

bool Input::GetKeyDown(Key key) {
  const int c = static_cast<int>(key);
  return c > 0 && c < kKeyCodeLimit && S().down[static_cast<size_t>(c)];
}

bool Input::GetKeyUp(Key key) {
  const int c = static_cast<int>(key);
  return c > 0 && c < kKeyCodeLimit && S().up[static_cast<size_t>(c)];
}

float Input::GetAxis(std::string_view name) {
  return ReadAxis(name, false);
}

float Input::GetAxisRaw(std::string_view name) {
  return ReadAxis(name, true);
}

glm::vec3 Input::acceleration() {
  State& s = S();
  // Order of precedence: override, then the last sensor reading, then keyboard tilt. After one
  // sensor reading, Q and E have no effect here until Reset.
  if (s.tiltOverride) {
    const float x = std::clamp(*s.tiltOverride, -1.0f, 1.0f);
    // Completes a unit vector: x = 0.6 gives z = -0.8. The clamp above keeps the root's argument
    // from going negative.
    return {x, 0.0f, -std::sqrt(1.0f - x * x)};
  }
  if (s.sensor) return *s.sensor;
  Advance();
  const float r = glm::radians(s.tiltDeg);
  return {std::sin(r), 0.0f, -std::cos(r)};
}

glm::vec2 Input::mousePosition() {
  return S().mouse;
}

const std::vector<PointerEvent>& Input::pointerEvents() {
  return S().events;
}

bool Input::IsPointerDown(int id) {
  return id >= 0 && id < kMaxPointers && S().pointers[static_cast<size_t>(id)].down;
}

glm::vec2 Input::pointerPosition(int id) {
  if (id < 0 || id >= kMaxPointers) return glm::vec2(0.0f);
  return S().pointers[static_cast<size_t>(id)].position;
}

void Input::BeginFrame(float unscaledDt) {
  State& s = S();
  // Must come before the new time is stored, or a frame in which nothing read an eased value would
  // lose its time.
  Advance();
  s.down.fill(false);
  s.up.fill(false);
  s.events.clear();
  s.pointerDelta = glm::vec2(0.0f);
  s.wheel = 0.0f;
  // A negative or non-finite time counts as 0, which leaves the eased values where they are.
  s.pendingDt = std::isfinite(unscaledDt) ? std::max(unscaledDt, 0.0f) : 0.0f;
}

void Input::Handle(const InputEvent& e) {
  State& s = S();
  using T = InputEvent::Type;
  const bool pointerId = e.id >= 0 && e.id < kMaxPointers;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      SetKey(e.key, e.type == T::KeyDown);
      break;
    case T::PointerDown: {
      if (!pointerId) break;
      Pointer& p = s.pointers[static_cast<size_t>(e.id)];
      // A second press of a pointer that is already down is treated as a move, so each Down in the
      // event list is matched by at most one Up.
      if (p.down) {
        if (p.position != e.position) MovePointer(e.id, e.position);
        break;
      }
      p.down = true;
      // Set directly rather than through MovePointer, so a finger landing elsewhere adds no jump
      // to the pointer movement.
      p.position = e.position;
      if (e.id == 0) s.mouse = e.position;
      s.events.push_back({PointerEvent::Type::Down, e.id, e.position, {}});
      break;
    }
    case T::PointerMove:
      if (pointerId && s.pointers[static_cast<size_t>(e.id)].down) MovePointer(e.id, e.position);
      break;
    case T::PointerUp: {
      if (!pointerId) break;
      Pointer& p = s.pointers[static_cast<size_t>(e.id)];
      if (!p.down) break;
      // A last move is reported first, so listeners see the pointer reach its release point before
      // the Up.
      if (p.position != e.position) MovePointer(e.id, e.position);
      p.down = false;
      s.events.push_back({PointerEvent::Type::Up, e.id, e.position, {}});
      break;
    }
    case T::MouseMotion:
      // While the button is down, motion becomes a Move event with its delta taken from stored
      // positions. Otherwise it only updates the position and adds the device's own delta, without
      // an event.
      if (s.pointers[0].down) {
        MovePointer(0, e.position);
      } else {
        s.mouse = e.position;
        s.pointers[0].position = e.position;
        s.pointerDelta += e.delta;
      }
      break;
    case T::MouseWheel:
      s.wheel += e.delta.y;
      break;
    case T::ControllerAxis:
      if (Controller* c = ControllerSlot(e.id, true)) {
        const float v = std::clamp(e.value, -1.0f, 1.0f);
        switch (e.axis) {
          case InputEvent::Axis::LeftX:
            c->leftX = v;
            break;
          case InputEvent::Axis::LeftY:
            c->leftY = v;
            break;
          case InputEvent::Axis::LeftTrigger:
            c->leftTrigger = std::max(v, 0.0f);
            break;
          case InputEvent::Axis::RightTrigger:
            c->rightTrigger = std::max(v, 0.0f);
            break;
        }
      }
      break;
    case T::ControllerButton:
      if (Controller* c = ControllerSlot(e.id, true)) c->a = e.value > 0.5f;
      break;
    case T::ControllerRemoved:
      // Looks up without adding, so removing an unknown controller does not take a slot.
      if (Controller* c = ControllerSlot(e.id, false)) *c = Controller{};
      break;
    case T::Acceleration:
      // One non-finite component discards the whole reading, and the previous one stays in use.
      if (std::isfinite(e.acceleration.x) && std::isfinite(e.acceleration.y) &&
          std::isfinite(e.acceleration.z))
        s.sensor = e.acceleration;
      break;
    case T::FocusLost:
      ReleaseAll();
      break;
    case T::None:
      break;
  }
}

void Input::SetPointerSpace(const PointerSpace& space) {
  // Only stored for readers: Handle keeps event positions exactly as they arrive.
  S().space = space;
}

const PointerSpace& Input::pointerSpace() {
  return S().space;
}

bool Input::IsAxisName(std::string_view name) {
  return AxisIndex(name) >= 0;
}

bool Input::SetAxisOverride(std::string_view name, float value) {
  const int i = AxisIndex(name);
  if (i < 0 || !std::isfinite(value)) return false;
  S().overrides[static_cast<size_t>(i)] = value;
  return true;
}

void Input::ClearAxisOverride(std::string_view name) {
  const int i = AxisIndex(name);
  if (i >= 0) S().overrides[static_cast<size_t>(i)].reset();
}

void Input::SetTiltOverride(float x) {
  if (std::isfinite(x)) S().tiltOverride = x;
}

void Input::ClearTiltOverride() {
  S().tiltOverride.reset();
}

void Input::Reset() {
  State& s = S();
  // The event buffer is moved out and put back empty, so its grown capacity survives the reset.
  // Everything else returns to its default, including the sensor reading, controller slots and
  // pointer space.
  std::vector<PointerEvent> keep = std::move(s.events);
  s = State();
  keep.clear();
  s.events = std::move(keep);
}

}  // namespace bl
