// The readers of outside data, each as one function over a byte buffer: the fuzzers call them with
// generated inputs, and the regression test replays every input that once failed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

struct Target {
  const char* name;
  void (*run)(const std::uint8_t* data, std::size_t size);
};

// Every target, by name: save, scene, language, script, promo, png, audio.
const Target* targets();
std::size_t targetCount();
const Target* findTarget(std::string_view name);

}  // namespace fuzz
