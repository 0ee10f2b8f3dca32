// The one pointer (mouse or touch), the back key and the function keys (developer tools only). Backends queue raw
// events between steps; the world's input step replays them in order, so a press and release in the same frame both
// count.
#pragma once
#include <deque>

#include "engine/core/math.h"
#include "engine/scene/weak.h"

namespace eng {

class World;
class Component;

// Implemented by HUD components that take the pointer (buttons, tap areas).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  // Released over the same element it went down on.
  virtual void onPointerClick() {}
};

class Input {
 public:
  enum class EventType { Down, Move, Up, Back, FunctionKey };
  struct Event {
    EventType type;
    Vec2 position;
    int key = 0;  // FunctionKey: 1 for F1 … 12 for F12
  };

  // --- fed by backends and scripts (screen pixels, origin top-left) ---
  void queue(EventType type, Vec2 position = {}, int key = 0) { pending_.push_back({type, position, key}); }
  void pointerDown(Vec2 p) { queue(EventType::Down, p); }
  void pointerMove(Vec2 p) { queue(EventType::Move, p); }
  void pointerUp(Vec2 p) { queue(EventType::Up, p); }
  void back() { queue(EventType::Back); }
  void functionKey(int n) { queue(EventType::FunctionKey, {}, n); }

  // --- read by components during a step ---
  Vec2 pointerPosition() const { return position_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentDown() const { return wentDown_; }
  bool pointerWentUp() const { return wentUp_; }
  bool backKeyDown() const { return backDown_; }
  // Whether Fn went down in this step (the game's controls never use these; tools for authors do).
  bool functionKeyDown(int n) const { return n >= 1 && n <= 12 && (functionKeys_ & (1u << n)); }
  // The pointer in world coordinates through the main camera.
  Vec3 pointerWorld(const World& world) const;
  // Whether any HUD element that takes raycasts lies under the pointer.
  bool pointerOverHud(const World& world) const;

  // The world's input step: dispatches queued events to colliders and HUD handlers.
  void dispatch(World& world);

 private:
  void down(World& world, Vec2 p);
  void up(World& world, Vec2 p);

  std::deque<Event> pending_;
  Vec2 position_{};
  bool held_ = false, wentDown_ = false, wentUp_ = false, backDown_ = false;
  unsigned functionKeys_ = 0;
  Weak<Object> touchObject_;    // the collider's object the touch went down on
  Weak<Component> hudPressed_;  // the HUD handler the touch went down on
};

}  // namespace eng
