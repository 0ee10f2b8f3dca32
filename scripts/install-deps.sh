#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Safe to run again.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev librsvg2-dev libcairo2-dev
  nlohmann-json3-dev libstb-dev libcurl4-openssl-dev ca-certificates
  libfluidsynth-dev fluid-soundfont-gm libvorbis-dev
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libgtest-dev googletest libbenchmark-dev
  xdg-utils
  python3
)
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
  echo "install-deps: these packages are missing and I am neither root nor able to use sudo: ${missing[*]}" >&2
  echo "install-deps: install them with your package manager, then run this again." >&2
  exit 1
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
