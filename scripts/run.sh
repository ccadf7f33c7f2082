#!/usr/bin/env bash
# Sets up a machine, builds the workstation and starts it. The working folder, where
# "skua.log" and "resources/" live, is the first argument or workspace/ in the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target skua

workdir=${1:-"$root/workspace"}
mkdir -p "$workdir"
cd "$workdir"
exec "$root/build/src/app/skua"
