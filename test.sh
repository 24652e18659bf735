#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
jobs=$(nproc)
for preset in release asan; do
  echo "== $preset build =="
  # The sanitized build tests the code against the content the first build made.
  extra=()
  [[ $preset == asan ]] && extra=(-DSTARLANE_DATA_FROM="$PWD/build/release/data")
  cmake --preset "$preset" "${extra[@]}" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
