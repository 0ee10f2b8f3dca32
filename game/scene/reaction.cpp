/*
 * Turns the reactions written in scene data into timed steps and plays them. Binding parses a
 * trigger and its steps through Parser, which reports errors with their place in the data and
 * queues fix-ups that find the target objects once the scene exists. At run time Matches compares
 * a trigger that happened with the wanted one, and Run hands the steps to Schedule, which starts
 * each at once or through the view's scheduler. The verb table ties the parsing together, while
 * ReactionStep::Run holds the action of each verb. Steps refer to objects weakly, so a target that
 * has gone is logged and skipped.
 */
#include "game/scene/reaction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "game/audio/sounds.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/sparkle.h"
#include "game/scene/effects/sprite_anim.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"
#include "game/scene/view.h"

namespace mw {

using eng::Json;
using eng::Object;
using eng::Vec3;
using V = ReactionVerb;

namespace {

// What the verb's own value is.
enum class Main { Paths, Seconds, Sound, Event, ViewId, Message, Steps };

// One row of the verb table: the key that names the verb, how the value of that key is read, and
// which further keys the step accepts.
struct VerbInfo {
  const char* name;
  ReactionVerb verb;
  Main main;
  std::vector<std::string> args;  // besides "delay" and "comment"
};

const std::vector<std::string> kTweenArgs = {"duration", "ease", "loops", "loopType"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An argument never has a verb's name: a step is recognised by its one verb key.
const std::vector<VerbInfo>& Verbs() {
  // A new verb needs a row here and its action in ReactionStep::Run. A new argument name also
  // needs a branch in Parser::Argument, or it is refused there as unknown even though the table
  // lists it.
  static const std::vector<VerbInfo> verbs = {
      {"show", V::Show, Main::Paths, {}},
      {"hide", V::Hide, Main::Paths, {}},
      {"fade", V::Fade, Main::Paths, With({"alpha"}, kTweenArgs)},
      {"move", V::Move, Main::Paths, With({"to", "x", "y", "z"}, kTweenArgs)},
      {"moveLocal", V::MoveLocal, Main::Paths, With({"to", "x", "y", "z"}, kTweenArgs)},
      {"rotate", V::Rotate, Main::Paths, With({"to"}, kTweenArgs)},
      {"scale", V::Scale, Main::Paths, With({"to", "from"}, kTweenArgs)},
      {"enable", V::Enable, Main::Paths, {"component"}},
      {"disable", V::Disable, Main::Paths, {"component"}},
      {"play", V::Play, Main::Paths, {"loop", "rate", "count"}},
      {"stop", V::Stop, Main::Paths, {"lit"}},
      {"sound", V::Sound, Main::Sound, {"volume", "pitch", "randomPitch"}},
      {"stopSound", V::StopSound, Main::Sound, {}},
      {"ambience", V::Ambience, Main::Sound, {"volume"}},
      {"stopAmbience", V::StopAmbience, Main::Sound, {}},
      {"fire", V::Fire, Main::Event, {}},
      {"cutScene", V::CutScene, Main::Seconds, {"view"}},
      {"enableView", V::EnableView, Main::ViewId, {}},
      {"disableView", V::DisableView, Main::ViewId, {}},
      {"openView", V::OpenView, Main::ViewId, {}},
      {"shake", V::Shake, Main::Seconds, {"zoom", "rotation", "position"}},
      {"kill", V::Kill, Main::Paths, {"fadeOut", "clones"}},
      {"killClones", V::KillClones, Main::Paths, {}},
      {"call", V::Call, Main::Message, {}},
      {"wait", V::Wait, Main::Seconds, {}},
      {"together", V::Together, Main::Steps, {}},
      {"sequence", V::Sequence, Main::Steps, {}},
  };
  return verbs;
}

// The pointer leads into the static table, so it stays valid and can be kept during parsing.
const VerbInfo* FindVerb(std::string_view name) {
  for (auto& v : Verbs())
    if (v.name == name) return &v;
  return nullptr;
}

std::string VerbList() {
  std::string s;
  for (auto& v : Verbs()) s += (s.empty() ? "" : ", ") + std::string(v.name);
  return s;
}

std::string_view VerbName(ReactionVerb verb) {
  for (auto& v : Verbs())
    if (v.verb == verb) return v.name;
  return "?";
}

bool IsTween(ReactionVerb v) {
  return v == V::Fade || v == V::Move || v == V::MoveLocal || v == V::Rotate || v == V::Scale;
}

// A component id as BaseComponent::Init settles it: the object's name unless one is given.
std::string IdOf(const BaseComponent& c) { return c.componentId.empty() ? c.object().name() : c.componentId; }

// The effect a play or stop step drives on an object, if it carries one.
eng::Component* EffectOn(const Object& o) {
  // The order decides which effect is driven when an object carries several: with a Blinkable and
  // a Sparkle on it, play and stop reach the Blinkable.
  if (auto* c = o.getComponent<Blinkable>()) return c;
  if (auto* c = o.getComponent<GlowEffect>()) return c;
  if (auto* c = o.getComponent<SpriteAnim>()) return c;
  if (auto* c = o.getComponent<Sparkle>()) return c;
  if (auto* c = o.getComponent<eng::ParticleEmitter>()) return c;
  if (auto* c = o.getComponent<eng::FrameAnimation>()) return c;
  return nullptr;
}

// The component an enable or disable step switches on an object.
eng::Component* SwitchOn(const Object& o, const std::string& cls) {
  // Without a class name the step means the object's interactive component. "Collider" is looked
  // up as the base type, while other names must equal a component's class name exactly.
  if (cls.empty()) return o.getComponent<BaseComponent>();
  if (cls == "Collider") return o.getComponent<eng::Collider>();
  for (size_t i = 0; i < o.componentCount(); ++i)
    if (o.component(i)->className() == cls) return o.component(i);
  return nullptr;
}

Object* ResolveFromView(std::string_view path, Object* view, const eng::BindContext& ctx) {
  // "/Room/Door" is resolved as "Room/Door" by the binding context, with no starting object;
  // "Room/Door" is searched for under the view. Without a view a relative path finds nothing.
  if (path.starts_with("/")) return ctx.resolve(path.substr(1), nullptr);
  return view ? view->find(path) : nullptr;
}

// --- parsing ---

struct Parser {
  // The methods report a problem themselves and return false, so callers just combine the results
  // and carry on to the next key.
  eng::BindContext& ctx;

  bool Fail(const std::string& where, const std::string& what) {
    // The place is set on a copy, so it does not stick to the context that later errors use.
    eng::BindContext c = ctx;
    c.where = where;
    c.fail(what);
    return false;
  }

  bool Number(const Json& j, const std::string& where, const char* key, float& out, float min = -1e30f) {
    if (!j.is_number()) return Fail(where, std::string("'") + key + "' must be a number");
    // Written before the range check, so out holds the refused number when this returns false.
    out = j.get<float>();
    if (out < min)
      return Fail(where, std::string("'") + key + "' must not be below " + std::to_string(static_cast<int>(min)));
    return true;
  }

  bool Bool(const Json& j, const std::string& where, const char* key, bool& out) {
    if (!j.is_boolean()) return Fail(where, std::string("'") + key + "' must be true or false");
    out = j.get<bool>();
    return true;
  }

  bool Int(const Json& j, const std::string& where, const char* key, int& out) {
    if (!j.is_number_integer()) return Fail(where, std::string("'") + key + "' must be a whole number");
    out = j.get<int>();
    return true;
  }

  bool StoryEvent(const Json& j, const std::string& where, EventManager::ViewEventType& out) {
    if (!j.is_string()) return Fail(where, "expected the name of a story event");
    auto e = EventManager::FromName<EventManager::ViewEventType>(j.get<std::string>());
    if (!e) return Fail(where, "unknown story event '" + j.get<std::string>() + "'");
    out = *e;
    return true;
  }

  // [x, y], [x, y, z] or, where a plain number is allowed, the same on every axis.
  bool Vector(const Json& j, const std::string& where, const char* key, Vec3& out, bool* axis, bool numberAllowed) {
    if (numberAllowed && j.is_number()) {
      float v = j.get<float>();
      out = {v, v, v};
      // The flags mark the axes the data names; a move leaves the others alone.
      axis[0] = axis[1] = axis[2] = true;
      return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3 ||
        !std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number(); }))
      return Fail(where,
                  std::string("'") + key + "' must be " + (numberAllowed ? "a number, " : "") + "[x, y] or [x, y, z]");
    // The meaning of a missing z depends on the verb. For a scale, [2, 3] becomes (2, 3, 1) with z
    // in use. For a move, z becomes 0 but its flag stays off, so the object keeps its depth.
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : (numberAllowed ? 1.0f : 0.0f)};
    axis[0] = axis[1] = true;
    axis[2] = j.size() == 3 || numberAllowed;
    return true;
  }

