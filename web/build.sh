#!/usr/bin/env bash
# Builds the web page into build/web/site: installs what is missing (web/packages.txt),
# builds the libraries from Debian's sources once (web/libs.sh, cached outside the clone),
# the game data with a desktop build (or takes it from STARLANE_DATA_FROM), the game as
# WebAssembly, and packs the data.
#
# Usage: web/build.sh [-j N]
set -euo pipefail
shopt -s inherit_errexit
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${STARLANE_JOBS:-2}"
[[ "${1:-}" == "-j" ]] && jobs="$2"

# ---- packages: the desktop build's (the data is made by its tools) and the web's ----
"$root/scripts/setup.sh" "$root/scripts/packages.txt" "$root/web/packages.txt"
# Debian's emscripten runs its JavaScript tools with Node.js, which finds Debian's node
# modules (acorn) only here when Node.js itself is not Debian's.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# ---- libraries ----
libs="$("$root/web/libs.sh" -j "$jobs" | tail -n1)"
echo "web: libraries in $libs"

# ---- game data, made by the desktop build's tools ----
data="${STARLANE_DATA_FROM:-}"
if [[ -z "$data" && -f "$root/build/release/data/art/manifest.json" &&
      -x "$root/build/release/starlane" ]]; then
  # A desktop release build is at hand (./test.sh, ./play.sh): bring it up to date.
  cmake --build "$root/build/release" -j "$jobs" --target starlane_data starlane
  data="$root/build/release/data"
fi
if [[ -z "$data" ]]; then
  host="$root/build/web-host"
  if [[ ! -f "$host/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSTARLANE_BUILD_TESTS=OFF -DSTARLANE_BUILD_BENCH=OFF
  fi
  cmake --build "$host" -j "$jobs" --target starlane_data starlane
  data="$host/data"
fi
echo "web: game data from $data"

# ---- the game as WebAssembly ----
build="$root/build/web"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSTARLANE_WEB_LIBS="$libs" -DSTARLANE_DATA_FROM="$data" \
    -DSTARLANE_BUILD_TESTS=OFF -DSTARLANE_BUILD_BENCH=OFF -DSTARLANE_WERROR=ON
else
  cmake "$build" -DSTARLANE_WEB_LIBS="$libs" -DSTARLANE_DATA_FROM="$data" >/dev/null
fi
cmake --build "$build" -j "$jobs" --target starlane

# ---- the site ----
site="$build/site"
rm -rf "$site"
mkdir -p "$site/icons"
cp "$build/starlane.js" "$build/starlane.wasm" "$site/"
cp "$root"/web/shell/{index.html,loader.js,manifest.webmanifest} "$site/"
cp "$data/icons/starlane-64.png" "$site/icons/"
for size in 192 512; do
  rsvg-convert --width $size --height $size --output "$site/icons/starlane-$size.png" \
    "$root/packaging/icons/starlane.svg"
done
# The fonts the game names (its font table, under src/game), from this machine's Debian
# packages.
fonts=()
font_names="$(grep -rhoE '"(truetype|opentype)/[^"]+\.(ttf|otf|ttc)"' "$root/src/game" --include='*.cpp' |
              tr -d '"' | sort -u)"
[[ -n "$font_names" ]] || { echo "web: found no font names under src/game" >&2; exit 1; }
for rel in $font_names; do
  font="/usr/share/fonts/$rel"
  [[ -f "$font" ]] || { echo "web: the font $font is missing" >&2; exit 1; }
  fonts+=("$font")
done
node "$root/web/pack.mjs" "$data" "$site" "${fonts[@]}"
# The service worker's version: a new build replaces the kept copy.
version="$(cat "$site/starlane.wasm" "$site/starlane.js" "$site/packs.json" "$site/loader.js" \
  "$site/index.html" | sha256sum | cut -c1-16)"
sed -e "s/@VERSION@/$version/" "$root/web/shell/sw.js" >"$site/sw.js"
total="$(du -cb "$site"/* "$site"/icons/* | tail -n1 | cut -f1)"
echo "web: site in $site ($((total / 1048576)) MB in all)"
