#!/bin/sh
# Rewrites Level 10's pictures (assets/pictures/Level10) and its scene (assets/scenes/Level10.json) from one
# layout (layout10.py), so the art and the touch areas stay in step.
set -e
cd "$(dirname "$0")"
python3 gen.py
python3 scene.py
