/*
 * Plays a parsed input script against a running engine, feeding it pointer and back-key input,
 * saving screenshots and checking expectations. beforeFrame takes the next action and hands it to
 * start, which either settles it at once or leaves the rest in step_, a closure called once a
 * frame until it returns false. busy_ says whether step_ still has work, while pc_ already points
 * past that action. Arguments are converted without checking the result, because parseScript has
 * vetted them during load.
 */
#include "engine/app/script.h"

#include <cmath>
#include <set>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Accepts a word only if stof used all of it and the value is finite, so "1.5x", "nan" and "inf"
// give false. stof throws when there is no number or it is out of range, and the catch turns that
// into false too.
bool number(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine) {
  // Each line is copied because a string_view does not own its text. The listener captures this,
  // so the destructor has to remove it.
  logListener_ = addLogListener([this](std::string_view line) { log_.emplace_back(line); });
}

ScriptRunner::~ScriptRunner() { removeLogListener(logListener_); }

// Register checks before load, since the parser rejects an expect whose name is not known at that
// moment. Registering a name again replaces the earlier check.
void ScriptRunner::addExpectation(const std::string& name, Expectation check) {
  expectations_[name] = std::move(check);
}

bool ScriptRunner::load(const std::string& text, const std::string& fileName, std::string& error) {
  file_ = fileName;
  // Emptied before parsing, so a script that fails to parse leaves no actions to play.
  actions_.clear();
  pc_ = 0;
  std::set<std::string> names;
  for (auto& [name, check] : expectations_) names.insert(name);
  auto parsed = parseScript(text, fileName, names, error);
  if (!parsed) return false;
  actions_ = std::move(*parsed);
  return true;
}

void ScriptRunner::fail(int line, const std::string& message) {
  failure_ = file_ + ":" + std::to_string(line) + ": " + message;
  log("script failed: " + *failure_);
  // With pc_ at the end and busy_ cleared, finished() is true and nothing after the failed line
  // runs.
  pc_ = actions_.size();
  busy_ = false;
}

std::optional<Vec2> ScriptRunner::screenPointOf(const Engine& engine, const Object& o) {
  const World& world = const_cast<Engine&>(engine).world();
  HudPlacement p;
  const Canvas* canvas = nullptr;
  if (hudPlacement(o, p, &canvas)) {
    // The centre is measured from the pivot: with pivot (0, 0) and size 200 by 50 it is (100, 25),
    // with pivot (0.5, 0.5) it is (0, 0).
    Vec2 centre = {(0.5f - p.pivot.x) * p.size.x, (0.5f - p.pivot.y) * p.size.y};
    return canvas->canvasToScreen(p.toCanvas.apply(centre));
  }
  const Camera* cam = Camera::main(world);
  if (!cam) return std::nullopt;
  Vec2 wp = o.position().xy();
  if (auto* c = o.getComponent<Collider>()) wp = c->worldBounds().center();
  return cam->worldToScreen({wp.x, wp.y, 0});
}

std::optional<Vec2> ScriptRunner::point(const std::string& arg, int line) {
  // The object is looked up when the action starts, not at load, so it may be one that appeared
  // while earlier actions played.
  Object* o = engine_.world().find(arg.substr(1));
  if (!o) {
    fail(line, "no object at '" + arg.substr(1) + "'");
    return std::nullopt;
  }
  if (!o->activeInHierarchy()) {
    fail(line, "object '" + arg.substr(1) + "' is not active");
    return std::nullopt;
  }
  auto p = screenPointOf(engine_, *o);
  if (!p) fail(line, "object '" + arg.substr(1) + "' is not on screen");
  return p;
}

