#!/bin/sh
# Rewrites Level 6's pictures (assets/pictures/Level6) and gives the backgrounds their bleed.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in UnderwaterView MermaidView ThroneView TreasureView LightFishView WhaleView OctupusPuzzleView TridentStoneView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level6/$v/Background.svg
done
