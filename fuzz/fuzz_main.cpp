// One libFuzzer binary per target; FUZZ_TARGET names it at compile time.
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::setLogToStderr(false);  // the readers log what they refuse; millions of lines help no one
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Target* target = fuzz::findTarget(FUZZ_TARGET);
  if (!target) std::abort();
  target->run(data, size);
  return 0;
}
