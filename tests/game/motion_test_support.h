// A headless engine with a camera at 100 pixels per world unit (world origin at the centre of a 1280x720
// surface), the moving controls registered, an event log listening, and pointer helpers for drags that
// stay held between moves.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/haptics.h"
#include "engine/scene/scene_loader.h"
#include "engine/testing/harness.h"
#include "game/audio/haptics.h"
#include "game/scene/base_component.h"
#include "game/scene/register_motion.h"

namespace mwtest {

using Evt = mw::BaseComponent::ComponentEventType;

// Records every component event it hears.
struct EventLog : eng::Component, mw::IComponentEventReceiver {
  struct Entry {
    mw::BaseComponent* component;
    Evt type;
    mw::Value data;
  };
  std::vector<Entry> events;

  void ReceiveComponentEvent(mw::BaseComponent* component, Evt type, const mw::Value& data) override {
    events.push_back({component, type, data});
  }
  int Count(Evt type) const {
    int n = 0;
    for (auto& e : events) n += e.type == type;
    return n;
  }
  std::vector<mw::Value> Data(Evt type) const {
    std::vector<mw::Value> out;
    for (auto& e : events)
      if (e.type == type) out.push_back(e.data);
    return out;
  }
  std::vector<Evt> TypesWithout(Evt skipped) const {
    std::vector<Evt> out;
    for (auto& e : events)
      if (e.type != skipped) out.push_back(e.type);
    return out;
  }
  void Clear() { events.clear(); }
};

class MotionScene {
 public:
  MotionScene() {
    h.engine().registry().add<EventLog>("EventLog");
    mw::RegisterMotionClasses(h.engine().registry());
    mw::Haptics::enabled = true;
    mw::Haptics::SetDevice(&h.engine().haptics());
    Haptics().clear();
  }
  ~MotionScene() {
    mw::Haptics::SetDevice(nullptr);
    mw::Haptics::enabled = true;
  }

  // Loads a scene of the given objects (JSON, comma separated) next to the camera and the "Log"
  // listener, initialises every component as its view would, and runs one frame.
  bool Load(const std::string& objects) {
    auto doc = eng::Json::parse(R"({"objects": [
      {"name": "Camera", "position": [0, 0, -10], "components": [{"class": "Camera", "orthographicSize": 3.6}]},
      {"name": "Log", "components": [{"class": "EventLog"}]}, )" +
                                objects + "]}");
    eng::ValidationReport report("Motion.json");
    auto scene = h.engine().loader().buildFromJson(h.world(), "Motion", doc, report);
    if (!scene) {
      ADD_FAILURE() << report.joined();
      return false;
    }
    h.world().installScene(std::move(scene));
    for (auto* c : h.world().findComponents<mw::BaseComponent>(true)) c->Init();
    h.frames(1);
    Log().Clear();
    return true;
  }

  template <class T>
  T* Get(const char* name) {
    eng::Object* o = h.world().find(name);
    return o ? o->getComponent<T>() : nullptr;
  }
  EventLog& Log() { return *Get<EventLog>("Log"); }
  eng::RecordingHaptics& Haptics() { return static_cast<eng::RecordingHaptics&>(h.engine().haptics()); }
  int MediumTicks() {
    int n = 0;
    for (auto k : Haptics().calls()) n += k == eng::HapticFeedback::ImpactMedium;
    return n;
  }

  // World point to screen pixels.
  static eng::Vec2 Screen(float x, float y) { return {640 + 100 * x, 360 - 100 * y}; }

  // A touch that stays down between moves; each move is one frame.
  void Press(eng::Vec2 p) {
    h.world().input().pointerMove(p);
    h.world().input().pointerDown(p);
    h.frames(1);
  }
  void MoveTo(eng::Vec2 p, int frames = 1) {
    eng::Vec2 from = h.world().input().pointerPosition();
    for (int i = 1; i <= frames; ++i) {
      h.world().input().pointerMove(eng::lerp(from, p, static_cast<float>(i) / frames));
      h.frames(1);
    }
  }
  void Release() {
    h.world().input().pointerUp(h.world().input().pointerPosition());
    h.frames(1);
  }

  eng::Harness h;
};

}  // namespace mwtest