  bool Trigger(const Json& j, ReactionTrigger& t, const std::string& where) {
    using K = ReactionTrigger::Kind;
    // Short form: a plain string is the same as an object with just the "story" key.
    if (j.is_string()) {
      t.kind = K::Story;
      return StoryEvent(j, where, t.story);
    }
    if (!j.is_object()) return Fail(where, "'on' must be a story event name or an object");
    bool ok = true;
    // Each kind of trigger overwrites t.kind, so the kinds are counted, and a trigger that names
    // two is refused below instead of keeping whichever came last.
    int kinds = 0;
    for (auto& [key, value] : j.items()) {
      if (key == "story") {
        ++kinds;
        t.kind = K::Story;
        ok &= StoryEvent(value, where, t.story);
      } else if (key == "component") {
        ++kinds;
        t.kind = K::Component;
        if (!value.is_string() || value.get<std::string>().empty())
          ok = Fail(where, "'component' must be a component id");
        else
          t.componentId = value.get<std::string>();
      } else if (key == "puzzle") {
        ++kinds;
        t.kind = K::Puzzle;
        ok &= Int(value, where, "puzzle", t.puzzleId);
      } else if (key == "view") {
        ++kinds;
        if (value == "open")
          t.kind = K::ViewOpen;
        else if (value == "close")
          t.kind = K::ViewClose;
        else
          ok = Fail(where, "'view' must be \"open\" or \"close\"");
      } else if (key == "level") {
        ++kinds;
        t.kind = K::LevelStart;
        if (value != "start") ok = Fail(where, "'level' must be \"start\"");
      } else if (key == "cue") {
        ++kinds;
        t.kind = K::Cue;
        if (!value.is_string() || value.get<std::string>().empty())
          ok = Fail(where, "'cue' must be the name of a cue");
        else
          t.cue = value.get<std::string>();
      } else if (key != "event" && key != "value" && key != "progress") {
        ok = Fail(where, "unknown trigger key '" + key + "' (story, component, puzzle, view, level, cue)");
      }
    }
    if (kinds != 1) return Fail(where, "'on' needs exactly one of story, component, puzzle, view, level, cue");
    // Tested after the loop because these keys may come before "component", when the kind is not
    // known yet.
    for (const char* key : {"event", "value", "progress"})
      if (j.contains(key) && t.kind != K::Component)
        ok = Fail(where, std::string("'") + key + "' belongs to a component trigger");
    if (t.kind == K::Component) {
      // Without "event" the trigger keeps the default event it was created with.
      if (j.contains("event")) {
        const Json& e = j["event"];
        if (!e.is_string() || !eng::enumFromName(e.get<std::string>(), t.componentEvent)) {
          std::string names;
          for (auto& [n, v] : eng::EnumNames<BaseComponent::ComponentEventType>::entries())
            names += (names.empty() ? "" : ", ") + std::string(n);
          ok = Fail(where, "unknown component event " + e.dump() + " (one of: " + names + ")");
        }
      }
      float f = 0;
      if (j.contains("value") && Number(j["value"], where, "value", f)) t.value = f;
      if (j.contains("progress") && Number(j["progress"], where, "progress", f)) t.progress = f;
    }
    return ok;
  }

