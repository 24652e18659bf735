#!/usr/bin/env bash
# Opens the game's window on a private X server and checks its class against the desktop
# entry's id (docks group a window under the launcher whose StartupWMClass or id matches).
#   packaging/window_class_test.sh STARLANE_BINARY DESKTOP_FILE WORK_DIR
set -euo pipefail
game=$1 desktop=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
want=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ $want == "$(basename "$desktop" .desktop)" ]] || {
  echo "window_class_test: StartupWMClass '$want' is not the desktop id" >&2
  exit 1
}

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb $game_pid 2>/dev/null || true; rm -rf "$work"' EXIT
game_pid=
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
unset SDL_VIDEO_X11_WMCLASS
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$game" --save-dir "$work/save" --frames 600 \
  > /dev/null 2>&1 &
game_pid=$!
for _ in $(seq 100); do
  classes=$(xwininfo -root -tree 2>/dev/null | grep '"Starlane"' || true)
  [[ -n $classes ]] && break
  sleep 0.1
done
[[ -n $classes ]] || { echo "window_class_test: no Starlane window appeared" >&2; exit 1; }
echo "$classes"
grep -q "(\"$want\" \"$want\")" <<< "$classes" || {
  echo "window_class_test: the window's class is not $want" >&2
  exit 1
}
