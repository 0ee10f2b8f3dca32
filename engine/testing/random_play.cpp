/*
 * Produces random play as script text, one action and one pause per call to RandomPlayer::next().
 * A weighted draw picks the kind of action, and kinds that need something to aim at first collect
 * the current targets from the world. All choices come from the single random_ stream, so the same
 * seed gives the same text only if the targets and their order are also the same. Adding, removing
 * or reordering a draw changes everything that follows it.
 */
#include "engine/testing/random_play.h"

#include <cmath>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

uint64_t PlayRandom::next() {
  // Only this step changes the state; the mixing below works on the copy z. Unsigned arithmetic
  // wraps, which the generator relies on.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int PlayRandom::between(int lo, int hi) {
  // For (1, 14) the remainder is 0 to 13, giving 1 to 14. When hi <= lo nothing is drawn and the
  // stream does not move.
  return hi <= lo ? lo : lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1));
}

RandomPlayer::RandomPlayer(const Engine& engine, uint64_t seed, RandomPlayOptions options)
    : engine_(engine), random_(seed), options_(options) {}

std::vector<PlayTarget> RandomPlayer::targets(const Engine& engine) {
  World& world = const_cast<Engine&>(engine).world();
  const float w = static_cast<float>(world.screenWidth()), h = static_cast<float>(world.screenHeight());
  std::vector<PlayTarget> out;
  // Keeps a borrowed object pointer, so a list must be used before the world can destroy objects.
  // An object with both a live collider and a usable button is listed twice and is picked more
  // often.
  auto add = [&](const Object& o) {
    auto p = ScriptRunner::screenPointOf(engine, o);
    if (p && p->x >= 0 && p->y >= 0 && p->x < w && p->y < h) out.push_back({*p, &o});
  };
  for (Collider* c : world.findComponents<Collider>())
    if (c->isLive()) add(c->object());
  for (HudButton* b : world.findComponents<HudButton>())
    if (b->isLive() && b->interactable) add(b->object());
  return out;
}

Vec2 RandomPlayer::anywhere() {
  World& world = const_cast<Engine&>(engine_).world();
  // Braces evaluate left to right, so x is drawn before y.
  return {static_cast<float>(random_.between(0, world.screenWidth() - 1)),
          static_cast<float>(random_.between(0, world.screenHeight() - 1))};
}

std::string RandomPlayer::next() {
  std::ostringstream out;
  auto point = [&](Vec2 p) { out << std::lround(p.x) << " " << std::lround(p.y); };
  const RandomPlayOptions& o = options_;
  const int total = o.tapAnywhere + o.tapTarget + o.drag + o.turn + o.back;
  int kind = random_.between(1, total);
  std::vector<PlayTarget> aims;
  // With the default weights (total 14), 1-4 taps anywhere, 5-10 taps a target, 11-12 drags, 13
  // turns and 14 goes back. Only 5-13 need the target search. The chain below subtracts each
  // weight in its condition, so its order must match these ranges.
  if (kind > o.tapAnywhere && kind <= total - o.back) aims = targets(engine_);
  auto aimed = [&]() -> const PlayTarget* {
    return aims.empty() ? nullptr : &aims[static_cast<size_t>(random_.between(0, static_cast<int>(aims.size()) - 1))];
  };
  if (kind <= o.tapAnywhere) {
    out << "tap ";
    point(anywhere());
  } else if ((kind -= o.tapAnywhere) <= o.tapTarget) {
    const PlayTarget* t = aimed();
    out << "tap ";
    point(t ? t->screen : anywhere());
  } else if ((kind -= o.tapTarget) <= o.drag) {
    // Half from something that can be touched, half from anywhere; to anywhere or to another target.
    const PlayTarget* from = random_.between(0, 1) ? aimed() : nullptr;
    const PlayTarget* to = random_.between(0, 1) ? aimed() : nullptr;
    out << "drag ";
    point(from ? from->screen : anywhere());
    out << " ";
    point(to ? to->screen : anywhere());
    out << " " << random_.between(1, 8) / 10.0;
  } else if ((kind -= o.drag) <= o.turn) {
    // A turn about a target's centre, as dials and wheels are played; a tap where there is none.
    const PlayTarget* t = aimed();
    // A path containing a space or tab would split into several words in the script line, so it
    // gets a plain tap instead.
    std::string path = t ? t->object->path() : "";
    if (t && !path.empty() && path.find_first_of(" \t") == std::string::npos) {
      out << "turn @" << path << " " << random_.between(-360, 360) << " " << random_.between(2, 10) / 10.0;
    } else {
      out << "tap ";
      point(anywhere());
    }
  } else {
    out << "back";
  }
  out << "\nframes " << random_.between(1, o.maxPauseFrames) << "\n";
  return out.str();
}

}  // namespace eng
