#!/usr/bin/env bash
# The view gallery: every view, popup and puzzle of every level, the start screen, the level list and each
# window, rendered at 16:9, 4:3 and 19.5:9 into one folder with a page that shows them side by side.
#
#   scripts/gallery.sh                    everything, into out/gallery/index.html
#   scripts/gallery.sh 9                  only Level 9 (what a level author runs after each change)
#   scripts/gallery.sh menus 1 9          the menu screens, Level 1 and Level 9
#   scripts/gallery.sh 9 --sizes 1024x768 --out /tmp/g
set -euo pipefail
cd "$(dirname "$0")/.."
out=out/gallery
sizes=""
picks=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sizes) sizes="${2:?--sizes needs a list such as 1280x720,1024x768}"; shift 2 ;;
    --out) out="${2:?--out needs a folder}"; shift 2 ;;
    -h|--help) sed -n 2,8p "$0"; exit 0 ;;
    *) picks+=("$1"); shift ;;
  esac
done
scripts/install-deps.sh
scripts/build.sh release
args=(--gallery "$out")
if [ ${#picks[@]} -gt 0 ]; then args+=(--levels "$(IFS=,; echo "${picks[*]}")"); fi
if [ -n "$sizes" ]; then args+=(--sizes "$sizes"); fi
exec ./build/mirthwood "${args[@]}"
