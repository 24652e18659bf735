#!/usr/bin/env bash
# Every option --help lists is described in the man page, so the two cannot drift apart.
#   packaging/man_page_test.sh STARLANE_BINARY MAN_PAGE
set -euo pipefail
game=$1 page=$2
missing=0
for opt in $("$game" --help | grep -oE '^ +(-h,)?--[a-z-]+' | sed 's/.*--//'); do
  escaped=$(sed 's/-/\\\\-/g' <<< "$opt")
  if ! grep -qE "^\.B[IR]? .*\\\\-\\\\-$escaped( |$|\")" "$page"; then
    echo "man_page_test: --$opt is not described in $page" >&2
    missing=1
  fi
done
exit $missing
