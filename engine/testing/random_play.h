// Seeded random play: taps, drags, turns and back presses, aimed at random points of the screen and at
// what can be touched on it now (live colliders on screen, HUD buttons), one action at a time, so each
// aims at the screen as it is when the action starts. Every action comes out as input-script lines (see
// script.h), so the transcript of a run can be played again with --script, on the same size and start.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Engine;
class Object;

struct RandomPlayOptions {
  // Relative chances of each kind of action.
  int tapAnywhere = 4;
  int tapTarget = 6;
  int drag = 2;
  int turn = 1;
  int back = 1;
  int maxPauseFrames = 20;  // frames after each action: 1 to this
};

// A small generator of its own (splitmix64), so runs do not change with the standard library.
class PlayRandom {
 public:
  explicit PlayRandom(uint64_t seed) : state_(seed) {}
  uint64_t next();
  // A whole number in [lo, hi].
  int between(int lo, int hi);

 private:
  uint64_t state_;
};

struct PlayTarget {
  Vec2 screen;
  const Object* object;
};

class RandomPlayer {
 public:
  RandomPlayer(const Engine& engine, uint64_t seed, RandomPlayOptions options = {});

  // The next action and the pause after it, as script lines ending in a newline.
  std::string next();

  // The screen points of what can be touched now: live colliders whose centre is on screen and active,
  // interactable HUD buttons.
  static std::vector<PlayTarget> targets(const Engine& engine);

 private:
  Vec2 anywhere();
  const Engine& engine_;
  PlayRandom random_;
  RandomPlayOptions options_;
};

}  // namespace eng
