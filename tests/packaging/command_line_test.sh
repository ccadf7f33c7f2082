#!/usr/bin/env bash
# --help and --version of both programs are answered without a display.
#   command_line_test.sh SKUA SKUA_SERVER VERSION
set -euo pipefail
skua=$1 host=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

help=$(headless "$skua" --help) || fail "skua --help failed"
grep -q -- "--folder" <<<"$help" || fail "skua --help does not name the working folder option"
[ "$(headless "$skua" --version)" = "skua $version" ] || fail "skua --version"
if headless "$skua" --no-such-option >/dev/null 2>&1; then fail "skua accepts an unknown option"; fi

help=$(headless "$host" --help) || fail "skua-server --help failed"
for word in serve add-controller kill --database --cert --token-rate --handoff-rate; do
  grep -q -- "$word" <<<"$help" || fail "skua-server --help does not list $word"
done
[ "$(headless "$host" --version)" = "skua-server $version" ] || fail "skua-server --version"
echo "both programs answer --help and --version without a display"
