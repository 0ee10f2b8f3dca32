#!/bin/sh
# Rebuilds the level-select, interface and treasure-map pictures and their READMEs, then the preview screens
# (PNG, needs rsvg-convert) in $ARTGEN_OUT (default /tmp/artgen).
set -e
cd "$(dirname "$0")"
python3 island.py
python3 levelselect.py
python3 ui.py
python3 mapgen.py > /dev/null
python3 readmes.py
if command -v rsvg-convert > /dev/null; then python3 screens.py; fi
