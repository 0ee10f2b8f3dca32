#include "engine/audio/headless_audio_device.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr int kBlockFrames = 1024;
}

HeadlessAudioDevice::HeadlessAudioDevice(int sampleRate, int maxChannels)
    : mixer_(sampleRate, maxChannels), block_(2 * kBlockFrames) {}

void HeadlessAudioDevice::advance(float seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  pendingFrames_ += static_cast<double>(seconds) * mixer_.sampleRate();
  // Round near-whole counts up so float frame times (1/60 s) do not lose a frame to representation error.
  auto frames = static_cast<int64_t>(std::floor(pendingFrames_ + 1e-6));
  pendingFrames_ = std::max(0.0, pendingFrames_ - static_cast<double>(frames));
  while (frames > 0) {
    // Before every block, so a long advance in one call finds its clips decoded as a sound card would.
    mixer_.decodeAhead();
    const int n = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
    mixer_.mix(block_.data(), n);
    if (keepSamples_) samples_.insert(samples_.end(), block_.begin(), block_.begin() + 2 * n);
    frames -= n;
    framesMixed_ += n;
  }
}

}  // namespace eng
