#!/usr/bin/env bash
# Long random play: every built level and the start screen at three screen shapes, drawing every frame,
# under the sanitizers of the test build. Usage: scripts/monkey.sh [ACTIONS] [SCALE] [SEED]
# (default 3000 actions per run at twice the test's surfaces, i.e. 1280x720, 1600x720 and 960x720).
# A failing run writes its actions as an input script and prints the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh test
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
export MIRTHWOOD_RANDOM_ACTIONS="${1:-3000}" MIRTHWOOD_RANDOM_SCALE="${2:-2}" MIRTHWOOD_RANDOM_SEED="${3:-$RANDOM}"
echo "monkey: $MIRTHWOOD_RANDOM_ACTIONS actions a run, surfaces x$MIRTHWOOD_RANDOM_SCALE, seed $MIRTHWOOD_RANDOM_SEED"
set +e
ctest --test-dir build-test -V -j"$(nproc)" --timeout 86400 -R 'EveryBuiltLevel/RandomPlay' > build-test/monkey.log 2>&1
code=$?
set -e
grep -E '\[ random|Failure|replay:|tests passed|tests failed|ERROR: AddressSanitizer|runtime error' build-test/monkey.log || true
echo "monkey: the whole output is in build-test/monkey.log"
exit $code
