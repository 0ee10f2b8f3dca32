#!/bin/sh
# Rewrites Level 13's pictures (assets/pictures/Level13), gives the backgrounds their bleed and writes the scene.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in MovieSetView ActressView MonkeyDirectorView BlockedCaveView CrashedPlaneView TrailerView WoodenBlockView TrailerLockView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level13/$v/Background.svg
done
python3 scene.py