  bool Steps(const Json& j, std::vector<ReactionStep>& out, const std::string& base) {
    if (!j.is_array()) return Fail(base, "expected an array of steps");
    // Sized before any step binds: reference fix-ups keep the steps' addresses.
    out.assign(j.size(), ReactionStep{});
    bool ok = true;
    // The &= still parses the next step after a failure, so one load reports the errors of all
    // steps. Places read like ".do[2].together[0]": the third step, and the first one in its
    // group.
    for (size_t i = 0; i < j.size(); ++i) ok &= Step(j[i], out[i], base + "[" + std::to_string(i) + "]");
    return ok;
  }

  bool Step(const Json& j, ReactionStep& s, const std::string& base) {
    if (!j.is_object()) return Fail(base, "a step must be an object such as {\"show\": \"Path\"}");
    const VerbInfo* verb = nullptr;
    // A first pass only to find the verb, since it may stand anywhere among the keys and decides
    // which arguments are allowed.
    for (auto& [key, value] : j.items())
      if (const VerbInfo* v = FindVerb(key)) {
        if (verb) return Fail(base, "two verbs in one step ('" + std::string(verb->name) + "' and '" + key + "')");
        verb = v;
      }
    if (!verb) {
      std::string unknown;
      // The first key that is neither a delay nor a comment is taken for a misspelt verb and named
      // in the message.
      for (auto& [key, value] : j.items())
        if (key != "delay" && key != "comment") {
          unknown = key;
          break;
        }
      return Fail(base, (unknown.empty() ? std::string("no verb") : "unknown verb '" + unknown + "'") +
                            " (one of: " + VerbList() + ")");
    }
    // Set before the arguments are read, because "to" is an angle, a scale or a position depending
    // on the verb.
    s.verb = verb->verb;
    s.where = base + " (" + verb->name + ")";
    const std::string& where = s.where;
    bool ok = true;
    for (auto& [key, value] : j.items()) {
      if (key == verb->name || key == "comment") continue;
      if (key == "delay") {
        ok &= Number(value, where, "delay", s.delay, 0);
        continue;
      }
      if (std::find(verb->args.begin(), verb->args.end(), key) == verb->args.end()) {
        std::string allowed = "delay";
        for (auto& a : verb->args) allowed += ", " + a;
        ok = Fail(where, "unknown argument '" + key + "' (" + allowed + ")");
        continue;
      }
      ok &= Argument(key, value, s);
    }
    ok &= MainValue(*verb, j[verb->name], s, base);
    // Comes last because it looks at the axis flags that Argument has filled in.
    ok &= Required(j, s);
    return ok;
  }

