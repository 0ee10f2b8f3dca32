#!/bin/sh
# Rewrites Level 5's pictures (assets/pictures/Level5) and gives the backgrounds their bleed.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in DockView FisherView PelicanView GaugeLockView ShedView InsideShedView ShedLockView BoatView PlankView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level5/$v/Background.svg
done
