#!/usr/bin/env bash
# scripts/run.sh on a machine without a display says so at once, before setting anything
# up, and how to run it under a virtual display.
#   run_script_test.sh SOURCE_FOLDER
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
started=$(date +%s)
if output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1/scripts/run.sh" 2>&1); then
  fail "run.sh went on without a display"
fi
grep -q "xvfb-run -a scripts/run.sh" <<<"$output" || fail "run.sh does not say how to run it: $output"
if grep -qi "cmake\|apt-get\|Building" <<<"$output"; then fail "run.sh set up or built before saying so"; fi
[ $(( $(date +%s) - started )) -lt 30 ] || fail "run.sh took long to say so"
echo "run.sh says at once that there is no display"
