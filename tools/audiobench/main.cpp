// Times the mixer on a busy scene: N channels of 16-bit clips (mono effects at varied pitches, stereo loops),
// rendered in device-sized blocks. Prints the CPU time per second of audio and its share of real time.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/audio/mixer.h"

namespace {

std::shared_ptr<const eng::AudioClip> tone(double hz, double seconds, int rate, int channels) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * rate) * channels);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * hz * static_cast<double>(i / channels) / rate));
  return eng::AudioClip::fromInt16(std::move(s), channels, rate);
}

}  // namespace

int main(int argc, char** argv) {
  const int channels = argc > 1 ? std::atoi(argv[1]) : 16;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 20.0;
  const int rate = 48000, block = 1024;

  eng::Mixer mixer(rate, channels);
  auto effect = tone(440, 2.0, 44100, 1);
  auto loop = tone(110, 3.0, 44100, 2);
  std::vector<eng::AudioChannel> voices;
  for (int i = 0; i < channels; ++i) {
    eng::AudioChannel ch = mixer.createChannel();
    const bool isLoop = i % 4 == 0;  // a quarter ambience loops, the rest effects
    ch.setClip(isLoop ? loop : effect);
    ch.setLoop(true);  // keep every channel busy for the whole run
    ch.setPitch(isLoop ? 1.0f : 0.85f + 0.3f * static_cast<float>(i) / static_cast<float>(channels));
    ch.setVolume(0.5f);
    ch.play();
    voices.push_back(ch);
  }

  std::vector<float> out(2 * block);
  const long totalFrames = static_cast<long>(seconds * rate);
  float sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long done = 0; done < totalFrames; done += block) {
    mixer.mix(out.data(), block);
    sink += out[0];
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double perSecond = elapsed / seconds;
  std::printf(
      "%d channels, %.0f s of %d Hz stereo in %d-frame blocks: %.3f ms CPU per second of audio (%.3f%% of "
      "one core)%s\n",
      channels, seconds, rate, block, perSecond * 1000, perSecond * 100, sink > 1e9f ? "!" : "");
  return 0;
}
