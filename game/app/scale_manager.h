// The screen's class, decided once at start-up from its aspect ratio. Everything that lays out
// differently on narrow (tablet), medium (16:9) or wide (modern phone) screens reads `screenType`.
#pragma once
#include <string_view>

#include "engine/scene/fields.h"

namespace mw {

class ScaleManager {
 public:
  ScaleManager() = delete;

  // AndroidTablet is never chosen by the classification; readers treat it like Narrow.
  enum class RatioType { Narrow = 0, HD = 1, Wide = 2, AndroidTablet = 3 };

  // Above this width/height ratio a screen is Wide; below NARROW_BELOW it is Narrow. Both bounds
  // themselves are HD.
  static constexpr float WIDE_ABOVE = 1.8f;
  static constexpr float NARROW_BELOW = 1.7f;

  // Fixed for the run once Init has run.
  static inline RatioType screenType = RatioType::Narrow;

  // Classifies the screen (pixels, as the engine reports them) and logs "screenType " + the class name.
  static void Init(int screenWidth, int screenHeight);

  // The class of a screen of this size. A size with no usable ratio (zero or negative) is HD, the
  // class the game was painted for.
  static RatioType Classify(int screenWidth, int screenHeight);

  static std::string_view NameOf(RatioType type);
};

}  // namespace mw

ENG_ENUM_NAMES(mw::ScaleManager::RatioType, {"Narrow", mw::ScaleManager::RatioType::Narrow},
               {"HD", mw::ScaleManager::RatioType::HD}, {"Wide", mw::ScaleManager::RatioType::Wide},
               {"AndroidTablet", mw::ScaleManager::RatioType::AndroidTablet})
