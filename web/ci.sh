#!/usr/bin/env bash
# The web build and its browser tests, for CI: installs what is missing, builds the page
# (the libraries come from the cache under ~/.cache/starlane once built), installs the test
# client from npm (web/package-lock.json; it never downloads a browser: Debian's Chromium
# is used) and runs the tests in headless Chromium. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/web/build.sh" -j "${STARLANE_JOBS:-$(nproc)}"
cd "$root/web"
if [[ ! -d node_modules/playwright-core ]]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
node --test --test-concurrency=1 tests/
