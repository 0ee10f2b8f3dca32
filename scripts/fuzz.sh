#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan, UBSan) and runs them.
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS]     (default: all, 60 seconds each)
# Targets: save scene language script promo png audio. Each starts from the real files (fixtures, shipped
# scenes, tables, scripts, pictures and sounds) plus the inputs that once failed (fuzz/regressions/TARGET),
# and keeps its growing corpus in build-fuzz/corpus/TARGET. A failing input is left in
# build-fuzz/artifacts/TARGET/: mend the fault, then add the input to fuzz/regressions/TARGET, where the
# normal test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
which="${1:-all}"
seconds="${2:-60}"
all=(save scene language script promo png audio)
if [ "$which" = all ]; then targets=("${all[@]}"); else targets=("$which"); fi
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "fuzz: no target '$t' (one of: ${all[*]})" >&2; exit 2; }
done
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz: SECONDS must be a whole number" >&2; exit 2; }

scripts/build.sh fuzz

shared="$root/../shared/fixtures"
# The real files each reader meets, as seeds.
seeds() {
  case "$1" in
    save) ls "$shared"/save/*.dat 2>/dev/null || true ;;
    scene) ls assets/scenes/*.json tests/data/scenes/*.json ;;
    language) ls assets/Language/* ;;
    script) find tests -name '*.script' ;;
    promo) ls assets/Promo/config ;;
    png) ls fuzz/seeds/png/* ;;
    audio) ls fuzz/seeds/audio/*; find build-test/generated build/generated -name '*.ogg' -size -8k 2>/dev/null | head -n 12 || true ;;
  esac
}

status=0
summary=()
for t in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$t"
  artifacts="build-fuzz/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  while read -r f; do [ -n "$f" ] && cp -f "$f" "$corpus/seed-$(basename "$f")"; done < <(seeds "$t")
  [ -d "fuzz/regressions/$t" ] && cp -f fuzz/regressions/"$t"/* "$corpus/" 2>/dev/null || true
  log="build-fuzz/fuzz-$t.log"
  echo "fuzz: $t for ${seconds}s ($(ls "$corpus" | wc -l) inputs to start from)"
  set +e
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" > "$log" 2>&1
  code=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  size=$(ls "$corpus" | wc -l)
  if [ $code -ne 0 ]; then
    status=1
    echo "fuzz: $t FAILED (exit $code); the input is in $artifacts/, the report in $log:" >&2
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -n 8 >&2
  fi
  summary+=("$(printf '%-9s %12s executions  %6s inputs in the corpus  %s' "$t" "$runs" "$size" "$([ $code -eq 0 ] && echo ok || echo FAILED)")")
done
printf '%s\n' "fuzz: summary (${seconds}s each)" "${summary[@]}"
exit $status
