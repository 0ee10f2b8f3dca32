#!/usr/bin/env bash
# Draws every picture of Level 8 into assets/pictures/Level8 (and its level list picture) and writes the
# level's scene, assets/scenes/Level8.json, from the same layout.
set -euo pipefail
cd "$(dirname "$0")"
python3 gen_deck.py
python3 gen_below.py
python3 gen_puzzles.py
python3 scene.py
python3 readme.py
