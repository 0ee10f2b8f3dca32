#include "engine/audio/audio_clip_cache.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

std::shared_ptr<const AudioClip> AudioClipCache::get(std::string_view resourceId) {
  std::string key(resourceId);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;

  std::shared_ptr<const AudioClip> clip;
  if (auto path = Resources::find(resourceId, {".wav"})) {
    auto bytes = readFile(*path);
    std::string name = key.substr(key.find_last_of('/') == std::string::npos ? 0 : key.find_last_of('/') + 1);
    ClipDecodeResult r =
        bytes ? AudioClip::decodeWav(*bytes, std::move(name)) : ClipDecodeResult{nullptr, "unreadable"};
    clip = r.clip;
    if (!clip) log("Audio: cannot load " + key + " (" + path->string() + "): " + r.error);
  } else {
    log("Audio: no sound resource " + key);
  }
  clips_.emplace(std::move(key), clip);
  return clip;
}

}  // namespace eng
