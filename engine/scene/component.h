// Behaviour attached to an object. The world calls the hooks, always in this order:
//
//   awake      once, the first time the object is active in the hierarchy (even if the component is
//              disabled); for a scene load, after every object of the scene exists and is bound
//   onEnable   each time the component becomes live (object active in hierarchy and component enabled)
//   start      once, at the beginning of the first frame step in which the component is live
//   update     every frame step while live, in tree order
//   onDisable  each time it stops being live, and before destruction
//   onDestroy  once, when the object is freed at the end of the step (only if awake ran)
//
// Touch hooks: onTouchDown when a touch goes down on a collider of this object (the topmost one under
// the pointer), onTouchUp when that touch is released, wherever the pointer is then.
#pragma once
#include <string>
#include <string_view>

namespace eng {

class Object;
class World;
class ValidationReport;

class Component {
 public:
  Component() = default;
  // Cloning copies the declared fields through the class registry, never whole objects.
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  World& world() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Live: the object is active in the hierarchy and this component is enabled.
  bool isLive() const;
  bool hasStarted() const { return started_; }
  // The name the class was registered under, empty for classes made only in code.
  const std::string& className() const { return className_; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTouchDown() {}
  virtual void onTouchUp() {}
  // Named messages from scene wiring (a HUD button's "message"); returns whether it was understood.
  virtual bool onMessage(std::string_view message) { return false; }
  // Checks that need the whole loaded scene (after references are resolved); report problems, never fix.
  virtual void validate(ValidationReport& report) const {}

 private:
  friend class Object;
  friend class World;
  friend class ClassRegistry;
  Object* object_ = nullptr;
  std::string className_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool liveHooked_ = false;  // onEnable ran and onDisable has not yet
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace eng
