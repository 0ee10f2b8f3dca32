/*
 * Raises the minimum size of a best-fit text once, at awake, according to the current language.
 */
#include "game/ui/japanese_fit.h"

#include "engine/hud/graphics.h"
#include "game/text/language.h"

namespace mw {

void JapaneseFit::describe(eng::Fields& f) { f.field("text", &JapaneseFit::text); }

void JapaneseFit::awake() {
  if (!text) text = object().getComponent<eng::HudText>();
  if (!text || !text->bestFit) return;
  const std::string& lang = Language::currentLanguage;
  if (lang == Language::JAPANESE) {
    // A maximum of 30 allows 25 at the least.
    text->minSize = text->maxSize - 5;
  } else if (lang == Language::CHINESE_TRADITIONAL || lang == Language::CHINESE_SIMPLIFIED) {
    // Equal bounds leave no room to shrink.
    text->minSize = text->maxSize;
  }
}

}  // namespace mw
