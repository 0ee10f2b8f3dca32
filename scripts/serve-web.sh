#!/usr/bin/env bash
# Serves the browser build (build-web/site, made by scripts/build.sh web) on 127.0.0.1 only, for a local try.
# Usage: scripts/serve-web.sh [PORT]   (default 8080), then open http://127.0.0.1:PORT/
set -euo pipefail
cd "$(dirname "$0")/.."
site="build-web/site"
[ -f "$site/index.html" ] || { echo "serve-web: no $site/index.html; run scripts/build.sh web first" >&2; exit 1; }
exec python3 web/serve.py --dir "$site" --port "${1:-8080}"
