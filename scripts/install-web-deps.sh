#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need: Debian's emscripten (and node-acorn,
# which its optimiser loads), dpkg-dev for `apt-get source`, and chromium for the page tests. Not part of
# scripts/install-deps.sh: the native build and CI never need them. Safe to run again.
set -euo pipefail
PACKAGES=(emscripten node-acorn dpkg-dev chromium ca-certificates python3 xz-utils)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "install-web-deps: missing ${missing[*]}, and I am neither root nor able to use sudo" >&2
  exit 1
fi
echo "install-web-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
