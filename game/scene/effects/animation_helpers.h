// Small helpers for looping animations: starting copies out of step, and sounds fired from key frames.
#pragma once
#include <string>

#include "engine/scene/fields.h"

namespace mw {

// Each time its object becomes active: back to its first local position with no rotation, and the
// animation `animationName` playing from a random point of its cycle.
class AnimationOffsetter : public eng::Component {
 public:
  std::string animationName;

  static void describe(eng::Fields& f) { f.field("animationName", &AnimationOffsetter::animationName); }
  void onEnable() override;

 private:
  struct Run {
    bool remembered = false;
    eng::Vec3 position{};
  };
  Run run_;
};

// Plays a sound when an animation key frame (or a scene message "PlaySound") asks for it.
class AnimationSound : public eng::Component {
 public:
  std::string id;
  float volume = 1;
  bool randomPitch = false;

  static void describe(eng::Fields& f);
  // Silent while the object is inactive.
  void PlaySound();
  bool onMessage(std::string_view message) override;
};

}  // namespace mw
