#!/usr/bin/env bash
# The browser build: libraries from Debian's source packages (web/build-deps.sh, cached), the sound library
# rendered by the native soundgen, the game's data staged, then the game compiled with Debian's emscripten.
# Result: build-web/site/ (index.html, index.js, index.wasm, index.data); scripts/serve-web.sh serves it.
# Usage: web/build.sh   (scripts/build.sh web)   Environment: BUILD_JOBS (default 4),
#        WEB_MUSIC=1 to package the music tracks too (they are large until the clips are compressed).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-web"
jobs="${BUILD_JOBS:-4}"
export BUILD_JOBS="$jobs"
scripts/install-web-deps.sh
# emscripten's optimiser loads acorn, which Debian installs as a node module outside node's own path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
started=$(date +%s)

web/build-deps.sh "$out"
deps_done=$(date +%s)

# The sound library is rendered at build time by the native tool, as for the desktop game.
cmake -S . -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRTHWOOD_TESTS=OFF >/dev/null
cmake --build "$out/host" --target generate_sounds -j"$jobs"

# The game's data as the page's file system holds it: /assets and /generated (sounds, fonts).
stage="$out/data.new"
rm -rf "$stage"
mkdir -p "$stage/generated/fonts"
cp -r assets "$stage/assets"
cp -r "$out/host/generated/Sounds" "$stage/generated/Sounds"
if [ "${WEB_MUSIC:-0}" = 1 ]; then cp -r "$out/host/generated/Music" "$stage/generated/Music"; fi
# The fonts of the languages shipped (the Latin tables): the page has no system fonts to fall back on.
for f in DejaVuSans.ttf DejaVuSans-Bold.ttf; do cp "/usr/share/fonts/truetype/dejavu/$f" "$stage/generated/fonts/"; done
# The data is packaged again only when it changed.
new_sum="$(cd "$stage" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum | cut -d' ' -f1)"
if [ -d "$out/data" ] && [ "$(cat "$out/data.sum" 2>/dev/null)" = "$new_sum" ]; then
  rm -rf "$stage"
else
  rm -rf "$out/data"
  mv "$stage" "$out/data"
  touch "$out/data/.stamp"
  echo "$new_sum" >"$out/data.sum"
fi

emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"$jobs"
finished=$(date +%s)
echo "web build: libraries $((deps_done - started)) s, game $((finished - deps_done)) s; site in $out/site"
ls -l "$out/site"
