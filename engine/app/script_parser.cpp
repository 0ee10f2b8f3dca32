/*
 * Turns script text into a list of actions, or stops at the first bad line with an error naming
 * it. Each line is split into words, its verb and argument count are looked up in kVerbs, and then
 * the arguments are checked by the rules of that verb. ScriptRunner relies on these checks when it
 * indexes and converts arguments, so a rule loosened here needs a matching change there.
 */
#include <cmath>
#include <map>
#include <sstream>

#include "engine/app/script.h"

namespace eng {
namespace {

// Splits at any run of whitespace, which also drops the carriage return of a Windows line ending.
// Quotes have no special meaning, so an object or file path cannot contain a space.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The finite test matters for the range checks' callers too: "nan" parses as a float but is
// refused here.
bool number(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Both bounds are inclusive. They are only a first filter: "drag" allows 3 to 5 arguments, and
// each count is a different form checked later.
struct Shape {
  size_t minArgs, maxArgs;
};
const std::map<std::string, Shape> kVerbs = {
    {"wait", {1, 1}}, {"frames", {1, 1}},     {"tap", {1, 2}},     {"drag", {3, 5}}, {"turn", {3, 3}},
    {"back", {0, 0}}, {"screenshot", {1, 1}}, {"expect", {1, 99}}, {"quit", {0, 0}},
};

}  // namespace

std::optional<std::vector<ScriptAction>> parseScript(const std::string& text, const std::string& fileName,
                                                     const std::set<std::string>& expectations, std::string& error) {
  std::vector<ScriptAction> actions;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  // Captures n by reference, so the message carries the line being read at the time of the call.
  auto bad = [&](const std::string& msg) -> std::optional<std::vector<ScriptAction>> {
    error = fileName + ":" + std::to_string(n) + ": " + msg;
    return std::nullopt;
  };
  using L = ScriptLimits;
  auto within = [](const std::string& s, float lo, float hi) {
    float f = 0;
    return number(s, f) && f >= lo && f <= hi;
  };
  auto coordinate = [&](const std::string& s) { return within(s, -L::kMaxCoordinate, L::kMaxCoordinate); };
  auto seconds = [&](const std::string& s) { return within(s, 0, L::kMaxSeconds); };
  while (std::getline(in, line)) {
    // Counts blank and comment lines as well, so numbers match what an editor shows.
    ++n;
    if (line.size() > L::kMaxLineLength)
      return bad("line longer than " + std::to_string(L::kMaxLineLength) + " characters");
    // Only a '#' that is the first non-blank character starts a comment. "tap 1 2 # x" therefore
    // has four arguments and is rejected, while "expect log #3" searches for "#3".
    if (auto hash = line.find('#'); hash != std::string::npos && line.find_first_not_of(" \t") == hash) continue;
    auto words = split(line);
    if (words.empty()) continue;
    ScriptAction a{n, words[0], {words.begin() + 1, words.end()}};
    auto shape = kVerbs.find(a.verb);
    if (shape == kVerbs.end()) return bad("unknown action '" + a.verb + "'");
    if (a.args.size() < shape->second.minArgs || a.args.size() > shape->second.maxArgs)
      return bad("wrong number of arguments for '" + a.verb + "'");
    // Requires a character after the '@', so the runner's substr(1) does not yield an empty path.
    auto isPoint = [&](size_t i) { return i < a.args.size() && a.args[i].starts_with("@") && a.args[i].size() > 1; };
    if (a.verb == "wait" && !seconds(a.args[0]))
      return bad("'wait' needs seconds from 0 to " + std::to_string(int(L::kMaxSeconds)));
    if (a.verb == "frames") {
      float f = 0;
      // The value is parsed again because within reports only whether it fits. "2.5" fails the
      // floor test; whole numbers up to the limit are exact in a float, so the runner's cast to
      // int loses nothing.
      if (!within(a.args[0], 0, L::kMaxFrames) || !number(a.args[0], f) || f != std::floor(f))
        return bad("'frames' needs a whole number from 0 to " + std::to_string(int(L::kMaxFrames)));
    }
    if (a.verb == "tap") {
      bool ok =
          (a.args.size() == 1 && isPoint(0)) || (a.args.size() == 2 && coordinate(a.args[0]) && coordinate(a.args[1]));
      if (!ok)
        return bad("'tap' needs X Y or @path (coordinates within " + std::to_string(int(L::kMaxCoordinate)) +
                   " pixels)");
    }
    if (a.verb == "drag") {
      // The argument count selects the form, and the runner chooses its branch by the same count,
      // so the two must stay in step.
      bool ok = (a.args.size() == 3 && isPoint(0) && isPoint(1) && seconds(a.args[2])) ||
                (a.args.size() == 4 && isPoint(0) && within(a.args[1], -L::kMaxCoordinate, L::kMaxCoordinate) &&
                 within(a.args[2], -L::kMaxCoordinate, L::kMaxCoordinate) && seconds(a.args[3])) ||
                (a.args.size() == 5 && coordinate(a.args[0]) && coordinate(a.args[1]) && coordinate(a.args[2]) &&
                 coordinate(a.args[3]) && seconds(a.args[4]));
      if (!ok)
        return bad("'drag' needs X1 Y1 X2 Y2 SECONDS, @from @to SECONDS or @from DX DY SECONDS, within the limits");
    }
    if (a.verb == "turn" && !(isPoint(0) && within(a.args[1], -L::kMaxDegrees, L::kMaxDegrees) && seconds(a.args[2])))
      return bad("'turn' needs @path DEGREES SECONDS, within the limits");
    if (a.verb == "expect") {
      const std::string& what = a.args[0];
      // Built-in names win here and in the runner, so a game check registered as "log" would not
      // be reached.
      bool builtin = what == "active" || what == "inactive" || what == "missing" || what == "log";
      if (builtin && a.args.size() < 2) return bad("'expect " + what + "' needs an argument");
      if ((what == "active" || what == "inactive" || what == "missing") && !isPoint(1))
        return bad("'expect " + what + "' needs @path");
      if (!builtin && !expectations.count(what)) return bad("unknown expectation '" + what + "'");
    }
    actions.push_back(std::move(a));
  }
  // A script with only blank lines and comments gives an empty list, which is a success and
  // distinct from the nullopt of an error.
  return actions;
}

}  // namespace eng