  bool Argument(const std::string& key, const Json& value, ReactionStep& s) {
    const std::string& where = s.where;
    if (key == "duration") return Number(value, where, "duration", s.duration, 0);
    if (key == "ease") {
      auto e = value.is_string() ? eng::easeFromName(value.get<std::string>()) : std::nullopt;
      if (!e) return Fail(where, "unknown ease " + value.dump());
      s.ease = e;
      return true;
    }
    if (key == "loops") {
      if (!Int(value, where, "loops", s.loops)) return false;
      if (s.loops < -1 || s.loops == 0) return Fail(where, "'loops' must be -1 (for ever) or at least 1");
      return true;
    }
    if (key == "loopType") {
      if (value == "Restart")
        s.loopType = eng::LoopType::Restart;
      else if (value == "Yoyo")
        s.loopType = eng::LoopType::Yoyo;
      else if (value == "Incremental")
        s.loopType = eng::LoopType::Incremental;
      else
        return Fail(where, "'loopType' must be \"Restart\", \"Yoyo\" or \"Incremental\"");
      return true;
    }
    if (key == "alpha") {
      if (!Number(value, where, "alpha", s.alpha, 0)) return false;
      if (s.alpha > 1) return Fail(where, "'alpha' must be between 0 and 1");
      return true;
    }
    if (key == "to") {
      // A rotation is a single angle, kept in the z of the target vector, where Run picks it up.
      if (s.verb == V::Rotate) {
        s.axis[2] = true;
        return Number(value, where, "to", s.to.z);
      }
      return Vector(value, where, "to", s.to, s.axis, s.verb == V::Scale);
    }
    if (key == "x" || key == "y" || key == "z") {
      int i = key == "x" ? 0 : key == "y" ? 1 : 2;
      float v = 0;
      if (!Number(value, where, key.c_str(), v)) return false;
      (i == 0 ? s.to.x : i == 1 ? s.to.y : s.to.z) = v;
      // Only this axis is marked: "x": 3 on a move slides the object sideways and leaves y and z
      // as they are.
      s.axis[i] = true;
      return true;
    }
    if (key == "from") {
      Vec3 v{};
      // Needed by Vector but not used afterwards: a start scale applies to all three axes.
      bool axis[3] = {};
      if (!Vector(value, where, "from", v, axis, true)) return false;
      s.from = v;
      return true;
    }
    if (key == "component") {
      if (!value.is_string() || value.get<std::string>().empty())
        return Fail(where, "'component' must be \"Collider\" or a class name");
      s.componentClass = value.get<std::string>();
      return true;
    }
    if (key == "fadeOut") return Bool(value, where, "fadeOut", s.fadeOut);
    if (key == "clones") return Bool(value, where, "clones", s.clones);
    if (key == "loop") return Bool(value, where, "loop", s.loop);
    if (key == "rate") return Number(value, where, "rate", s.rate, 0);
    if (key == "count") return Int(value, where, "count", s.count);
    // Passed to Stop of a Blinkable or a GlowEffect as the state to end in; the other effects take
    // no such argument.
    if (key == "lit") return Bool(value, where, "lit", s.endState);
    if (key == "volume") return Number(value, where, "volume", s.volume, 0);
    if (key == "pitch") {
      if (!Number(value, where, "pitch", s.pitch, 0)) return false;
      // The minimum passed to Number still lets 0 through, so it is refused here.
      if (s.pitch <= 0) return Fail(where, "'pitch' must be above 0");
      return true;
    }
    if (key == "randomPitch") return Bool(value, where, "randomPitch", s.randomPitch);
    if (key == "view") return Int(value, where, "view", s.viewId);
    // Stored under another name: "zoom" is the scale argument of Level::Explode.
    if (key == "zoom") return Number(value, where, "zoom", s.scale);
    if (key == "rotation") return Number(value, where, "rotation", s.rotation);
    if (key == "position") return Number(value, where, "position", s.position);
    // Reached when the verb table allows an argument that has no branch above.
    return Fail(where, "unknown argument '" + key + "'");
  }

