#!/bin/sh
# Rewrites Level 2's pictures (assets/pictures/Level2, items and map piece excepted) and gives the backgrounds
# their bleed. The item pictures and the map piece are drawn by hand in that folder.
set -e
cd "$(dirname "$0")"
python3 gen_land.py
python3 gen_views.py
for v in LandView TowerDoorView MarketView MailView HangingMonkeyView BalconyLadderView BalconyView FloorLidView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level2/$v/Background.svg
done
python3 edges.py
