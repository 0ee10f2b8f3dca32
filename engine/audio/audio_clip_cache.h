// Clips by resource id ("Sounds/UIClick", "Music/Menu1"), each decoded once and shared by every channel.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioClipCache {
 public:
  // The clip at resource id + ".ogg" (or, for hand-made test data, ".wav") under the asset roots, named
  // after the id's last part ("UIClick"). It is decoded on first use, a long Ogg clip as it plays. A missing or
  // undecodable resource writes one log line the first time and returns null every time.
  std::shared_ptr<const AudioClip> get(std::string_view resourceId);

  // Whether a clip file exists for the resource id (nothing is decoded).
  static bool exists(std::string_view resourceId);
  // The ids of the clips directly in `folder` ("Music"), without folder or extension, each once, sorted.
  static std::vector<std::string> list(std::string_view folder);

  // Forgets every clip (channels keep the ones they hold) and every remembered failure.
  void clear() { clips_.clear(); }
  size_t size() const { return clips_.size(); }

 private:
  // Failures are stored as null so they are reported once, not on every play.
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace eng