  bool Required(const Json& j, ReactionStep& s) {
    bool ok = true;
    if (s.verb == V::Fade && !j.contains("alpha")) ok = Fail(s.where, "needs 'alpha'");
    // The flags are tested rather than the keys, because "to" and the single axes both end up in
    // them.
    if ((s.verb == V::Move || s.verb == V::MoveLocal) && !(s.axis[0] || s.axis[1] || s.axis[2]))
      ok = Fail(s.where, "needs 'to' or one of 'x', 'y', 'z'");
    if ((s.verb == V::Rotate || s.verb == V::Scale) && !j.contains("to")) ok = Fail(s.where, "needs 'to'");
    if (s.verb == V::Move || s.verb == V::MoveLocal)
      if (j.contains("to") && (j.contains("x") || j.contains("y") || j.contains("z")))
        ok = Fail(s.where, "give either 'to' or 'x'/'y'/'z', not both");
    return ok;
  }

  bool MainValue(const VerbInfo& verb, const Json& v, ReactionStep& s, const std::string& base) {
    const std::string& where = s.where;
    switch (verb.main) {
      case Main::Paths: {
        if (v.is_string()) {
          s.paths = {v.get<std::string>()};
        } else if (v.is_array() && !v.empty() &&
                   std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_string(); })) {
          for (auto& e : v) s.paths.push_back(e.get<std::string>());
        } else {
          return Fail(where, "expected an object path or an array of them");
        }
        // The paths, targets and components run in parallel: index i means the same object in all
        // three. They are sized here so that the fix-ups can fill them in place and Run can name
        // the path of a target that is gone.
        s.targets.assign(s.paths.size(), {});
        s.components.assign(s.paths.size(), {});
        ResolveLater(s);
        return true;
      }
      case Main::Seconds:
        if (s.verb == V::Wait || s.verb == V::CutScene || s.verb == V::Shake)
          return Number(v, where, verb.name, s.duration, 0);
        return true;
      case Main::Sound:
        if (!v.is_string() || v.get<std::string>().empty()) return Fail(where, "expected a sound id");
        s.sound = v.get<std::string>();
        // Checked while loading, so a mistyped sound id shows up at once and not when the step
        // first plays.
        if (!Sounds::Exists(s.sound))
          return Fail(where, "no sound '" + s.sound + "' in the sound list (docs/sounds.md)");
        return true;
      case Main::Event:
        return StoryEvent(v, where, s.event);
      case Main::Message:
        if (!v.is_string() || v.get<std::string>().empty()) return Fail(where, "expected the name of a message");
        s.message = v.get<std::string>();
        return true;
      case Main::ViewId:
        if (!Int(v, where, verb.name, s.viewId)) return false;
        ResolveViewLater(s);
        return true;
      case Main::Steps:
        // Built from base and not from where, which carries the verb in brackets; nested places
        // thus stay a plain path.
        return Steps(v, s.steps, base + "." + verb.name);
    }
    return false;
  }

  // Paths resolve once every object of the scene exists; the checks that need the targets run then too.
  void ResolveLater(ReactionStep& s) {
    eng::BindContext c = ctx;
    // The fix-up runs after this call has returned, so it holds a copy of the context but the
    // address of the step. The vector that contains the step must not be resized or replaced
    // before then.
    ReactionStep* step = &s;
    ctx.fixups->push_back([c, step] {
      eng::BindContext sc = c;
      sc.where = step->where;
      for (size_t i = 0; i < step->paths.size(); ++i) {
        const std::string& path = step->paths[i];
        Object* o = ResolveFromView(path, c.self, c);
        // The target stays empty and the remaining paths are still checked, so several wrong paths
        // are reported together.
        if (!o) {
          sc.fail("no object at '" + path + "'" + (path.starts_with("/") ? "" : " under the view"));
          continue;
        }
        step->targets[i].reset(o);
        // What the step acts on is looked up now, so an object without it is reported during
        // loading. A kill takes no "component" argument, so for it this is the object's
        // interactive component.
        if (step->verb == V::Enable || step->verb == V::Disable || step->verb == V::Kill) {
          eng::Component* comp = SwitchOn(*o, step->componentClass);
          if (!comp)
            sc.fail("'" + path + "' has no " +
                    (step->componentClass.empty() ? std::string("interactive component") : step->componentClass));
          step->components[i].reset(comp);
        } else if (step->verb == V::Play || step->verb == V::Stop) {
          eng::Component* comp = EffectOn(*o);
          if (!comp)
            sc.fail("'" + path + "' has no effect to " + std::string(VerbName(step->verb)) +
                    " (Blinkable, GlowEffect, SpriteAnim, Sparkle, ParticleEmitter, FrameAnimation)");
          step->components[i].reset(comp);
        }
      }
    });
  }

  // A view id must name a view of the level the view belongs to.
  void ResolveViewLater(ReactionStep& s) {
    eng::BindContext c = ctx;
    ReactionStep* step = &s;
    ctx.fixups->push_back([c, step] {
      eng::BindContext sc = c;
      sc.where = step->where;
      // This refuses negative ids only: -1 fails, while 7 passes here whether or not such a view
      // exists.
      if (step->viewId < 0) sc.fail("a view id is 0 or more");
    });
  }

  // A component trigger must name a component under the view.
  void CheckComponentLater(const ReactionTrigger& t, const std::string& where) {
    if (t.kind != ReactionTrigger::Kind::Component) return;
    eng::BindContext c = ctx;
    c.where = where;
    std::string id = t.componentId;
    ctx.fixups->push_back([c, id] {
      if (!c.self) return;
      // Goes through IdOf because a component whose Init has not run may still have an empty id,
      // although its object's name will become the id.
      for (BaseComponent* bc : c.self->getComponentsInChildren<BaseComponent>(true))
        if (IdOf(*bc) == id) return;
      c.fail("no component with id '" + id + "' under the view");
    });
  }
};

