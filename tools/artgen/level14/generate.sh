#!/bin/sh
# Rewrites Level 14's pictures (assets/pictures/Level14) and its scene (assets/scenes/Level14.json) from one
# layout (layout14.py), so the art and the touch areas stay in step; the backgrounds get their bleed.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in CaveView RocksView BananasView BigMonkeyView LightsView LeversView WallView LightsLockView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level14/$v/Background.svg
done
python3 scene.py
