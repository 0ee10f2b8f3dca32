#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test, then runs every fuzz target
# for a short while (FUZZ_SECONDS each, 30 by default; 0 skips them; scripts/fuzz.sh for longer runs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh test
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-test --output-on-failure -j"$(nproc)" --timeout 600
if [ "${FUZZ_SECONDS:-30}" -gt 0 ]; then
  scripts/fuzz.sh all "${FUZZ_SECONDS:-30}"
fi