bool ScriptRunner::start(const ScriptAction& a) {
  Input& input = engine_.world().input();
  float f = 0;
  if (a.verb == "wait") {
    number(a.args[0], f);
    auto left = std::make_shared<float>(f);
    // The tolerance absorbs rounding left by repeated subtraction, which could otherwise cost an
    // extra frame. At dt 1/60, "wait 0.05" returns true twice and false on the third call, where
    // the next action starts.
    step_ = [left](float dt) { return (*left -= dt) > 1e-6f; };
    return true;
  }
  if (a.verb == "frames") {
    number(a.args[0], f);
    auto left = std::make_shared<int>(static_cast<int>(f));  // a whole number within the parser's limit
    // Tests before decrementing: "frames 2" returns true twice and false on the third call, so
    // exactly two frames pass. "frames 0" is over at once and the next action runs in the same
    // frame.
    step_ = [left](float) { return (*left)-- > 0; };
    return true;
  }
  if (a.verb == "tap") {
    std::optional<Vec2> p;
    if (a.args.size() == 1) {
      p = point(a.args[0], a.line);
    } else {
      float x = 0, y = 0;
      number(a.args[0], x);
      number(a.args[1], y);
      p = Vec2{x, y};
    }
    if (!p) return false;
    input.pointerMove(*p);
    input.pointerDown(*p);
    Vec2 at = *p;
    auto frames = std::make_shared<int>(0);
    // Down this frame, up the next, then one frame for the release to take effect.
    step_ = [&input, at, frames](float) {
      if (++*frames == 1) {
        input.pointerUp(at);
        return true;
      }
      return false;
    };
    return true;
  }
  if (a.verb == "drag" || a.verb == "turn") {
    std::optional<Vec2> from, to;
    float seconds = 0, degrees = 0;
    std::optional<Vec2> centre;
    if (a.verb == "turn") {
      centre = point(a.args[0], a.line);
      if (!centre) return false;
      number(a.args[1], degrees);
      number(a.args[2], seconds);
      // Start to the right of the centre at a radius that stays on most dials.
      float radius = std::max(20.0f, engine_.world().screenHeight() * 0.08f);
      from = *centre + Vec2{radius, 0};
    } else if (a.args.size() == 3) {
      from = point(a.args[0], a.line);
      to = from ? point(a.args[1], a.line) : std::nullopt;
      number(a.args[2], seconds);
    } else if (a.args.size() == 4) {
      // An offset in world units, so the same line slides a control as far on every screen shape.
      from = point(a.args[0], a.line);
      const Camera* cam = Camera::main(engine_.world());
      if (from && cam) {
        float dx = 0, dy = 0;
        number(a.args[1], dx);
        number(a.args[2], dy);
        Vec3 w = cam->screenToWorld(*from);
        // The offset is added in world space and the sum projected back to pixels: from world (2,
        // 1), "-4 0" ends at (-2, 1). Both ends are fixed here, so the drag does not follow an
        // object that moves meanwhile.
        to = cam->worldToScreen({w.x + dx, w.y + dy, w.z});
      }
      number(a.args[3], seconds);
    } else {
      float v[5];
      for (int i = 0; i < 5; ++i) number(a.args[static_cast<size_t>(i)], v[i]);
      from = Vec2{v[0], v[1]};
      to = Vec2{v[2], v[3]};
      seconds = v[4];
    }
    if (!from || (!to && !centre)) return false;
    input.pointerMove(*from);
    input.pointerDown(*from);
    auto elapsed = std::make_shared<float>(0);
    auto released = std::make_shared<bool>(false);
    Vec2 start = *from, end = to.value_or(Vec2{});
    float radius = centre ? (start - *centre).length() : 0;
    step_ = [&input, start, end, seconds, elapsed, released, centre, degrees, radius](float dt) {
      if (*released) return false;
      *elapsed += dt;
      // Zero seconds would divide by zero, so such a drag jumps to its end on the first step.
      // Otherwise 0.2 s into a 0.5 s drag from x 100 to 400, t is 0.4 and x is 220.
      float t = seconds > 0 ? std::min(1.0f, *elapsed / seconds) : 1.0f;
      Vec2 p;
      if (centre) {
        // Screen y points down, so a counter-clockwise turn goes to negative screen angles.
        float ang = -degrees * t * kDegToRad;
        p = *centre + Vec2{std::cos(ang) * radius, std::sin(ang) * radius};
      } else {
        p = lerp(start, end, t);
      }
      input.pointerMove(p);
      if (t >= 1.0f) {
        // This call still returns true, so a frame runs with the release before the next action
        // starts.
        input.pointerUp(p);
        *released = true;
      }
      return true;
    };
    return true;
  }
  if (a.verb == "back") {
    input.back();
    // Ending on the next call gives the key press a frame of its own before another action
    // follows.
    step_ = [](float) { return false; };
    return true;
  }
  if (a.verb == "screenshot") {
    // Taken after the frame is drawn: the next call sees it.
    std::string file = a.args[0];
    step_ = [this, file, line = a.line](float) {
      if (!engine_.screenshot(file)) fail(line, "could not write " + file);
      return false;
    };
    return true;
  }
  if (a.verb == "quit") {
    quit_ = true;
    pc_ = actions_.size();
    return false;
  }
  if (a.verb == "expect") {
    const std::string& what = a.args[0];
    World& w = engine_.world();
    // A path that finds nothing fails "active" but satisfies both "missing" and "inactive".
    if (what == "active" || what == "inactive" || what == "missing") {
      Object* o = w.find(a.args[1].substr(1));
      if (what == "missing" && o) fail(a.line, "'" + a.args[1] + "' still exists");
      if (what == "active" && (!o || !o->activeInHierarchy())) fail(a.line, "'" + a.args[1] + "' is not active");
      if (what == "inactive" && o && o->activeInHierarchy()) fail(a.line, "'" + a.args[1] + "' is active");
      return false;
    }
    if (what == "log") {
      std::string text;
      // The parser split the text at whitespace, so it is rejoined with single spaces; a run of
      // spaces in the script matches just one in the log.
      for (size_t i = 1; i < a.args.size(); ++i) text += (i > 1 ? " " : "") + a.args[i];
      bool seen = false;
      for (auto& l : log_) seen |= l.find(text) != std::string::npos;
      if (!seen) fail(a.line, "no log line containing '" + text + "'");
      return false;
    }
    std::vector<std::string> rest(a.args.begin() + 1, a.args.end());
    // The parser accepted only registered names and none are removed, so this lookup finds an
    // entry and does not insert an empty one.
    if (auto err = expectations_[what](rest)) fail(a.line, *err);
    return false;
  }
  return false;
}

bool ScriptRunner::beforeFrame(float dt) {
  if (busy_) {
    busy_ = step_(dt);
    if (busy_) return true;
  }
  // Instant actions run back to back; the first one that takes time ends this frame's work.
  while (pc_ < actions_.size() && !failure_) {
    // pc_ advances before start runs, because fail and quit move it to the end themselves.
    const ScriptAction& a = actions_[pc_++];
    if (start(a)) {
      // Waits count this frame; input actions and screenshots continue from the next frame on.
      busy_ = (a.verb == "wait" || a.verb == "frames") ? step_(dt) : true;
      if (busy_) return true;
    }
    if (failure_ || quit_) return false;
  }
  return !finished();
}

}  // namespace eng