// Moves a step's references from one set of objects to another, following the map, for instance
// when a subtree has been copied. A target that maps to itself is left alone, and one that maps to
// null is cleared together with its component.
void RemapStep(ReactionStep& s, const std::function<Object*(Object*)>& map) {
  for (size_t i = 0; i < s.targets.size(); ++i) {
    Object* before = s.targets[i].get();
    if (!before) continue;
    Object* after = map(before);
    if (after == before) continue;
    s.targets[i].reset(after);
    // The old component sits on the old object, so its counterpart is looked up again by the rule
    // used at loading. Otherwise the step would show one object and drive the effect of another.
    if (i < s.components.size() && s.components[i]) {
      eng::Component* comp = nullptr;
      if (after)
        comp = (s.verb == V::Play || s.verb == V::Stop) ? EffectOn(*after) : SwitchOn(*after, s.componentClass);
      s.components[i].reset(comp);
    }
  }
  for (auto& child : s.steps) RemapStep(child, map);
}

// Lays steps out from time t0 and runs or schedules each; returns when the last one ends.
float Schedule(View& view, const std::vector<ReactionStep>& steps, bool together, float t0) {
  float cursor = t0;
  float end = t0;
  for (const ReactionStep& s : steps) {
    // In a sequence a delay counts from the end of the step before, in a group that runs together
    // from the start of the group. Take a one second fade and then a show with a delay of 0.5: the
    // show comes at 1.5 in sequence but at 0.5 together.
    float start = (together ? t0 : cursor) + s.delay;
    float stepEnd = start;
    if (s.verb == V::Together || s.verb == V::Sequence) {
      // A nested group gets its own start as time zero, and the end it returns is where the next
      // step of a sequence begins.
      stepEnd = Schedule(view, s.steps, s.verb == V::Together, start);
    } else {
      stepEnd = start + s.Length();
      // Steps due now run inside this call, so a leading show or hide takes effect before the
      // caller continues, with no trip through the scheduler.
      if (start <= 0) {
        s.Run(view);
      } else {
        // The view is checked again when the time comes, and the step is not touched if it is
        // gone. The step itself is a plain address, so a reaction's step list must not change
        // while steps are pending.
        eng::Weak<View> w(&view);
        const ReactionStep* step = &s;
        view.world().scheduler().invoke(&view, "Reaction", start, [w, step] {
          if (View* v = w.get()) step->Run(*v);
        });
      }
    }
    cursor = stepEnd;
    // Steps that run together may end in any order, so the latest end counts: ends at 1.0 and 0.5
    // give 1.0.
    end = std::max(end, stepEnd);
  }
  return end;
}

}  // namespace

// The time a step occupies, without its own delay. The group branch follows the same timing rule
// as Schedule, and the two must be changed together.
float ReactionStep::Length() const {
  if (verb == V::Together || verb == V::Sequence) {
    float end = 0, cursor = 0;
    for (auto& s : steps) {
      float start = (verb == V::Together ? 0 : cursor) + s.delay;
      cursor = start + s.Length();
      end = std::max(end, cursor);
    }
    return end;
  }
  if (verb == V::Wait) return duration;
  // Four loops of 0.5 seconds take 2 seconds. An endless tween counts as 0, since a sequence
  // waiting for its end would never go on.
  if (IsTween(verb)) return loops < 0 ? 0 : duration * static_cast<float>(loops);
  // This includes cutScene and shake, although they have a duration: the next step starts
  // alongside them. A sequence that should hold for them needs a wait step.
  return 0;
}

void ReactionStep::ReportGone(const std::string& path) const {
  // One flag serves the whole step, so a second missing path, or a later run, adds nothing to the
  // log.
  if (reportedGone_) return;
  reportedGone_ = true;
  eng::log("Reaction " + where + ": '" + path + "' is gone; the step skips it");
}

