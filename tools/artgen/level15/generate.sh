#!/bin/sh
# Rewrites Level 15's pictures (assets/pictures/Level15) and gives the backgrounds their bleed.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in VolcanoView AirBalloonView BridgeSystemView ChestLockView TabletView MapView GasBottlesView SystemBoxView CrossbowView VillainView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level15/$v/Background.svg
done
python3 scene.py
