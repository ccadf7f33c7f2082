#!/usr/bin/env bash
# Sets up a machine, builds the workstation and its service host, starts the host on this
# machine and then the workstation, pointed at it. The working folder, where "skua.log",
# "resources/" and the host's database "skua-server.db" live, is the first argument or
# workspace/ in the checkout.
#
# Several workstations on this machine (each run.sh with its own working folder) share the
# host the first one started; each registers while it runs, and the last one to close
# stops the host. Stopping run.sh (Ctrl+C) closes its workstation too.
#
# Settings (environment):
#   SKUA_CONTROLLER  name of the local controller account (default: the login name)
#   SKUA_PASSWORD    its password when the account is first made (default: pebble, the
#                    workstation's sign-on default)
#   SKUA_SERVER_PORT port of the local host on 127.0.0.1 (default 8088, the workstation's
#                    default service host address is 127.0.0.1:8088)
#   SKUA_FEED        file or http(s) URL of the network's data feed (JSON, version 3) for
#                    callsign searches (default: none, searches find nothing)
set -euo pipefail

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to open the workstation on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "On a machine without one, run it under a virtual display: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

cd "$(dirname "$0")/.."
root=$(pwd)

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target skua skua-server

workdir=$(realpath -m "${1:-"$root/workspace"}")
mkdir -p "$workdir"

host_bin="$root/build/server/skua-server"
port=${SKUA_SERVER_PORT:-8088}
controller=${SKUA_CONTROLLER:-$(id -un)}
database="$workdir/skua-server.db"
probe="http://127.0.0.1:$port/Corvel/cgi-php/search.php?callsign=SKUA"

# Who uses the host on this port: one file per running run.sh, and the host's process id.
shared="${XDG_RUNTIME_DIR:-/tmp}/skua-host-$(id -u)-$port"
mkdir -p "$shared/users"
touch "$shared/users/$$"

workstation_pid=""
finish() {
  # Stopped, the workstation closes without asking (it saves the session when its flights
  # changed); the host stays until it has closed.
  if [ -n "$workstation_pid" ] && kill "$workstation_pid" 2>/dev/null; then
    wait "$workstation_pid" 2>/dev/null || true
  fi
  rm -f "$shared/users/$$"
  # Entries of run.sh processes that are gone (killed without a chance to clean up) do
  # not keep the host alive.
  for user in "$shared"/users/*; do
    [ -e "$user" ] || continue
    kill -0 "$(basename "$user")" 2>/dev/null || rm -f "$user"
  done
  if [ -z "$(ls -A "$shared/users")" ] && [ -f "$shared/host.pid" ]; then
    host_pid=$(cat "$shared/host.pid")
    rm -f "$shared/host.pid"
    kill "$host_pid" 2>/dev/null || true
    echo "Service host on 127.0.0.1:$port stopped: no workstation uses it any more"
  fi
}
trap finish EXIT
trap 'exit 130' INT TERM

if curl -fsS -m 2 "$probe" >/dev/null 2>&1; then
  echo "Using the service host already running on 127.0.0.1:$port"
else
  printf '%s\n' "${SKUA_PASSWORD:-pebble}" |
    "$host_bin" add-controller "$controller" --database "$database" --keep-existing
  feed_args=()
  [ -n "${SKUA_FEED:-}" ] && feed_args=(--feed "$SKUA_FEED")
  "$host_bin" serve --address 127.0.0.1 --port "$port" --database "$database" "${feed_args[@]}" \
    2>>"$workdir/skua-server.log" &
  echo $! >"$shared/host.pid"
  for _ in $(seq 50); do
    curl -fsS -m 1 "$probe" >/dev/null 2>&1 && break
    kill -0 "$(cat "$shared/host.pid")" 2>/dev/null ||
      { echo "The service host did not start: see $workdir/skua-server.log" >&2; exit 1; }
    sleep 0.1
  done
  echo "Service host on 127.0.0.1:$port; sign on as $controller (log: $workdir/skua-server.log)"
fi

"$root/build/src/app/skua" --folder "$workdir" &
workstation_pid=$!
wait "$workstation_pid"
