// Input scripts: plain text, one action a line, replayed frame by frame so a bug report or a
// walkthrough plays back exactly.
//
//   # a comment                       blank lines and comments are skipped
//   wait 1.5                          let 1.5 s of game time pass
//   frames 10                         let 10 frames pass
//   tap 640 360                       tap at a screen pixel (origin top-left)
//   tap @Level/Views/Car/Door         tap at an object: its collider's centre, or its HUD rectangle's centre
//   drag 100 200 400 200 0.5          press, move over 0.5 s, release
//   drag @Slider/Knob @Slider/End 0.5 the same between two objects
//   drag @Slider/Knob -4 0 0.5        from an object by an offset in world units (x right, y up)
//   turn @Dial 90 1                   drag around the object's centre by 90 degrees (counter-clockwise) in 1 s
//   back                              the back key
//   screenshot out/shot.png           write the screen as PNG
//   expect active @Path               the object is active in the hierarchy
//   expect inactive @Path
//   expect missing @Path              no such object (destroyed)
//   expect log TEXT                   a log line containing TEXT was written since the script started
//   expect NAME ARGS...               a check the game registered under NAME
//   quit                              stop the run here
//
// A line that cannot be understood stops the run before anything plays, naming its line number.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Engine;
class Object;

struct ScriptAction {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

// Limits on what a script may ask for, so a typo or a hostile file cannot stall a run or overflow a
// number: an hour of waiting or frames in one action, coordinates within a screen's reach, and turns of
// at most a hundred revolutions.
struct ScriptLimits {
  static constexpr float kMaxSeconds = 3600;
  static constexpr float kMaxFrames = 216000;
  static constexpr float kMaxCoordinate = 100000;
  static constexpr float kMaxDegrees = 36000;
  static constexpr size_t kMaxLineLength = 4096;
};

// Parses a whole script; nothing with `error` ("FILE:LINE: message") for the first bad line. `expectations`
// are the names of the game's checks that `expect NAME` may use.
std::optional<std::vector<ScriptAction>> parseScript(const std::string& text, const std::string& fileName,
                                                     const std::set<std::string>& expectations, std::string& error);

class ScriptRunner {
 public:
  // A game check: returns an error message, or nothing when it holds.
  using Expectation = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

  explicit ScriptRunner(Engine& engine);
  ~ScriptRunner();

  // Parses the whole script; false with `error` ("FILE:LINE: message") for the first bad line.
  bool load(const std::string& text, const std::string& fileName, std::string& error);
  void addExpectation(const std::string& name, Expectation check);

  // Feeds this frame's input; call once before each frame. Returns false when the script has ended.
  bool beforeFrame(float dt);
  bool finished() const { return pc_ >= actions_.size() && !busy_; }
  // Set when an expectation failed: "FILE:LINE: message".
  const std::optional<std::string>& failure() const { return failure_; }
  bool quitRequested() const { return quit_; }

  // Where a tap on this object lands, in screen pixels.
  static std::optional<Vec2> screenPointOf(const Engine& engine, const Object& object);

 private:
  bool start(const ScriptAction& a);
  std::optional<Vec2> point(const std::string& arg, int line);
  void fail(int line, const std::string& message);

  Engine& engine_;
  std::string file_;
  std::vector<ScriptAction> actions_;
  size_t pc_ = 0;
  std::map<std::string, Expectation> expectations_;
  std::vector<std::string> log_;
  int logListener_ = 0;
  std::optional<std::string> failure_;
  bool quit_ = false;
  // The action in progress (wait, frames, tap release, drag).
  bool busy_ = false;
  std::function<bool(float dt)> step_;
};

}  // namespace eng
