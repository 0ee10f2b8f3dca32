// Something that can play one of its named animations from a point of its cycle. Frame animations
// implement it; AnimationOffsetter uses it to start copies of a looping animation out of step.
#pragma once
#include <string_view>

namespace mw {

class AnimationStatePlayer {
 public:
  virtual ~AnimationStatePlayer() = default;
  // Plays the named animation from normalizedTime (0 its start, 1 its end); false when there is none.
  virtual bool PlayState(std::string_view name, float normalizedTime) = 0;
};

}  // namespace mw
