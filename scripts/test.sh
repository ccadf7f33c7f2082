#!/usr/bin/env bash
# Sets up a machine, builds everything and runs every test: once in the normal build and
# once more built with AddressSanitizer (leaks checked too) and UndefinedBehaviorSanitizer,
# then fuzzes the file readers and the route reading for a short while (clang with
# libFuzzer). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for preset in default asan; do
  echo "=== ${preset} build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done

echo "=== fuzz build ==="
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: the fuzz test needs clang and libclang-rt-14-dev (scripts/setup.sh)" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
