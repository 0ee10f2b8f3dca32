#!/bin/sh
# Rewrites Level 7's pictures (assets/pictures/Level7): every view's background (drawn on the whole
# 1700 x 1100, so no bleed is mirrored), the objects, the items and the map piece.
set -e
cd "$(dirname "$0")"
python3 gen.py
