#!/bin/sh
# Rewrites Level 11's pictures (assets/pictures/Level11 and the level list's thumbnail), gives the backgrounds
# their bleed, and writes the scene (assets/scenes/Level11.json) from the same layout.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in TribeView NerdView TentView SliderView TotemView TileLockView TreeDoorView ScannerView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level11/$v/Background.svg
done
python3 ../../art/svg_bleed.py ../../../assets/pictures/Level11/TribeView/FrontGround.svg --by 0
python3 scene.py