void ReactionStep::Run(View& view) const {
  // The view's own level comes first; the running level stands in for a view that has none.
  Level* level = view.level ? view.level : Level::instance;
  // A step of no duration sets its end value at once, like a show or a hide.
  auto tween = [this](Object* o, eng::TweenHandle h) {
    if (ease) h.setEase(*ease);
    if (loops != 1) h.setLoops(loops, loopType);
    // Looping tweens are left out, even with no duration, and so is a handle that is no longer
    // active.
    if (duration <= 0 && loops == 1 && h.isActive()) {
      o->world().tweens().kill(h, true);
    }
  };
  // Handles the verbs that act on objects. Other verbs have no targets, so the loop is empty for
  // them and the second switch below does their work.
  for (size_t i = 0; i < targets.size(); ++i) {
    Object* o = targets[i].get();
    if (!o) {
      ReportGone(paths[i]);
      continue;
    }
    switch (verb) {
      case V::Show:
      case V::Hide:
        o->setActive(verb == V::Show);
        break;
      case V::Fade:
        tween(o, Utils::FadeShown(o, alpha, duration));
        break;
      case V::Move:
      case V::MoveLocal: {
        bool local = verb == V::MoveLocal;
        // The object may be destroyed while the tween runs, so the callbacks hold it weakly and do
        // nothing once it is gone.
        eng::Weak<Object> w(o);
        bool ax = axis[0], ay = axis[1], az = axis[2];
        // The setter reads the current position each time and replaces just the chosen axes. One
        // step can therefore move an object in x while another moves the same object in y, without
        // either undoing the other.
        tween(o, o->world().tweens().to<Vec3>(
                     o, [w, local] { return w ? (local ? w->localPosition() : w->position()) : Vec3{}; },
                     [w, local, ax, ay, az](Vec3 v) {
                       if (!w) return;
                       Vec3 p = local ? w->localPosition() : w->position();
                       if (ax) p.x = v.x;
                       if (ay) p.y = v.y;
                       if (az) p.z = v.z;
                       local ? w->setLocalPosition(p) : w->setPosition(p);
                     },
                     to, duration));
        break;
      }
      case V::Rotate:
        tween(o, Utils::RotateLocal(o, to.z, duration));
        break;
      case V::Scale: {
        Vec3 end{to.x, to.y, axis[2] ? to.z : o->localScale().z};
        // Applied when the step runs, not when the reaction starts, so during a delay the object
        // keeps the scale it had. The tween then begins from this value.
        if (from) o->setLocalScale(*from);
        tween(o, Utils::ScaleTo(o, end, duration));
        break;
      }
      case V::Enable:
      case V::Disable: {
        eng::Component* c = i < components.size() ? components[i].get() : nullptr;
        if (!c) {
          ReportGone(paths[i]);
          break;
        }
        bool flag = verb == V::Enable;
        // Tested on the actual type, so a step that names a class derived from BaseComponent also
        // goes through Enable and not through the general switch.
        if (auto* bc = dynamic_cast<BaseComponent*>(c))
          bc->Enable(flag);
        else
          c->setEnabled(flag);
        break;
      }
      case V::Kill: {
        auto* bc = dynamic_cast<BaseComponent*>(i < components.size() ? components[i].get() : nullptr);
        if (!bc) {
          ReportGone(paths[i]);
          break;
        }
        // The first parameter has the opposite sense to the data: "fadeOut": true is passed as
        // false.
        bc->Kill(!fadeOut, clones);
        break;
      }
      case V::KillClones:
        // Clones are recognised by name alone: every other object in the world that shares the
        // target's name is destroyed, so anything meant to stay needs a name of its own.
        for (Object* other : o->world().findAllByName(o->name()))
          if (other != o) other->destroy();
        break;
      case V::Play:
      case V::Stop: {
        eng::Component* c = i < components.size() ? components[i].get() : nullptr;
        if (!c) {
          ReportGone(paths[i]);
          break;
        }
        bool play = verb == V::Play;
        // The types are tried in the same order as in EffectOn. The loop, rate and count arguments
        // reach a Blinkable only; the other effects play as they are set up in the scene.
        if (auto* b = dynamic_cast<Blinkable*>(c)) {
          play ? b->Activate(loop, rate, count) : b->Stop(endState);
        } else if (auto* g = dynamic_cast<GlowEffect*>(c)) {
          play ? g->Play() : g->Stop(endState);
        } else if (auto* a = dynamic_cast<SpriteAnim*>(c)) {
          play ? a->Play() : a->Stop();
        } else if (auto* sp = dynamic_cast<Sparkle*>(c)) {
          if (play)
            sp->Show(0);
          else
            sp->Stop();
        } else if (auto* p = dynamic_cast<eng::ParticleEmitter*>(c)) {
          play ? p->play() : p->stop();
        } else if (auto* f = dynamic_cast<eng::FrameAnimation*>(c)) {
          play ? f->play() : f->stop();
        }
        break;
      }
      default:
        break;
    }
  }
  switch (verb) {
    case V::Sound:
      // A random pitch takes precedence, so a "pitch" given beside it has no effect.
      if (randomPitch || pitch == 1)
        Sounds::Play(sound, volume, randomPitch);
      else
        Sounds::PlayAtPitch(sound, volume, pitch);
      break;
    case V::StopSound:
      Sounds::Stop(sound);
      break;
    case V::Ambience:
      Sounds::AddAmbienceMusic(sound, volume);
      break;
    case V::StopAmbience:
      Sounds::RemoveAmbientMusic(sound);
      break;
    case V::Fire:
      EventManager::FireViewEvent(event, &view);
      break;
    case V::CutScene:
      // As with the other level steps below, nothing happens when there is neither a level on the
      // view nor a running one.
      if (level) level->StartCutScene(duration, viewId);
      break;
    case V::EnableView:
    case V::DisableView:
      if (level) level->EnableView(viewId, verb == V::EnableView);
      break;
    case V::OpenView:
      if (level) level->OpenView(viewId);
      break;
    case V::Shake:
      if (level) level->Explode(duration, scale, rotation, position);
      break;
    case V::Call:
      // An unanswered message is logged once per step, using the same flag as a missing target.
      if (!view.onMessage(message) && !reportedGone_) {
        reportedGone_ = true;
        eng::log("Reaction " + where + ": the view does not answer '" + message + "'");
      }
      break;
    default:
      break;
  }
}

