#!/usr/bin/env bash
# Builds the Debian packages from a copy of the source tree, extracts them into a
# throw-away root, starts the installed game from there and removes the root again.
#   packaging/deb_test.sh SOURCE_DIR WORK_DIR [DATA_FROM]
# DATA_FROM names a build's compiled data to reuse instead of compiling the pictures and
# sounds again (the package's binary is always compiled afresh). Prints the lintian
# report; an error from lintian fails the test.
set -euo pipefail
src=$(cd "$1" && pwd)
work=$2
data_from=${3:+$(realpath -m "$3")}
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)

rm -rf "$work"
mkdir -p "$work/src/starlane-$version"
# The tree as it stands, without builds, git metadata or web tooling.
tar -C "$src" --exclude=./build --exclude=./.git --exclude=./node_modules \
    --exclude=./web/node_modules -cf - . | tar -C "$work/src/starlane-$version" -xf -

(
  cd "$work/src/starlane-$version"
  export STARLANE_DEB_DATA_FROM="$data_from"
  # Unoptimised: the test is about the packaging, and an -O2 build of the whole game would
  # double its time in CI (STARLANE_DEB_OPTIMISE=1 builds it as Debian would).
  opt=noopt
  [[ -n ${STARLANE_DEB_OPTIMISE:-} ]] && opt=
  export DEB_BUILD_OPTIONS="parallel=$(nproc) $opt ${DEB_BUILD_OPTIONS:-}"
  dpkg-buildpackage -us -uc -b > "$work/build.log" 2>&1 || {
    tail -60 "$work/build.log"
    echo "deb_test: dpkg-buildpackage failed (whole log: $work/build.log)" >&2
    exit 1
  }
)

arch=$(dpkg --print-architecture)
bin_deb="$work/src/starlane_${version}_${arch}.deb"
data_deb="$work/src/starlane-data_${version}_all.deb"
for deb in "$bin_deb" "$data_deb"; do
  [[ -f $deb ]] || { echo "deb_test: $deb was not built" >&2; exit 1; }
done

echo "== installed files =="
dpkg-deb -c "$bin_deb" | awk '{print $6}' | grep -v '/$'
dpkg-deb -c "$data_deb" | awk '{print $6}' | grep -v '/$' | sed -n '1,5p;$p'
echo "($(dpkg-deb -c "$data_deb" | grep -vc '/$') files in starlane-data)"

if command -v lintian > /dev/null; then
  echo "== lintian =="
  lintian --info --pedantic "$work/src/starlane_${version}_${arch}.changes" \
    > "$work/lintian.txt" 2>&1 || true
  cat "$work/lintian.txt"
  if grep -q '^E: ' "$work/lintian.txt"; then
    echo "deb_test: lintian reports errors" >&2
    exit 1
  fi
fi

# Where Debian puts things.
root="$work/root"
dpkg-deb -x "$bin_deb" "$root"
dpkg-deb -x "$data_deb" "$root"
for f in usr/games/starlane usr/share/games/starlane/art/manifest.json \
         usr/share/applications/io.brindlewick.starlane.desktop \
         usr/share/metainfo/io.brindlewick.starlane.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/io.brindlewick.starlane.svg \
         usr/share/icons/hicolor/64x64/apps/io.brindlewick.starlane.png \
         usr/share/man/man6/starlane.6.gz usr/share/doc/starlane/copyright \
         usr/share/doc/starlane-data/copyright; do
  [[ -e $root/$f ]] || { echo "deb_test: the packages do not install /$f" >&2; exit 1; }
done
# Stripped, with its debug info split off into the -dbgsym package.
if file -L "$root/usr/games/starlane" | grep -q 'not stripped'; then
  echo "deb_test: /usr/games/starlane is not stripped" >&2
  exit 1
fi
ls "$work/src/"starlane-dbgsym_"${version}"_"${arch}".*deb > /dev/null

# The installed game must find its data beside itself, never through the build tree.
mkdir -p "$work/save" "$work/elsewhere"
(
  cd "$work/elsewhere"
  unset STARLANE_DATA_DIR
  export XDG_DATA_DIRS="$work/nowhere" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  "$root/usr/games/starlane" --headless --frames 10 --save-dir "$work/save" \
    --dump-state "$work/dump.json" 2> "$work/run.err" || {
    cat "$work/run.err" >&2
    echo "deb_test: the installed game did not start" >&2
    exit 1
  }
)
if grep -Eq 'missing|no sound file|cannot' "$work/run.err"; then
  cat "$work/run.err" >&2
  echo "deb_test: the installed game ran without its data" >&2
  exit 1
fi
[[ -s $work/dump.json ]]

# Uninstall: the root and the build go.
[[ -n ${STARLANE_DEB_KEEP:-} ]] || rm -rf "$work"
echo "deb_test: starlane $version built, installed, started and removed"
