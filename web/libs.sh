#!/usr/bin/env bash
# Builds the libraries the web build links (zlib, libpng, FreeType, libogg, libvorbis, SDL2,
# SDL2_image, SDL2_ttf, SDL2_mixer, Box2D) for WebAssembly from Debian's own source
# packages, with emcmake. Emscripten's ports are never used: they download.
#
# The result is kept outside the clone, in a folder named after the Emscripten version and a
# digest of the source package versions and of this script's recipe number, so that a new version of either
# builds anew and a warm run builds nothing:
#   ${STARLANE_CACHE:-~/.cache/starlane}/web-libs/em-<version>-<digest>/{include,lib,...}
# Prints that folder's path as its last line.
#
# Usage: web/libs.sh [-j N]
set -euo pipefail
shopt -s inherit_errexit
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs=2
[[ "${1:-}" == "-j" ]] && jobs="$2"

# Debian source package, then the CMake options its build takes.
packages=(zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-image libsdl2-ttf
          libsdl2-mixer box2d)

cache_root="${STARLANE_CACHE:-$HOME/.cache/starlane}"
sources_dir="$cache_root/web-sources"
mkdir -p "$sources_dir"

# `apt-get source` needs a deb-src entry for the suite the machine runs.
ensure_deb_src() {
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  local list=/etc/apt/sources.list.d/starlane-deb-src.sources
  echo "web/libs.sh: adding the Debian source entries ($list)" >&2
  local tmp
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" && "$f" != "$list" ]] || continue
    grep -q "debian" "$f" || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' \
      >/tmp/starlane-deb-src.list || true
    if [[ -s /tmp/starlane-deb-src.list ]]; then
      $sudo cp /tmp/starlane-deb-src.list /etc/apt/sources.list.d/starlane-deb-src.list
    fi
  fi
  [[ -s "$tmp" ]] && $sudo cp "$tmp" "$list"
  rm -f "$tmp"
  $sudo apt-get update -qq
}
ensure_deb_src

# The version `apt-get source` would fetch, from the name of its .dsc file.
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2; exit }' |
    sed -e "s/^$1_//" -e 's/\.dsc$//'
}

# Raised whenever a library's options below change, so that the cache builds anew.
recipe=1
em_version="$(emcc -dumpversion)"
declare -A version
key="emscripten $em_version"$'\n'
for p in "${packages[@]}"; do
  v="$(source_version "$p")"
  [[ -n "$v" ]] || { echo "web/libs.sh: no source package $p" >&2; exit 1; }
  version[$p]="$v"
  key+="$p $v"$'\n'
done
key+="recipe $recipe"
digest="$(printf '%s' "$key" | sha256sum | cut -c1-12)"
prefix="$cache_root/web-libs/em-$em_version-$digest"
mkdir -p "$prefix/stamps"
printf '%s\n' "$key" >"$prefix/versions.txt"

# Unpacks a source package once (kept beside the cache, by version).
unpack() {
  local p="$1" v="${version[$1]}" dir="$sources_dir/$1-${version[$1]}"
  if [[ ! -f "$dir/.unpacked" ]]; then
    rm -rf "$dir" "$dir.tmp"
    mkdir -p "$dir.tmp"
    (cd "$dir.tmp" && apt-get source -qq "$p" >&2)
    local top
    top="$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)"
    mv "$top" "$dir"
    rm -rf "$dir.tmp"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

export CFLAGS="-O2" CXXFLAGS="-O2"
# pkg-config must see only the WebAssembly libraries.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
export PKG_CONFIG_PATH=""
# emconfigure and emcmake set their own PKG_CONFIG_LIBDIR and take this one instead.
export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"

cmake_lib() {
  local p="$1"
  shift
  local stamp="$prefix/stamps/$p-${version[$p]}"
  [[ -f "$stamp" ]] && return
  local src
  src="$(unpack "$p")"
  echo "web/libs.sh: building $p ${version[$p]}" >&2
  local build="$prefix/build/$p"
  rm -rf "$build"
  mkdir -p "$prefix/build"
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
    { tail -n 40 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; exit 1; }
  rm -rf "$build"
  touch "$stamp"
}

# Autotools builds, in a copy of the source: zlib's CMake build needs the Windows resource
# file Debian's source leaves out, and libogg's CMake size checks cannot read a wasm object.
configure_lib() {
  local p="$1" target="$2"
  shift 2
  local stamp="$prefix/stamps/$p-${version[$p]}"
  [[ -f "$stamp" ]] && return
  local src
  src="$(unpack "$p")"
  echo "web/libs.sh: building $p ${version[$p]}" >&2
  local build="$prefix/build/$p"
  mkdir -p "$prefix/build"
  rm -rf "$build"
  cp -a "$src" "$build"
  # Debian's patches may be newer than the generated files: keep make from regenerating them.
  (cd "$build" && touch aclocal.m4 && sleep 1 && touch configure && sleep 1 &&
    find . \( -name Makefile.in -o -name config.h.in \) -exec touch {} +)
  (cd "$build" && emconfigure ./configure --prefix="$prefix" "$@" &&
    emmake make -j "$jobs" $target && emmake make install) >"$build.log" 2>&1 ||
    { tail -n 40 "$build.log" >&2; exit 1; }
  rm -rf "$build"
  touch "$stamp"
}

configure_lib zlib libz.a --static
cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include"
configure_lib libogg "" --host=wasm32-unknown-none --disable-shared --enable-static
configure_lib libvorbis "" --host=wasm32-unknown-none --disable-shared --enable-static \
  --with-ogg="$prefix" --disable-docs --disable-examples --disable-oggtest
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# The header-only libraries come from Debian's own -dev packages, as on the desktop.
for dir in nlohmann CLI; do
  if [[ ! -d "/usr/include/$dir" ]]; then
    echo "web/libs.sh: /usr/include/$dir is missing (scripts/packages.txt installs it)" >&2
    exit 1
  fi
  rm -rf "$prefix/include/$dir"
  cp -r "/usr/include/$dir" "$prefix/include/$dir"
done

cp /usr/include/SimpleIni.h "$prefix/include/"

rm -rf "$prefix/build"
echo "$prefix"