bool Reaction::Matches(const ReactionTrigger& happened, BaseComponent* component, const Value& value) const {
  using K = ReactionTrigger::Kind;
  // A reaction marked as once is spent after its first run, whatever happens later.
  if (once && fired) return false;
  if (happened.kind != on.kind) return false;
  switch (on.kind) {
    case K::Story:
      return happened.story == on.story;
    case K::Cue:
      return happened.cue == on.cue;
    case K::Puzzle:
      return happened.puzzleId == on.puzzleId;
    case K::Component: {
      // The id and the event must both agree; a trigger without its component cannot match.
      if (!component || component->componentId != on.componentId || happened.componentEvent != on.componentEvent)
        return false;
      // An optional filter. A value that is not a number fails it, and numbers may differ by less
      // than 0.0001, so 1.00005 still matches a wanted 1.
      if (on.value && !(value.IsNumber() && std::fabs(value.AsFloat() - *on.value) < 1e-4f)) return false;
      // Compares the component's progress at this moment, not a number carried by the event.
      if (on.progress && std::fabs(component->progress - *on.progress) >= 1e-4f) return false;
      return true;
    }
    default:
      // Opening, closing and level start carry no details, so the same kind is enough.
      return true;
  }
}

void Reaction::Run(View& view) const {
  // Set before the steps run. A step may fire the very event this reaction waits for, and a once
  // reaction must already count as spent by then.
  fired = true;
  Schedule(view, steps, together, 0);
}

bool AnyReactionOn(const std::vector<Reaction>& reactions, ReactionTrigger::Kind kind) {
  return std::any_of(reactions.begin(), reactions.end(), [kind](const Reaction& r) { return r.on.kind == kind; });
}

}  // namespace mw

namespace eng {

bool Binder<mw::Reaction>::bind(const Json& j, mw::Reaction& out, BindContext& ctx) {
  mw::Parser p{ctx};
  // Starts from defaults, so binding into a used object leaves no old steps or flags behind.
  out = mw::Reaction{};
  out.where = ctx.where;
  if (!j.is_object()) return p.Fail(ctx.where, "a reaction is {\"on\": trigger, \"do\": [steps]}");
  bool ok = true;
  // An unknown key marks the reaction as failed but parsing goes on, so its other mistakes are
  // reported too. A missing "on" or "do" ends it, as nothing useful is left to read.
  for (auto& [key, value] : j.items())
    if (key != "on" && key != "do" && key != "together" && key != "once" && key != "comment")
      ok = p.Fail(ctx.where, "unknown key '" + key + "' (on, do, together, once)");
  if (!j.contains("on")) return p.Fail(ctx.where, "needs 'on' (its trigger)");
  if (!j.contains("do")) return p.Fail(ctx.where, "needs 'do' (its steps)");
  ok &= p.Trigger(j["on"], out.on, ctx.where + ".on");
  // Queued for later because the components under the view may not all exist yet.
  p.CheckComponentLater(out.on, ctx.where + ".on");
  if (j.contains("together")) ok &= p.Bool(j["together"], ctx.where, "together", out.together);
  if (j.contains("once")) ok &= p.Bool(j["once"], ctx.where, "once", out.once);
  ok &= p.Steps(j["do"], out.steps, ctx.where + ".do");
  return ok;
}

void Binder<mw::Reaction>::remap(mw::Reaction& r, const std::function<Object*(Object*)>& map) {
  // The trigger needs no remapping: it names its component by id and holds no object.
  for (auto& s : r.steps) mw::RemapStep(s, map);
}

}  // namespace eng
