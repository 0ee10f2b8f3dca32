/*
 * Finds sound files by resource id and keeps one shared clip for each id, decoding on the first
 * request. Lookups change the map without a lock, so calls on one cache must not overlap.
 */
#include "engine/audio/audio_clip_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {
namespace {

// The shipped library is Ogg Vorbis; WAV is read too, for data made by hand.
constexpr std::string_view kOgg = ".ogg", kWav = ".wav";

}  // namespace

bool AudioClipCache::exists(std::string_view resourceId) {
  return Resources::find(resourceId, {kOgg, kWav}).has_value();
}

std::vector<std::string> AudioClipCache::list(std::string_view folder) {
  std::vector<std::string> ids = Resources::list(folder, kOgg);
  for (std::string& id : Resources::list(folder, kWav)) ids.push_back(std::move(id));
  std::sort(ids.begin(), ids.end());
  // An id with both an .ogg and a .wav file is listed twice, and unique only removes neighbours,
  // so the sort has to come first.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

std::shared_ptr<const AudioClip> AudioClipCache::get(std::string_view resourceId) {
  std::string key(resourceId);
  // A stored null counts as a hit, so a failed id is not tried again until clear().
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;

  std::shared_ptr<const AudioClip> clip;
  if (auto path = Resources::find(resourceId, {kOgg, kWav})) {
    auto bytes = readFile(*path);
    // In "Sounds/UIClick" the last slash is at index 6, so the name starts at 7; an id without a
    // slash is used whole.
    std::string name = key.substr(key.find_last_of('/') == std::string::npos ? 0 : key.find_last_of('/') + 1);
    ClipDecodeResult r = bytes ? AudioClip::decode(*bytes, std::move(name), OggDecoding::AsPlayed)
                               : ClipDecodeResult{nullptr, "unreadable"};
    clip = r.clip;
    if (!clip) log("Audio: cannot load " + key + " (" + path->string() + "): " + r.error);
  } else {
    log("Audio: no sound resource " + key);
  }
  // Failures arrive here with a null clip and are stored too. The key is moved only now, after the
  // log lines have used it.
  clips_.emplace(std::move(key), clip);
  return clip;
}

}  // namespace eng
