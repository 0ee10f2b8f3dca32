// Declared reactions: "when this happens, do these steps", written in the scene document on a view.
//
//   "reactions": [
//     {"on": "LEVEL9_SHAFT_OPENED", "do": [{"hide": "LatchParts"}, {"show": "OpenedShaft"}]},
//     {"on": {"component": "dog1", "event": "Action"}, "together": true, "do": [
//       {"rotate": "Dogs/Dog1", "to": -180, "duration": 0.7, "ease": "InCirc"},
//       {"moveLocal": "Dogs/Dog1", "to": [-4.57, -6.97], "delay": 0.35, "duration": 0.35}]}
//   ]
//
// Triggers, steps and their arguments are listed in docs/authoring.md. Object paths are relative to the
// view ("Door/Left", "../Other/Thing"); a leading "/" starts from the scene's roots. Everything is checked
// when the scene loads (and by --check-scenes): an unknown verb, argument, event name or ease, a wrong type,
// a path that finds nothing or an object without the component a step needs fails the load, naming the
// file, the view's object and the step.
//
// Steps run in order (each starts when the one before it has finished, after its own delay) or, with
// "together", all from the reaction's start (each after its own delay). Steps that fall due at once run at
// once, in the handler that triggered them; later ones are delayed calls keyed by the view, so they end
// with it. A target that has been destroyed by the time its step runs is skipped, logged once per step.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/scene/base_component.h"
#include "game/scene/event_manager.h"

namespace mw {

class View;

struct ReactionTrigger {
  enum class Kind {
    Story,       // a story event on the bus, by name
    Component,   // a component event of a component (by id) under the view
    Puzzle,      // a puzzle of the level (by view id) completed
    ViewOpen,    // the view became the current one
    ViewClose,   // the view stopped being the current one
    LevelStart,  // the level has set itself up and opened its first view
    Cue,         // the view's or the level's own code gave the cue of that name (View::Cue, Level::Cue)
  };
  Kind kind = Kind::Story;
  EventManager::ViewEventType story{};
  std::string componentId;
  BaseComponent::ComponentEventType componentEvent = BaseComponent::ComponentEventType::Action;
  // Only when the event's value (or the component's progress) equals this.
  std::optional<float> value;
  std::optional<float> progress;
  int puzzleId = -1;
  std::string cue;

  static ReactionTrigger Of(Kind kind) {
    ReactionTrigger t;
    t.kind = kind;
    return t;
  }
};

enum class ReactionVerb {
  Show,
  Hide,
  Fade,
  Move,
  MoveLocal,
  Rotate,
  Scale,
  Enable,
  Disable,
  Play,
  Stop,
  Sound,
  StopSound,
  Fire,
  CutScene,
  EnableView,
  DisableView,
  OpenView,
  Shake,
  Kill,
  KillClones,
  Call,
  Wait,
  Together,
  Sequence,
  Ambience,
  StopAmbience,
};

struct ReactionStep {
  ReactionVerb verb = ReactionVerb::Wait;
  // "reactions[1].do[0] (fade)": names the step in log lines.
  std::string where;
  // Targets of object verbs, as written and as resolved.
  std::vector<std::string> paths;
  std::vector<eng::Weak<eng::Object>> targets;
  // Enable/Disable: the component switched on each target; Play/Stop: the effect on each target.
  std::vector<eng::Weak<eng::Component>> components;
  std::string componentClass;  // Enable/Disable: "" (the BaseComponent), "Collider" or a class name

  float delay = 0;
  float duration = 0;
  std::optional<eng::Ease> ease;
  int loops = 1;  // -1: for ever (the step then takes no time in its sequence)
  eng::LoopType loopType = eng::LoopType::Restart;

  // Move/MoveLocal/Rotate/Scale/Fade: the end value; only the axes given move.
  eng::Vec3 to{};
  bool axis[3] = {false, false, false};
  std::optional<eng::Vec3> from;  // Scale: the value it starts from instead of the current one
  float alpha = 1;

  // Play/Stop of a blinking light: loop for ever, seconds between toggles, number of blinks; Stop: end lit.
  bool loop = false;
  float rate = 0.3f;
  int count = 6;
  bool endState = false;

  // Sound / StopSound
  std::string sound;
  float volume = 1;
  float pitch = 1;
  bool randomPitch = false;

  // Kill: fade out first instead of going at once; take the same-named copies in other views too.
  bool fadeOut = false;
  bool clones = true;
  // Call: the message the view's own code answers (Component::onMessage)
  std::string message;

  // Fire
  EventManager::ViewEventType event{};
  // CutScene (the view it shows; its length is `duration`), EnableView, DisableView, OpenView
  int viewId = 0;
  // Shake: the level's explosion shake: its zoom (scale), rotation and position strength
  float scale = 1.1f;
  float rotation = 0.1f;
  float position = 0.1f;

  // Together / Sequence
  std::vector<ReactionStep> steps;

  // Seconds this step occupies in a sequence (its own delay not included).
  float Length() const;
  // Runs the step now on behalf of `view`.
  void Run(View& view) const;

 private:
  void ReportGone(const std::string& path) const;
  mutable bool reportedGone_ = false;
};

struct Reaction {
  ReactionTrigger on;
  std::vector<ReactionStep> steps;
  bool together = false;
  // Runs only the first time its trigger happens.
  bool once = false;
  std::string where;

  bool Matches(const ReactionTrigger& happened, BaseComponent* component, const Value& value) const;
  // Lays the steps out on the view's timeline and runs those due now.
  void Run(View& view) const;

  mutable bool fired = false;
};

// Whether a trigger of this kind can happen at all (and so which subscriptions a view needs).
bool AnyReactionOn(const std::vector<Reaction>& reactions, ReactionTrigger::Kind kind);

}  // namespace mw

namespace eng {
template <>
struct Binder<mw::Reaction> {
  static std::string typeName() { return "Reaction"; }
  static bool bind(const Json& j, mw::Reaction& out, BindContext& ctx);
  static void remap(mw::Reaction& r, const std::function<Object*(Object*)>& map);
};
}  // namespace eng
