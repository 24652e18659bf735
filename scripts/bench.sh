#!/bin/sh
# Prints every performance figure of the game as a ratio to its budget: peak memory at the
# menu and in the largest sector, parked and played (to its cleared screen, into a death,
# and the menu then sector 1 under the software renderer), the time to the first windowed
# frame, the sector builds, the scaling over 100 to 5000 objects, the largest sector's draw
# against the machine's limit and the frame benchmarks. Runs the release build
# (build/release, built if missing) on a private Xvfb display (package xvfb) unless DISPLAY
# is set, with SDL's dummy sound driver unless SDL_AUDIODRIVER says otherwise. --quick skips
# the slower frame benchmarks; --runs N, --keep and --all-sectors (fly every sector with a
# script) go to starlane_bench_report.
set -eu
cd "$(dirname "$0")/.."
build=build/release
if [ ! -x "$build/bench/starlane_bench_report" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target starlane_bench_report
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  # The first free display from :90 up.
  n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 2400x2600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT INT TERM
  export DISPLAY=":$n"
  i=0
  while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
fi
echo "sound driver: $SDL_AUDIODRIVER, display: $DISPLAY"
"$build/bench/starlane_bench_report" "$@"
