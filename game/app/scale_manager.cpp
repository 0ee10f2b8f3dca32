#include "game/app/scale_manager.h"

#include <string>

#include "engine/core/log.h"

namespace mw {

ScaleManager::RatioType ScaleManager::Classify(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return RatioType::HD;
  // Floats on purpose: an exact 1.8 or 1.7 screen divides to the very float the bounds hold, so the
  // bounds compare equal and stay HD.
  const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  if (ratio > WIDE_ABOVE) return RatioType::Wide;
  if (ratio < NARROW_BELOW) return RatioType::Narrow;
  return RatioType::HD;
}

void ScaleManager::Init(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) {
    eng::log("ScaleManager: screen size " + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) +
             " has no usable ratio, laying out for HD");
  }
  screenType = Classify(screenWidth, screenHeight);
  eng::log("screenType " + std::string(NameOf(screenType)));
}

std::string_view ScaleManager::NameOf(RatioType type) {
  const std::string_view name = eng::enumName(type);
  return name.empty() ? std::string_view("Unknown") : name;
}

}  // namespace mw
