#!/usr/bin/env bash
# Configures and builds one build tree. Usage: scripts/build.sh [release|test|package|fuzz|web]
#   release  build/          the game as developers run it (the F2 authoring overlay included)
#   test     build-test/     with the sanitizers, and the tests (debug line tables only: sanitizer reports keep
#                            file and line, and the build, CI's longest step, is faster)
#   package  build-package/  what players get: no tests, no authoring tools
#   fuzz     build-fuzz/     the fuzz targets only (clang)
#   web      build-web/      the game in a browser page (emscripten; web/build.sh, web/README.md)
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
if [ "$kind" = web ]; then exec web/build.sh; fi
case "$kind" in
  release) dir=build;      flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRTHWOOD_SANITIZE=OFF) ;;
  test)    dir=build-test; flags=(-DCMAKE_BUILD_TYPE=Debug -DMIRTHWOOD_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
                                 -DCMAKE_C_FLAGS_DEBUG=-g1) ;;
  package) dir=build-package; flags=(-DCMAKE_BUILD_TYPE=Release -DMIRTHWOOD_SANITIZE=OFF -DMIRTHWOOD_TESTS=OFF
                                     -DMIRTHWOOD_AUTHORING=OFF) ;;
  fuzz)    dir=build-fuzz; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRTHWOOD_FUZZ=ON
                              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "usage: scripts/build.sh [release|test|package|fuzz|web]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j"${BUILD_JOBS:-$(nproc)}"
