// The bar's jukebox as a small animator: while its "musicPlaying" flag is set its coloured lamps pulse
// and its speaker grille throbs with the beat.
#pragma once
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"

namespace mw {

class GlowEffect;

class Jukebox : public eng::Component {
 public:
  static constexpr const char* MUSIC_BOOL = "musicPlaying";

  // The lamps' glow, pulsing while the music plays.
  eng::Weak<GlowEffect> lights;
  // Scaled with the beat while the music plays.
  eng::Weak<eng::Object> speaker;
  // Seconds of one beat, and how much the speaker swells on it.
  float beat = 0.375f;
  float throb = 0.06f;

  static void describe(eng::Fields& f);
  void SetBool(std::string_view name, bool value);
  bool playing() const { return playing_; }
  void update() override;

 private:
  bool playing_ = false;
  float phase_ = 0;
};

}  // namespace mw
