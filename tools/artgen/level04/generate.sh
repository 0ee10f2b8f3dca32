#!/bin/sh
# Rewrites Level 4's pictures (assets/pictures/Level4) and gives the backgrounds their bleed.
set -e
cd "$(dirname "$0")"
python3 gen.py
for v in WardRoomView CorridorView DoorLockView BedsView HeartRateView KeyHoleView NurseView CoconutView MirrorView CalendarView; do
  python3 ../../art/svg_bleed.py ../../../assets/pictures/Level4/$v/Background.svg
done
