#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian's source packages, with Debian's emscripten:
# SDL2, FreeType, HarfBuzz and SDL2_ttf (with HarfBuzz). Everything lands in <build>/deps, and the install
# prefix is kept between runs (SDL2's configure step alone takes minutes): a library whose stamp matches
# its source version is not built again. Usage: web/build-deps.sh BUILD_DIR
set -euo pipefail
build="$(realpath -m "${1:?usage: web/build-deps.sh BUILD_DIR}")"
deps="$build/deps"
prefix="$deps/prefix"
jobs="${BUILD_JOBS:-4}"
mkdir -p "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial" "$deps/src" "$prefix"

# Source packages come from the machine's own Debian mirror through a private source list, so the
# system's apt configuration is never touched.
mirror=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  mirror="$(awk '/^URIs:/ && $2 ~ /debian\/?$/ {print $2; exit}' "$f")"
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror="$(awk '$1 == "deb" && $0 ~ /debian\/? / {for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) {print $i; exit}}' /etc/apt/sources.list)"
fi
mirror="${mirror:-http://deb.debian.org/debian}"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" >"$deps/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$deps/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
          -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache" -o APT::Sandbox::User=root)

# name of the source package -> the version of it that is built (from the private index)
declare -A version
need_index=1
source_version() {
  if [ "$need_index" = 1 ]; then
    apt-get "${apt_opts[@]}" -qq update
    need_index=0
  fi
  apt-cache "${apt_opts[@]}" showsrc "$1" | awk '/^Version:/ {print $2; exit}'
}

# Unpacks the package's source (Debian's patches applied) and prints its folder.
unpack() {
  local pkg="$1" ver="$2" dir="$deps/src/$1-$2"
  if [ ! -d "$dir" ]; then
    (cd "$deps/src" && apt-get "${apt_opts[@]}" -qq --download-only source "$pkg=$ver" >/dev/null 2>&1 &&
      dpkg-source -x "$(ls -1 "${pkg}_"*.dsc | grep -F "_${ver#*:}.dsc" | head -1)" "$dir" >/dev/null)
  fi
  echo "$dir"
}

stamp_ok() { [ -f "$prefix/.built-$1" ] && [ "$(cat "$prefix/.built-$1")" = "$2" ]; }

cmake_build() {  # source-dir build-dir cmake-args...
  local src="$1" bdir="$2"
  shift 2
  rm -rf "$bdir"
  emcmake cmake -S "$src" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$bdir.log" 2>&1 ||
    { tail -30 "$bdir.log"; return 1; }
  cmake --build "$bdir" -j"$jobs" >>"$bdir.log" 2>&1 || { tail -30 "$bdir.log"; return 1; }
  cmake --install "$bdir" >>"$bdir.log" 2>&1
}

build_lib() {  # package configure-args...
  local pkg="$1"
  shift
  local ver
  ver="$(source_version "$pkg")"
  [ -n "$ver" ] || { echo "build-deps: no source package $pkg" >&2; return 1; }
  if stamp_ok "$pkg" "$ver"; then return 0; fi
  echo "build-deps: $pkg $ver"
  local src
  src="$(unpack "$pkg" "$ver")"
  cmake_build "$src" "$deps/build-$pkg" "$@"
  echo "$ver" >"$prefix/.built-$pkg"
}

# Header-only libraries the engine uses, from the host's Debian packages (no code of the host is linked).
mkdir -p "$prefix/include"
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"
[ -f "$prefix/include/stb/stb_image.h" ] || { mkdir -p "$prefix/include/stb" && cp /usr/include/stb/*.h "$prefix/include/stb/"; }
# Quick path: every stamp present means nothing to ask the mirror.
if [ -f "$prefix/.built-libsdl2" ] && [ -f "$prefix/.built-freetype" ] && [ -f "$prefix/.built-harfbuzz" ] &&
   [ -f "$prefix/.built-libsdl2-ttf" ] && [ "${WEB_DEPS_RECHECK:-0}" = 0 ]; then
  exit 0
fi

build_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL2_DISABLE_SDL2MAIN=ON
build_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF
build_lib libsdl2-ttf -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"

echo "build-deps: libraries ready in $prefix"
