#!/usr/bin/env bash
# Builds the browser version and runs its page tests in headless Chromium (web/test/page_test.mjs).
# Not part of scripts/test.sh or CI: a cold web build takes over 20 minutes (SDL2's configure step alone
# takes most of it on 2 cores). Usage: scripts/test-web.sh [--level9]   (--level9 also plays Level 9's
# walkthrough script in the page to its end)
set -euo pipefail
cd "$(dirname "$0")/.."
web/build.sh
exec node web/test/page_test.mjs --site build-web/site "$@"
