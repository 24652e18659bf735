#!/usr/bin/env bash
# Builds the web page (web/build.sh: installs what is missing, builds the libraries once,
# the game and the site) and serves it on a local port: ./web.sh [PORT]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/web/build.sh" -j "${STARLANE_JOBS:-$(nproc)}"
exec node "$root/web/serve.mjs" "$root/build/web/site" "${1:-8080}"
